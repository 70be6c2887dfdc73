// SPDX-License-Identifier: GPL-3.0-or-later
#include "cups_verbindung.h"

#include "druckbibliotheken.h"
#include "druckfehler.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

namespace {

// libcups's password callback for this thread. libcups's own one asks on the terminal
// (/dev/tty): it would wait there unseen, switch the terminal's echo off, and stop the whole
// program with SIGTTOU where it runs in the background of a shell. This one gives no password,
// so a queue that needs one fails at once with libcups's own reason.
const char* KeinPasswort(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

struct AdressenFreigabe {
    void operator()(addrinfo* adressen) const { freeaddrinfo(adressen); }
};

// Connects a socket to one address, waiting at most `frist`; the error number of the failure,
// or 0.
int Versuche(int familie, const sockaddr* adresse, socklen_t laenge, std::chrono::milliseconds frist)
{
    const int fd = socket(familie, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return errno;
    int fehler = 0;
    if (connect(fd, adresse, laenge) != 0) {
        fehler = errno;
        if (fehler == EINPROGRESS) {
            pollfd warte{fd, POLLOUT, 0};
            const int bereit = poll(&warte, 1, static_cast<int>(frist.count()));
            socklen_t groesse = sizeof fehler;
            if (bereit == 0)
                fehler = ETIMEDOUT;
            else if (bereit < 0 || getsockopt(fd, SOL_SOCKET, SO_ERROR, &fehler, &groesse) != 0)
                fehler = errno;
        }
    }
    close(fd);
    return fehler;
}

// Why connecting to `server` fails, found out by connecting once more in the same way: libcups
// keeps no error number of its own for it. Nothing where it connects now.
std::optional<std::string> WarumNicht(std::string server, int port, std::chrono::milliseconds frist)
{
    if (server[0] == '/') {
        sockaddr_un adresse{};
        adresse.sun_family = AF_UNIX;
        std::strncpy(adresse.sun_path, server.c_str(), sizeof adresse.sun_path - 1);
        if (const int fehler = Versuche(AF_UNIX, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse, frist))
            return Verbindungsfehler(fehler);
        return std::nullopt;
    }
    // An IPv6 address stands in brackets, as in a URI ("[::1]:631"); the resolver takes it bare.
    if (server.size() > 2 && server.front() == '[' && server.back() == ']')
        server = server.substr(1, server.size() - 2);
    addrinfo wunsch{};
    wunsch.ai_family = AF_UNSPEC;
    wunsch.ai_socktype = SOCK_STREAM;
    addrinfo* roh = nullptr;
    errno = 0;
    const int aufgeloest = getaddrinfo(server.c_str(), std::to_string(port).c_str(), &wunsch, &roh);
    if (aufgeloest != 0)
        return Namensfehler(aufgeloest, errno);
    const std::unique_ptr<addrinfo, AdressenFreigabe> adressen(roh);
    // As libcups does: the first address that accepts; the failure of the last one otherwise.
    int fehler = ECONNREFUSED;
    for (const addrinfo* a = adressen.get(); a; a = a->ai_next) {
        fehler = Versuche(a->ai_family, a->ai_addr, a->ai_addrlen, frist);
        if (fehler == 0)
            return std::nullopt;
    }
    return Verbindungsfehler(fehler);
}

} // namespace

CupsVerbindung::CupsVerbindung(std::chrono::milliseconds frist, std::function<bool()> weiter) : weiter_(std::move(weiter))
{
    // Every print connects first: here libcups and libpaper are loaded, or the print fails
    // with why not, before any other call of them.
    if (auto fehler = LadeDruckbibliotheken()) {
        verbindungsfehler_ = std::move(*fehler);
        return;
    }
    // libcups keeps its password callback per thread, and asks the terminal without one: set
    // where the library is known to be loaded, on the thread that talks to the scheduler.
    cupsSetPasswordCB2(KeinPasswort, nullptr);
    server_ = cupsServer();
    port_ = ippPort();
    const char* server = server_.c_str();
    const int port = port_;
    const auto anfang = std::chrono::steady_clock::now();
    http_ = httpConnect2(server, port, nullptr, AF_UNSPEC, cupsEncryption(), 1, static_cast<int>(frist.count()), nullptr);
    if (!http_) {
        // The way to the scheduler failed, or libcups gave up on a connection that it had
        // made: encryption was required and could not be had on it.
        const auto vergangen = std::chrono::steady_clock::now() - anfang;
        if (cupsLastError() == IPP_STATUS_ERROR_CUPS_PKI)
            verbindungsfehler_ = CupsFehler();
        else if (vergangen >= frist)
            verbindungsfehler_ = Verbindungsfehler(ETIMEDOUT);
        else
            verbindungsfehler_ = WarumNicht(server, port, std::min(frist, std::chrono::milliseconds(1000))).value_or(CupsFehler());
        return;
    }
    if (weiter_)
        Begrenze(std::move(weiter_));
}

void CupsVerbindung::Begrenze(std::function<bool()> weiter)
{
    weiter_ = std::move(weiter);
    if (!http_ || !weiter_)
        return;
    // libcups waits for the scheduler in slices of half a second and asks between two whether
    // to go on.
    httpSetTimeout(
        http_, 0.5, [](http_t*, void* daten) { return static_cast<CupsVerbindung*>(daten)->weiter_() ? 1 : 0; }, this);
}

CupsVerbindung::~CupsVerbindung()
{
    if (http_)
        httpClose(http_);
}

std::optional<std::string> CupsVerbindung::Wegfehler() const
{
    if (verbindungsfehler_)
        return verbindungsfehler_;
    const int fehler = httpError(http_);
    // Without a descriptor, libcups has closed the connection: it connected anew for a call
    // after the scheduler went away and failed, keeping an error number of its own for that
    // (EHOSTDOWN), or the scheduler's answer broke off (EINVAL). The way is tried once more to
    // learn which: where it is closed now, that is why; where it is open, the connection that
    // the call had was lost.
    if (fehler != 0 && httpGetFd(http_) < 0)
        return WarumNicht(server_, port_, std::chrono::milliseconds(1000)).value_or(Verbindungsfehler(ECONNRESET));
    // EPIPE is libcups's mark of a connection that the scheduler ended, by a reset as well as
    // by closing it.
    if (fehler == EPIPE)
        return Verbindungsfehler(ECONNRESET);
    if (fehler != 0)
        return Verbindungsfehler(fehler);
    // The connection ended without an error number: the scheduler closed it before it answered.
    if (httpGetStatus(http_) == HTTP_STATUS_ERROR)
        return Verbindungsfehler(ECONNRESET);
    return std::nullopt;
}
