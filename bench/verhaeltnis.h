// Pairs each benchmark with its floor and prints the ratio of their times after the run.
#pragma once

#include <string>

// Records that benchmark `name` is measured against benchmark `boden`.
bool MissGegen(const std::string& name, const std::string& boden, double ziel);

int LaufeMitVerhaeltnissen(int argc, char** argv);
