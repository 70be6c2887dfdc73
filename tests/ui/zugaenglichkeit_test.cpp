// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns of the window through Qt's accessibility interface: every
// control's name, the number fields' values, and what the picture shows after each command.
#include "fenster.h"

#include "ui/bildflaeche.h"
#include "ui/stimme.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>

#include <functional>

namespace {

// Asks Qt for the control's accessibility interface and reads one text from it, as a screen reader
// would. Qt owns the interface, so the caller must not delete it. With no interface the result is
// "(no interface)", which equals none of the expected texts, so a comparison fails legibly instead
// of dereferencing null.
QString Text(QWidget* steuerelement, QAccessible::Text art)
{
    QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(steuerelement);
    return schnittstelle ? schnittstelle->text(art) : QStringLiteral("(no interface)");
}

} // namespace

TEST_F(FensterTest, EveryControlHasItsNameForScreenReaders)
{
    const std::pair<QWidget*, const char*> namen[] = {
        {fenster->EditLaenge, "Länge"},     {fenster->EditBreite, "Breite"},
        {fenster->EditGang, "Ganghöhe"},    {fenster->EingangWahl, "Eingang"},
        {fenster->AusgangWahl, "Ausgang"},  {fenster->Bild, "Irrgarten"},
        {fenster->Baue, "Konstruiere"},     {fenster->Wegsuche, "Wegsuche"},
        {fenster->Menschsuche, "Menschsuche"}, {fenster->Drucken, "Drucken"},
    };
    // The names are UTF-8 bytes, so fromUtf8 is needed for the umlauts in "Länge" and "Ganghöhe"
    // to compare equal.
    for (const auto& [steuerelement, name] : namen)
        EXPECT_EQ(Text(steuerelement, QAccessible::Name), QString::fromUtf8(name));
}

TEST_F(FensterTest, ThePicturesDescriptionSaysWhatItShowsAfterEachCommand)
{
    // Queries again on each call, so every check sees the description as it is after the latest
    // command.
    const auto beschreibung = [this] { return Text(fenster->Bild, QAccessible::Description); };
    EXPECT_EQ(beschreibung(), "Noch kein Irrgarten");

    // The route through this maze goes from (1, 2) down to (2, 2) and right to (2, 3): three
    // cells, but only two moves.
    SetzeIrrgarten({{2, 15, 8}, {2, 11, 10}}, Zustand{2, 3, 9, 1, 2, 4, 2, 3});
    const QString irrgarten = QStringLiteral(
        "Irrgarten mit 2 Zeilen und 3 Spalten, Ganghöhe 9; Eingang in Zeile 1, Spalte 2, Ausgang in Zeile 2, Spalte 3");
    // With the route drawn, what "Wegsuche" says and the maze's size alone: the picture takes
    // the focus then, and a reader reads this before anything else.
    const QString weg =
        QStringLiteral("Weg eingezeichnet, 3 Zellen lang: 1 unten, 1 rechts. Irrgarten mit 2 Zeilen und 3 Spalten.");
    struct Schritt {
        std::function<void()> befehl;
        QString danach;
    };
    // The order matters, since each step starts from what the one before left in the window. Left
    // takes the walker from column 2 to 1, the drawn route then replaces it in the text, printing
    // changes nothing, and the last click puts the walker back at the entrance without the route.
    const Schritt schritte[] = {
        {[&] { Klicke(fenster->Menschsuche); }, irrgarten + "; Wanderer in Zeile 1, Spalte 2"},
        {[&] { Taste(Qt::Key_Left); }, irrgarten + "; Wanderer in Zeile 1, Spalte 1"},
        {[&] { Klicke(fenster->Wegsuche); }, weg},
        {[&] { Klicke(fenster->Drucken); }, weg},
        {[&] { Klicke(fenster->Menschsuche); }, irrgarten + "; Wanderer in Zeile 1, Spalte 2"},
    };
    for (const Schritt& s : schritte) {
        s.befehl();
        EXPECT_EQ(beschreibung(), s.danach);
    }

    // A new maze shows its walls alone.
    Tippe(fenster->EditLaenge, "5");
    Tippe(fenster->EditBreite, "7");
    Klicke(fenster->Baue);
    // The comparison stops before the entrance's column, so that column and the exit are left
    // open. Ganghöhe is still 9, as only the two sizes were typed.
    EXPECT_TRUE(beschreibung().startsWith("Irrgarten mit 5 Zeilen und 7 Spalten, Ganghöhe 9; Eingang in Zeile 1, "))
        << beschreibung().toStdString();
    EXPECT_FALSE(beschreibung().contains("Weg")) << beschreibung().toStdString();
    EXPECT_FALSE(beschreibung().contains("Wanderer")) << beschreibung().toStdString();
}

