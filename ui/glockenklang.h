// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's bell sound, the sound theme's "bell-window-system" event, played by libcanberra
// through the session's sound server (PulseAudio, or PipeWire's PulseAudio service). On a
// thread of its own, since reaching the server can block. Without a server, or without
// libcanberra's PulseAudio backend, nothing sounds and nothing is said.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

class Glockenklang {
public:
    Glockenklang();
    // Hands over the sound still asked for, then ends the thread.
    ~Glockenklang();
    Glockenklang(const Glockenklang&) = delete;
    Glockenklang& operator=(const Glockenklang&) = delete;

    // Asks for the sound and returns at once. Requests that arrive while the previous one is
    // still being handed to the server sound once, so a stalled server builds no backlog.
    void Spiele();

private:
    void Laufe();

    std::mutex sperre;
    std::condition_variable wecker;
    bool gewuenscht = false;
    bool ende = false;
    std::thread faden;
};
