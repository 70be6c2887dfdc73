// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a real compositor with fractional scaling: sway, headless, with two outputs
// (tests/ui/unter-sway.sh starts it), the window floating on the first. What counts is what the
// compositor shows, read back with grim: the window's client area, device pixel for device
// pixel as the window rendered it, at 16 positions for each of 125, 150 and 175 %; a window
// that is no whole number of device pixels would be scaled into sway's slot and smoothed. And
// the picture, labels included, after the scale goes through a whole factor and back: by the
// output's own scale and by moving to the other output. And the window's size where sway gives
// it another one. QUIRLBAHN_SWAY_ABLAGE names a folder
// for the screenshot and the picture expected in it, where the one is not found in the other.
#include "aufzeichnende_plattform.h"

#include "ui/bildflaeche.h"
#include "ui/irrgarten.h"

#include "drawing/schirmbild.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QResizeEvent>
#include <QPushButton>
#include <QWindow>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <ostream>

namespace {

const QString Ausgabe = QStringLiteral("HEADLESS-1");
const QString Andere = QStringLiteral("HEADLESS-2");

QByteArray Sway(const QStringList& argumente)
{
    QProcess swaymsg;
    swaymsg.start(QStringLiteral("swaymsg"), argumente);
    if (!swaymsg.waitForFinished(10000) || swaymsg.exitCode() != 0)
        ADD_FAILURE() << "swaymsg " << argumente.join(u' ').toStdString() << ": "
                      << swaymsg.readAllStandardError().toStdString() << swaymsg.readAllStandardOutput().toStdString();
    return swaymsg.readAllStandardOutput();
}

void Befiehl(const QString& befehl) { Sway({befehl}); }

// This process's window in sway's tree: its rect in the layout's logical pixels, and the output.
struct Platz {
    QRect rect;
    QString ausgabe;
};

std::optional<Platz> FindePlatz(const QJsonObject& knoten, const QString& ausgabe)
{
    const QString hier = knoten[QStringLiteral("type")] == QStringLiteral("output")
                             ? knoten[QStringLiteral("name")].toString()
                             : ausgabe;
    if (knoten[QStringLiteral("pid")].toInteger() == QCoreApplication::applicationPid()) {
        const QJsonObject r = knoten[QStringLiteral("rect")].toObject();
        return Platz{QRect(r[QStringLiteral("x")].toInt(), r[QStringLiteral("y")].toInt(),
                           r[QStringLiteral("width")].toInt(), r[QStringLiteral("height")].toInt()),
                     hier};
    }
    for (const QString& liste : {QStringLiteral("nodes"), QStringLiteral("floating_nodes")})
        for (const QJsonValue kind : knoten[liste].toArray())
            if (auto platz = FindePlatz(kind.toObject(), hier))
                return platz;
    return std::nullopt;
}

std::optional<Platz> Fensterplatz()
{
    return FindePlatz(QJsonDocument::fromJson(Sway({QStringLiteral("-t"), QStringLiteral("get_tree")})).object(), {});
}

// The output's top-left corner in the layout.
QPoint Ursprung(const QString& ausgabe)
{
    for (const QJsonValue wert : QJsonDocument::fromJson(Sway({QStringLiteral("-t"), QStringLiteral("get_outputs")})).array()) {
        const QJsonObject o = wert.toObject();
        if (o[QStringLiteral("name")] == ausgabe) {
            const QJsonObject r = o[QStringLiteral("rect")].toObject();
            return {r[QStringLiteral("x")].toInt(), r[QStringLiteral("y")].toInt()};
        }
    }
    ADD_FAILURE() << "sway has no output " << ausgabe.toStdString();
    return {};
}

// What the compositor shows on the output, in its device pixels.
QImage Schirmfoto()
{
    QProcess grim;
    grim.start(QStringLiteral("grim"), {QStringLiteral("-o"), Ausgabe, QStringLiteral("-t"), QStringLiteral("ppm"), QStringLiteral("-")});
    if (!grim.waitForFinished(10000) || grim.exitCode() != 0) {
        ADD_FAILURE() << "grim: " << grim.readAllStandardError().toStdString();
        return {};
    }
    return QImage::fromData(grim.readAllStandardOutput(), "PPM").convertToFormat(QImage::Format_RGB32);
}

// Where the image shows in the screenshot, within two device pixels of the expected corner.
std::optional<QPoint> Fundort(const QImage& foto, const QImage& bild, QPoint ecke)
{
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint p = ecke + QPoint(dx, dy);
            if (foto.copy(QRect(p, bild.size())) == bild)
                return p;
        }
    return std::nullopt;
}

