// "Drucken": what the window hands to the printer, and a real page through a CUPS queue of
// the test's own that writes PDF files.
#include "fenster.h"

#include "core/fehler.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

#include <chrono>
#include <thread>

namespace {

// Returns only what the program writes to standard output; its exit code and error output are not
// looked at. The wait ends after 30 seconds at the latest, and a program that cannot be started
// gives an empty string, so a caller sees failure only as missing text.
QString Ausgabe(const QString& programm, const QStringList& argumente)
{
    QProcess prozess;
    prozess.start(programm, argumente);
    prozess.waitForFinished(30000);
    return QString::fromLocal8Bit(prozess.readAllStandardOutput());
}

// The queue of the test runner: CUPS_SERVER names its scheduler, QUIRLBAHN_PDF_DIR where its
// pages arrive. Without it the real-printer tests are skipped, except under CI.
class DruckerTest : public FensterTest {
protected:
    // Skipping or failing here returns before FensterTest::SetUp, so no window is opened;
    // GoogleTest then leaves out the test body but still runs TearDown.
    void SetUp() override
    {
        ordner_ = qEnvironmentVariable("QUIRLBAHN_PDF_DIR");
        if (ordner_.isEmpty() || qEnvironmentVariableIsEmpty("CUPS_SERVER")) {
            if (qEnvironmentVariable("CI") == "true")
                FAIL() << "no test print queue: scripts/run-tests.sh could not start one";
            GTEST_SKIP() << "no test print queue (needs root and CUPS; scripts/run-tests.sh starts one)";
        }
        FensterTest::SetUp();
        plattform.echtDrucken = true;
        // The PDFs already there, left by earlier tests, are noted before the first click, so that
        // NeuesPdf counts only later ones.
        vorher_ = Pdfs();
    }

    QStringList Pdfs() const { return QDir(ordner_).entryList({"*.pdf"}, QDir::Files, QDir::Name); }

    // Waits until the queue is empty and one new PDF has arrived; returns its path.
    QString NeuesPdf()
    {
        // 300 rounds with a pause of 100 ms each: at least 30 seconds, plus the time lpstat takes,
        // before the test gives up.
        for (int versuch = 0; versuch < 300; ++versuch) {
            QStringList neu = Pdfs();
            for (const QString& alt : vorher_)
                neu.removeAll(alt);
            // A file can show up while its job is still being written; only when lpstat lists no
            // more jobs is the PDF taken as complete.
            if (!neu.isEmpty() && Ausgabe("lpstat", {"-o"}).trimmed().isEmpty()) {
                // The returned page joins the known ones, so a second call in the same test waits
                // for a further page.
                vorher_ = Pdfs();
                return QDir(ordner_).filePath(neu.constFirst());
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        // ADD_FAILURE does not end the test, so callers check the returned path with ASSERT before
        // they read the page.
        ADD_FAILURE() << "no page arrived in " << ordner_.toStdString();
        return {};
    }

    QString ordner_;
    QStringList vorher_;
};

// The page's one image and where it lies, in millimetres from the page's top-left corner,
// read from poppler's SVG rendering of the page: the image is embedded there as PNG, and its
// placement is one matrix in points.
struct Seitenbild {
    QImage bild;
    QRectF lageMm;
    // Counted even when the image or its matrix cannot be read; the other two fields then keep
    // their empty defaults.
    int bilder = 0;
};

Seitenbild LiesSeitenbild(const QString& pdf)
{
    // The final "-" sends the SVG to standard output, where Ausgabe picks it up.
    const QString svg = Ausgabe("pdftocairo", {"-svg", pdf, "-"});
    Seitenbild seite;
    seite.bilder = static_cast<int>(svg.count(QStringLiteral("<image ")));
    const QRegularExpression bild(R"re(<image [^>]*base64,([^"]+)")re");
    // The two literal zeros accept only an image that is neither turned nor skewed. The captures
    // are, in order, horizontal scale, vertical scale, left and top.
    const QRegularExpression lage(R"re(<use [^>]*transform="matrix\(([-\d.]+),0,0,([-\d.]+),([-\d.]+),([-\d.]+)\)")re");
    const auto b = bild.match(svg);
    const auto l = lage.match(svg);
    if (!b.hasMatch() || !l.hasMatch())
        return seite;
    // Images of different formats compare unequal, so the PNG is brought to RGB32 before the tests
    // hold it against the window's picture.
    seite.bild = QImage::fromData(QByteArray::fromBase64(b.captured(1).toLatin1())).convertToFormat(QImage::Format_RGB32);
    const double mm = 25.4 / 72.0;
    // The matrix scales one image pixel to points, so the size needs the decoded image's width and
    // height. For 684 pixels at about 0.667 points each, that is 456.4 points, or 161.0 mm.
    seite.lageMm = QRectF(l.captured(3).toDouble() * mm, l.captured(4).toDouble() * mm,
                          l.captured(1).toDouble() * seite.bild.width() * mm,
                          l.captured(2).toDouble() * seite.bild.height() * mm);
    return seite;
}

} // namespace

