// SPDX-License-Identifier: GPL-3.0-or-later
// The system's paper from whatever the settings hold: a size libpaper does not know, a sheet
// of no size or of an absurd one, and in place of the papersize file a FIFO without a writer,
// a device without end, a folder or a huge file. Each is no setting: the sheet is the locale's
// named paper, at once, and a raw queue prints on it without a box.
#include "fenster.h"
#include "netzdrucker.h"
#include "umgebung.h"

#include "druck/libpaper.h"
#include "druck/systempapier.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace {

struct Eingabe {
    const char* wie;
    const char* papersize; // PAPERSIZE, or null for none
    // Makes what PAPERCONF names in the folder and returns its path; null for a file that
    // does not exist.
    std::function<QByteArray(const QTemporaryDir&)> datei;
};

void PrintTo(const Eingabe& eingabe, std::ostream* aus) { *aus << eingabe.wie; }

QByteArray Datei(const QTemporaryDir& ordner, const QByteArray& inhalt)
{
    QFile datei(ordner.filePath(QStringLiteral("papersize")));
    if (datei.open(QIODevice::WriteOnly))
        datei.write(inhalt);
    return QFile::encodeName(datei.fileName());
}

const Eingabe Eingaben[] = {
    {"an unknown PAPERSIZE", "kein-papier", nullptr},
    {"a PAPERSIZE of no size", "custom_x_0x0mm", nullptr},
    {"a PAPERSIZE of an absurd size", "custom_x_99999999x99999999mm", nullptr},
    {"a PAPERSIZE smaller than the picture", "custom_x_20x20mm", nullptr},
    {"a file naming a sheet of no size", nullptr, [](const QTemporaryDir& o) { return Datei(o, "custom_x_0x0mm\n"); }},
    {"a file naming a sheet smaller than the picture", nullptr,
     [](const QTemporaryDir& o) { return Datei(o, "custom_x_20x20mm\n"); }},
    {"a FIFO without a writer", nullptr,
     [](const QTemporaryDir& o) {
         const QByteArray pfad = QFile::encodeName(o.filePath(QStringLiteral("fifo")));
         mkfifo(pfad.constData(), 0600);
         return pfad;
     }},
    {"a device without end", nullptr, [](const QTemporaryDir&) { return QByteArray("/dev/zero"); }},
    {"a folder", nullptr, [](const QTemporaryDir& o) { return QFile::encodeName(o.path()); }},
    {"a huge file", nullptr,
     [](const QTemporaryDir& o) {
         const QByteArray pfad = Datei(o, "letter\n");
         // Sparse: a gigabyte that takes no room.
         [[maybe_unused]] const int ergebnis = truncate(pfad.constData(), 1LL << 30);
         return pfad;
     }},
};

// The settings of one input, for as long as it lives.
class Papiereinstellung {
public:
    explicit Papiereinstellung(const Eingabe& eingabe)
    {
        if (eingabe.papersize)
            papersize_.emplace("PAPERSIZE", QByteArray(eingabe.papersize));
        else
            papersize_.emplace("PAPERSIZE", std::nullopt);
        paperconf_.emplace("PAPERCONF", eingabe.datei ? eingabe.datei(ordner_) : QFile::encodeName(ordner_.filePath("keine")));
    }

private:
    QTemporaryDir ordner_;
    std::optional<Umgebung> papersize_;
    std::optional<Umgebung> paperconf_;
};

// The sheet with no setting at all, as the locale has it: what every input must give.
Seitenmass OhneEinstellung()
{
    QTemporaryDir ordner;
    const Umgebung papersize("PAPERSIZE", std::nullopt);
    const Umgebung paperconf("PAPERCONF", QFile::encodeName(ordner.filePath(QStringLiteral("keine"))));
    return Systempapier();
}

// Systempapier() on a thread of its own, waited for at most `frist`; nothing where it has not
// returned by then (its thread is then left behind).
std::optional<Seitenmass> SystempapierBinnen(std::chrono::milliseconds frist)
{
    struct Ergebnis {
        std::mutex sperre;
        std::condition_variable fertig;
        std::optional<Seitenmass> blatt;
    };
    auto ergebnis = std::make_shared<Ergebnis>();
    std::thread([ergebnis] {
        const Seitenmass blatt = Systempapier();
        const std::lock_guard sperre(ergebnis->sperre);
        ergebnis->blatt = blatt;
        ergebnis->fertig.notify_all();
    }).detach();
    std::unique_lock sperre(ergebnis->sperre);
    ergebnis->fertig.wait_for(sperre, frist, [&] { return ergebnis->blatt.has_value(); });
    return ergebnis->blatt;
}

class PapiereingabeTest : public testing::TestWithParam<Eingabe> {};

} // namespace