// How many pixels of the area are in colours the picture has none of: what smoothing makes.
int FremdePixel(const QImage& foto, const QRect& bereich)
{
    const QRgb farben[] = {qRgb(255, 255, 255), qRgb(0, 128, 0), qRgb(255, 0, 0), qRgb(0, 0, 0)};
    int fremde = 0;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            fremde += std::find(std::begin(farben), std::end(farben), foto.pixel(x, y)) == std::end(farben);
    return fremde;
}

struct Fall {
    double faktor;
    int lage; // 0 to 15: the window moved by lage % 4 and lage / 4 logical pixels
};

void PrintTo(const Fall& fall, std::ostream* aus) { *aus << fall.faktor << "x at +" << fall.lage % 4 << "+" << fall.lage / 4; }

class UnterSway : public testing::TestWithParam<Fall> {
protected:
    static void SetUpTestSuite()
    {
        plattform = new AufzeichnendePlattform;
        fenster = new TIrrgarten(*plattform);
        fenster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster));
        Skaliere(1.5);
        fenster->BaueClick();
        fenster->WegsucheClick();
        // No blinking text cursor in the window.
        fenster->Baue->setFocus();
    }
    static void TearDownTestSuite()
    {
        delete fenster;
        delete plattform;
    }

    // The output's scale, and the window at it: its factor, its size, its rendering.
    static void Skaliere(double faktor)
    {
        Befiehl(QStringLiteral("output %1 scale %2").arg(Ausgabe).arg(faktor));
        Warte(faktor);
    }
    static void Warte(double faktor)
    {
        const bool bruch = std::abs(faktor - std::round(faktor)) > 1e-9;
        const QSize groesse = Fenstergroesse::Fuer(faktor);
        const bool angekommen = QTest::qWaitFor([&] {
            return fenster->devicePixelRatio() == faktor && fenster->size() == groesse
                   && (fenster->Bild->Schirmdarstellung() != nullptr) == bruch;
        }, 10000);
        ASSERT_TRUE(angekommen) << "the window at " << faktor << ": factor " << fenster->devicePixelRatio() << ", "
                                << fenster->width() << " x " << fenster->height() << ", fixed at "
                                << fenster->minimumWidth() << " x " << fenster->minimumHeight() << ", rendering "
                                << (fenster->Bild->Schirmdarstellung() ? "made" : "none");
    }

    // The window's client area as the compositor shows it, found where it should be.
    static QImage Gezeigt(const QImage& soll, QPoint imFenster, double faktor)
    {
        QImage foto;
        std::optional<QPoint> ort;
        QPoint ecke;
        (void)QTest::qWaitFor([&] {
            const std::optional<Platz> platz = Fensterplatz();
            if (!platz)
                return false;
            const QPoint logisch = platz->rect.topLeft() - Ursprung(Ausgabe) + imFenster;
            ecke = QPoint(qRound(logisch.x() * faktor), qRound(logisch.y() * faktor));
            foto = Schirmfoto();
            ort = Fundort(foto, soll, ecke);
            return ort.has_value();
        }, 3000);
        if (!ort) {
            const QRect bereich = QRect(ecke, soll.size()) & foto.rect();
            if (const QString ablage = qEnvironmentVariable("QUIRLBAHN_SWAY_ABLAGE"); !ablage.isEmpty()) {
                foto.save(ablage + QStringLiteral("/foto.png"));
                soll.save(ablage + QStringLiteral("/soll.png"));
            }
            ADD_FAILURE() << "the compositor does not show the window's rendering near (" << ecke.x() << ", " << ecke.y()
                          << "); " << FremdePixel(foto, bereich) << " pixels there in colours of no line";
            return foto.copy(QRect(ecke, soll.size()));
        }
        return foto.copy(QRect(*ort, soll.size()));
    }

    static inline AufzeichnendePlattform* plattform = nullptr;
    static inline TIrrgarten* fenster = nullptr;
};

std::string Name(const testing::TestParamInfo<Fall>& info)
{
    return std::to_string(static_cast<int>(std::round(info.param.faktor * 100))) + "Prozent_Lage"
           + std::to_string(info.param.lage);
}

std::vector<Fall> Faelle()
{
    std::vector<Fall> faelle;
    for (const double faktor : {1.25, 1.5, 1.75})
        for (int lage = 0; lage < 16; ++lage)
            faelle.push_back({faktor, lage});
    return faelle;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Lagen, UnterSway, testing::ValuesIn(Faelle()), Name);

