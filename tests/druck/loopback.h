// SPDX-License-Identifier: GPL-3.0-or-later
// Loopback sockets for the print tests' own servers: a port that is free now, and a listening
// socket with a pipe that wakes the thread serving it.
#pragma once

// A loopback port on which nothing listens (it was free a moment ago).
int FreierLoopbackPort();

// A listening TCP socket on a free loopback port. The serving thread polls Lauscher() and
// Weckfd(); Wecke() makes Weckfd() readable, to tell that thread to end. The owner joins its
// thread before this closes the sockets.
class LoopbackLauscher {
public:
    explicit LoopbackLauscher(int warteschlange);
    ~LoopbackLauscher();
    LoopbackLauscher(const LoopbackLauscher&) = delete;
    LoopbackLauscher& operator=(const LoopbackLauscher&) = delete;

    int Lauscher() const { return lauscher_; }
    int Weckfd() const { return weckRohr_[0]; }
    int Port() const { return port_; }
    void Wecke();

private:
    int lauscher_ = -1;
    int port_ = 0;
    int weckRohr_[2] = {-1, -1};
};
