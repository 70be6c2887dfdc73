// SPDX-License-Identifier: GPL-3.0-or-later
// A connection of the print layer's own to the scheduler libcups would use (CUPS_SERVER,
// client.conf), and why the way to it failed where it did. Used on the print layer's threads
// only.
#pragma once

#include <cups/cups.h>

#include <QtGlobal>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

class CupsVerbindung {
public:
    // Connects at once, waiting at most `frist` for the scheduler to accept; `weiter`, where
    // given, as for Begrenze(). Loads libcups and libpaper where they are not loaded yet;
    // where one is missing, Http() is null and Wegfehler() names it.
    explicit CupsVerbindung(std::chrono::milliseconds frist, std::function<bool()> weiter = {});

    // From now on every wait for the scheduler goes on for as long as `weiter` says so (it is
    // asked every half second) and then fails with ETIMEDOUT, rather than at libcups's own
    // limit of a minute. It costs a poll before each read of the socket: libcups reads an
    // answer field by field, the print layer's own reader (gepufferte_anfrage.h) in blocks.
    void Begrenze(std::function<bool()> weiter);
    ~CupsVerbindung();
    Q_DISABLE_COPY_MOVE(CupsVerbindung)

    // Null where connecting failed; Wegfehler() then says why.
    http_t* Http() const { return http_; }

    // After a failed call: why the way to the scheduler failed, in the user's words, or
    // nothing where the scheduler itself answered.
    std::optional<std::string> Wegfehler() const;

private:
    http_t* http_ = nullptr;
    std::string server_;
    int port_ = 0;
    std::optional<std::string> verbindungsfehler_;
    std::function<bool()> weiter_;
};