// The compositor shows the window's own device pixels, unscaled: the whole client area as the
// window rendered it, and in the picture the program's four colours only.
TEST_P(UnterSway, TheCompositorShowsTheWindowUnscaled)
{
    const Fall fall = GetParam();
    if (fenster->devicePixelRatio() != fall.faktor)
        Skaliere(fall.faktor);
    Befiehl(QStringLiteral("[pid=%1] move absolute position %2 %3")
                .arg(QCoreApplication::applicationPid())
                .arg(100 + fall.lage % 4)
                .arg(60 + fall.lage / 4));
    const bool bewegt = QTest::qWaitFor([&] {
        const std::optional<Platz> platz = Fensterplatz();
        return platz && platz->rect.topLeft() == QPoint(100 + fall.lage % 4, 60 + fall.lage / 4);
    }, 5000);
    ASSERT_TRUE(bewegt) << "sway did not move the window";
    EXPECT_EQ(fenster->size(), QSize(856, 552));

    const QImage fensterbild = fenster->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(fensterbild.size(), QSize(856, 552) * fall.faktor) << "the window's buffer";
    Gezeigt(fensterbild, {}, fall.faktor);

    const Schirmbild* schirm = fenster->Bild->Schirmdarstellung();
    ASSERT_NE(schirm, nullptr);
    const QImage bild = Gezeigt(schirm->Bild(), fenster->Bild->pos(), fall.faktor);
    EXPECT_EQ(FremdePixel(bild, bild.rect()), 0) << "pixels of the picture in colours of no line";
}

// After a whole factor, by the output's scale or on the other output at 100 %, the picture
// comes back as it was, its labels at their scaled size; meanwhile the compositor shows the
// raster's pixels as blocks.
TEST(UnterSwayHinUndZurueck, TheLabelsSurviveAWholeFactor)
{
    AufzeichnendePlattform plattform;
    TIrrgarten fenster(plattform);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    const auto warte = [&](double faktor, const QString& ausgabe) {
        const bool angekommen = QTest::qWaitFor([&] {
            const std::optional<Platz> platz = Fensterplatz();
            return fenster.devicePixelRatio() == faktor && fenster.size() == Fenstergroesse::Fuer(faktor) && platz
                   && platz->ausgabe == ausgabe;
        }, 10000);
        ASSERT_TRUE(angekommen) << "the window at " << faktor << " on " << ausgabe.toStdString() << ": factor "
                                << fenster.devicePixelRatio() << ", " << fenster.width() << " x " << fenster.height()
                                << ", on " << (Fensterplatz() ? Fensterplatz()->ausgabe.toStdString() : "no output");
    };
    Befiehl(QStringLiteral("output %1 scale 1.5").arg(Ausgabe));
    warte(1.5, Ausgabe);
    // In the output's corner, where the window fits it at 200 % too.
    Befiehl(QStringLiteral("[pid=%1] move absolute position 0 0").arg(QCoreApplication::applicationPid()));
    fenster.BaueClick();
    fenster.WegsucheClick();
    fenster.Baue->setFocus();
    QApplication::processEvents();
    ASSERT_NE(fenster.Bild->Schirmdarstellung(), nullptr);
    const QImage vorher = fenster.Bild->Schirmdarstellung()->Bild().copy();

    struct Weg {
        const char* name;
        QString hin;
        double faktor;
        QString ausgabe;
        QString zurueck;
    };
    const Weg wege[] = {
        {"the output's scale to 2 and back", QStringLiteral("output %1 scale 2").arg(Ausgabe), 2, Ausgabe,
         QStringLiteral("output %1 scale 1.5").arg(Ausgabe)},
        {"the output's scale to 1 and back", QStringLiteral("output %1 scale 1").arg(Ausgabe), 1, Ausgabe,
         QStringLiteral("output %1 scale 1.5").arg(Ausgabe)},
        {"to the other output at 1 and back",
         QStringLiteral("[pid=%1] move container to output %2").arg(QCoreApplication::applicationPid()).arg(Andere), 1,
         Andere, QStringLiteral("[pid=%1] move container to output %2").arg(QCoreApplication::applicationPid()).arg(Ausgabe)},
    };
    for (const Weg& weg : wege) {
        SCOPED_TRACE(weg.name);
        Befiehl(weg.hin);
        warte(weg.faktor, weg.ausgabe);
        EXPECT_EQ(fenster.Bild->Schirmdarstellung(), nullptr);
        if (weg.ausgabe == Ausgabe) {
            // The raster's pixels as blocks, where the compositor shows them.
            const auto s = static_cast<int>(weg.faktor);
            const QImage bloecke = fenster.Bildraster()->Bild().scaled(684 * s, 516 * s);
            const std::optional<Platz> platz = Fensterplatz();
            ASSERT_TRUE(platz);
            const QPoint ecke = (platz->rect.topLeft() - Ursprung(Ausgabe) + fenster.Bild->pos()) * s;
            QImage foto;
            const bool gezeigt = QTest::qWaitFor([&] {
                foto = Schirmfoto();
                return Fundort(foto, bloecke, ecke).has_value();
            }, 3000);
            if (const QString ablage = qEnvironmentVariable("QUIRLBAHN_SWAY_ABLAGE"); !gezeigt && !ablage.isEmpty()) {
                foto.save(ablage + QStringLiteral("/foto.png"));
                bloecke.save(ablage + QStringLiteral("/soll.png"));
            }
            EXPECT_TRUE(gezeigt) << "the compositor shows the picture as blocks at " << weg.faktor << " near (" << ecke.x()
                                 << ", " << ecke.y() << ")";
        }
        Befiehl(weg.zurueck);
        warte(1.5, Ausgabe);
        ASSERT_NE(fenster.Bild->Schirmdarstellung(), nullptr);
        EXPECT_TRUE(fenster.Bild->Schirmdarstellung()->Bild() == vorher) << "the rendering after the round trip";
        const std::optional<Platz> platz = Fensterplatz();
        ASSERT_TRUE(platz);
        const QPoint logisch = platz->rect.topLeft() - Ursprung(Ausgabe) + fenster.Bild->pos();
        const QPoint ecke(qRound(logisch.x() * 1.5), qRound(logisch.y() * 1.5));
        QImage foto;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            foto = Schirmfoto();
            return Fundort(foto, vorher, ecke).has_value();
        }, 3000)) << "the compositor shows the picture as before, labels included";
    }
}

