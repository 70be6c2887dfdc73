// SPDX-License-Identifier: GPL-3.0-or-later
// The system's paper from whatever the settings hold (papiereingaben.h): each is no setting,
// and the sheet is the locale's named paper, at once.
#include "papiereingaben.h"

#include "druck/libpaper.h"
#include "druck/systempapier.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace {

// Systempapier() on a thread of its own, waited for at most `frist`; nothing where it has not
// returned by then (its thread is then left behind).
std::optional<Seitenmass> SystempapierBinnen(std::chrono::milliseconds frist)
{
    struct Ergebnis {
        std::mutex sperre;
        std::condition_variable fertig;
        std::optional<Seitenmass> blatt;
    };
    auto ergebnis = std::make_shared<Ergebnis>();
    std::thread([ergebnis] {
        const Seitenmass blatt = Systempapier();
        const std::lock_guard sperre(ergebnis->sperre);
        ergebnis->blatt = blatt;
        ergebnis->fertig.notify_all();
    }).detach();
    std::unique_lock sperre(ergebnis->sperre);
    ergebnis->fertig.wait_for(sperre, frist, [&] { return ergebnis->blatt.has_value(); });
    return ergebnis->blatt;
}

class PapiereingabeTest : public testing::TestWithParam<Papiereingabe> {};

} // namespace

TEST(Papierliste, TheLocalesPaperInWholeMillimetresIsTheNearestNamedOne)
{
    // glibc gives en_US's paper as 216 by 279 mm: that is US Letter, 612 by 792 points.
    const auto letter = NaechstesPapier(216, 279);
    ASSERT_TRUE(letter.has_value());
    EXPECT_NEAR(letter->breiteMm * 72 / 25.4, 612, 0.01);
    EXPECT_NEAR(letter->hoeheMm * 72 / 25.4, 792, 0.01);
    const auto a4 = NaechstesPapier(210, 297);
    ASSERT_TRUE(a4.has_value());
    EXPECT_NEAR(a4->breiteMm, 210, 0.5);
    EXPECT_NEAR(a4->hoeheMm, 297, 0.5);
    EXPECT_FALSE(NaechstesPapier(20, 20).has_value()) << "no paper is near a sheet of 20 by 20 mm";
    EXPECT_FALSE(BenanntesPapier("custom_x_20x20mm").has_value());
    EXPECT_TRUE(BenanntesPapier("LETTER").has_value()) << "names in any case";
}

TEST_P(PapiereingabeTest, IsNoSettingAndAnswersAtOnce)
{
    const Seitenmass erwartet = OhneEinstellung();
    // The locale's paper is one that libpaper names, or A4.
    EXPECT_TRUE(NaechstesPapier(erwartet.breite, erwartet.hoehe).has_value() || (erwartet.breite == 210 && erwartet.hoehe == 297));
    const Papiereinstellung einstellung(GetParam());
    // It takes microseconds; a second is the margin of a loaded machine.
    const std::optional<Seitenmass> blatt = SystempapierBinnen(std::chrono::seconds(1));
    ASSERT_TRUE(blatt.has_value()) << "the paper was not read within a second";
    EXPECT_DOUBLE_EQ(blatt->breite, erwartet.breite);
    EXPECT_DOUBLE_EQ(blatt->hoehe, erwartet.hoehe);
    EXPECT_EQ(blatt->links, 0);
    EXPECT_EQ(blatt->oben, 0);
}

INSTANTIATE_TEST_SUITE_P(Papier, PapiereingabeTest, testing::ValuesIn(Papiereingaben),
                         [](const testing::TestParamInfo<Papiereingabe>& info) { return "Fall" + std::to_string(info.index); });
