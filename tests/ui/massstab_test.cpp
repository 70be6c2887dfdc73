// SPDX-License-Identifier: GPL-3.0-or-later
// The picture as the screen shows it at the scale factor this process runs at (QT_SCALE_FACTOR,
// one ctest entry per factor): the window's real pixels, after "Konstruiere", "Wegsuche" and a
// few steps of the walk. At whole factors each picture pixel is a block of device pixels; at
// fractional ones every wall, route segment and walker mark is one width, at its scaled place,
// in the program's own colours only, and the labels are letters of the scaled size.
#include "fenster.h"

#include "ui/bildflaeche.h"

#include "drawing/schrift.h"
#include "drawing/zeichnung.h"
#include "search/wegsuche.h"

#include <QApplication>
#include <QPixmap>
#include <QScreen>

#include <cmath>
#include <map>
#include <sstream>

namespace {

const QRgb Weiss = qRgb(255, 255, 255);

QRgb Rgb(Farbe farbe) { return qRgb(farbe.rot, farbe.gruen, farbe.blau); }

bool Ganzzahlig(double faktor) { return std::abs(faktor - std::round(faktor)) < 1e-9; }

// What the user sees of the window, in device pixels: the X server's pixels of it; a Wayland
// client cannot read the compositor's, so there the window renders itself as it does for it.
QImage Schirmfoto(QWidget* fenster)
{
    if (qApp->nativeInterface<QNativeInterface::QX11Application>())
        return fenster->screen()->grabWindow(fenster->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    return fenster->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

std::string Haeufigkeiten(const std::map<int, int>& werte)
{
    std::ostringstream text;
    for (const auto& [wert, anzahl] : werte)
        text << wert << " px: " << anzahl << "; ";
    return text.str();
}

class Massstab : public FensterTest {
protected:
    double faktor = 1;
    void SetUp() override
    {
        FensterTest::SetUp();
        faktor = fenster->devicePixelRatio();
        const double verlangt = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
        ASSERT_DOUBLE_EQ(faktor, verlangt) << "the screen's own scale is 1 under the test's display server";
    }

    // The picture's area of the screen, found where the grab matches what should show there:
    // its top-left corner may fall on either side of a half device pixel.
    QImage Gezeigt(const QImage& erwartet, QPoint& ecke)
    {
        const QPointF genau = QPointF(fenster->Bild->mapTo(fenster.get(), QPoint(0, 0))) * faktor;
        QImage foto;
        const bool gefunden = QTest::qWaitFor([&] {
            QApplication::processEvents();
            foto = Schirmfoto(fenster.get());
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    ecke = QPoint(static_cast<int>(std::floor(genau.x())) + dx, static_cast<int>(std::floor(genau.y())) + dy);
                    if (foto.copy(QRect(ecke, erwartet.size())) == erwartet)
                        return true;
                }
            return false;
        }, 5000);
        if (!gefunden) {
            ADD_FAILURE() << "the screen does not show the expected picture near (" << genau.x() << ", " << genau.y()
                          << ") of a " << foto.width() << " x " << foto.height() << " grab";
            ecke = {static_cast<int>(std::floor(genau.x())), static_cast<int>(std::floor(genau.y()))};
        }
        return foto.copy(QRect(ecke, erwartet.size()));
    }

    // Checks what the screen shows now against the raster.
    void PruefeSchirm(const char* schritt)
    {
        SCOPED_TRACE(schritt);
        const Raster& raster = *fenster->Bildraster();
        if (Ganzzahlig(faktor)) {
            ASSERT_EQ(fenster->Bild->Schirmdarstellung(), nullptr);
            const auto s = static_cast<int>(std::round(faktor));
            const QImage bloecke = raster.Bild().scaled(raster.Breite() * s, raster.Hoehe() * s);
            QPoint ecke;
            const QImage gezeigt = Gezeigt(bloecke, ecke);
            EXPECT_EQ(ecke, QPoint(13 * s, 21 * s));
            EXPECT_TRUE(gezeigt == bloecke) << "each picture pixel as a " << s << " x " << s << " block";
            return;
        }
        const Schirmbild* schirm = fenster->Bild->Schirmdarstellung();
        ASSERT_NE(schirm, nullptr);
        QPoint ecke;
        const QImage bild = Gezeigt(schirm->Bild(), ecke);
        EXPECT_LE(std::abs(ecke.x() - 13 * faktor), 1.0);
        EXPECT_LE(std::abs(ecke.y() - 21 * faktor), 1.0);
        EXPECT_GE(bild.width(), std::floor(raster.Breite() * faktor));
        EXPECT_GE(bild.height(), std::floor(raster.Hoehe() * faktor));

        // Only the program's colours: no smoothing anywhere.
        const QRgb farben[] = {Weiss, Rgb(Farben::Gruen), Rgb(Farben::Rot), Rgb(Farben::Schwarz)};
        int fremde = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                fremde += std::find(std::begin(farben), std::end(farben), bild.pixel(x, y)) == std::end(farben);
        EXPECT_EQ(fremde, 0) << "pixels in colours of no line";

        // Every line crossed where it runs straight: one width, at the scaled place. A crossing
        // looks at the device row (or column) through the middle of the picture pixel.
        const int strich = std::max(1, static_cast<int>(std::floor(faktor + 1e-9)));
        std::map<int, int> breiten;
        int verschoben = 0;
        const auto farbe = [&](int x, int y) {
            return x < 0 || y < 0 || x >= raster.Breite() || y >= raster.Hoehe() ? Weiss : Rgb(raster.Pixel(x, y));
        };
        // The run of colour c that crosses the picture pixel (x, y) along a device row, or down a
        // device column: through the middle of the pixel's scaled span, which lies in the
        // pixel's own device pixels, or for a lone pixel on the first line that meets c.
        const auto kreuze = [&](int x, int y, QRgb c, bool senkrecht, bool einzeln) {
            const int lang = senkrecht ? y : x;
            const int quer = senkrecht ? x : y;
            const auto an = [&](int i, int j) { return senkrecht ? bild.pixel(j, i) : bild.pixel(i, j); };
            const int grenze = senkrecht ? bild.height() : bild.width();
            const int querGrenze = senkrecht ? bild.width() : bild.height();
            const int von = static_cast<int>(std::floor(lang * faktor)) - 1;
            const int ende = static_cast<int>(std::ceil((lang + 1) * faktor)) + 1;
            const int mitte = static_cast<int>(std::floor(quer * faktor + faktor / 2));
            const int erste = einzeln ? static_cast<int>(std::floor(quer * faktor)) : mitte;
            const int letzte = einzeln ? static_cast<int>(std::ceil((quer + 1) * faktor)) - 1 : mitte;
            for (int j = erste; j <= letzte; ++j) {
                if (j < 0 || j >= querGrenze)
                    continue;
                int i = std::max(von, 0);
                while (i < std::min(ende, grenze) && an(i, j) != c)
                    ++i;
                if (i >= std::min(ende, grenze))
                    continue;
                int bis = i;
                while (bis < grenze && an(bis, j) == c)
                    ++bis;
                ++breiten[bis - i];
                verschoben += std::abs(i - lang * faktor) > 1.0;
                return;
            }
            ++breiten[0];
        };
        for (int y = 0; y < raster.Hoehe(); ++y)
            for (int x = 0; x < raster.Breite(); ++x) {
                const QRgb c = farbe(x, y);
                // Neither neighbour on that side has the pixel's colour.
                const bool waagerechtFrei = farbe(x - 1, y) != c && farbe(x + 1, y) != c;
                const bool senkrechtFrei = farbe(x, y - 1) != c && farbe(x, y + 1) != c;
                // The walker mark; a letter's pixels may touch at their corners only.
                const bool einzeln = waagerechtFrei && senkrechtFrei && farbe(x - 1, y - 1) != c
                                     && farbe(x + 1, y - 1) != c && farbe(x - 1, y + 1) != c && farbe(x + 1, y + 1) != c;
                if (c == Weiss || (c == Rgb(Farben::Schwarz) && !einzeln))
                    continue; // the labels' letters are checked on their own
                const bool senkrechteLinie = waagerechtFrei && farbe(x, y - 1) == c && farbe(x, y + 1) == c;
                const bool waagerechteLinie = senkrechtFrei && farbe(x - 1, y) == c && farbe(x + 1, y) == c;
                if (senkrechteLinie || einzeln)
                    kreuze(x, y, c, false, einzeln);
                if (waagerechteLinie || einzeln)
                    kreuze(x, y, c, true, einzeln);
            }
        ASSERT_FALSE(breiten.empty());
        EXPECT_EQ(breiten.size(), 1u) << "line widths met by crossings: " << Haeufigkeiten(breiten);
        EXPECT_EQ(breiten.begin()->first, strich) << Haeufigkeiten(breiten);
        EXPECT_EQ(verschoben, 0) << "crossings more than a device pixel off their scaled place";
    }

    // The labels' letters: black where the raster's are, as high as theirs scaled.
    void PruefeBeschriftung()
    {
        const Raster& raster = *fenster->Bildraster();
        const Schirmbild* schirm = fenster->Bild->Schirmdarstellung();
        ASSERT_NE(schirm, nullptr);
        const QImage bild = schirm->Bild();
        // Two letters, "S" and "Z": the black pixels near the first one found, and the others.
        std::vector<QPoint> tinte;
        for (int y = 0; y < raster.Hoehe(); ++y)
            for (int x = 0; x < raster.Breite(); ++x)
                if (raster.Pixel(x, y) == Farben::Schwarz)
                    tinte.emplace_back(x, y);
        ASSERT_FALSE(tinte.empty()) << "the labels are on the raster";
        const QPoint erstes = tinte.front();
        for (const bool beiDemErsten : {true, false}) {
            QRect logisch;
            for (const QPoint& p : tinte)
                if (((p - erstes).manhattanLength() <= 2 * BildschriftZeile) == beiDemErsten)
                    logisch |= QRect(p, QSize(1, 1));
            const char* welches = beiDemErsten ? "the first label" : "the second label";
            ASSERT_FALSE(logisch.isEmpty()) << welches << " is on the raster";
            const QRect suche(static_cast<int>(logisch.left() * faktor) - 4, static_cast<int>(logisch.top() * faktor) - 4,
                              static_cast<int>(logisch.width() * faktor) + 8, static_cast<int>(logisch.height() * faktor) + 8);
            QRect geraet;
            for (int y = suche.top(); y <= suche.bottom(); ++y)
                for (int x = suche.left(); x <= suche.right(); ++x)
                    if (bild.rect().contains(x, y) && bild.pixel(x, y) == Rgb(Farben::Schwarz))
                        geraet |= QRect(x, y, 1, 1);
            ASSERT_FALSE(geraet.isEmpty()) << welches << " is on the screen";
            EXPECT_NEAR(geraet.height(), logisch.height() * faktor, 2.0) << welches;
            EXPECT_NEAR(geraet.width(), logisch.width() * faktor, 2.5) << welches;
        }
    }

    // The raster is the picture the same drawing makes on a raster of its own.
    void PruefeRaster(bool weg)
    {
        Raster eigenes;
        ZeichneIrrgarten(eigenes, fenster->feld, fenster->zustand.Laenge, fenster->zustand.Breite, fenster->zustand.Gang);
        if (weg)
            SucheWeg(eigenes, fenster->feld, fenster->zustand, fenster->AusgangIndex());
        EXPECT_TRUE(fenster->Bildraster()->Bild() == eigenes.Bild());
    }
};

} // namespace

// At corridor size 3 the route and the walker run one picture pixel from the walls.
TEST_F(Massstab, ScreenShowsEveryLineInOneWidthAtItsScale)
{
    for (const int gang : {9, 3}) {
        SCOPED_TRACE("corridor size " + std::to_string(gang));
        Tippe(fenster->EditGang, QString::number(gang));
        Verlasse(fenster->EditGang);
        Tippe(fenster->EditLaenge, gang == 9 ? "30" : "60");
        Tippe(fenster->EditBreite, gang == 9 ? "50" : "90");
        Klicke(fenster->Baue);
        ASSERT_EQ(fenster->zustand.Gang, gang);
        PruefeRaster(false);
        PruefeSchirm("Konstruiere");

        Klicke(fenster->Wegsuche);
        PruefeRaster(true);
        PruefeSchirm("Wegsuche");
        if (!Ganzzahlig(faktor))
            PruefeBeschriftung();

        Klicke(fenster->Menschsuche);
        for (const Qt::Key taste : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Left, Qt::Key_Down, Qt::Key_Up})
            Taste(taste);
        ASSERT_EQ(Pixel(fenster->mensch.X, fenster->mensch.Y), Farben::Schwarz);
        PruefeSchirm("Menschsuche and steps");
    }
}

