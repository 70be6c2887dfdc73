// SPDX-License-Identifier: GPL-3.0-or-later
// What becomes of a job that a print left unfinished: it is cancelled, also where its number
// never arrived, unless the scheduler already holds its whole document, which then prints.
// Blocks: for a thread of the print layer.
#pragma once

#include <chrono>
#include <functional>
#include <string>

// What the print knows of its job.
struct Auftragsspur {
    std::string drucker;
    // Unique to this print, so that the job can be found without its number.
    std::string name;
    // Create-Job may have reached the scheduler: there may be a job.
    bool angefragt = false;
    // 0 where the scheduler's answer to Create-Job never told it.
    int nummer = 0;
    // Every byte of the document went out, the last answer is still to come.
    bool dokumentGesendet = false;
};

// A name of the job that no other print of this or another run shares.
std::string EinmaligerAuftragsname();

// Clears up after the print on a connection of its own, giving up after `frist` in all, or
// earlier where `weiter` says so: finds the job (by its number, else by its name among the
// user's active jobs on the destination) and cancels it, unless the document was sent whole
// and the job's state says that the scheduler holds it all. Whether the job is left to print.
bool RaeumeAuf(const Auftragsspur& spur, std::chrono::milliseconds frist, const std::function<bool()>& weiter = {});
