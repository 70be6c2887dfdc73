// SPDX-License-Identifier: GPL-3.0-or-later
// Listens for the X server's bell: XKB's bell notifications, which the server sends for every
// bell a client rings, on a connection of its own to the server in DISPLAY.
#pragma once

#include <string>

struct _XDisplay;

class Glockenlauscher {
public:
    Glockenlauscher();
    ~Glockenlauscher();
    Glockenlauscher(const Glockenlauscher&) = delete;
    Glockenlauscher& operator=(const Glockenlauscher&) = delete;

    // Empty when it listens, else why not.
    const std::string& Fehler() const { return fehler; }
    // The bells rung since the last call, counted once the server has handled everything this
    // application's Qt sent it before.
    int NeueGlocken();

private:
    _XDisplay* verbindung = nullptr;
    int xkbEreignis = 0;
    std::string fehler;
};
