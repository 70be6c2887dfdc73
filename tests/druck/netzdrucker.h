// SPDX-License-Identifier: GPL-3.0-or-later
// A printer on a loopback port, as CUPS's socket backend speaks to one (socket://, the raw
// port 9100 protocol): it keeps what each connection sends until the sender closes it.
#pragma once

#include "loopback.h"

#include <QByteArray>
#include <QString>

class QTemporaryDir;

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

class Netzdrucker {
public:
    Netzdrucker();
    ~Netzdrucker();
    Netzdrucker(const Netzdrucker&) = delete;
    Netzdrucker& operator=(const Netzdrucker&) = delete;

    // The device URI: socket://127.0.0.1:port.
    QByteArray Uri() const;
    // The first document that arrived whole, waiting for it at most `frist`; empty without one.
    QByteArray Dokument(std::chrono::milliseconds frist);
    // That document, where it is a PDF, as the file seite.pdf in the folder: its path, or
    // empty for none.
    QString DokumentAlsPdf(const QTemporaryDir& ordner, std::chrono::milliseconds frist);

private:
    void Laufe();

    LoopbackLauscher lauscher_;
    std::mutex sperre_;
    std::condition_variable angekommen_;
    std::vector<QByteArray> dokumente_;
    std::thread faden_;
};
