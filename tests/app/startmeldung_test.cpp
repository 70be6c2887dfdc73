// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop entry promises startup notification: started with a startup ID, the program
// must end the sequence itself, with the X message "remove: ID=..." on the root window.
#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct Trenne {
    void operator()(xcb_connection_t* verbindung) const { xcb_disconnect(verbindung); }
};

xcb_atom_t Atom(xcb_connection_t* verbindung, const char* name)
{
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> antwort(
        xcb_intern_atom_reply(verbindung,
                              xcb_intern_atom(verbindung, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
                              nullptr),
        &std::free);
    return antwort ? antwort->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The next whole startup message on the root window, pieced together from its 20-byte parts;
// none within the time limit or when the program ended: nothing.
std::optional<std::string> Startmeldung(xcb_connection_t* verbindung, pid_t programm)
{
    const xcb_atom_t anfang = Atom(verbindung, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t weiter = Atom(verbindung, "_NET_STARTUP_INFO");
    const auto frist = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::string meldung;
    while (std::chrono::steady_clock::now() < frist) {
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> ereignis(xcb_poll_for_event(verbindung), &std::free);
        if (!ereignis) {
            if (xcb_connection_has_error(verbindung) || waitpid(programm, nullptr, WNOHANG) == programm)
                return std::nullopt;
            usleep(10000);
            continue;
        }
        if ((ereignis->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            continue;
        const auto* nachricht = reinterpret_cast<const xcb_client_message_event_t*>(ereignis.get());
        if (nachricht->type == anfang)
            meldung.clear();
        else if (nachricht->type != weiter)
            continue;
        for (const std::uint8_t zeichen : nachricht->data.data8) {
            if (zeichen == 0)
                return meldung;
            meldung += static_cast<char>(zeichen);
        }
    }
    return std::nullopt;
}

} // namespace

TEST(Startmeldung, TheProgramEndsTheStartupSequenceOfItsID)
{
    std::unique_ptr<xcb_connection_t, Trenne> verbindung(xcb_connect(nullptr, nullptr));
    ASSERT_EQ(xcb_connection_has_error(verbindung.get()), 0) << "no X server in DISPLAY";
    const xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(verbindung.get())).data->root;
    // Startup messages go to the clients that watch the root window's properties.
    const std::uint32_t maske = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(verbindung.get(), wurzel, XCB_CW_EVENT_MASK, &maske);
    std::free(xcb_get_input_focus_reply(verbindung.get(), xcb_get_input_focus(verbindung.get()), nullptr));

    const std::string id = "quirlbahn-test-" + std::to_string(getpid()) + "_TIME0";
    ASSERT_EQ(setenv("DESKTOP_STARTUP_ID", id.c_str(), 1), 0);
    char programm[] = QUIRLBAHN_PROGRAMM;
    char* argumente[] = {programm, nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, programm, nullptr, nullptr, argumente, environ), 0);
    unsetenv("DESKTOP_STARTUP_ID");

    const std::optional<std::string> meldung = Startmeldung(verbindung.get(), pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    ASSERT_TRUE(meldung.has_value()) << "no startup message";
    EXPECT_EQ(*meldung, "remove: ID=" + id);
}