TEST_F(FensterTest, DruckenHandsThePictureAndItsPlaceToThePrinter)
{
    SetzeIrrgarten({{2, 15, 8}, {2, 11, 10}}, Zustand{2, 3, 9, 1, 2, 4, 2, 3});
    Klicke(fenster->Menschsuche);
    Klicke(fenster->Drucken);
    EXPECT_FALSE(fenster->Gehmodus());
    ASSERT_EQ(plattform.seiten.size(), 1u);
    // The rectangle counts in tenths of a millimetre.
    EXPECT_EQ(plattform.seiten[0].ziel, QRect(100, 100, 1610, 1202)) << "161.0 mm by 120.2 mm, 10 mm in";
    EXPECT_EQ(plattform.seiten[0].bild, fenster->Bildraster()->Bild());
    EXPECT_EQ(plattform.seiten[0].bild.pixelColor(29, 20), QColor(0, 0, 0)) << "the walker mark is printed";
    EXPECT_EQ(plattform.zeiger, (QStringList{"beschäftigt", "normal"}));

    // Twice in a row: the same page, and nothing else changes.
    const QImage bild = fenster->Bildraster()->Bild().copy();
    Klicke(fenster->Drucken);
    ASSERT_EQ(plattform.seiten.size(), 2u);
    EXPECT_EQ(plattform.seiten[1].bild, plattform.seiten[0].bild);
    EXPECT_EQ(fenster->Bildraster()->Bild(), bild);
    EXPECT_TRUE(fenster->Wegsuche->isEnabled());
    EXPECT_TRUE(fenster->Menschsuche->isEnabled());
}

TEST_F(FensterTest, DruckenWhileAPageIsHandedOverIsRefused)
{
    Klicke(fenster->Baue);
    int erneut = 0;
    // The hook runs inside Drucke, before the page is kept, so the second click falls into the
    // middle of the first print. The counter lets only the first run click: a nested call cannot
    // recurse, and the later click below prints undisturbed.
    plattform.waehrendDesDrucks = [&] {
        if (erneut++ == 0)
            Klicke(fenster->Drucken);
    };
    Klicke(fenster->Drucken);
    EXPECT_EQ(plattform.fehler, QStringList{"Druckvorgang läuft"});
    // The expected message must be cleared, because TearDown fails a test that leaves one behind.
    plattform.fehler.clear();
    EXPECT_EQ(plattform.seiten.size(), 1u) << "the first print goes on to its end";
    EXPECT_EQ(plattform.zeiger.constLast(), "normal");

    Klicke(fenster->Drucken);
    EXPECT_EQ(plattform.seiten.size(), 2u) << "the next click prints again";
}

TEST_F(DruckerTest, PrintsOnePageWithThePictureInPlace)
{
    Klicke(fenster->Baue);
    Klicke(fenster->Drucken);
    ASSERT_TRUE(plattform.fehler.isEmpty()) << plattform.fehler.join(", ").toStdString();
    EXPECT_EQ(plattform.zeiger, (QStringList{"beschäftigt", "normal"}));
    const QString pdf = NeuesPdf();
    ASSERT_FALSE(pdf.isEmpty());

    const QString info = Ausgabe("pdfinfo", {pdf});
    // The line break after the 1 keeps a count such as 10 from matching.
    EXPECT_TRUE(info.contains(QRegularExpression(R"(Pages:\s+1\n)"))) << info.toStdString();

    const Seitenbild seite = LiesSeitenbild(pdf);
    EXPECT_EQ(seite.bilder, 1);
    EXPECT_EQ(seite.bild.size(), QSize(684, 516));
    EXPECT_EQ(seite.bild, fenster->Bildraster()->Bild()) << "the picture, pixel for pixel";

    // The queue declares the whole sheet printable, so the printable area starts at its corner.
    const QRectF lage = seite.lageMm;
    // The same place that the first test expects in tenths of a millimetre, now measured on the
    // finished page, with 0.2 mm allowed for rounding on the way.
    EXPECT_NEAR(lage.left(), 10.0, 0.2);
    EXPECT_NEAR(lage.top(), 10.0, 0.2);
    EXPECT_NEAR(lage.width(), 161.0, 0.2);
    EXPECT_NEAR(lage.height(), 120.2, 0.2);
}

TEST_F(DruckerTest, PrintsTheRouteAfterWegsuche)
{
    Klicke(fenster->Baue);
    Klicke(fenster->Wegsuche);
    Klicke(fenster->Drucken);
    const QString pdf = NeuesPdf();
    ASSERT_FALSE(pdf.isEmpty());
    const QImage seite = LiesSeitenbild(pdf).bild;
    int rot = 0;
    // Each comparison adds 1 or 0, so rot ends as the number of pure red pixels.
    for (int y = 0; y < seite.height(); ++y)
        for (int x = 0; x < seite.width(); ++x)
            rot += seite.pixelColor(x, y) == QColor(255, 0, 0);
    EXPECT_GT(rot, 30 * 9) << "the red route is on the page";
    EXPECT_EQ(seite, fenster->Bildraster()->Bild());
}

TEST_F(FensterTest, APrinterThatCannotBeOpenedIsReportedAndTheNextClickTriesAgain)
{
    SetzeIrrgarten({{2, 15, 8}, {2, 11, 10}}, Zustand{2, 3, 9, 1, 2, 4, 2, 3});
    Klicke(fenster->Menschsuche);
    // Thrown out of Drucke before it copies the page, so nothing is recorded in seiten. The window
    // has to catch it, show its text and take the busy pointer back.
    plattform.waehrendDesDrucks = [] { throw Laufzeitfehler("Ausgewählter Drucker ist ungültig"); };
    Klicke(fenster->Drucken);
    EXPECT_EQ(plattform.fehler, QStringList{"Ausgewählter Drucker ist ungültig"});
    plattform.fehler.clear();
    EXPECT_TRUE(plattform.seiten.empty());
    EXPECT_EQ(plattform.zeiger, (QStringList{"beschäftigt", "normal"}));
    EXPECT_FALSE(fenster->Gehmodus());

    // An empty function is skipped by Drucke, so the next click prints normally.
    plattform.waehrendDesDrucks = nullptr;
    Klicke(fenster->Drucken);
    EXPECT_EQ(plattform.seiten.size(), 1u);
}
