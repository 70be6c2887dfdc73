// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's bell sound, the sound theme's "bell-window-system" event, played by libcanberra
// through the session's sound server (PulseAudio, or PipeWire's PulseAudio service). On a
// thread of its own, since reaching the server can block. libcanberra is loaded at the first
// sound, not at the start. Without a server, without libcanberra's PulseAudio backend, or
// without libcanberra itself, nothing sounds and nothing is said.
#pragma once

#include <chrono>
#include <memory>

class Glockenklang {
public:
    // How long the end waits for a sound server that is slow to take the last sound.
    static constexpr std::chrono::milliseconds Abschiedsfrist{300};

    Glockenklang();
    // Hands over the sound still asked for, then ends the thread; where the sound server
    // holds it up for longer than Abschiedsfrist, the thread is left to end by itself.
    ~Glockenklang();
    Glockenklang(const Glockenklang&) = delete;
    Glockenklang& operator=(const Glockenklang&) = delete;

    // Asks for the sound and returns at once. Requests that arrive while the previous one is
    // still being handed to the server sound once, so a stalled server builds no backlog.
    void Spiele();

private:
    // What the thread shares with the owner; it keeps it for as long as it runs.
    struct Auftrag;
    std::shared_ptr<Auftrag> auftrag_;
};