TEST_F(FensterTest, TheFieldsTellTheirValueBoundsAndStepAsTheyRead)
{
    struct Wert {
        double wert, minimum, maximum, schritt;
    };
    // A field without a value interface yields -1 four times. No expected number is negative, so
    // the test then fails on its comparisons rather than on a null pointer.
    const auto lies = [](SpinFeld* feld) {
        QAccessibleValueInterface* werte = QAccessible::queryAccessibleInterface(feld)->valueInterface();
        if (!werte)
            return Wert{-1, -1, -1, -1};
        return Wert{werte->currentValue().toDouble(), werte->minimumValue().toDouble(),
                    werte->maximumValue().toDouble(), werte->minimumStepSize().toDouble()};
    };
    struct Fall {
        SpinFeld* feld;
        Wert erwartet;
    };
    // Each row gives value, minimum, maximum and step, in the order of Wert.
    const Fall anfangs[] = {
        {fenster->EditLaenge, {30, 2, 52, 1}},
        {fenster->EditBreite, {50, 2, 71, 1}},
        {fenster->EditGang, {9, 3, 17, 2}},
    };
    for (const Fall& f : anfangs) {
        const Wert w = lies(f.feld);
        EXPECT_EQ(w.wert, f.erwartet.wert) << f.feld->accessibleName().toStdString();
        EXPECT_EQ(w.minimum, f.erwartet.minimum) << f.feld->accessibleName().toStdString();
        EXPECT_EQ(w.maximum, f.erwartet.maximum) << f.feld->accessibleName().toStdString();
        EXPECT_EQ(w.schritt, f.erwartet.schritt) << f.feld->accessibleName().toStdString();
    }

    // The value as value() reads it, the bounds as they stand; the events that report each
    // change reach a screen reader over AT-SPI (atspi_test.cpp).
    fenster->EditGang->setFocus();
    // One step of 2 takes Ganghöhe from 9 to 11. The maximum of "Länge" read further down depends
    // on it: 52 at 9, but 42 at 11.
    QTest::keyClick(fenster->EditGang, Qt::Key_Up);
    EXPECT_EQ(lies(fenster->EditGang).wert, 11);
    Tippe(fenster->EditLaenge, "-");
    // 999 is far above the 71 the field started with, so reading it back shows that the value is
    // not cut to the bound.
    Tippe(fenster->EditBreite, "999");
    EXPECT_EQ(lies(fenster->EditGang).maximum, 17);
    EXPECT_EQ(lies(fenster->EditLaenge).wert, 2) << "text that is no number reads as the minimum";
    EXPECT_EQ(lies(fenster->EditLaenge).maximum, 42) << "the bound follows the corridor size";
    EXPECT_EQ(lies(fenster->EditBreite).wert, 999) << "typed text stands until the field is left";
}

TEST_F(FensterTest, TheSideNamedUntenHasNoTrailingBlankForScreenReaders)
{
    for (QGroupBox* gruppe : {fenster->EingangWahl, fenster->AusgangWahl}) {
        // Id 2 is the button "Unten" in both groups.
        QAbstractButton* unten = gruppe->findChild<QButtonGroup*>()->button(2);
        EXPECT_EQ(unten->text(), "Unten ") << "the visible text keeps its blank";
        EXPECT_EQ(Text(unten, QAccessible::Name), "Unten");
    }
}

TEST_F(FensterTest, WhatTheWalkSaysShowsNothingOnTheScreen)
{
    SetzeIrrgarten({{2, 15, 8}, {2, 11, 10}}, Zustand{2, 3, 9, 1, 2, 4, 2, 3});
    Klicke(fenster->Menschsuche);
    // The walker moves from the entrance (1, 2) to (1, 1), where the maze's outer wall is on the
    // left, so the next Left cannot move it.
    Taste(Qt::Key_Left);
    // Handles what the move left pending before the reference picture is taken; a late repaint
    // would otherwise count as a difference.
    QApplication::processEvents();
    const QImage vorher = fenster->grab().toImage();
    // A wall: said, and nothing else changes, also once the text that waited for its turn
    // is out.
    Taste(Qt::Key_Left);
    QTest::qWait(2 * static_cast<int>(Stimme::Abstand.count()));
    // The single beep proves that the second Left reached the walk and met the wall. Without it,
    // equal pictures could just mean that the key was lost.
    ASSERT_EQ(plattform.pieptoene, 1);
    // grab() also renders the window's visible child widgets, so one that appeared with the spoken
    // text and painted anything would make the images differ.
    EXPECT_TRUE(fenster->grab().toImage() == vorher);
}
