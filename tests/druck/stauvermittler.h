// SPDX-License-Identifier: GPL-3.0-or-later
// A forwarder on a loopback port to a CUPS scheduler that stops at a chosen request: it passes
// on everything before it, then neither forwards nor answers on that connection until it is
// let go on or destroyed (or, for the printer's attributes, refuses them in the scheduler's
// stead; or, for Create-Job, passes the scheduler's answer on without the job's number).
// Later connections pass as usual. Runs on a thread of its own.
#pragma once

#include "loopback.h"

#include <QByteArray>

#include <atomic>
#include <thread>

class Stauvermittler {
public:
    enum class Halt {
        ErsteAnfrage,        // the first request of all: the destination lookup
        JobAnlegen,          // Create-Job
        JobAngelegt,         // Create-Job passed on, the scheduler's answer kept back
        DokumentMitte,       // a kilobyte into Send-Document's document
        LetzteAntwort,       // the whole document passed on, the scheduler's answer kept back
        AttributeVerweigert, // Get-Printer-Attributes, answered with "403 Forbidden"
        OhneAuftragsnummer   // Create-Job answered as the scheduler did, but without "job-id"
    };

    // `ziel` as in CUPS_SERVER: a socket path, or host:port.
    Stauvermittler(const QByteArray& ziel, Halt halt);
    ~Stauvermittler();
    Stauvermittler(const Stauvermittler&) = delete;
    Stauvermittler& operator=(const Stauvermittler&) = delete;

    // For CUPS_SERVER: 127.0.0.1:port.
    QByteArray Adresse() const;
    // Whether the chosen request has come and is held (where an answer is kept back: the
    // scheduler has given it), or answered in the scheduler's stead.
    bool Haelt() const { return haelt_; }
    // Lets the held connection go on as if nothing had happened; nothing is held again.
    void LassWeiter() { weiter_ = true; }
    // Resets the held connection on the program's side instead: what it waits for is lost.
    void Trenne() { trennen_ = true; }
    // Whether the program closed its end of the held connection.
    bool ProgrammGetrennt() const { return getrennt_; }

private:
    void Laufe();

    QByteArray ziel_;
    Halt halt_;
    LoopbackLauscher lauscher_;
    std::atomic<bool> haelt_{false};
    std::atomic<bool> weiter_{false};
    std::atomic<bool> trennen_{false};
    std::atomic<bool> getrennt_{false};
    std::thread faden_;
};
