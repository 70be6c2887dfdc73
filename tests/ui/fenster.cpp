#include "fenster.h"

#include "support/invarianten.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

void FensterTest::SetUp()
{
    fenster = std::make_unique<TIrrgarten>(plattform);
    fenster->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
}

void FensterTest::TearDown()
{
    EXPECT_TRUE(plattform.fehler.isEmpty()) << plattform.fehler.join(u'\n').toStdString();
    fenster.reset();
}

void FensterTest::Klicke(QPushButton* knopf)
{
    QTest::mouseClick(knopf, Qt::LeftButton);
}

void FensterTest::Tippe(SpinFeld* feld, const QString& text)
{
    feld->setFocus(Qt::TabFocusReason);
    feld->selectAll();
    if (text.isEmpty())
        QTest::keyClick(feld, Qt::Key_Delete);
    else
        QTest::keyClicks(feld, text);
}

void FensterTest::Verlasse(SpinFeld* feld)
{
    QWidget* anderes = feld == fenster->EditBreite ? static_cast<QWidget*>(fenster->EditLaenge)
                                                    : static_cast<QWidget*>(fenster->EditBreite);
    anderes->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
}

void FensterTest::WaehleSeiten(int eingang, int ausgang)
{
    const auto waehle = [](QGroupBox* gruppe, int index) {
        QTest::mouseClick(gruppe->findChild<QButtonGroup*>()->button(index), Qt::LeftButton);
    };
    waehle(fenster->EingangWahl, eingang);
    waehle(fenster->AusgangWahl, ausgang);
}

void FensterTest::Taste(Qt::Key taste, Qt::KeyboardModifiers modifikatoren)
{
    QWidget* ziel = QApplication::focusWidget();
    QTest::keyClick(ziel ? ziel : fenster.get(), taste, modifikatoren);
}

void FensterTest::SetzeIrrgarten(const std::vector<std::vector<int>>& zeilen, const Zustand& zustand)
{
    Klicke(fenster->Baue);
    fenster->feld = Gitter(zeilen);
    fenster->zustand = zustand;
}

int RotePixel(const Raster& raster)
{
    int rot = 0;
    for (std::int32_t y = 0; y < raster.Hoehe(); ++y)
        for (std::int32_t x = 0; x < raster.Breite(); ++x)
            rot += raster.Pixel(x, y) == Farben::Rot;
    return rot;
}
