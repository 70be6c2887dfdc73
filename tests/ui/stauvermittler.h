// SPDX-License-Identifier: GPL-3.0-or-later
// A forwarder on a loopback port to a CUPS scheduler that stops at a chosen request: it passes
// on everything before it, then neither forwards nor answers on that connection until it is
// destroyed (or, for the printer's attributes, refuses them in the scheduler's stead). Later
// connections pass as usual. Runs on a thread of its own.
#pragma once

#include "loopback.h"

#include <QByteArray>

#include <atomic>
#include <thread>

class Stauvermittler {
public:
    enum class Halt {
        ErsteAnfrage, // the first request of all: the destination lookup
        JobAnlegen,   // Create-Job
        DokumentMitte,     // a few kilobytes into Send-Document's document
        AttributeVerweigert // Get-Printer-Attributes, answered with "403 Forbidden"
    };

    // `ziel` as in CUPS_SERVER: a socket path, or host:port.
    Stauvermittler(const QByteArray& ziel, Halt halt);
    ~Stauvermittler();
    Stauvermittler(const Stauvermittler&) = delete;
    Stauvermittler& operator=(const Stauvermittler&) = delete;

    // For CUPS_SERVER: 127.0.0.1:port.
    QByteArray Adresse() const;
    // Whether the chosen request has come and is held.
    bool Haelt() const { return haelt_; }

private:
    void Laufe();

    QByteArray ziel_;
    Halt halt_;
    LoopbackLauscher lauscher_;
    std::atomic<bool> haelt_{false};
    std::thread faden_;
};
