// SPDX-License-Identifier: GPL-3.0-or-later
// The window as it opens: caption, size, controls, fonts, tab order, start state.
#include "fenster.h"

#include "ui/bildflaeche.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace {

// Compares a newly opened window with fixed expected values: geometry, texts, fonts, ranges and
// colours. Each test runs on its own fixture instance, so the keys and clicks of one leave nothing
// behind for the next. The first two tests only read the window, the tab test sends keys to
// whichever widget holds the focus, and the last destroys the window inside its body to observe
// what its destruction sets off. That test therefore ends with the window pointer empty.
QColor Gruen() { return QColor(0, 128, 0); }

} // namespace

TEST_F(FensterTest, OpensWithItsCaptionSizeAndControls)
{
    EXPECT_EQ(fenster->windowTitle(), "Quirlbahn - Generator");
    EXPECT_EQ(fenster->objectName(), "Irrgarten");
    EXPECT_EQ(fenster->size(), QSize(855, 551));
    EXPECT_EQ(fenster->minimumSize(), fenster->maximumSize()) << "fixed size";
    const Qt::WindowFlags flags = fenster->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(fenster->windowIcon().isNull());
    // value(0) yields an invalid size for an icon without pixmaps, so an empty list fails the
    // comparison instead of reading past its end.
    EXPECT_EQ(fenster->windowIcon().availableSizes().value(0), QSize(16, 16));

    // Each rectangle is x, y, width, height in the parent's coordinates. The picture, for example,
    // ends at 13 + 684 = 697, left of the group boxes that begin at 714.
    struct Lage {
        QWidget* steuerelement;
        QRect erwartet;
    };
    const Lage lagen[] = {
        {fenster->Bild, {13, 21, 684, 516}},         {fenster->EditLaenge, {779, 20, 46, 22}},
        {fenster->EditBreite, {779, 52, 46, 22}},    {fenster->Baue, {727, 326, 72, 27}},
        {fenster->EditGang, {779, 85, 38, 22}},      {fenster->EingangWahl, {714, 131, 92, 85}},
        {fenster->AusgangWahl, {714, 229, 92, 85}},  {fenster->Wegsuche, {727, 372, 74, 26}},
        {fenster->Drucken, {727, 454, 72, 27}},      {fenster->Menschsuche, {727, 412, 90, 26}},
    };
    for (const Lage& lage : lagen)
        EXPECT_EQ(lage.steuerelement->geometry(), lage.erwartet) << lage.steuerelement->metaObject()->className();

    EXPECT_EQ(fenster->Baue->text(), "Konstruiere");
    EXPECT_EQ(fenster->Wegsuche->text(), "Wegsuche");
    EXPECT_EQ(fenster->Drucken->text(), "Drucken");
    EXPECT_EQ(fenster->Menschsuche->text(), "Menschsuche");
    for (QPushButton* knopf : {fenster->Baue, fenster->Wegsuche, fenster->Drucken, fenster->Menschsuche}) {
        // In a dialog, Return pressed in a field would trigger a default or auto-default button.
        EXPECT_FALSE(knopf->isDefault());
        EXPECT_FALSE(knopf->autoDefault());
        EXPECT_TRUE(knopf->font().bold());
        // pixelSize() is -1 for a font set in points, so this also requires sizes given in pixels.
        EXPECT_EQ(knopf->font().pixelSize(),
                  knopf == fenster->Wegsuche || knopf == fenster->Menschsuche ? 11 : 12);
    }

    QStringList labels;
    // The search is recursive: a further label anywhere in the window, even inside a group box,
    // would break the list below.
    for (const QLabel* label : fenster->findChildren<QLabel*>()) {
        labels << label->text();
        EXPECT_TRUE(label->font().bold());
        EXPECT_EQ(label->font().pixelSize(), 12);
    }
    EXPECT_EQ(labels, (QStringList{"Länge", "Breite", "Ganghöhe"}));

    for (QGroupBox* gruppe : {fenster->EingangWahl, fenster->AusgangWahl}) {
        QStringList seiten;
        for (QAbstractButton* knopf : gruppe->findChild<QButtonGroup*>()->buttons())
            seiten << knopf->text();
        // The position in this list is the index that EingangIndex() and AusgangIndex() report: 0
        // is "Oben", 2 is "Unten ", whose trailing space counts in the comparison.
        EXPECT_EQ(seiten, (QStringList{"Oben", "Rechts", "Unten ", "Links"}));
    }
    EXPECT_EQ(fenster->EingangWahl->title(), "Eingang");
    EXPECT_EQ(fenster->AusgangWahl->title(), "Ausgang");
}

