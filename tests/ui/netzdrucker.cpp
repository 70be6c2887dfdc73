// SPDX-License-Identifier: GPL-3.0-or-later
#include "netzdrucker.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

// Stands in for a network printer on a loopback TCP port. A thread takes what each connection
// sends until it ends and stores it as one document, which Dokument() waits for under the lock
// sperre_. The port is known before the thread starts, so Uri() holds once the constructor
// returns.
Netzdrucker::Netzdrucker()
{
    lauscher_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(lauscher_, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse);
    listen(lauscher_, 4);
    // The port was left 0, so the system picked a free one; ask which.
    socklen_t laenge = sizeof adresse;
    getsockname(lauscher_, reinterpret_cast<sockaddr*>(&adresse), &laenge);
    port_ = ntohs(adresse.sin_port);
    if (pipe2(weckRohr_, O_CLOEXEC) != 0)
        weckRohr_[0] = weckRohr_[1] = -1;
    faden_ = std::thread([this] { Laufe(); });
}

Netzdrucker::~Netzdrucker()
{
    // The byte ends the thread's poll; join before closing, as the thread still uses these
    // descriptors.
    const char ende = 0;
    [[maybe_unused]] const ssize_t n = write(weckRohr_[1], &ende, 1);
    faden_.join();
    close(lauscher_);
    close(weckRohr_[0]);
    close(weckRohr_[1]);
}

QByteArray Netzdrucker::Uri() const { return "socket://127.0.0.1:" + QByteArray::number(port_); }

// Leaves the document in the list, so later calls return the same first one; empty when the time
// runs out.
QByteArray Netzdrucker::Dokument(std::chrono::milliseconds frist)
{
    std::unique_lock sperre(sperre_);
    angekommen_.wait_for(sperre, frist, [this] { return !dokumente_.empty(); });
    return dokumente_.empty() ? QByteArray() : dokumente_.front();
}

// One connection at a time, as a printer takes them.
void Netzdrucker::Laufe()
{
    int verbindung = -1;
    QByteArray dokument;
    for (;;) {
        // An open connection takes the listener's place, so further clients wait in the backlog.
        pollfd warte[2] = {{weckRohr_[0], POLLIN, 0}, {verbindung >= 0 ? verbindung : lauscher_, POLLIN, 0}};
        if (poll(warte, 2, -1) < 0)
            continue;
        if (warte[0].revents)
            break;
        if (verbindung < 0) {
            verbindung = accept4(lauscher_, nullptr, nullptr, SOCK_CLOEXEC);
            dokument.clear();
            continue;
        }
        char puffer[65536];
        const ssize_t n = recv(verbindung, puffer, sizeof puffer, 0);
        if (n > 0) {
            dokument.append(puffer, n);
            continue;
        }
        // End of stream or an error completes the document; a connection without bytes adds none.
        close(verbindung);
        verbindung = -1;
        if (!dokument.isEmpty()) {
            const std::lock_guard sperre(sperre_);
            dokumente_.push_back(dokument);
            angekommen_.notify_all();
        }
    }
    if (verbindung >= 0)
        close(verbindung);
}
