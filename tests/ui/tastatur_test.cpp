// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard use as a user meets it: the start in "Länge", and the box on the exit, a real modal
// one that takes the focus while it is open and gives it back when it is closed.
#include "fenster.h"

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

// On the exit cell every key that reaches the walk shows the box once, whichever control has
// the focus, also one that the control leaves unused and that travels on to the window while
// the focus is still on its way back from the box.
TEST_F(FensterTest, OnTheExitEachKeyShowsTheBoxExactlyOnceWhateverHasTheFocus)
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
    const Qt::Key tasten[] = {Qt::Key_A, Qt::Key_Escape, Qt::Key_Home, Qt::Key_F1, Qt::Key_Up, Qt::Key_Right};
    for (QWidget* fokus : fokusse) {
        for (const Qt::Key taste : tasten) {
            // The window manager's part when a box closes: the window is active again.
            fenster->activateWindow();
            fokus->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == fokus; }, 5000))
                << Name(fokus) << " " << QKeySequence(taste).toString().toStdString();
            const qsizetype vorher = plattform.informationen.size();
            Taste(taste);
            // What the window would still do with the key once the focus is back.
            QApplication::processEvents();
            EXPECT_EQ(plattform.informationen.size(), vorher + 1)
                << Name(fokus) << " " << QKeySequence(taste).toString().toStdString();
        }
    }
    EXPECT_EQ(fenster->mensch.Zeile, 2);
    EXPECT_EQ(fenster->mensch.Spalte, 3);
    EXPECT_TRUE(fenster->Gehmodus());
}
