// SPDX-License-Identifier: GPL-3.0-or-later
// "Menschsuche" and the walker, driven with real key presses.
#include "fenster.h"

#include "support/invarianten.h"

#include "core/geometrie.h"
#include "ui/bildflaeche.h"
#include "ui/stimme.h"

#include <QApplication>
#include <QPaintEvent>
#include <QRegion>
#include <QWindow>
#include <QButtonGroup>
#include <QGroupBox>
#include <QKeySequence>

#include <memory>
#include <utility>
#include <vector>

namespace {

// Two rows by three columns; entrance at the top of (1, 2), exit on the right of (2, 3).
const std::vector<std::vector<int>> ZweiMalDrei = {{2, 15, 8}, {2, 11, 10}};
const Zustand ZweiMalDreiZustand{2, 3, 9, 1, 2, 4, 2, 3};

} // namespace

// The two-by-three example walked to its exit, which shows the box once.
class AmAusgang : public FensterTest {
protected:
    void SetUp() override
    {
        FensterTest::SetUp();
        SetzeIrrgarten(ZweiMalDrei, ZweiMalDreiZustand);
        Klicke(fenster->Menschsuche);
        Taste(Qt::Key_Down);
        Taste(Qt::Key_Right);
        ASSERT_EQ(plattform.informationen.size(), 1);
        ASSERT_EQ(QApplication::focusWidget(), fenster->Menschsuche);
    }
};

TEST_F(FensterTest, WalksTheTwoByThreeExampleStepByStep)
{
    SetzeIrrgarten(ZweiMalDrei, ZweiMalDreiZustand);
    Klicke(fenster->Menschsuche);
    ASSERT_TRUE(fenster->Gehmodus());
    EXPECT_EQ(Pixel(29, 20), Farben::Schwarz);
    EXPECT_EQ(fenster->mensch.Zeile, 1);
    EXPECT_EQ(fenster->mensch.Spalte, 2);

    struct Schritt {
        Qt::Key taste;
        std::int32_t zeile, spalte, x, y;
        int pieptoene, informationen;
    };
    const Schritt schritte[] = {
        {Qt::Key_Left, 1, 1, 20, 20, 0, 0},  // open on the left
        {Qt::Key_Left, 1, 1, 20, 20, 1, 0},  // a wall: beep, the mark is set again
        {Qt::Key_Right, 1, 2, 29, 20, 1, 0},
        {Qt::Key_Up, 1, 2, 29, 20, 2, 0},    // the entrance opening: no way out of the maze
        {Qt::Key_Down, 2, 2, 29, 29, 2, 0},
        {Qt::Key_Right, 2, 3, 38, 29, 2, 1}, // on the exit cell: the box
        {Qt::Key_Up, 2, 3, 38, 29, 3, 2},    // a wall, and the box again
        {Qt::Key_Right, 2, 3, 38, 29, 4, 3}, // the exit opening is no way out either
        {Qt::Key_A, 2, 3, 38, 29, 4, 3},     // a key that is no walk key does nothing
        {Qt::Key_Left, 2, 2, 29, 29, 4, 3},  // walking on from the exit
    };
    std::int32_t vorherX = 29;
    std::int32_t vorherY = 20;
    for (const Schritt& s : schritte) {
        Taste(s.taste);
        EXPECT_EQ(fenster->mensch.Zeile, s.zeile);
        EXPECT_EQ(fenster->mensch.Spalte, s.spalte);
        EXPECT_EQ(fenster->mensch.X, s.x);
        EXPECT_EQ(fenster->mensch.Y, s.y);
        EXPECT_EQ(Pixel(s.x, s.y), Farben::Schwarz);
        if (vorherX != s.x || vorherY != s.y) {
            EXPECT_EQ(Pixel(vorherX, vorherY), Farben::Weiss) << "the walker leaves no trail";
        }
        EXPECT_EQ(plattform.pieptoene, s.pieptoene);
        EXPECT_EQ(plattform.informationen.size(), s.informationen);
        vorherX = s.x;
        vorherY = s.y;
    }
    EXPECT_EQ(plattform.informationen.value(0), "Prima, du hast das Ziel erreicht!");
    EXPECT_TRUE(fenster->Gehmodus()) << "reaching the exit does not end walk mode";
}

