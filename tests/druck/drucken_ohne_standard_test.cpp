// SPDX-License-Identifier: GPL-3.0-or-later
// "Drucken" with no default printer: run against a CUPS scheduler of the test's own that has
// no queue at all (QUIRLBAHN_CUPS_OHNE_STANDARD names it).
#include "fenster.h"

TEST_F(FensterTest, WithoutADefaultPrinterTheErrorBoxSaysSo)
{
    if (qEnvironmentVariableIsEmpty("QUIRLBAHN_CUPS_OHNE_STANDARD")) {
        if (qEnvironmentVariable("CI") == "true")
            FAIL() << "no scheduler without a default printer: scripts/run-tests.sh could not start one";
        GTEST_SKIP() << "no scheduler without a default printer (needs root and CUPS)";
    }
    plattform.echtDrucken = true;
    SetzeIrrgarten({{2, 15, 8}, {2, 11, 10}}, Zustand{2, 3, 9, 1, 2, 4, 2, 3});
    Klicke(fenster->Menschsuche);
    Klicke(fenster->Drucken);
    ASSERT_TRUE(plattform.WarteAufDruck());
    EXPECT_EQ(plattform.fehler, QStringList{"Zur Zeit ist kein Standarddrucker gewählt"});
    plattform.fehler.clear();
    EXPECT_EQ(plattform.zeiger, (QStringList{"beschäftigt", "normal"}));
    EXPECT_TRUE(plattform.seiten.empty());
    EXPECT_FALSE(fenster->Gehmodus());
}
