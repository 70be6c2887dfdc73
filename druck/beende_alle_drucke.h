// SPDX-License-Identifier: GPL-3.0-or-later
// The print's part in the program's end, after the event loop: the application's end gave
// every print under way up (Druckauftrag::GibAuf); their jobs get at most `frist` to be
// cleared up, and a scheduler that does not answer is not waited for.
#pragma once

#include <chrono>

void BeendeAlleDrucke(std::chrono::milliseconds frist);