TEST_F(FensterTest, WalkerStartsOnTheEntranceCentreOfTheStoredCorridorSize)
{
    for (const std::int32_t gang : {9, 10}) {
        SetzeIrrgarten(ZweiMalDrei, Zustand{2, 3, gang, 1, 1, 4, 2, 3});
        Klicke(fenster->Menschsuche);
        EXPECT_EQ(fenster->mensch.X, 20) << gang;
        EXPECT_EQ(fenster->mensch.Y, 20) << gang;
    }

    // A corridor change after the last construct changes nothing in walk mode.
    SetzeIrrgarten(ZweiMalDrei, ZweiMalDreiZustand);
    fenster->EditGang->setFocus();
    QTest::keyClick(fenster->EditGang, Qt::Key_Up);
    ASSERT_EQ(fenster->EditGang->text(), "11");
    Klicke(fenster->Menschsuche);
    EXPECT_EQ(fenster->mensch.X, 29);
    Taste(Qt::Key_Down);
    EXPECT_EQ(fenster->mensch.Y, 29);
}

TEST_F(FensterTest, ArrowKeysGoToTheWalkerWhereverTheFocusIs)
{
    SetzeIrrgarten(ZweiMalDrei, ZweiMalDreiZustand);
    Klicke(fenster->Menschsuche);
    ASSERT_EQ(QApplication::focusWidget(), fenster->Menschsuche);
    Taste(Qt::Key_Left);
    EXPECT_EQ(fenster->mensch.Spalte, 1) << "the first arrow key after the click moves the walker";
    EXPECT_EQ(QApplication::focusWidget(), fenster->Menschsuche) << "and does not move the focus";

    fenster->EditLaenge->setFocus();
    Taste(Qt::Key_Right, Qt::ShiftModifier);
    Taste(Qt::Key_Down);
    Taste(Qt::Key_Left);
    Taste(Qt::Key_Up); // (2, 1) is closed at the top
    EXPECT_EQ(fenster->mensch.Zeile, 2);
    EXPECT_EQ(fenster->mensch.Spalte, 1);
    EXPECT_EQ(fenster->EditLaenge->text(), "30") << "the field was not stepped";
    EXPECT_EQ(plattform.pieptoene, 1);

    // Other keys keep their effect on the focused control.
    QTest::keyClick(fenster->EditLaenge, Qt::Key_End);
    QTest::keyClick(fenster->EditLaenge, Qt::Key_5);
    EXPECT_EQ(fenster->EditLaenge->text(), "305");
}

TEST_F(FensterTest, OtherCommandsEndWalkModeAndArrowsActOnControlsAgain)
{
    SetzeIrrgarten(ZweiMalDrei, ZweiMalDreiZustand);
    Klicke(fenster->Menschsuche);
    Taste(Qt::Key_Left);
    Klicke(fenster->Drucken);
    EXPECT_FALSE(fenster->Gehmodus());
    EXPECT_EQ(Pixel(20, 20), Farben::Schwarz) << "the mark stays on the picture";
    fenster->EditLaenge->setFocus();
    Taste(Qt::Key_Up);
    EXPECT_EQ(fenster->EditLaenge->text(), "31");
    EXPECT_EQ(fenster->mensch.Spalte, 1);
    fenster->setFocus();
    Taste(Qt::Key_Right);
    EXPECT_EQ(fenster->mensch.Spalte, 1) << "walk mode is off, whichever control has the focus";

    Klicke(fenster->Menschsuche);
    EXPECT_EQ(fenster->mensch.Spalte, 2) << "a new walk starts at the entrance";
    EXPECT_EQ(Pixel(20, 20), Farben::Weiss) << "the picture was cleared";
    Klicke(fenster->Baue);
    EXPECT_FALSE(fenster->Gehmodus());
    EXPECT_EQ(plattform.pieptoene, 0);
}

