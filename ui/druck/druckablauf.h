// SPDX-License-Identifier: GPL-3.0-or-later
// What the window's thread and the print layer's thread share during one print, and nothing
// else: everything in it is guarded by `sperre`, and what crosses is copied in or out.
#pragma once

#include "seitenmass.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

struct Druckablauf {
    std::mutex sperre;
    std::condition_variable signal;

    // Set before the print layer's thread starts.
    std::chrono::milliseconds frist{0};
    // Whether the print layer's thread waits after each piece until the window's thread has
    // counted it in `quittiert`.
    bool stueckweise = false;

    // From the window's thread. Once the print is given up, the print layer's thread neither
    // reports nor waits any more; it cancels its job and ends.
    bool aufgegeben = false;
    std::optional<std::string> pdf;
    int quittiert = 0;
    // Asks the window's thread to look at what changed; empty once it no longer waits.
    std::function<void()> wecke;

    // From the print layer's thread.
    std::optional<Seitenmass> blatt;
    int stuecke = 0;
    // Since when the call to CUPS under way has waited; none between calls.
    std::optional<std::chrono::steady_clock::time_point> aufrufSeit;
    // The job once it is created, for a cancel from elsewhere.
    std::string drucker;
    int auftrag = 0;
    bool fertig = false;
    // The text of the failure; empty where the page was handed over.
    std::string fehler;
    // The thread has nothing left to do, a cancel after a failure included.
    bool beendet = false;

    // Under `sperre`: wakes both sides.
    void Melde()
    {
        signal.notify_all();
        if (wecke)
            wecke();
    }
};

// Hands the page over on the calling thread, the print layer's: looks up the default
// destination, publishes its sheet in `blatt`, creates the job, waits for `pdf`, writes the
// document and closes it. Sets `fertig` (and `fehler`) as soon as the outcome is known; a job
// that was created but not completed is cancelled after that, and then `beendet` is set.
void UebergibSeite(Druckablauf& ablauf);

// Cancels a job on a connection of its own, which waits at most `frist` to be accepted.
// Blocks: for a thread of the print layer.
void BrichAuftragAb(const std::string& drucker, int auftrag, std::chrono::milliseconds frist);
