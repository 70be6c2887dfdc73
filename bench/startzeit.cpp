// SPDX-License-Identifier: GPL-3.0-or-later
// The time from a program's start to its first window mapped on the X server ($DISPLAY), in
// milliseconds on stdout; the program is ended then. The X server must map windows as they ask
// (no window manager), as Xvfb alone does.
// Usage: startzeit PROGRAM [ARGUMENTS...]
#include <xcb/xcb.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t* verbindung = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(verbindung)) {
        std::fprintf(stderr, "%s: no X server\n", argv[0]);
        return 1;
    }
    const xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(verbindung)).data->root;
    const std::uint32_t maske = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked and waited for, so that no map can come before the server reports it.
    if (std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> fehler{
            xcb_request_check(verbindung,
                              xcb_change_window_attributes_checked(verbindung, wurzel, XCB_CW_EVENT_MASK, &maske)),
            &std::free}) {
        std::fprintf(stderr, "%s: cannot watch the root window\n", argv[0]);
        return 1;
    }
    const auto anfang = std::chrono::steady_clock::now();
    const pid_t kind = fork();
    if (kind < 0)
        return 1;
    if (kind == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    int status = 1;
    while (xcb_generic_event_t* ereignis = xcb_wait_for_event(verbindung)) {
        const bool abgebildet = (ereignis->response_type & 0x7f) == XCB_MAP_NOTIFY;
        std::free(ereignis);
        if (abgebildet) {
            const std::chrono::duration<double, std::milli> dauer = std::chrono::steady_clock::now() - anfang;
            std::printf("%.2f\n", dauer.count());
            status = 0;
            break;
        }
    }
    kill(kind, SIGTERM);
    waitpid(kind, nullptr, 0);
    xcb_disconnect(verbindung);
    return status;
}
