// SPDX-License-Identifier: GPL-3.0-or-later
// A long random session of user actions against the real window, with fixed seeds so that a
// failure repeats. After every action it checks what must always hold. The run's length comes
// from QUIRLBAHN_SITZUNG_SEKUNDEN (default a few seconds; `make soak` runs a long one).
#include "fenster.h"

#include "support/invarianten.h"

#include "core/geometrie.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <random>

namespace {

// What the window's table says the buttons and walk mode must be after each command.
struct Erwartung {
    // Set by the first click on Baue and never taken back: from then on Drucken and Menschsuche
    // must stay enabled.
    bool gebaut = false;
    // Baue sets it and Wegsuche uses it up, so a second search needs a new maze.
    bool wegsuche = false;
    // Menschsuche turns it on; Baue, Wegsuche and Drucken each turn it off.
    bool gehmodus = false;
};

// Laufe repeats one pair of steps: Handle draws and carries out an action, then Pruefe compares
// the window with erwartet_. Only Klick changes erwartet_, so an action that triggers a command
// has to go through it. All draws come from zufall_, so one draw more or less in the code changes
// the rest of a seed's session.
class Sitzung : public FensterTest {
protected:
    void Laufe(std::uint32_t saat);

private:
    void Handle();
    void Pruefe();
    void Klick(QPushButton* knopf);
    void Schritt(SpinFeld* feld, bool hoch);
    SpinFeld* EinFeld() { return felder_[Zahl(3)]; }
    // Gives 0 to grenze - 1. A grenze of 0 is not allowed, as the unsigned subtraction would wrap
    // to the largest value.
    std::size_t Zahl(std::size_t grenze) { return std::uniform_int_distribution<std::size_t>(0, grenze - 1)(zufall_); }
    QString Text();