TEST_F(FensterTest, StartsWithOnlyKonstruiereAndAGreenPicture)
{
    EXPECT_TRUE(fenster->Baue->isEnabled());
    EXPECT_FALSE(fenster->Wegsuche->isEnabled());
    EXPECT_FALSE(fenster->Drucken->isEnabled());
    EXPECT_FALSE(fenster->Menschsuche->isEnabled());
    EXPECT_FALSE(fenster->Gehmodus());
    EXPECT_FALSE(fenster->HatIrrgarten());

    EXPECT_EQ(fenster->EditLaenge->text(), "30");
    EXPECT_EQ(fenster->EditBreite->text(), "50");
    EXPECT_EQ(fenster->EditGang->text(), "9");
    // Both maxima agree with the limits below at the corridor height of 9: 471 / 9 gives 52 with 3
    // left over, and 639 / 9 gives exactly 71.
    EXPECT_EQ(fenster->EditLaenge->maximum(), 52);
    EXPECT_EQ(fenster->EditBreite->maximum(), 71);
    EXPECT_EQ(fenster->EingangIndex(), 0);
    EXPECT_EQ(fenster->AusgangIndex(), 2);
    EXPECT_EQ(fenster->BreiteMax, 639);
    EXPECT_EQ(fenster->HoeheMax, 471);
    EXPECT_EQ(QApplication::focusWidget(), fenster->EditLaenge);
    EXPECT_EQ(fenster->feld, Feld{});
    EXPECT_EQ(fenster->zustand, Zustand{});

    // grab() renders the widgets themselves, so another window lying on top does not show in the
    // image. Every seventh pixel in both directions is sampled, and ASSERT stops at the first
    // wrong one rather than reporting thousands.
    const QImage bild = fenster->grab(fenster->Bild->geometry()).toImage();
    for (int y = 0; y < bild.height(); y += 7)
        for (int x = 0; x < bild.width(); x += 7)
            ASSERT_EQ(bild.pixelColor(x, y), Gruen()) << x << ", " << y;
    // Pixel (1, 1) of this cutout is (3, 3) in the window, outside the picture, which starts at
    // (13, 21): the background has to be green as well.
    EXPECT_EQ(fenster->grab(QRect(2, 2, 4, 4)).toImage().pixelColor(1, 1), Gruen());
}

TEST_F(FensterTest, TabVisitsTheControlsInTheirOrder)
{
    // Looked up at each call, because the tab stop of an exclusive group is its checked button and
    // moves with the choice.
    const auto gewaehlt = [](QGroupBox* gruppe) { return gruppe->findChild<QButtonGroup*>()->checkedButton(); };
    const QWidget* reihenfolge[] = {fenster->EditBreite, fenster->Baue, fenster->EditGang, gewaehlt(fenster->EingangWahl),
                                    gewaehlt(fenster->AusgangWahl), fenster->EditLaenge};
    // The walk begins at "EditLaenge", which has the focus on opening, and returns there, so it
    // covers the full circle. The three disabled buttons are skipped.
    for (const QWidget* naechstes : reihenfolge) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), naechstes) << naechstes->metaObject()->className();
    }
    // The arrow keys choose within a group, and Tab then enters it at the new choice.
    gewaehlt(fenster->EingangWahl)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(fenster->EingangIndex(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), gewaehlt(fenster->EingangWahl));
    EXPECT_EQ(gewaehlt(fenster->EingangWahl)->text(), "Rechts");

    // The three other buttons join the order once enabled; "Drucken" comes before "Menschsuche".
    Klicke(fenster->Baue);
    // The click left the focus on "Baue", so the walk is set to start just before the newly
    // enabled buttons.
    fenster->AusgangWahl->findChild<QButtonGroup*>()->checkedButton()->setFocus(Qt::TabFocusReason);
    for (const QWidget* naechstes : {static_cast<QWidget*>(fenster->Wegsuche), static_cast<QWidget*>(fenster->Drucken),
                                     static_cast<QWidget*>(fenster->Menschsuche)}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), naechstes);
    }
}

// Closing the window corrects the field that has the focus once more; that change must not
// reach the window's handlers while the window is being destroyed.
TEST_F(FensterTest, ClosingWhileAFieldHoldsAnOutOfRangeValueEndsCleanly)
{
    Tippe(fenster->EditGang, "99");
    QTest::keyClick(fenster->EditGang, Qt::Key_Left); // a key passes the filter, too
    int aenderungen = 0;
    // Connected only after the typing, so that just the changes from here on are counted. The
    // counter is captured by reference and outlives the field, which dies in the reset below.
    QObject::connect(fenster->EditGang, &SpinFeld::Geaendert, [&aenderungen] { ++aenderungen; });
    // Under the sanitizers of the test build a call into the half-destroyed window stops here.
    fenster.reset();
    // Without this count the test could pass with no correction having happened during
    // destruction.
    EXPECT_EQ(aenderungen, 1) << "closing corrected the field once more, the case this test is about";
}
