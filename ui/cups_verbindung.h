// SPDX-License-Identifier: GPL-3.0-or-later
// A connection of the print layer's own to the scheduler libcups would use (CUPS_SERVER,
// client.conf), on which no exchange waits longer than a time limit for an answer, and which
// stops waiting as soon as its print is given up. Used on the print layer's thread only.
#pragma once

#include <cups/cups.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

class CupsVerbindung {
public:
    // Connects at once; `aufgegeben` is asked while an exchange waits, and true ends the wait.
    CupsVerbindung(std::chrono::milliseconds frist, std::function<bool()> aufgegeben);
    ~CupsVerbindung();
    CupsVerbindung(const CupsVerbindung&) = delete;
    CupsVerbindung& operator=(const CupsVerbindung&) = delete;

    // Null where connecting failed; Wegfehler() then says why.
    http_t* Http() const { return http_; }

    // After a failed call: why the way to the scheduler failed, in the user's words, or
    // nothing where the scheduler itself answered.
    std::optional<std::string> Wegfehler() const;

    // Whether waiting stopped because the print was given up.
    bool Aufgegeben() const { return aufgegeben_; }

private:
    static int Geduld(http_t* http, void* daten);

    std::chrono::milliseconds frist_;
    std::function<bool()> aufgeben_;
    http_t* http_ = nullptr;
    std::optional<std::string> verbindungsfehler_;
    bool zeitUm_ = false;
    bool aufgegeben_ = false;
    std::chrono::steady_clock::time_point stilleSeit_;
    std::chrono::steady_clock::time_point letzterRuf_;
};