    std::mt19937 zufall_;
    Erwartung erwartet_;
    std::string letzte_;
    SpinFeld* felder_[3] = {};
    long aktionen_ = 0;
};

QString Sitzung::Text()
{
    // 0 to 5 stand twice, so 16 of the 24 characters are digits and two draws in three give one.
    static const QString zeichen = QStringLiteral("0123456789012345+-.,aZ #");
    QString text;
    const std::size_t laenge = Zahl(6);
    for (std::size_t i = 0; i < laenge; ++i)
        text += zeichen[static_cast<qsizetype>(Zahl(static_cast<std::size_t>(zeichen.size())))];
    return text;
}

void Sitzung::Klick(QPushButton* knopf)
{
    letzte_ = "click " + knopf->text().toStdString();
    // Read before the click, because a search disables its own button. A disabled button is
    // clicked too: erwartet_ then stays as it is, and Pruefe finds out if the click had an effect.
    const bool aktiv = knopf->isEnabled();
    const Feld vorher = fenster->feld;
    const int eingang = fenster->EingangIndex();
    const int ausgang = fenster->AusgangIndex();
    const std::size_t gedruckt = plattform.gedruckt;
    QTest::mouseClick(knopf, Qt::LeftButton);
    if (!aktiv)
        return;
    const Zustand& z = fenster->zustand;
    if (knopf == fenster->Baue) {
        erwartet_ = {true, true, false};
        ASSERT_TRUE(IstFertigerIrrgarten(fenster->feld, z.Laenge, z.Breite, z, eingang, ausgang));
        // At a Gang of 9 the fields allow up to 52 by 71: 71 * 9 + 15 = 654 just meets this limit,
        // and 52 * 9 + 15 = 483 stays below the next.
        ASSERT_LE(z.Breite * z.Gang + 15, 654) << "the maze runs off the picture";
        ASSERT_LE(z.Laenge * z.Gang + 15, 486) << "the maze runs off the picture";
    } else if (knopf == fenster->Wegsuche) {
        erwartet_.wegsuche = false;
        erwartet_.gehmodus = false;
        ASSERT_EQ(fenster->feld, vorher) << "the search changed the grid";
        const auto weg = WegDurchBreitensuche(fenster->feld, z.Laenge, z.Breite, {z.EingangZeile, z.EingangSpalte},
                                              {z.AusgangZeile, z.AusgangSpalte});
        ASSERT_FALSE(weg.empty());
        // The route in red, one corridor per move; a walker mark may cover one of its pixels.
        const int rot = RotePixel(*fenster->Bildraster());
        // A route over 5 cells has 4 moves, which at a Gang of 9 makes 4 * 9 = 36 red pixels; 35
        // also passes.
        const int erwartetRot = static_cast<int>(weg.size() - 1) * z.Gang;
        ASSERT_TRUE(rot == erwartetRot || rot == erwartetRot - 1) << rot << " red pixels, " << erwartetRot << " expected";
    } else if (knopf == fenster->Menschsuche) {
        erwartet_.gehmodus = true;
    } else if (knopf == fenster->Drucken) {
        erwartet_.gehmodus = false;
        ASSERT_EQ(plattform.gedruckt, gedruckt + 1);
        ASSERT_EQ(plattform.seiten.size(), 1u) << "the session keeps the last page alone";
        ASSERT_EQ(plattform.seiten.back().bild, fenster->Bildraster()->Bild()) << "the page is the picture";
    }
}

void Sitzung::Schritt(SpinFeld* feld, bool hoch)
{
    letzte_ = std::string("step button ") + (hoch ? "up" : "down");
    // The style works out where the arrow lies from the field's current size and state, so the
    // click goes to the button as drawn.
    QStyleOptionSpinBox option;
    option.initFrom(feld);
    option.subControls = hoch ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown;
    const QRect knopf = feld->style()->subControlRect(QStyle::CC_SpinBox, &option,
                                                      hoch ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, feld);
    QTest::mouseClick(feld, Qt::LeftButton, {}, knopf.center());
}

void Sitzung::Handle()
{
    // Taken before the action, for the Space case at the end. It may be null; the qobject_cast
    // then gives null and the key goes out through Taste.
    QWidget* fokus = QApplication::focusWidget();
    // Twelve equal chances: 0 and 1 press a button, 8 to 10 send an arrow key, and default is left
    // with 11 alone.
    switch (Zahl(12)) {
    case 0:
    case 1: {
        QPushButton* knoepfe[] = {fenster->Baue, fenster->Wegsuche, fenster->Drucken, fenster->Menschsuche};
        Klick(knoepfe[Zahl(4)]);
        break;
    }
    case 2: {
        SpinFeld* feld = EinFeld();
        const QString text = Text();
        letzte_ = "type \"" + text.toStdString() + "\"";
        feld->setFocus(Qt::MouseFocusReason);
        if (Zahl(2) == 0)
            feld->selectAll();
        QTest::keyClicks(feld, text);
        break;
    }
    case 3: {
        // Pasting can bring in what the fields refuse as keys, such as letters, besides numbers
        // too long or too small.
        static const QString einfuegen[] = {"", "99999999999", "abc", "12", "-7", "3.5", "0", "1234567890123456789"};
        const QString text = einfuegen[Zahl(std::size(einfuegen))];
        letzte_ = "paste \"" + text.toStdString() + "\"";
        QApplication::clipboard()->setText(text);
        SpinFeld* feld = EinFeld();
        feld->setFocus(Qt::MouseFocusReason);
        if (Zahl(2) == 0)
            feld->selectAll();
        QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
        break;
    }
    case 4:
        Schritt(EinFeld(), Zahl(2) == 0);
        break;
    case 5: {
        QGroupBox* gruppe = Zahl(2) == 0 ? fenster->EingangWahl : fenster->AusgangWahl;
        letzte_ = "choose a side";
        // The four side buttons must have the ids 0 to 3, as button() gives null for an unknown
        // id.
        QTest::mouseClick(gruppe->findChild<QButtonGroup*>()->button(static_cast<int>(Zahl(4))), Qt::LeftButton);
        break;
    }
    case 6:
        letzte_ = "tab";
        Taste(Zahl(2) == 0 ? Qt::Key_Tab : Qt::Key_Backtab);
        break;
    case 7:
        letzte_ = "focus a field";
        QTest::mouseClick(EinFeld(), Qt::LeftButton);
        break;
    case 8:
    case 9:
    case 10: {
        static const Qt::Key pfeile[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};
        letzte_ = "arrow key";
        Taste(pfeile[Zahl(4)], Zahl(4) == 0 ? Qt::ShiftModifier : Qt::NoModifier);
        break;
    }
    default: {
        static const Qt::Key tasten[] = {Qt::Key_A, Qt::Key_5, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space,
                                         Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home, Qt::Key_End,
                                         Qt::Key_PageUp};
        const Qt::Key taste = tasten[Zahl(std::size(tasten))];
        letzte_ = "key " + QKeySequence(taste).toString().toStdString();
        // Space clicks a focused button, and that is a command like any click.
        if (auto* knopf = qobject_cast<QPushButton*>(fokus); knopf && taste == Qt::Key_Space && knopf->isEnabled()) {
            // Sent through Klick so that erwartet_ follows the command; through Taste the window
            // would change and Pruefe would report a difference.
            Klick(knopf);
            break;
        }
        Taste(taste);
        break;
    }
    }
}

void Sitzung::Pruefe()
{
    ASSERT_TRUE(plattform.fehler.isEmpty()) << plattform.fehler.join(", ").toStdString();
    ASSERT_TRUE(fenster->Baue->isEnabled());
    ASSERT_EQ(fenster->Wegsuche->isEnabled(), erwartet_.wegsuche);
    ASSERT_EQ(fenster->Drucken->isEnabled(), erwartet_.gebaut);
    ASSERT_EQ(fenster->Menschsuche->isEnabled(), erwartet_.gebaut);
    ASSERT_EQ(fenster->Gehmodus(), erwartet_.gehmodus);
    if (fenster->Gehmodus()) {
        const Mensch& m = fenster->mensch;
        const Zustand& z = fenster->zustand;
        ASSERT_TRUE(m.Zeile >= 1 && m.Zeile <= z.Laenge && m.Spalte >= 1 && m.Spalte <= z.Breite)
            << "walker at " << m.Zeile << ", " << m.Spalte;
        const Punkt mitte = Mittelpunkt(m.Zeile, m.Spalte, z.Gang);
        ASSERT_EQ(m.X, mitte.x);
        ASSERT_EQ(m.Y, mitte.y);
        ASSERT_EQ(fenster->Bildraster()->Pixel(m.X, m.Y), Farben::Schwarz);
    }
}

void Sitzung::Laufe(std::uint32_t saat)
{
    zufall_.seed(saat);
    plattform.nurLetzteSeite = true;
    felder_[0] = fenster->EditLaenge;
    felder_[1] = fenster->EditBreite;
    felder_[2] = fenster->EditGang;
    // A value that is no number reads as 0, and the loop then runs no action.
    const double sekunden = qEnvironmentVariableIsSet("QUIRLBAHN_SITZUNG_SEKUNDEN")
                                ? qEnvironmentVariable("QUIRLBAHN_SITZUNG_SEKUNDEN").toDouble()
                                : 3.0;
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < sekunden * 1000) {
        // The clock is read once per 50 actions, so a run goes on past its time until the batch is
        // done.
        for (int i = 0; i < 50; ++i) {
            ++aktionen_;
            Handle();
            // A failed ASSERT leaves only the function it stands in, so the loop has to ask after
            // each call. Both breaks lead to the report below, which names the seed and the
            // action.
            if (HasFatalFailure())
                break;
            Pruefe();
            if (HasFatalFailure())
                break;
        }
        if (HasFatalFailure()) {
            ADD_FAILURE() << "seed " << saat << ", action " << aktionen_ << ": " << letzte_;
            return;
        }
    }
    std::printf("seed %u: %ld actions in %.1f s, %.0f per second, %d beeps, %lld boxes, %zu pages\n", saat,
                aktionen_, uhr.elapsed() / 1000.0, aktionen_ * 1000.0 / std::max<qint64>(uhr.elapsed(), 1),
                plattform.pieptoene, static_cast<long long>(plattform.informationen.size()), plattform.gedruckt);
}

} // namespace

TEST_F(Sitzung, RandomUserActionsFirstSeed) { Laufe(1); }
TEST_F(Sitzung, RandomUserActionsSecondSeed) { Laufe(20261230); }
