// SPDX-License-Identifier: GPL-3.0-or-later
#include "netzdrucker.h"

#include <QFile>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

// Plays a raw socket printer: a background thread gathers the bytes of one connection until it
// ends and files them as one document. Callers wait for the first document through a shared mutex
// and condition variable, and can have it saved as a PDF. Destruction wakes the thread and joins
// it.
Netzdrucker::Netzdrucker() : lauscher_(4), faden_([this] { Laufe(); }) {}

Netzdrucker::~Netzdrucker()
{
    lauscher_.Wecke();
    faden_.join();
}

QByteArray Netzdrucker::Uri() const { return "socket://127.0.0.1:" + QByteArray::number(lauscher_.Port()); }

QByteArray Netzdrucker::Dokument(std::chrono::milliseconds frist)
{
    std::unique_lock sperre(sperre_);
    // The condition also covers a document that arrived before the call. The document stays in the
    // list, so a second call returns the same one.
    angekommen_.wait_for(sperre, frist, [this] { return !dokumente_.empty(); });
    return dokumente_.empty() ? QByteArray() : dokumente_.front();
}

// One connection at a time, as a printer takes them.
void Netzdrucker::Laufe()
{
    int verbindung = -1;
    QByteArray dokument;
    for (;;) {
        // While a job is open, its socket takes the listener's slot, so further clients wait in
        // the backlog.
        pollfd warte[2] = {{lauscher_.Weckfd(), POLLIN, 0}, {verbindung >= 0 ? verbindung : lauscher_.Lauscher(), POLLIN, 0}};
        if (poll(warte, 2, -1) < 0)
            continue;
        if (warte[0].revents)
            break;
        if (verbindung < 0) {
            verbindung = accept4(lauscher_.Lauscher(), nullptr, nullptr, SOCK_CLOEXEC);
            dokument.clear();
            continue;
        }
        char puffer[65536];
        const ssize_t n = recv(verbindung, puffer, sizeof puffer, 0);
        if (n > 0) {
            dokument.append(puffer, n);
            continue;
        }
        close(verbindung);
        verbindung = -1;
        // A connection that sent nothing leaves no document.
        if (!dokument.isEmpty()) {
            const std::lock_guard sperre(sperre_);
            dokumente_.push_back(dokument);
            angekommen_.notify_all();
        }
    }
    if (verbindung >= 0)
        close(verbindung);
}

QString Netzdrucker::DokumentAlsPdf(const QTemporaryDir& ordner, std::chrono::milliseconds frist)
{
    const QByteArray dokument = Dokument(frist);
    QFile seite(ordner.filePath(QStringLiteral("seite.pdf")));
    if (!dokument.startsWith("%PDF-") || !seite.open(QIODevice::WriteOnly) || seite.write(dokument) != dokument.size())
        return {};
    return seite.fileName();
}