// Where the compositor sizes the window otherwise at a fractional scale, the window goes back
// to its own size: at a start on an output at 150 %, where the compositor's first configure
// carries the layout's size, and after sway sizes it from outside, as KWin and mutter do at
// every start. But a compositor that sizes it again and again keeps its way in the end, and
// the two do not fight for ever.
TEST(UnterSwayVonAussen, TheWindowTakesItsSizeBackButNotForEver)
{
    Befiehl(QStringLiteral("output %1 scale 1.5").arg(Ausgabe));
    AufzeichnendePlattform plattform;
    TIrrgarten fenster(plattform);
    struct Groessen : QObject {
        bool klein = false;
        bool eventFilter(QObject*, QEvent* ereignis) override
        {
            if (ereignis->type() == QEvent::Resize && static_cast<QResizeEvent*>(ereignis)->size() == QSize(855, 551))
                klein = true;
            return false;
        }
    } groessen;
    const auto steht = [&](QSize soll, int ms) {
        return QTest::qWaitFor([&] {
            const std::optional<Platz> platz = Fensterplatz();
            return fenster.devicePixelRatio() == 1.5 && fenster.size() == soll && platz && platz->rect.size() == soll;
        }, ms);
    };
    const auto wie = [&] {
        const std::optional<Platz> platz = Fensterplatz();
        return QStringLiteral("the window %1 x %2 at %3, %4 x %5 in sway's tree")
            .arg(fenster.width())
            .arg(fenster.height())
            .arg(fenster.devicePixelRatio())
            .arg(platz ? platz->rect.width() : 0)
            .arg(platz ? platz->rect.height() : 0)
            .toStdString();
    };
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    EXPECT_TRUE(steht(QSize(856, 552), 10000)) << "started at 150 %: " << wie();

    fenster.installEventFilter(&groessen);
    int zurueck = 0;
    bool zuerstZurueck = false;
    for (int mal = 0; mal < 5; ++mal) {
        groessen.klein = false;
        Befiehl(QStringLiteral("[pid=%1] resize set 855 551").arg(QCoreApplication::applicationPid()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return groessen.klein; }, 5000))
            << "sway did not size the window from outside: " << wie();
        const bool wieder = steht(QSize(856, 552), 1500);
        zuerstZurueck = zuerstZurueck || (mal == 0 && wieder);
        if (!wieder)
            break;
        ++zurueck;
    }
    fenster.removeEventFilter(&groessen);
    EXPECT_TRUE(zuerstZurueck) << "sized from outside once: " << wie();
    EXPECT_LE(zurueck, 3) << "the window took its size back every time";
    // In the end at the compositor's size, and it stays there.
    QTest::qWait(500);
    EXPECT_TRUE(steht(QSize(855, 551), 0)) << "after " << zurueck << " times back: " << wie();
    Befiehl(QStringLiteral("output %1 scale 1").arg(Ausgabe));
}
