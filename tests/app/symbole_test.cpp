// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's icons: each hicolor size is the window's own 16 x 16 icon blown up by a whole
// factor, pixel for pixel. QUIRLBAHN_HICOLOR names another hicolor folder to check (the package's).

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

QString Hicolor()
{
    // An unset variable and one set to an empty text both fall back to the folder compiled in.
    const char* ordner = std::getenv("QUIRLBAHN_HICOLOR");
    return QString::fromLocal8Bit(ordner && *ordner ? ordner : QUIRLBAHN_SYMBOLORDNER);
}

class Symbol : public testing::TestWithParam<int> {};

TEST_P(Symbol, IstDasFensterSymbolGanzzahligVergroessert)
{
    // Both images are brought to ARGB32, so the comparison does not depend on the pixel format a
    // PNG was stored in.
    const QImage quelle = QImage(QStringLiteral(QUIRLBAHN_FENSTERSYMBOL)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(quelle.isNull());
    ASSERT_EQ(quelle.size(), QSize(16, 16));

    const int groesse = GetParam();
    const QString datei = QStringLiteral("%1/%2x%2/apps/%3.png").arg(Hicolor()).arg(groesse).arg(QStringLiteral(QUIRLBAHN_ID));
    const QImage gelesen(datei);
    ASSERT_FALSE(gelesen.isNull()) << datei.toStdString();
    ASSERT_EQ(gelesen.size(), QSize(groesse, groesse)) << datei.toStdString();
    const QImage bild = gelesen.convertToFormat(QImage::Format_ARGB32);

    // The division is exact only for sizes that are multiples of 16, and a size below 16 would
    // give 0 and a division by zero in the loop. At 48 the factor is 3, so the columns 45 to 47
    // all read source column 15.
    const int faktor = groesse / 16;
    // Counts all differing pixels, but only the first five are printed, so a wholly wrong icon
    // does not flood the log.
    int abweichend = 0;
    for (int y = 0; y < groesse; ++y)
        for (int x = 0; x < groesse; ++x)
            if (bild.pixel(x, y) != quelle.pixel(x / faktor, y / faktor) && ++abweichend <= 5)
                ADD_FAILURE() << datei.toStdString() << ": pixel (" << x << ", " << y << ") is "
                              << std::hex << bild.pixel(x, y) << ", not " << quelle.pixel(x / faktor, y / faktor);
    EXPECT_EQ(abweichend, 0);
}

INSTANTIATE_TEST_SUITE_P(Hicolor, Symbol, testing::Values(QUIRLBAHN_SYMBOLGROESSEN),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "x" + std::to_string(info.param);
                         });

} // namespace
