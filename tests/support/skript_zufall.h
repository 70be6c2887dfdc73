// SPDX-License-Identifier: GPL-3.0-or-later
// Random sources for tests: a scripted sequence, and a seeded source that counts its draws.
#pragma once

#include "core/zufall.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <utility>
#include <vector>

// Returns the given numbers in turn, then 0 for every further draw.
class SkriptZufall final : public Zufall {
public:
    explicit SkriptZufall(std::vector<int> folge = {}) : folge_(std::move(folge)) {}

    int Zahl(int grenze) override
    {
        grenzen.push_back(grenze);
        const int wert = ziehungen < folge_.size() ? folge_[ziehungen] : 0;
        ++ziehungen;
        EXPECT_GE(grenze, 1);
        EXPECT_LT(wert, grenze) << "scripted draw " << ziehungen << " does not fit its bound";
        return wert;
    }

    std::size_t ziehungen = 0;
    std::vector<int> grenzen;

private:
    std::vector<int> folge_;
};

// A fixed-seed source that counts how often it was asked.
class ZaehlZufall final : public Zufall {
public:
    explicit ZaehlZufall(std::uint64_t saat) : quelle_(saat) {}
    int Zahl(int grenze) override
    {
        ++ziehungen;
        return quelle_.Zahl(grenze);
    }
    std::size_t ziehungen = 0;

private:
    Uhrzufall quelle_;
};
