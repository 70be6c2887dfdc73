// SPDX-License-Identifier: GPL-3.0-or-later
// Pairs each benchmark with its floor and prints the ratio of their times after the run, and
// the counters that have a limit beside it.
#pragma once

#include <string>
#include <vector>

// Records that benchmark `name` is measured against benchmark `boden`, or against the sum of
// several floors, with the ratio it should stay within.
bool MissGegen(const std::string& name, const std::string& boden, double ziel);
bool MissGegen(const std::string& name, const std::vector<std::string>& boeden, double ziel);
// Records that counter `zaehler` of benchmark `name` should stay at most `grenze` (in `einheit`)
// in every repetition; the largest value is printed after the run.
bool MissHoechstens(const std::string& name, const std::string& zaehler, double grenze, const std::string& einheit);

int LaufeMitVerhaeltnissen(int argc, char** argv);