TEST_F(FensterTest, WalkingTheRouteOfAGeneratedMazeReachesTheExit)
{
    Tippe(fenster->EditLaenge, "52");
    Tippe(fenster->EditBreite, "71");
    Klicke(fenster->Baue);
    const Zustand& z = fenster->zustand;
    ASSERT_EQ(z.Laenge, 52);
    const std::vector<Zelle> weg = WegDurchBreitensuche(fenster->feld, 52, 71, {z.EingangZeile, z.EingangSpalte},
                                                        {z.AusgangZeile, z.AusgangSpalte});
    ASSERT_FALSE(weg.empty());
    Klicke(fenster->Menschsuche);
    for (std::size_t i = 1; i < weg.size(); ++i) {
        const std::int32_t dz = weg[i].zeile - weg[i - 1].zeile;
        const std::int32_t ds = weg[i].spalte - weg[i - 1].spalte;
        Taste(dz < 0 ? Qt::Key_Up : dz > 0 ? Qt::Key_Down : ds < 0 ? Qt::Key_Left : Qt::Key_Right);
        ASSERT_EQ(fenster->mensch.Zeile, weg[i].zeile);
        ASSERT_EQ(fenster->mensch.Spalte, weg[i].spalte);
        ASSERT_EQ(plattform.informationen.size(), i + 1 == weg.size() ? 1 : 0);
    }
    EXPECT_EQ(plattform.pieptoene, 0);
    EXPECT_EQ(Pixel(fenster->mensch.X, fenster->mensch.Y), Farben::Schwarz);
}

TEST_F(AmAusgang, OnlyTheArrowsGreetTheArrivalAgain)
{
    Taste(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), fenster->EditLaenge);
    Taste(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), fenster->Menschsuche);
    EXPECT_EQ(plattform.informationen.size(), 1);

    // Keys that type nothing, sent as the keyboard sends them alone.
    for (const Qt::Key taste : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_AltGr, Qt::Key_Meta,
                                Qt::Key_Super_L, Qt::Key_Super_R, Qt::Key_CapsLock, Qt::Key_NumLock}) {
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), taste, QString(), Qt::NoModifier);
        EXPECT_EQ(plattform.informationen.size(), 1) << QKeySequence(taste).toString().toStdString();
    }
    EXPECT_EQ(QApplication::focusWidget(), fenster->Menschsuche);
    EXPECT_TRUE(fenster->Gehmodus());

    // Other keys stay the focused button's: a letter or Escape does nothing there.
    Taste(Qt::Key_A);
    Taste(Qt::Key_Escape);
    EXPECT_EQ(plattform.informationen.size(), 1);
    EXPECT_EQ(plattform.pieptoene, 0);
    // An arrow is a step, here into the wall, and greets again.
    Taste(Qt::Key_Up);
    EXPECT_EQ(plattform.informationen.size(), 2);
    EXPECT_EQ(plattform.pieptoene, 1);
}

TEST_F(AmAusgang, TabToKonstruiereAndSpaceBuildANewMaze)
{
    for (int i = 0; i < 3; ++i)
        Taste(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), fenster->Baue);
    Taste(Qt::Key_Space);
    EXPECT_EQ(plattform.informationen.size(), 1);
    EXPECT_FALSE(fenster->Gehmodus());
    // The fields' 30 by 50, not the hand-made two by three.
    EXPECT_EQ(fenster->zustand.Laenge, 30);
    EXPECT_EQ(fenster->zustand.Breite, 50);
    EXPECT_TRUE(IstFertigerIrrgarten(fenster->feld, 30, 50, fenster->zustand, 0, 2));
}

TEST_F(AmAusgang, ActivationKeysGoToAFocusedButtonButNotToAField)
{
    struct Fall {
        QWidget* fokus;
        Qt::Key taste;
        qsizetype kaesten;
    };
    QWidget* ausgangUnten = fenster->AusgangWahl->findChild<QButtonGroup*>()->button(2);
    const Fall faelle[] = {
        {fenster->Menschsuche, Qt::Key_Return, 1},
        {fenster->Menschsuche, Qt::Key_Enter, 1},
        {ausgangUnten, Qt::Key_Space, 1},
        {ausgangUnten, Qt::Key_Return, 1},
        {fenster->EditBreite, Qt::Key_Return, 1}, // the field refuses them with a beep
        {fenster->EditBreite, Qt::Key_Space, 1},
    };
    for (const Fall& f : faelle) {
        f.fokus->setFocus(Qt::TabFocusReason);
        Taste(f.taste);
        EXPECT_EQ(plattform.informationen.size(), f.kaesten)
            << f.fokus->metaObject()->className() << " " << QKeySequence(f.taste).toString().toStdString();
    }
    EXPECT_EQ(plattform.pieptoene, 2);
    EXPECT_EQ(fenster->AusgangIndex(), 2);

    // Space presses the focused "Menschsuche": the walk starts anew at the entrance.
    fenster->Menschsuche->setFocus(Qt::TabFocusReason);
    Taste(Qt::Key_Space);
    EXPECT_EQ(plattform.informationen.size(), 1);
    EXPECT_EQ(fenster->mensch.Zeile, 1);
    EXPECT_EQ(fenster->mensch.Spalte, 2);
}

