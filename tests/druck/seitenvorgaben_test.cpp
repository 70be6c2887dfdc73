// SPDX-License-Identifier: GPL-3.0-or-later
// "Drucken" on queues whose administrator set defaults that would change any page
// (lpadmin -o NAME-default=...), for users who chose their media in lpoptions, and on sheets
// too small for the picture upright: the page stays the program's, one page with the picture
// at its exact size, 10 mm inside the printable area of the sheet it is printed on, upright or
// turned, never mirrored and never past an edge; or a box before any job is made. Each on the
// test runner's cups-pdf queue and on an IPP Everywhere printer of the test's own.
#include "druckertest.h"

#include "ippdrucker.h"
#include "netzdrucker.h"
#include "seitenbild.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cups/cups.h>

#include <unistd.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

namespace {

const QString Ippschlange = QStringLiteral("QuirlbahnEveVorgaben");
const QString Etikettenschlange = QStringLiteral("QuirlbahnEtikett");

// The driver of the test runner's queue with one more size, a label of 62 by 100 mm (176 by 283
// points), as its default: each of the size's four lines follows A4's, and every default that
// names A4 names the label.
QByteArray EtikettenPpd(const QByteArray& ppd)
{
    QByteArray etikett;
    for (const QByteArray& zeile : ppd.split('\n')) {
        const bool standard = zeile.startsWith("*Default") && zeile.endsWith(": A4");
        etikett += (standard ? zeile.left(zeile.size() - 2) + "w176h283" : zeile) + '\n';
        for (const char* wort : {"PageSize", "PageRegion"})
            if (zeile.startsWith(QByteArray("*") + wort + " A4/"))
                etikett += QByteArray("*") + wort + " w176h283/Label 62 x 100 mm: \"<</PageSize[176 283]/ImagingBBox null>>setpagedevice\"\n";
        if (zeile.startsWith("*ImageableArea A4/"))
            etikett += "*ImageableArea w176h283/Label 62 x 100 mm: \"0 0 176 283\"\n";
        if (zeile.startsWith("*PaperDimension A4/"))
            etikett += "*PaperDimension w176h283/Label 62 x 100 mm: \"176 283\"\n";
    }
    return etikett;
}

// The sheets of the cups-pdf queue by their PWG names; it prints every point of each.
QSizeF CupsPdfBlatt(const QString& name)
{
    if (name == "na_letter_8.5x11in")
        return UsLetter;
    if (name == "na_legal_8.5x14in")
        return UsLegal;
    return A4;
}

// What the queue or the user chose, for one printer: the queue's defaults, the user's media in
// lpoptions (none for null), and the PWG name of the sheet that the page must be laid out on.
struct Wahl {
    QStringList vorgaben;
    const char* lpoption = nullptr;
    const char* blatt = nullptr;
};

struct Fall {
    const char* wie;
    Wahl cupsPdf;
    Wahl ipp;
};

// The label printer is the cups-pdf driver with a label of 62 by 100 mm as its default size.
enum class Drucker { CupsPdf, IppEverywhere, Etikettendrucker };

// One default for both printers, on each one's own default sheet: A4 for cups-pdf, US Letter
// for the IPP Everywhere printer.
Fall Vorgabe(const char* wie, const QString& vorgabe)
{
    return {wie, {{vorgabe}, nullptr, "iso_a4_210x297mm"}, {{vorgabe}, nullptr, "na_letter_8.5x11in"}};
}

// The user's media for both printers. The IPP Everywhere printer's own default is US Letter,
// so there its queue is given A4 for the user's choice to differ from.
Fall Lpoption(const char* wie, const char* media, const char* blatt)
{
    return {wie, {{}, media, blatt}, {{"media-default=iso_a4_210x297mm"}, media, blatt}};
}

const Fall Faelle[] = {
    Vorgabe("number-up 2", "number-up-default=2"),
    Vorgabe("number-up 4", "number-up-default=4"),
    Vorgabe("orientation landscape", "orientation-requested-default=4"),
    Vorgabe("orientation upside down", "orientation-requested-default=6"),
    Vorgabe("landscape", "landscape-default=true"),
    Vorgabe("mirror", "mirror-default=true"),
    Vorgabe("page-ranges 2", "page-ranges-default=2"),
    Vorgabe("even pages only", "page-set-default=even"),
    Vorgabe("booklet", "booklet-default=on"),
    // The scheduler then reports media-default twice, the administrator's and the driver's,
    // and prints on the administrator's.
    {"media default other than the driver's",
     {{"media-default=Letter"}, nullptr, "na_letter_8.5x11in"},
     {{"media-default=A4"}, nullptr, "iso_a4_210x297mm"}},
    Lpoption("lpoptions Letter", "Letter", "na_letter_8.5x11in"),
    Lpoption("lpoptions letter", "letter", "na_letter_8.5x11in"),
    Lpoption("lpoptions na_letter", "na_letter_8.5x11in", "na_letter_8.5x11in"),
    Lpoption("lpoptions Legal", "Legal", "na_legal_8.5x14in"),
};

void PrintTo(const Fall& fall, std::ostream* aus) { *aus << fall.wie; }

// The queue's defaults and the user's media of a test, on the cups-pdf queue or on an IPP
// Everywhere printer of the test's own, all undone after it.
class VorgabenTest : public DruckerTest {
protected:
    void TearDown() override
    {
        if (!zurueck_.isEmpty())
            Rufe("lpadmin", QStringList{"-p", Standardschlange} + zurueck_);
        DruckerTest::TearDown();
    }

