// SPDX-License-Identifier: GPL-3.0-or-later
// What the window's thread and the print layer's thread share during one print, and nothing
// else: everything in it is guarded by `sperre`, and what crosses is copied in or out.
#pragma once

#include "nachlese.h"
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

    // From the window's thread. Once the print is given up, the print layer's thread neither
    // reports nor waits any more, and a call of it that waits for the scheduler ends within a
    // moment; what becomes of its job is left to the window's after-care (nachlese.h).
    bool aufgegeben = false;
    std::optional<std::string> pdf;
    // Asks the window's thread to look at what changed; empty once it no longer waits.
    std::function<void()> wecke;

    // From the print layer's thread.
    std::optional<Seitenmass> blatt;
    // Since when the call to CUPS under way has waited; none between calls.
    std::optional<std::chrono::steady_clock::time_point> aufrufSeit;
    // The job, as far as it is known: from the moment Create-Job may have reached the
    // scheduler (`spur.angefragt`), with its number once the answer told it.
    Auftragsspur spur;
    bool fertig = false;
    // The text of the failure; empty where the page was handed over.
    std::string fehler;

    // From the after-care's thread: it has ended, and whether the job is left to print.
    bool nachgelesen = false;
    bool gedruckt = false;

    // Under `sperre`: wakes both sides.
    void Melde()
    {
        signal.notify_all();
        if (wecke)
            wecke();
    }
};

// Hands the page over on the calling thread, the print layer's: looks up the default
// destination, publishes its sheet in `blatt`, creates the job under a name of its own, waits
// for `pdf`, writes the document and closes it. Sets `fertig` (and `fehler`) as soon as the
// outcome is known; a job that failed is then cleared up (nachlese.h). A print given up is
// left to the window, but for a job whose number only arrived after the give-up.
void UebergibSeite(Druckablauf& ablauf);