TEST(Papierliste, TheLocalesPaperInWholeMillimetresIsTheNearestNamedOne)
{
    // glibc gives en_US's paper as 216 by 279 mm: that is US Letter, 612 by 792 points.
    const auto letter = NaechstesPapier(216, 279);
    ASSERT_TRUE(letter.has_value());
    EXPECT_NEAR(letter->breiteMm * 72 / 25.4, 612, 0.01);
    EXPECT_NEAR(letter->hoeheMm * 72 / 25.4, 792, 0.01);
    const auto a4 = NaechstesPapier(210, 297);
    ASSERT_TRUE(a4.has_value());
    EXPECT_NEAR(a4->breiteMm, 210, 0.5);
    EXPECT_NEAR(a4->hoeheMm, 297, 0.5);
    EXPECT_FALSE(NaechstesPapier(20, 20).has_value()) << "no paper is near a sheet of 20 by 20 mm";
    EXPECT_FALSE(BenanntesPapier("custom_x_20x20mm").has_value());
    EXPECT_TRUE(BenanntesPapier("LETTER").has_value()) << "names in any case";
}

TEST_P(PapiereingabeTest, IsNoSettingAndAnswersAtOnce)
{
    const Seitenmass erwartet = OhneEinstellung();
    // The locale's paper is one that libpaper names, or A4.
    EXPECT_TRUE(NaechstesPapier(erwartet.breite, erwartet.hoehe).has_value() || (erwartet.breite == 210 && erwartet.hoehe == 297));
    const Papiereinstellung einstellung(GetParam());
    // It takes microseconds; a second is the margin of a loaded machine.
    const std::optional<Seitenmass> blatt = SystempapierBinnen(std::chrono::seconds(1));
    ASSERT_TRUE(blatt.has_value()) << "the paper was not read within a second";
    EXPECT_DOUBLE_EQ(blatt->breite, erwartet.breite);
    EXPECT_DOUBLE_EQ(blatt->hoehe, erwartet.hoehe);
    EXPECT_EQ(blatt->links, 0);
    EXPECT_EQ(blatt->oben, 0);
}

INSTANTIATE_TEST_SUITE_P(Papier, PapiereingabeTest, testing::ValuesIn(Eingaben),
                         [](const testing::TestParamInfo<Eingabe>& info) { return "Fall" + std::to_string(info.index); });

namespace {

// Runs a CUPS administration tool in the C locale against the test runner's scheduler; its
// exit status, or -1.
int Verwalte(const QString& werkzeug, const QStringList& argumente)
{
    QString pfad = QStandardPaths::findExecutable(werkzeug, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    QProcess prozess;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    prozess.setProcessEnvironment(umgebung);
    prozess.start(pfad.isEmpty() ? werkzeug : pfad, argumente);
    if (!prozess.waitForFinished(60000) || prozess.exitStatus() != QProcess::NormalExit)
        return -1;
    return prozess.exitCode();
}

const QString Rohschlange = QStringLiteral("QuirlbahnRohPapier");

// A queue without a driver on a raw socket printer of the test's own, the default for the test.
class RohePapierTest : public FensterTest, public testing::WithParamInterface<Eingabe> {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("CUPS_SERVER") || qEnvironmentVariableIsEmpty("QUIRLBAHN_PDF_DIR")) {
            if (qEnvironmentVariable("CI") == "true")
                FAIL() << "no test print queue: scripts/run-tests.sh could not start one";
            GTEST_SKIP() << "no test print queue (needs root and CUPS; scripts/run-tests.sh starts one)";
        }
        ASSERT_EQ(Verwalte(QStringLiteral("lpadmin"), {"-p", Rohschlange, "-E", "-v", QString::fromLatin1(drucker.Uri())}), 0);
        angelegt = true;
        FensterTest::SetUp();
        plattform.echtDrucken = true;
    }
    void TearDown() override
    {
        if (angelegt)
            Verwalte(QStringLiteral("lpadmin"), {"-x", Rohschlange});
        FensterTest::TearDown();
    }

    Netzdrucker drucker;
    bool angelegt = false;
};

} // namespace

TEST_P(RohePapierTest, PrintsOnTheLocalesPaperWithoutABox)
{
    const Seitenmass erwartet = OhneEinstellung();
    const Umgebung ziel("PRINTER", Rohschlange.toLatin1());
    const Papiereinstellung einstellung(GetParam());
    Klicke(fenster->Baue);
    Klicke(fenster->Drucken);
    ASSERT_TRUE(plattform.WarteAufDruck());
    EXPECT_TRUE(plattform.fehler.isEmpty()) << plattform.fehler.join(", ").toStdString();
    const QByteArray dokument = drucker.Dokument(std::chrono::seconds(30));
    ASSERT_TRUE(dokument.startsWith("%PDF-")) << "the document reached the printer";
    // Qt writes the sheet as the page's MediaBox, in points.
    const auto kasten = QRegularExpression(R"(/MediaBox \[0 0 ([\d.]+) ([\d.]+)\])").match(QString::fromLatin1(dokument));
    ASSERT_TRUE(kasten.hasMatch());
    EXPECT_NEAR(kasten.captured(1).toDouble() * 25.4 / 72, erwartet.breite, 0.1);
    EXPECT_NEAR(kasten.captured(2).toDouble() * 25.4 / 72, erwartet.hoehe, 0.1);
}

INSTANTIATE_TEST_SUITE_P(Papier, RohePapierTest, testing::ValuesIn(Eingaben),
                         [](const testing::TestParamInfo<Eingabe>& info) { return "Fall" + std::to_string(info.index); });