    // Makes the printer the default destination, with the queue's defaults and the user's
    // media of `wahl`.
    void Waehle(Drucker drucker, const Wahl& wahl)
    {
        schlange_ = Standardschlange;
        if (drucker == Drucker::IppEverywhere) {
            ipp_ = std::make_unique<IppDrucker>();
            if (ipp_->Uri().isEmpty()) {
                if (qEnvironmentVariable("CI") == "true")
                    FAIL() << ipp_->Fehler().toStdString();
                GTEST_SKIP() << ipp_->Fehler().toStdString() << " (scripts/install-deps.sh test installs it)";
            }
            schlange_ = Ippschlange;
            FuegeHinzu(schlange_, {"-v", ipp_->Uri(), "-m", "everywhere"});
            ASSERT_TRUE(KenntMedien(schlange_)) << "the scheduler never knew the queue's media";
            ziel_.emplace("PRINTER", schlange_.toLatin1());
        }
        if (drucker == Drucker::Etikettendrucker) {
            // The test runner's own queue tells its device and its driver.
            const QString geraet = Ausgabe("lpstat", {"-v", Standardschlange}).section(u':', 1).trimmed();
            QFile treiber(QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"));
            ASSERT_TRUE(treiber.open(QIODevice::ReadOnly)) << treiber.fileName().toStdString();
            QFile etikett(heim_.filePath(QStringLiteral("etikett.ppd")));
            const QByteArray ppd = EtikettenPpd(treiber.readAll());
            ASSERT_TRUE(ppd.count("w176h283") >= 8) << "the driver is not the one the test knows";
            ASSERT_TRUE(etikett.open(QIODevice::WriteOnly) && etikett.write(ppd) == ppd.size());
            etikett.close();
            schlange_ = Etikettenschlange;
            FuegeHinzu(schlange_, {"-v", geraet, "-P", etikett.fileName(), "-o", "Label=2"});
            ziel_.emplace("PRINTER", schlange_.toLatin1());
        }
        SetzeVorgaben(wahl.vorgaben);
        if (wahl.lpoption)
            WaehleMedium(wahl.lpoption);
    }

    // The page that came of the print.
    QString Gedruckt()
    {
        if (!ipp_)
            return NeuesPdf();
        for (int versuch = 0; versuch < 300; ++versuch) {
            const QStringList angekommen = QDir(ipp_->Ablage()).entryList({"*.pdf"}, QDir::Files);
            if (!angekommen.isEmpty() && !Wartet())
                return QDir(ipp_->Ablage()).filePath(angekommen.constFirst());
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        ADD_FAILURE() << "no page arrived at the IPP Everywhere printer";
        return {};
    }

    std::unique_ptr<IppDrucker> ipp_;

private:
    void SetzeVorgaben(const QStringList& vorgaben)
    {
        if (vorgaben.isEmpty())
            return;
        QStringList argumente{"-p", schlange_};
        for (const QString& vorgabe : vorgaben) {
            argumente << "-o" << vorgabe;
            if (schlange_ == Standardschlange)
                zurueck_ << "-R" << vorgabe.section(u'=', 0, 0);
        }
        ASSERT_EQ(Rufe("lpadmin", argumente).status, 0) << argumente.join(u' ').toStdString();
    }

    // In the lpoptions that libcups reads: a user's are in ~/.cups/lpoptions, root's in the
    // server root's, and libcups 2.4.18 and later read no other file for root. Both places
    // are the test's own.
    void WaehleMedium(const char* media)
    {
        ASSERT_TRUE(heim_.isValid());
        ASSERT_TRUE(QDir(heim_.path()).mkpath(".cups"));
        ASSERT_TRUE(QDir(heim_.path()).mkpath("etc"));
        zuhause_.emplace("HOME", QFile::encodeName(heim_.path()));
        system_.emplace("CUPS_SERVERROOT", QFile::encodeName(heim_.filePath("etc")));
        QFile optionen(heim_.filePath(geteuid() == 0 ? "etc/lpoptions" : ".cups/lpoptions"));
        const QByteArray zeile = "Dest " + schlange_.toUtf8() + " media=" + media + "\n";
        ASSERT_TRUE(optionen.open(QIODevice::WriteOnly));
        ASSERT_EQ(optionen.write(zeile), zeile.size());
    }

    QString schlange_;
    QStringList zurueck_;
    QTemporaryDir heim_;
    std::optional<Umgebung> zuhause_;
    std::optional<Umgebung> system_;
    std::optional<Umgebung> ziel_;
};

class SeitenvorgabeTest : public VorgabenTest, public testing::WithParamInterface<std::tuple<Fall, Drucker>> {};

} // namespace

TEST_P(SeitenvorgabeTest, ThePageIsTheProgramsOnTheSheetItIsPrintedOn)
{
    const auto& [fall, drucker] = GetParam();
    const Wahl& wahl = drucker == Drucker::CupsPdf ? fall.cupsPdf : fall.ipp;
    Waehle(drucker, wahl);
    if (IsSkipped() || HasFatalFailure())
        return;
    Klicke(fenster->Baue);
    Klicke(fenster->Drucken);
    ASSERT_TRUE(plattform.WarteAufDruck());
    ASSERT_TRUE(plattform.fehler.isEmpty()) << plattform.fehler.join(", ").toStdString();
    const QImage bild = fenster->Bildraster()->Bild();
    if (!ipp_) {
        ErwarteSeite(Gedruckt(), bild, CupsPdfBlatt(wahl.blatt), {0, 0});
        return;
    }
    const Druckermedium medium = MediumVon(ipp_->Uri(), wahl.blatt);
    ASSERT_TRUE(medium.gefunden) << wahl.blatt;
    ErwarteSeite(Gedruckt(), bild, medium.blattMm, medium.DruckbarAb());
}

INSTANTIATE_TEST_SUITE_P(Vorgabe, SeitenvorgabeTest,
                         testing::Combine(testing::ValuesIn(Faelle), testing::Values(Drucker::CupsPdf, Drucker::IppEverywhere)),
                         [](const testing::TestParamInfo<std::tuple<Fall, Drucker>>& info) {
                             return Fallname(std::get<0>(info.param).wie) +
                                    (std::get<1>(info.param) == Drucker::CupsPdf ? "_cups_pdf" : "_ipp_everywhere");
                         });

namespace {

// A sheet of the queue's too small for the picture upright: the queue's default or the user's
// choice, and on which printer.
struct Kleinpapier {
    const char* wie;
    Drucker drucker;
    Wahl wahl;
    // Where the page prints turned, its sheet's size; none where the box must come.
    std::optional<QSizeF> gedrehtAuf;
    // What the box names of the paper: its name and the start of its size, which the releases
    // round differently (110,1 mm from the driver's points, 110,0 mm from the PWG size).
    const char* papier = nullptr;
};

void PrintTo(const Kleinpapier& fall, std::ostream* aus) { *aus << fall.wie; }

const Kleinpapier Kleinpapiere[] = {
    {"A5 as the queue's default", Drucker::CupsPdf, {{"media-default=A5"}, nullptr, nullptr}, A5},
    {"A5 as the user's choice", Drucker::CupsPdf, {{}, "A5", nullptr}, A5},
    {"envelope DL as the queue's default", Drucker::CupsPdf, {{"media-default=EnvDL"}, nullptr, nullptr}, std::nullopt,
     "EnvDL (110,"},
    {"envelope DL as the user's choice", Drucker::CupsPdf, {{}, "iso_dl_110x220mm", nullptr}, std::nullopt,
     "iso_dl_110x220mm (110,"},
    {"a label printer", Drucker::Etikettendrucker, {}, std::nullopt, "(62,1 × 99,8 mm)"},
    {"envelope DL on the IPP Everywhere printer", Drucker::IppEverywhere,
     {{"media-default=iso_dl_110x220mm"}, nullptr, nullptr}, std::nullopt, "iso_dl_110x220mm (110,0 × 220,0 mm)"},
};

class KleinpapierTest : public VorgabenTest, public testing::WithParamInterface<Kleinpapier> {};

// How many jobs the scheduler knows of, of every state.
qsizetype Auftraege() { return Ausgabe("lpstat", {"-W", "all", "-o"}).count(u'\n'); }

} // namespace

TEST_P(KleinpapierTest, IsPrintedTurnedOrRefusedBeforeAnyJob)
{
    const Kleinpapier& fall = GetParam();
    Waehle(fall.drucker, fall.wahl);
    if (IsSkipped() || HasFatalFailure())
        return;
    Klicke(fenster->Baue);
    const qsizetype vorher = Auftraege();
    Klicke(fenster->Drucken);
    ASSERT_TRUE(plattform.WarteAufDruck());
    if (fall.gedrehtAuf) {
        ASSERT_TRUE(plattform.fehler.isEmpty()) << plattform.fehler.join(", ").toStdString();
        ErwarteGedrehteSeite(Gedruckt(), fenster->Bildraster()->Bild(), *fall.gedrehtAuf, {0, 0});
        return;
    }
    ErwarteFehlschlag(
        [&](const QString& text) {
            return text.startsWith(QStringLiteral("Das Papier ")) && text.contains(QString::fromUtf8(fall.papier)) &&
                   text.endsWith(QStringLiteral(" ist zu klein: Das Bild braucht eine bedruckbare Fläche von "
                                                "171,0 × 130,2 mm, hoch oder quer."));
        },
        "the box names the paper and the size the picture needs");
    EXPECT_EQ(Auftraege(), vorher) << "no job was made";
    KeinNeuesPdf();
}

INSTANTIATE_TEST_SUITE_P(Papier, KleinpapierTest, testing::ValuesIn(Kleinpapiere),
                         [](const testing::TestParamInfo<Kleinpapier>& info) { return Fallname(info.param.wie); });

TEST_F(DruckerTest, ARawQueueOnTheSystemsA5PrintsThePictureTurned)
{
    // A queue without a driver, and libpaper's paper of the system is A5.
    Netzdrucker drucker;
    FuegeHinzu(QStringLiteral("QuirlbahnRohA5"), {"-v", QString::fromLatin1(drucker.Uri())});
    QTemporaryDir ordner;
    const Umgebung papiername("PAPERSIZE", std::nullopt);
    const Umgebung papierdatei("PAPERCONF", QFile::encodeName(Papierdatei(ordner, "a5\n")));
    const Umgebung ziel("PRINTER", "QuirlbahnRohA5");
    Klicke(fenster->Baue);
    Klicke(fenster->Drucken);
    ASSERT_TRUE(plattform.WarteAufDruck());
    ASSERT_TRUE(plattform.fehler.isEmpty()) << plattform.fehler.join(", ").toStdString();
    const QString seite = drucker.DokumentAlsPdf(ordner, std::chrono::seconds(30));
    ASSERT_FALSE(seite.isEmpty()) << "the document reached the printer as it was sent";
    ErwarteGedrehteSeite(seite, fenster->Bildraster()->Bild(), QSizeF(148, 210), {0, 0});
}