namespace {


// Counts the paint events of a widget and the area they cover.
class Malzaehler : public QObject {
public:
    explicit Malzaehler(QWidget* widget) { widget->installEventFilter(this); }
    int anzahl = 0;
    QRegion flaeche;

protected:
    bool eventFilter(QObject*, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Paint) {
            ++anzahl;
            flaeche += static_cast<QPaintEvent*>(ereignis)->region();
        }
        return false;
    }
};

// What reaches the window from outside it: exposes and the pointer. On a display that other
// tests share, another window uncovering this one or the pointer passing over it repaints
// widgets, though the program did nothing.
class Aussenzaehler : public QObject {
public:
    explicit Aussenzaehler(QWindow* fenster) { fenster->installEventFilter(this); }
    int anzahl = 0;

protected:
    bool eventFilter(QObject*, QEvent* ereignis) override
    {
        switch (ereignis->type()) {
        case QEvent::Expose:
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::MouseMove:
            ++anzahl;
            break;
        default:
            break;
        }
        return false;
    }
};

} // namespace

// Ctrl with an arrow walks on as long as the way offers no choice, round its bends, and stops on
// a junction, a dead end, the entrance or the exit, the mark on the stop and no trail behind it.
TEST_F(FensterTest, CtrlWithAnArrowWalksToTheNextChoice)
{
    SetzeIrrgarten(Gaenge, GaengeZustand);
    Klicke(fenster->Menschsuche);
    struct Halt {
        Qt::Key taste;
        std::int32_t zeile, spalte;
        int pieptoene, informationen;
    };
    const Halt halte[] = {
        {Qt::Key_Right, 2, 3, 0, 0}, // straight on and round the bend to the junction
        {Qt::Key_Left, 2, 1, 0, 0},  // a corridor of three bends to its dead end
        {Qt::Key_Left, 2, 1, 1, 0},  // a wall at once: the beep, no step
        {Qt::Key_Down, 2, 3, 1, 0},  // back the whole corridor to the junction
        {Qt::Key_Right, 1, 4, 1, 0}, // round a bend into the other dead end
        {Qt::Key_Down, 2, 3, 1, 0},
        {Qt::Key_Down, 3, 4, 1, 1},  // to the exit: the box
        {Qt::Key_Down, 3, 4, 2, 2},  // the exit's opening is no way: the beep, and the box again
        {Qt::Key_Left, 2, 3, 2, 2},
        {Qt::Key_Up, 1, 1, 2, 2},    // back to the entrance, where it stops
    };
    Mensch vorher = fenster->mensch;
    for (const Halt& h : halte) {
        Taste(h.taste, Qt::ControlModifier);
        const Mensch& m = fenster->mensch;
        EXPECT_EQ(m.Zeile, h.zeile) << QKeySequence(h.taste).toString().toStdString();
        EXPECT_EQ(m.Spalte, h.spalte) << QKeySequence(h.taste).toString().toStdString();
        const Punkt mitte = Mittelpunkt(h.zeile, h.spalte, 9);
        EXPECT_EQ(m.X, mitte.x);
        EXPECT_EQ(m.Y, mitte.y);
        EXPECT_EQ(Pixel(m.X, m.Y), Farben::Schwarz);
        if (vorher.X != m.X || vorher.Y != m.Y) {
            EXPECT_EQ(Pixel(vorher.X, vorher.Y), Farben::Weiss) << "the walker leaves no trail";
        }
        EXPECT_EQ(plattform.pieptoene, h.pieptoene);
        EXPECT_EQ(plattform.informationen.size(), h.informationen);
        vorher = m;
    }
    // One black pixel on the picture: the mark.
    EXPECT_EQ(Pixelzahl(*fenster->Bildraster(), Farben::Schwarz), 1);
    EXPECT_EQ(plattform.informationen.value(0), "Prima, du hast das Ziel erreicht!");
}

