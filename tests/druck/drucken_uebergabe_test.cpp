// SPDX-License-Identifier: GPL-3.0-or-later
// "Drucken": what the window hands to the printer, through the recording platform, on any
// display server; and a printer that cannot be opened.
#include "fenster.h"

#include "core/fehler.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QStringList>

TEST_F(FensterTest, DruckenHandsThePictureAndItsPlaceToThePrinter)
{
    SetzeIrrgarten({{2, 15, 8}, {2, 11, 10}}, Zustand{2, 3, 9, 1, 2, 4, 2, 3});
    Klicke(fenster->Menschsuche);
    Klicke(fenster->Drucken);
    // Waits for the print to end, because the page and the pointer changes checked below are
    // recorded while it runs.
    ASSERT_TRUE(plattform.WarteAufDruck());
    EXPECT_FALSE(fenster->Gehmodus());
    // A fatal check, since the lines below index seiten[0] and an empty list must end the test
    // here.
    ASSERT_EQ(plattform.seiten.size(), 1u);
    // The rectangle counts in tenths of a millimetre: 1610 is 161.0 mm, and the offset of 100 is
    // 10 mm.
    EXPECT_EQ(plattform.seiten[0].ziel, QRect(100, 100, 1610, 1202)) << "161.0 mm by 120.2 mm, 10 mm in";
    EXPECT_EQ(plattform.seiten[0].bild, fenster->Bildraster()->Bild());
    EXPECT_EQ(plattform.seiten[0].bild.pixelColor(29, 20), QColor(0, 0, 0)) << "the walker mark is printed";
    // Compares the whole list, so a missing, repeated or swapped pointer change fails too.
    EXPECT_EQ(plattform.zeiger, (QStringList{"beschäftigt", "normal"}));

    // Twice in a row: the same page, and nothing else changes.
    const QImage bild = fenster->Bildraster()->Bild().copy();
    Klicke(fenster->Drucken);
    ASSERT_TRUE(plattform.WarteAufDruck());
    ASSERT_EQ(plattform.seiten.size(), 2u);
    EXPECT_EQ(plattform.seiten[1].bild, plattform.seiten[0].bild);
    // `bild` is a deep copy taken before the second click, so this compares the picture before and
    // after that print.
    EXPECT_EQ(fenster->Bildraster()->Bild(), bild);
    EXPECT_TRUE(fenster->Wegsuche->isEnabled());
    EXPECT_TRUE(fenster->Menschsuche->isEnabled());
}

TEST_F(FensterTest, APrinterThatCannotBeOpenedIsReportedAndTheNextClickTriesAgain)
{
    SetzeIrrgarten({{2, 15, 8}, {2, 11, 10}}, Zustand{2, 3, 9, 1, 2, 4, 2, 3});
    Klicke(fenster->Menschsuche);
    // The exception stands in for a printer that fails to open; its text must reach the user
    // unchanged.
    plattform.waehrendDesDrucks = [] { throw Laufzeitfehler("Ausgewählter Drucker ist ungültig"); };
    Klicke(fenster->Drucken);
    ASSERT_TRUE(plattform.WarteAufDruck());
    EXPECT_EQ(plattform.fehler, QStringList{"Ausgewählter Drucker ist ungültig"});
    plattform.fehler.clear();
    EXPECT_TRUE(plattform.seiten.empty());
    EXPECT_EQ(plattform.zeiger, (QStringList{"beschäftigt", "normal"}));
    EXPECT_FALSE(fenster->Gehmodus());

    // Removes the hook, which would otherwise throw again on the retry.
    plattform.waehrendDesDrucks = nullptr;
    Klicke(fenster->Drucken);
    ASSERT_TRUE(plattform.WarteAufDruck());
    // One page over both attempts: none from the failure, one from the retry.
    EXPECT_EQ(plattform.seiten.size(), 1u);
}
