// SPDX-License-Identifier: GPL-3.0-or-later
// "Konstruiere" in the real window: the maze, the picture, the buttons, walk mode.
#include "fenster.h"

#include "support/invarianten.h"

#include "ui/bildflaeche.h"

#include <QButtonGroup>
#include <QGroupBox>

namespace {

// Checks one border row of the outline from x = von up to, not including, x = bis: green
// everywhere but in the gap of the opening at column `spalte`. The gap's two end pixels are
// corners that a wall may or may not start on, so they are not looked at.
testing::AssertionResult RandMitLuecke(const Raster& raster, std::int32_t y, std::int32_t von, std::int32_t bis,
                                       std::int32_t spalte, std::int32_t g)
{
    const std::int32_t links = (spalte - 1) * g + 15;
    const std::int32_t rechts = spalte * g + 15;
    for (std::int32_t x = von; x < bis; ++x) {
        if (x == links || x == rechts)
            continue;
        const bool luecke = x > links && x < rechts;
        if ((raster.Pixel(x, y) == Farben::Gruen) == luecke)
            return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is "
                                               << (luecke ? "green in the gap" : "not green");
    }
    return testing::AssertionSuccess();
}

} // namespace

TEST_F(FensterTest, KonstruiereBuildsAndDrawsTheAskedMaze)
{
    Tippe(fenster->EditLaenge, "12");
    Tippe(fenster->EditBreite, "17");
    Klicke(fenster->Baue);

    EXPECT_TRUE(fenster->Wegsuche->isEnabled());
    EXPECT_TRUE(fenster->Drucken->isEnabled());
    EXPECT_TRUE(fenster->Menschsuche->isEnabled());
    EXPECT_FALSE(fenster->Gehmodus());
    const Zustand& z = fenster->zustand;
    EXPECT_EQ(z.Laenge, 12);
    EXPECT_EQ(z.Breite, 17);
    EXPECT_EQ(z.Gang, 9);
    EXPECT_TRUE(IstFertigerIrrgarten(fenster->feld, 12, 17, z, 0, 2));
    EXPECT_EQ(z.EingangZeile, 1);
    EXPECT_EQ(z.AusgangZeile, 12);

    // The top border is green but for the entrance's gap, the bottom one but for the exit's.
    const Raster& raster = *fenster->Bildraster();
    const std::int32_t g = 9;
    EXPECT_TRUE(RandMitLuecke(raster, 15, 15, 17 * g + 15, z.EingangSpalte, g));
    EXPECT_TRUE(RandMitLuecke(raster, 12 * g + 15, 16, 17 * g + 16, z.AusgangSpalte, g));
    EXPECT_EQ(raster.Pixel(17 * g + 15, 15), Farben::Weiss);
    EXPECT_EQ(raster.Pixel(15, 12 * g + 15), Farben::Weiss);
    for (std::int32_t y = 16; y < 12 * g + 15; ++y) {
        ASSERT_EQ(raster.Pixel(15, y), Farben::Gruen) << "left border at y " << y;
        ASSERT_EQ(raster.Pixel(17 * g + 15, y), Farben::Gruen) << "right border at y " << y;
    }

    // What the window shows is the raster, pixel for pixel.
    QApplication::processEvents();
    const QImage gezeigt = fenster->Bild->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(gezeigt, raster.Bild());
}

TEST_F(FensterTest, RadioChangeWaitsForTheNextKonstruiere)
{
    Klicke(fenster->Baue);
    const QImage vorher = fenster->Bildraster()->Bild().copy();
    const Feld feldVorher = fenster->feld;
    WaehleSeiten(3, 1);
    EXPECT_EQ(fenster->Bildraster()->Bild(), vorher);
    EXPECT_EQ(fenster->feld, feldVorher);

    Klicke(fenster->Baue);
    EXPECT_EQ(fenster->zustand.EingangSpalte, 1);
    EXPECT_EQ(fenster->zustand.EingangRichtung, 2);
    EXPECT_EQ(fenster->zustand.AusgangSpalte, 50);
    EXPECT_TRUE(IstFertigerIrrgarten(fenster->feld, 30, 50, fenster->zustand, 3, 1));
    EXPECT_NE(fenster->feld, feldVorher) << "each click builds a new maze";
}

TEST_F(FensterTest, KonstruiereClampsFieldsToTheCurrentCorridorSize)
{
    Tippe(fenster->EditLaenge, "52");
    Tippe(fenster->EditBreite, "71");
    Verlasse(fenster->EditBreite);
    fenster->EditGang->setFocus();
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(fenster->EditGang, Qt::Key_Up);
    ASSERT_EQ(fenster->EditGang->text(), "17");
    EXPECT_EQ(fenster->EditLaenge->text(), "52") << "a change of the maxima leaves the fields alone";

    Klicke(fenster->Baue);
    EXPECT_EQ(fenster->EditLaenge->text(), "27");
    EXPECT_EQ(fenster->EditBreite->text(), "37");
    EXPECT_EQ(fenster->zustand.Laenge, 27);
    EXPECT_EQ(fenster->zustand.Breite, 37);
    EXPECT_EQ(fenster->zustand.Gang, 17);
    // The maze ends at (654, 486) at the most: inside the picture.
    EXPECT_TRUE(IstFertigerIrrgarten(fenster->feld, 27, 37, fenster->zustand, 0, 2));
    EXPECT_EQ(Pixel(37 * 17 + 15, 27 * 17 + 14), Farben::Gruen);
}

TEST_F(FensterTest, EmptiedFieldsBuildWithTheirMinimum)
{
    Tippe(fenster->EditGang, "");
    Tippe(fenster->EditLaenge, "");
    Klicke(fenster->Baue);
    // Each field shows what was built from it.
    EXPECT_EQ(fenster->EditGang->text(), "3");
    EXPECT_EQ(fenster->EditLaenge->text(), "2");
    EXPECT_EQ(fenster->zustand.Gang, 3);
    EXPECT_EQ(fenster->zustand.Laenge, 2);
    EXPECT_EQ(fenster->zustand.Breite, 50);
}

TEST_F(FensterTest, AFailedCommandShowsTheErrorBoxAndTheProgramGoesOn)
{
    Klicke(fenster->Baue);
    // A walker cell outside the grid cannot arise from the window; set it by hand.
    Klicke(fenster->Menschsuche);
    fenster->mensch.Zeile = 0;
    Taste(Qt::Key_Up);
    EXPECT_EQ(plattform.fehler, QStringList{"Fehler bei Bereichsprüfung"});
    plattform.fehler.clear();
    Klicke(fenster->Baue);
    EXPECT_TRUE(plattform.fehler.isEmpty());
    EXPECT_TRUE(IstFertigerIrrgarten(fenster->feld, 30, 50, fenster->zustand, 0, 2));
}
