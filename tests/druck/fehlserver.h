// SPDX-License-Identifier: GPL-3.0-or-later
// A server on a loopback port that takes the program's connections and then fails on them in a
// chosen way, as a broken scheduler or a printer that is none would. Runs on a thread of its own.
#pragma once

#include "loopback.h"

#include <QByteArray>

#include <thread>

class Fehlserver {
public:
    enum class Art {
        Zuruecksetzen, // resets the connection once a request's head has come
        Abschneiden,   // answers a request with the head of a reply and a few bytes, then closes
        Klartext       // answers every request with a plain "200 OK" and no body, never encrypted
    };

    explicit Fehlserver(Art art);
    ~Fehlserver();
    Fehlserver(const Fehlserver&) = delete;
    Fehlserver& operator=(const Fehlserver&) = delete;

    // For CUPS_SERVER: 127.0.0.1:port.
    QByteArray Adresse() const;

private:
    void Laufe();

    Art art_;
    LoopbackLauscher lauscher_;
    std::thread faden_;
};
