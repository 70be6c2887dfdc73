// SPDX-License-Identifier: GPL-3.0-or-later
// The window's place on a screen too small for it (the test's X server is 640 x 480), and the
// rule it follows on every screen.
#include "aufzeichnende_plattform.h"

#include "ui/fenstergroesse.h"
#include "ui/irrgarten.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest/QTest>

#include <gtest/gtest.h>

TEST(Fensterplatz, CentredWhereTheWindowFitsElseItsCornerInside)
{
    struct Fall {
        QRect verfuegbar;
        QSize groesse;
        QPoint platz;
    };
    const Fall faelle[] = {
        {{0, 0, 1920, 1200}, {855, 551}, {532, 324}},
        {{0, 32, 1920, 1168}, {855, 551}, {532, 340}},   // a panel at the top
        {{1920, 0, 1280, 1024}, {856, 552}, {2132, 236}}, // the second screen
        {{0, 0, 855, 551}, {855, 551}, {0, 0}},          // exactly
        {{0, 0, 640, 480}, {855, 551}, {0, 0}},
        {{0, 0, 800, 1200}, {855, 551}, {0, 324}},       // too narrow, high enough
        {{0, 27, 1024, 520}, {855, 551}, {84, 27}},      // too low, under a panel
        {{100, 50, 640, 480}, {855, 551}, {100, 50}},
    };
    for (const Fall& f : faelle) {
        const QPoint platz = Fenstergroesse::Platz(f.verfuegbar, f.groesse);
        EXPECT_EQ(platz, f.platz) << f.verfuegbar.x() << "," << f.verfuegbar.y() << " " << f.verfuegbar.width()
                                  << "x" << f.verfuegbar.height() << ": " << platz.x() << "," << platz.y();
    }
}

TEST(KleinerSchirm, WindowStandsWithItsCornerInsideTheScreen)
{
    const QScreen* schirm = QGuiApplication::primaryScreen();
    ASSERT_NE(schirm, nullptr);
    ASSERT_EQ(schirm->geometry().size(), QSize(640, 480)) << "the test's X server is that small";
    AufzeichnendePlattform plattform;
    TIrrgarten fenster(plattform);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    EXPECT_EQ(fenster.size(), Fenstergroesse::Grundgroesse) << "the window keeps its size";
    const QRect verfuegbar = schirm->availableGeometry();
    const QPoint ecke = fenster.frameGeometry().topLeft();
    EXPECT_TRUE(verfuegbar.contains(ecke)) << "at " << ecke.x() << ", " << ecke.y();
    EXPECT_EQ(ecke, verfuegbar.topLeft());
}
