// SPDX-License-Identifier: GPL-3.0-or-later
// The real beep of a refused step: the X server's bell under xcb, the desktop's bell sound on
// the sound server where Qt's platform has no bell (Wayland). scripts/run-tests.sh runs these
// under Xvfb, and again under weston with a sound server of the run's own.
#include "fenster.h"
#include "glockenlauscher.h"
#include "mitschnitt.h"

#include <QGuiApplication>

namespace {

// One row of three cells: the entrance at the top of (1, 1), the exit at the bottom of (1, 3),
// open from end to end, walls above and below (1, 2).
const std::vector<std::vector<int>> EineZeile = {{3, 10, 12}};
const Zustand EineZeileZustand{1, 3, 9, 1, 1, 1, 1, 3};

class GlockenTest : public FensterTest {
protected:
    void SetUp() override
    {
        FensterTest::SetUp();
        plattform.glocke = &glocke;
        SetzeIrrgarten(EineZeile, EineZeileZustand);
        Klicke(fenster->Menschsuche);
    }

    Glocke glocke;
};

// One suite for each display server, so that scripts/run-tests.sh runs each where it belongs.
using GlockeUnterX11 = GlockenTest;
using GlockeUnterWayland = GlockenTest;

bool HatEigeneGlocke() { return Glocke::HatEigeneGlocke(QGuiApplication::platformName()); }

} // namespace

TEST_F(GlockeUnterX11, RefusedStepsRingTheXServersBellOncePerStep)
{
    if (!HatEigeneGlocke())
        GTEST_SKIP() << "Qt's " << QGuiApplication::platformName().toStdString() << " platform has no bell";
    Glockenlauscher lauscher;
    ASSERT_EQ(lauscher.Fehler(), "");

    const struct {
        Qt::Key taste;
        int glocken;
    } schritte[] = {
        {Qt::Key_Right, 0}, {Qt::Key_Left, 0},
        {Qt::Key_Up, 1},    // the entrance opening is no way out
        {Qt::Key_Left, 1},  // the outline
        {Qt::Key_Right, 0},
        {Qt::Key_Down, 1},  // a wall
        {Qt::Key_Right, 0}, // onto the exit cell
        {Qt::Key_Down, 1},  // the exit opening is no way out either
        {Qt::Key_A, 0},
    };
    int glocken = 0;
    for (const auto& s : schritte) {
        Taste(s.taste);
        EXPECT_EQ(lauscher.NeueGlocken(), s.glocken) << "after key " << s.taste;
        glocken += s.glocken;
    }
    EXPECT_EQ(plattform.pieptoene, glocken);
    EXPECT_EQ(fenster->mensch.Spalte, 3);
}

TEST_F(GlockeUnterWayland, RefusedStepsSoundOnTheSoundServerAndStepsThatMoveDoNot)
{
    if (HatEigeneGlocke())
        GTEST_SKIP() << "Qt's " << QGuiApplication::platformName().toStdString()
                     << " platform rings a bell of its own (the test above)";
    const QString quelle = qEnvironmentVariable("QUIRLBAHN_KLANGQUELLE");
    if (quelle.isEmpty()) {
        if (qEnvironmentVariable("CI") == "true")
            FAIL() << "QUIRLBAHN_KLANGQUELLE unset: scripts/with-sound-server.sh sets it";
        GTEST_SKIP() << "no sound server of the test run's own (scripts/with-sound-server.sh)";
    }
    Mitschnitt mitschnitt(quelle);
    ASSERT_TRUE(mitschnitt.Still(0.2)) << "the sink plays something before the walk";

    for (const Qt::Key taste : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Right, Qt::Key_Left})
        Taste(taste);
    ASSERT_EQ(fenster->mensch.Spalte, 1);
    EXPECT_TRUE(mitschnitt.Still(1.0)) << "steps that move put sound on the sink";

    Taste(Qt::Key_Down); // a wall
    EXPECT_EQ(plattform.pieptoene, 1);
    EXPECT_TRUE(mitschnitt.Klingt(5.0)) << "the refused step put no sound on the sink";
}

TEST(Glocke, OnlyXcbAmongQtsLinuxPlatformsRingsABellOfItsOwn)
{
    EXPECT_TRUE(Glocke::HatEigeneGlocke(QStringLiteral("xcb")));
    for (const char* plattform : {"wayland", "wayland-egl", "offscreen", "minimal", "eglfs", "linuxfb", "vnc"})
        EXPECT_FALSE(Glocke::HatEigeneGlocke(QString::fromLatin1(plattform))) << plattform;
}
