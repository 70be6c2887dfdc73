// SPDX-License-Identifier: GPL-3.0-or-later
// The same picture and the same window on every desktop. scripts/run-tests.sh runs the window
// tests in several passes: "c" as the machine is set up, then in German with another default
// sans-serif face and other font settings, under X11 and as a Wayland client. Each pass saves
// what it sees; every later pass compares, pixel for pixel, with pass "c". The picture is also
// the same on every release of the libraries below it: each run compares it with the one
// committed beside this file, made on Debian 12.
#include "fenster.h"

#include "core/generator.h"
#include "support/skript_zufall.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>

namespace {

// How two pictures differ, for the failure message.
std::string Unterschied(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return "sizes differ";
    int anzahl = 0;
    QRect bereich;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++anzahl;
                bereich |= QRect(x, y, 1, 1);
            }
    return std::to_string(anzahl) + " pixels differ, within x " + std::to_string(bereich.left()) + ".."
        + std::to_string(bereich.right()) + ", y " + std::to_string(bereich.top()) + ".."
        + std::to_string(bereich.bottom());
}

} // namespace

// A fixed maze, walked a few steps, then "Wegsuche" over it: walls, walker mark, labels and
// route on one picture.
TEST_F(FensterTest, PictureAndWindowAreTheSameInEveryRunsLocaleAndFonts)
{
    const QString ordner = qEnvironmentVariable("QUIRLBAHN_BILDER");
    const QString lauf = qEnvironmentVariable("QUIRLBAHN_LAUF");
    if (ordner.isEmpty() || lauf.isEmpty()) {
        if (qEnvironmentVariable("CI") == "true")
            FAIL() << "QUIRLBAHN_BILDER and QUIRLBAHN_LAUF unset: scripts/run-tests.sh sets them";
        GTEST_SKIP() << "only under scripts/run-tests.sh, which runs the comparison";
    }

    Klicke(fenster->Baue);
    ZaehlZufall zufall(20261230);
    BaueIrrgarten(fenster->feld, 30, 50, 9, 0, 2, zufall, fenster->zustand);
    Klicke(fenster->Menschsuche);
    for (const Qt::Key taste : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Left, Qt::Key_Down})
        Taste(taste);
    ASSERT_EQ(Pixel(fenster->mensch.X, fenster->mensch.Y), Farben::Schwarz) << "the walker is on the picture";
    Klicke(fenster->Wegsuche);
    fenster->Baue->setFocus(); // no blinking text cursor in the window's picture
    QApplication::processEvents();

    const QImage raster = fenster->Bildraster()->Bild().copy();
    const QImage fensterbild = fenster->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_GT(RotePixel(*fenster->Bildraster()), 30 * 9) << "the route is on the picture";
    EXPECT_EQ(fensterbild.size(), QSize(855, 551) * fenster->devicePixelRatio());

    const QDir dir(ordner);
    ASSERT_TRUE(raster.save(dir.filePath(lauf + "-bild.png")));
    ASSERT_TRUE(fensterbild.save(dir.filePath(lauf + "-fenster.png")));
    const QImage festesBild = QImage(QStringLiteral(QUIRLBAHN_SZENE)).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(festesBild.isNull()) << QUIRLBAHN_SZENE;
    EXPECT_TRUE(raster == festesBild) << "the picture against " << QUIRLBAHN_SZENE << ": "
                                      << Unterschied(raster, festesBild);
    if (lauf == QLatin1String("c"))
        return;

    const QImage rasterVorher(dir.filePath("c-bild.png"));
    const QImage fensterVorher(dir.filePath("c-fenster.png"));
    ASSERT_FALSE(rasterVorher.isNull()) << "pass c saved no picture in " << ordner.toStdString();
    EXPECT_TRUE(raster == rasterVorher.convertToFormat(QImage::Format_RGB32))
        << "the picture: " << Unterschied(raster, rasterVorher.convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(fensterbild == fensterVorher.convertToFormat(QImage::Format_RGB32))
        << "the window: " << Unterschied(fensterbild, fensterVorher.convertToFormat(QImage::Format_RGB32));
}
