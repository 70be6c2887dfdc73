// SPDX-License-Identifier: GPL-3.0-or-later
#include "fehlserver.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Accepts loopback connections on one background thread and answers each complete request head
// according to the Art chosen at construction. Laufe() polls the wake pipe, the listener and the
// open connections together. It gathers received bytes per connection until a blank line ends a
// head, then resets, truncates or answers. A connection is closed by destroying its Verbindung, so
// dropping one from the list is enough. The destructor wakes the thread and joins it before the
// sockets go away.
struct Verbindung {
    int fd = -1;
    std::string gelesen;
    ~Verbindung()
    {
        if (fd >= 0)
            close(fd);
    }
};

using namespace std::string_view_literals;

// MSG_NOSIGNAL keeps a peer that has already hung up from killing the process with SIGPIPE. The
// view carries its length, so NUL bytes in the text are sent too.
void Sende(int fd, std::string_view text) { [[maybe_unused]] const ssize_t n = send(fd, text.data(), text.size(), MSG_NOSIGNAL); }

// The Content-Length of a request's head, 0 without one.
std::size_t InhaltsLaenge(std::string kopf)
{
    for (char& c : kopf)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The leading line break makes the name match only at the start of a header line. The 17 skips
    // the search text itself: two bytes of line break, 14 of name and the colon; strtoul passes
    // over the space after it.
    const std::size_t feld = kopf.find("\r\ncontent-length:");
    return feld == std::string::npos ? 0 : std::strtoul(kopf.c_str() + feld + 17, nullptr, 10);
}

} // namespace

// The thread is the last member, so art_ and the listener are ready before Laufe() reads them.
Fehlserver::Fehlserver(Art art) : art_(art), lauscher_(16), faden_([this] { Laufe(); }) {}

Fehlserver::~Fehlserver()
{
    lauscher_.Wecke();
    faden_.join();
}

QByteArray Fehlserver::Adresse() const { return "127.0.0.1:" + QByteArray::number(lauscher_.Port()); }

void Fehlserver::Laufe()
{
    std::vector<std::unique_ptr<Verbindung>> verbindungen;
    for (;;) {
        // Slot 0 is the wake pipe, slot 1 the listener, and connection i sits at 2 + i. That
        // mapping holds for the round because new connections are only accepted after the loop
        // over the old ones.
        std::vector<pollfd> warte{{lauscher_.Weckfd(), POLLIN, 0}, {lauscher_.Lauscher(), POLLIN, 0}};
        for (const auto& verbindung : verbindungen)
            warte.push_back({verbindung->fd, POLLIN, 0});
        if (poll(warte.data(), warte.size(), -1) < 0)
            continue;
        if (warte[0].revents)
            return;
        std::vector<std::unique_ptr<Verbindung>> weiter;
        for (std::size_t i = 0; i < verbindungen.size(); ++i) {
            Verbindung& verbindung = *verbindungen[i];
            bool lebt = true;
            if (warte[2 + i].revents) {
                char puffer[65536];
                const ssize_t n = recv(verbindung.fd, puffer, sizeof puffer, 0);
                lebt = n > 0;
                if (lebt)
                    verbindung.gelesen.append(puffer, static_cast<std::size_t>(n));
            }
            // One request head after another; what follows a head (a body) is not looked at.
            for (std::size_t ende; lebt && (ende = verbindung.gelesen.find("\r\n\r\n")) != std::string::npos;) {
                const std::string kopf = verbindung.gelesen.substr(0, ende);
                verbindung.gelesen.erase(0, ende + 4);
                switch (art_) {
                case Art::Zuruecksetzen: {
                    // Once the request's body is in too, so that the program waits for the answer.
                    const std::size_t laenge = InhaltsLaenge(kopf);
                    // Body bytes that came along with the head count already: with a length of 300
                    // and 120 buffered, it reads until 180 more are in.
                    while (verbindung.gelesen.size() < laenge) {
                        char puffer[65536];
                        const ssize_t n = recv(verbindung.fd, puffer, sizeof puffer, 0);
                        if (n <= 0)
                            break;
                        verbindung.gelesen.append(puffer, static_cast<std::size_t>(n));
                    }
                    // Lingering with a timeout of zero turns the later close into a reset instead
                    // of an orderly end, so it must be set before the connection is dropped.
                    const linger sofort{1, 0};
                    setsockopt(verbindung.fd, SOL_SOCKET, SO_LINGER, &sofort, sizeof sofort);
                    lebt = false;
                    break;
                }
                case Art::Abschneiden:
                    // An IPP answer announced with 200 bytes, of which four come.
                    Sende(verbindung.fd, "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: 200\r\n\r\n"
                                         "\x02\x00\x00\x00"sv);
                    // Closes with 196 of the announced 200 bytes outstanding.
                    lebt = false;
                    break;
                case Art::Klartext:
                    Sende(verbindung.fd, "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"sv);
                    break;
                }
            }
            if (lebt)
                weiter.push_back(std::move(verbindungen[i]));
        }
        // Connections not moved to `weiter` are destroyed here, which closes their sockets.
        verbindungen = std::move(weiter);
        if (warte[1].revents & POLLIN) {
            auto verbindung = std::make_unique<Verbindung>();
            verbindung->fd = accept4(lauscher_.Lauscher(), nullptr, nullptr, SOCK_CLOEXEC);
            if (verbindung->fd >= 0)
                verbindungen.push_back(std::move(verbindung));
        }
    }
}
