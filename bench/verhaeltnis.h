// Pairs each benchmark with its floor and prints the ratio of their times after the run.
#pragma once

#include <string>
#include <vector>

// Records that benchmark `name` is measured against benchmark `boden`, or against the sum of
// several floors, with the ratio it should stay within.
bool MissGegen(const std::string& name, const std::string& boden, double ziel);
bool MissGegen(const std::string& name, const std::vector<std::string>& boeden, double ziel);

int LaufeMitVerhaeltnissen(int argc, char** argv);