// The client area is a whole number of device pixels, so that no compositor scales the
// window's buffer into a slot of its own rounding: the layout's 855 x 551 at whole factors, the
// next size that is at 125, 150 and 175 %, the extra column and row in the window's green. The
// printed page keeps the layout's size.
TEST_F(Massstab, WindowIsAWholeNumberOfDevicePixelsAndPrintsTheSamePage)
{
    const QSize erwartet = Ganzzahlig(faktor) ? QSize(855, 551) : QSize(856, 552);
    EXPECT_EQ(fenster->size(), erwartet);
    EXPECT_EQ(fenster->minimumSize(), erwartet);
    EXPECT_EQ(fenster->maximumSize(), erwartet);
    const QImage bild = fenster->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(bild.size(), erwartet * faktor);
    EXPECT_DOUBLE_EQ(bild.width(), erwartet.width() * faktor) << "a whole number of device pixels";
    EXPECT_DOUBLE_EQ(bild.height(), erwartet.height() * faktor);
    // The last device column and row, beyond the layout's 855 x 551: the window's green.
    int andere = 0;
    for (int y = 0; y < bild.height(); ++y)
        andere += bild.pixel(bild.width() - 1, y) != Rgb(Farben::Gruen);
    for (int x = 0; x < bild.width(); ++x)
        andere += bild.pixel(x, bild.height() - 1) != Rgb(Farben::Gruen);
    EXPECT_EQ(andere, 0) << "pixels of the last column and row not in the window's green";

    Klicke(fenster->Baue);
    Klicke(fenster->Drucken);
    ASSERT_EQ(plattform.seiten.size(), 1u);
    EXPECT_EQ(plattform.seiten[0].ziel, QRect(100, 100, 1610, 1202)) << "161.0 mm by 120.2 mm, 10 mm in";
    EXPECT_EQ(plattform.seiten[0].bild, fenster->Bildraster()->Bild());
}
