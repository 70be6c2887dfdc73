// SPDX-License-Identifier: GPL-3.0-or-later
// After the hand-over: whether the scheduler takes the job on. A job counts as taken on once
// the scheduler reports it completed: only then has its printer taken every page, and a job
// that merely holds its document may still stop ("Filter failed") or wait for a printer that
// is gone. Until then, for at most `frist`, the job's state is asked every half second. Blocks:
// for the print layer's thread.
#pragma once

#include "auftragsspur.h"

#include <chrono>
#include <stop_token>
#include <string>

// The text of the box where the job was not taken on: cancelled or aborted; stopped, and then
// cancelled here, so that it prints nothing later; or still waiting at `frist`, and then left
// to the scheduler. Empty where it completed, where the scheduler no longer knows it or never
// answered, and where `aufgabe` stopped the following first.
std::string VerfolgeAuftrag(const Auftragsspur& spur, std::stop_token aufgabe, std::chrono::milliseconds frist);