// An arrow alone, with Shift and with Alt, moves one cell, also along a corridor.
TEST_F(FensterTest, AnArrowAloneOrWithShiftStillMovesOneCell)
{
    SetzeIrrgarten(Gaenge, GaengeZustand);
    Klicke(fenster->Menschsuche);
    Taste(Qt::Key_Right);
    EXPECT_EQ(fenster->mensch.Spalte, 2);
    Taste(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(fenster->mensch.Spalte, 3);
    Taste(Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(fenster->mensch.Zeile, 2);
    EXPECT_EQ(fenster->mensch.Spalte, 3);
    EXPECT_EQ(plattform.pieptoene, 0);
}

// The where-am-I key says and changes nothing on the screen; it moves nothing.
TEST_F(FensterTest, TheWhereAmIKeyMovesNothing)
{
    SetzeIrrgarten(Gaenge, GaengeZustand);
    Klicke(fenster->Menschsuche);
    Taste(Qt::Key_Right, Qt::ControlModifier);
    fenster->EditLaenge->setFocus();
    Taste(Qt::Key_W);
    EXPECT_EQ(fenster->mensch.Zeile, 2);
    EXPECT_EQ(fenster->mensch.Spalte, 3);
    EXPECT_EQ(fenster->EditLaenge->text(), "30") << "the key is the walk's, not the field's";
    EXPECT_EQ(plattform.pieptoene, 0) << "the field refuses no letter";
    Klicke(fenster->Baue);
    Taste(Qt::Key_W);
    EXPECT_EQ(plattform.pieptoene, 0) << "outside walk mode the key is the focused button's";
}

// A refused step changes no pixel, so nothing is repainted, in the picture or anywhere else in
// the window; a step repaints the two cells.
TEST_F(FensterTest, ARefusedStepRepaintsNothingAndAStepOnlyWhatChanged)
{
    SetzeIrrgarten(Gaenge, GaengeZustand);
    Klicke(fenster->Menschsuche);
    QTest::qWait(50);
    std::vector<std::pair<QWidget*, std::unique_ptr<Malzaehler>>> fenstermaler;
    std::unique_ptr<Malzaehler> bildmaler;
    int pieptoene = 0;
    // The refused steps once more where the world outside touched the window meanwhile.
    for (int versuch = 0; versuch < 5; ++versuch) {
        fenstermaler.clear();
        QList<QWidget*> widgets = fenster->findChildren<QWidget*>();
        widgets << fenster.get();
        for (QWidget* widget : widgets)
            fenstermaler.emplace_back(widget, std::make_unique<Malzaehler>(widget));
        bildmaler = std::make_unique<Malzaehler>(fenster->Bild);
        const Aussenzaehler aussen(fenster->windowHandle());
        const int vorher = plattform.pieptoene;
        for (const Qt::KeyboardModifiers modifikatoren : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ControlModifier)}) {
            Taste(Qt::Key_Left, modifikatoren);
            QTest::qWait(2 * static_cast<int>(Stimme::Abstand.count()));
        }
        pieptoene = plattform.pieptoene - vorher;
        if (aussen.anzahl == 0)
            break;
    }
    EXPECT_EQ(pieptoene, 2);
    Malzaehler& maler = *bildmaler;
    EXPECT_EQ(maler.anzahl, 0) << "a refused step";
    for (const auto& [widget, m] : fenstermaler)
        EXPECT_EQ(m->anzahl, 0) << "a refused step repainted " << widget->metaObject()->className() << " "
                                << widget->accessibleName().toStdString();

    Taste(Qt::Key_Right);
    ASSERT_TRUE(QTest::qWaitFor([&] { return maler.anzahl > 0; }, 2000));
    // The boxes of (1, 1) and (1, 2), with a pixel's margin for a fractional scale.
    const QRect zellen = QRect(QPoint(15, 15), QPoint(15 + 2 * 9, 15 + 9)).adjusted(-2, -2, 2, 2);
    EXPECT_TRUE(QRegion(zellen).contains(maler.flaeche.boundingRect())) << "repainted more than the step changed";
}
