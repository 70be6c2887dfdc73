// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard use as a user meets it: the start in "Länge", the box on the exit, a real modal one
// that takes the focus while it is open and gives it back when it is closed, and "Wegsuche",
// which hands the focus on as it disables itself.
#include "fenster.h"

#include "ui/bildflaeche.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

namespace {

// Two rows by three columns; entrance at the top of (1, 2), exit on the right of (2, 3).
const std::vector<std::vector<int>> ZweiMalDrei = {{2, 15, 8}, {2, 11, 10}};
const Zustand ZweiMalDreiZustand{2, 3, 9, 1, 2, 4, 2, 3};

// Shows the information box as the program does, modal, and closes it as the user does: Return
// on its focused "OK" once it has the focus.
void ZeigeUndSchliesse(QWidget* fenster, const QString& text)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), text, QMessageBox::Ok, fenster);
    QTimer::singleShot(0, &box, [&box] {
        (void)QTest::qWaitFor([&box] { return box.isActiveWindow(); }, 5000);
        QWidget* fokus = box.focusWidget();
        QTest::keyClick(fokus ? fokus : box.button(QMessageBox::Ok), Qt::Key_Return);
        // Where the window system gave the box no focus, the key found no button to press.
        if (box.isVisible())
            box.button(QMessageBox::Ok)->click();
    });
    box.exec();
}

std::string Name(const QWidget* steuerelement)
{
    if (const auto* knopf = qobject_cast<const QAbstractButton*>(steuerelement))
        return knopf->text().toStdString();
    return steuerelement->accessibleName().toStdString();
}

} // namespace

TEST_F(FensterTest, TheStartIsLikeATabIntoLaengeTypingReplacesItsText)
{
    ASSERT_EQ(QApplication::focusWidget(), fenster->EditLaenge);
    EXPECT_EQ(fenster->EditLaenge->findChild<QLineEdit*>()->selectedText(), "30");
    Taste(Qt::Key_5);
    EXPECT_EQ(fenster->EditLaenge->text(), "5");
}

// On the exit cell only the walk's own keys, the arrows, greet the arrival, each press once,
// whichever control has the focus, also while the focus is still on its way back from the box.
// Typing into a field (a digit, Backspace, Delete, Ctrl+A) or any other key shows no box.
TEST_F(FensterTest, OnTheExitOnlyTheArrowsShowTheBoxOnceEachWhateverHasTheFocus)
{
    SetzeIrrgarten(ZweiMalDrei, ZweiMalDreiZustand);
    Klicke(fenster->Menschsuche);
    Taste(Qt::Key_Down);
    Taste(Qt::Key_Right);
    ASSERT_EQ(plattform.informationen.size(), 1);
    plattform.waehrendDerInformation = ZeigeUndSchliesse;

    QWidget* untenAusgang = fenster->AusgangWahl->findChild<QButtonGroup*>()->button(2);
    QWidget* obenEingang = fenster->EingangWahl->findChild<QButtonGroup*>()->button(0);
    QWidget* const fokusse[] = {fenster->Menschsuche, fenster->Baue,       fenster->Wegsuche,
                                fenster->Drucken,     fenster->EditLaenge, fenster->EditGang,
                                untenAusgang,         obenEingang,         fenster.get()};
    struct Fall {
        Qt::Key taste;
        Qt::KeyboardModifiers modifikatoren;
        qsizetype kaesten;
    };
    const Fall faelle[] = {
        {Qt::Key_A, Qt::NoModifier, 0},     {Qt::Key_Escape, Qt::NoModifier, 0},
        {Qt::Key_Home, Qt::NoModifier, 0},  {Qt::Key_F1, Qt::NoModifier, 0},
        {Qt::Key_5, Qt::NoModifier, 0},     {Qt::Key_Backspace, Qt::NoModifier, 0},
        {Qt::Key_Delete, Qt::NoModifier, 0}, {Qt::Key_A, Qt::ControlModifier, 0},
        {Qt::Key_Up, Qt::NoModifier, 1},    {Qt::Key_Right, Qt::NoModifier, 1},
    };
    for (QWidget* fokus : fokusse) {
        for (const Fall& f : faelle) {
            const std::string name =
                Name(fokus) + " " + QKeySequence(f.taste | f.modifikatoren).toString().toStdString();
            // The window manager's part when a box closes: the window is active again.
            fenster->activateWindow();
            fokus->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == fokus; }, 5000)) << name;
            const qsizetype vorher = plattform.informationen.size();
            Taste(f.taste, f.modifikatoren);
            // What the window would still do with the key once the focus is back.
            QApplication::processEvents();
            EXPECT_EQ(plattform.informationen.size(), vorher + f.kaesten) << name;
        }
    }
    EXPECT_EQ(fenster->mensch.Zeile, 2);
    EXPECT_EQ(fenster->mensch.Spalte, 3);
    EXPECT_TRUE(fenster->Gehmodus());
}

// Space pressed twice on "Wegsuche": the first draws the route, and the button, disabled, hands
// the focus to the picture, not to the next control "Drucken", where the second would print.
TEST_F(FensterTest, SpaceTwiceOnWegsucheDrawsTheRouteAndPrintsNothing)
{
    SetzeIrrgarten(ZweiMalDrei, ZweiMalDreiZustand);
    fenster->Wegsuche->setFocus(Qt::TabFocusReason);
    Taste(Qt::Key_Space);
    EXPECT_FALSE(fenster->Wegsuche->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(fenster->Bild));
    Taste(Qt::Key_Space);
    EXPECT_TRUE(plattform.seiten.empty());
    EXPECT_TRUE(plattform.fehler.isEmpty());
    // Tab goes on from the picture into the controls, as from the start.
    Taste(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), fenster->EditLaenge);
}
