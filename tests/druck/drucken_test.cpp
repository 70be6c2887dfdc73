// SPDX-License-Identifier: GPL-3.0-or-later
// "Drucken": real pages from the window through the CUPS scheduler of the test runner, whose
// queues write PDF files: QuirlbahnPDF, the default (A4, the whole sheet printable), and
// QuirlbahnLetter (US Letter, margins of 1/4 inch at the sides and 1/2 inch at top and bottom).
#include "druckertest.h"
#include "fenster.h"

#include "ippdrucker.h"
#include "loopback.h"
#include "netzdrucker.h"
#include "seitenbild.h"
#include "stauvermittler.h"

#include "ui/qt_plattform.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cups/cups.h>

#include <netdb.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstring>
#include <functional>
#include <optional>
#include <thread>

namespace {

// "Systemfehler.  Code: N." with CUPS's status N, and CUPS's description on the next line.
bool Systemfehler(const QString& text, ipp_status_t status)
{
    const QString kopf = QStringLiteral("Systemfehler.  Code: %1.\n").arg(static_cast<int>(status));
    return text.startsWith(kopf) && text.size() > kopf.size() && !text.mid(kopf.size()).contains(u'\n');
}

bool IrgendeinSystemfehler(const QString& text)
{
    return QRegularExpression(QStringLiteral(R"(\ASystemfehler\.  Code: \d+\.\n[^\n]+\z)")).match(text).hasMatch();
}

} // namespace

TEST(QtPlattformTest, EachNormalPointerTakesBackOneBusyPointerAsQtDoes)
{
    // A refused click's pointer, taken back, must not take the running print's with it.
    QtPlattform plattform;
    plattform.ZeigerBeschaeftigt();
    plattform.ZeigerBeschaeftigt();
    plattform.ZeigerNormal();
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr) << "the first busy pointer was taken back too";
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    plattform.ZeigerNormal();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(DruckerTest, PrintsOnePageWithThePictureInPlace)
{
    Klicke(fenster->Baue);
    Klicke(fenster->Drucken);
    ASSERT_TRUE(plattform.WarteAufDruck());
    ASSERT_TRUE(plattform.fehler.isEmpty()) << plattform.fehler.join(", ").toStdString();
    EXPECT_EQ(plattform.zeiger, (QStringList{"beschäftigt", "normal"}));
    // The queue declares the whole sheet printable, so the printable area starts at its corner.
    ErwarteSeite(NeuesPdf(), fenster->Bildraster()->Bild(), A4, {0, 0});
}

TEST_F(DruckerTest, PrintsTheRouteAfterWegsuche)
{
    Klicke(fenster->Baue);
    Klicke(fenster->Wegsuche);
    Klicke(fenster->Drucken);
    ASSERT_TRUE(plattform.WarteAufDruck());
    const QString pdf = NeuesPdf();
    ASSERT_FALSE(pdf.isEmpty());
    const QImage seite = LiesSeitenbild(pdf).bild;
    int rot = 0;
    for (int y = 0; y < seite.height(); ++y)
        for (int x = 0; x < seite.width(); ++x)
            rot += seite.pixelColor(x, y) == QColor(255, 0, 0);
    EXPECT_GT(rot, 30 * 9) << "the red route is on the page";
    EXPECT_EQ(seite, fenster->Bildraster()->Bild());
}

TEST_F(DruckerTest, PrintsOnUsLetterWithinThePrintableArea)
{
    // PRINTER chooses the default destination, as for lp.
    const Umgebung drucker("PRINTER", Letterschlange.toLatin1());
    Klicke(fenster->Baue);
    Klicke(fenster->Drucken);
    ASSERT_TRUE(plattform.WarteAufDruck());
    ASSERT_TRUE(plattform.fehler.isEmpty()) << plattform.fehler.join(", ").toStdString();
    // 1/4 inch from the left edge, 1/2 inch from the top.
    ErwarteSeite(NeuesPdf(), fenster->Bildraster()->Bild(), UsLetter, {6.35, 12.7});
}

TEST_F(DruckerTest, TheUsersDefaultAndMediaFromLpoptionsAreUsed)
{
    // A user's own defaults are in ~/.cups/lpoptions; root's are the system's, in the server
    // root's lpoptions, and libcups 2.4.18 and later read no other file for root. Both places
    // are the test's own.
    QTemporaryDir heim;
    ASSERT_TRUE(heim.isValid());
    ASSERT_TRUE(QDir(heim.path()).mkpath(".cups"));
    ASSERT_TRUE(QDir(heim.path()).mkpath("etc"));
    const Umgebung zuhause("HOME", QFile::encodeName(heim.path()));
    const Umgebung system("CUPS_SERVERROOT", QFile::encodeName(heim.filePath("etc")));
    QFile optionen(heim.filePath(geteuid() == 0 ? "etc/lpoptions" : ".cups/lpoptions"));
    const QByteArray zeile = "Default QuirlbahnPDF media=na_letter_8.5x11in\n";
    ASSERT_TRUE(optionen.open(QIODevice::WriteOnly));
    ASSERT_EQ(optionen.write(zeile), zeile.size());
    optionen.close();

    Klicke(fenster->Baue);
    Klicke(fenster->Drucken);
    ASSERT_TRUE(plattform.WarteAufDruck());
    ASSERT_TRUE(plattform.fehler.isEmpty()) << plattform.fehler.join(", ").toStdString();
    // The A4 queue on the user's US Letter, of which it can print every point.
    ErwarteSeite(NeuesPdf(), fenster->Bildraster()->Bild(), UsLetter, {0, 0});
}

TEST_F(DruckerTest, AQueueThatRejectsJobsIsReportedAndNothingIsPrinted)
{
    WeisAb();
    SetzeIrrgarten({{2, 15, 8}, {2, 11, 10}}, Zustand{2, 3, 9, 1, 2, 4, 2, 3});
    Klicke(fenster->Menschsuche);
    Klicke(fenster->Drucken);
    ASSERT_TRUE(plattform.WarteAufDruck());
    // CUPS's reason names the queue, in whatever language it speaks.
    ErwarteFehlschlag(
        [](const QString& text) {
            return Systemfehler(text, IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS) && text.contains(Standardschlange);
        },
        "the queue's refusal");
    KeinNeuesPdf();

    NimmAn();
    Klicke(fenster->Drucken);
    ASSERT_TRUE(plattform.WarteAufDruck());
    EXPECT_TRUE(plattform.fehler.isEmpty()) << plattform.fehler.join(", ").toStdString();
    ErwarteSeite(NeuesPdf(), fenster->Bildraster()->Bild(), A4, {0, 0});
}

TEST_F(DruckerTest, WithTheSchedulerStoppedTheSystemErrorIsShownAndAfterItsStartTheNextClickPrints)
{
    SetzeIrrgarten({{2, 15, 8}, {2, 11, 10}}, Zustand{2, 3, 9, 1, 2, 4, 2, 3});
    Klicke(fenster->Menschsuche);
    Dienst("pause");
    Klicke(fenster->Drucken);
    ASSERT_TRUE(plattform.WarteAufDruck());
    // Nothing answers at the scheduler's socket: it is gone, or nobody listens on it.
    ErwarteFehlschlag(
        [](const QString& text) { return text == Wegfehler(ENOENT) || text == Wegfehler(ECONNREFUSED); },
        "the unreachable scheduler");

    Dienst("resume");
    KeinNeuesPdf();
    Klicke(fenster->Drucken);
    ASSERT_TRUE(plattform.WarteAufDruck());
    EXPECT_TRUE(plattform.fehler.isEmpty()) << plattform.fehler.join(", ").toStdString();
    ErwarteSeite(NeuesPdf(), fenster->Bildraster()->Bild(), A4, {0, 0});
}

TEST_F(DruckerTest, AStoppedPrinterThatAcceptsJobsKeepsThePageInItsQueue)
{
    Stoppe();
    Klicke(fenster->Baue);
    Klicke(fenster->Drucken);
    ASSERT_TRUE(plattform.WarteAufDruck());
    EXPECT_TRUE(plattform.fehler.isEmpty()) << plattform.fehler.join(", ").toStdString();
    EXPECT_EQ(plattform.zeiger, (QStringList{"beschäftigt", "normal"}));
    EXPECT_TRUE(Wartet()) << "the job waits in the queue";
    EXPECT_EQ(Pdfs(), vorher_);

    Starte();
    ErwarteSeite(NeuesPdf(), fenster->Bildraster()->Bild(), A4, {0, 0});
}

TEST_F(DruckerTest, ASchedulerRestartedDuringTheHandOverIsReportedAndTheJobCancelled)
{
    SetzeIrrgarten({{2, 15, 8}, {2, 11, 10}}, Zustand{2, 3, 9, 1, 2, 4, 2, 3});
    Klicke(fenster->Menschsuche);
    {
        // The scheduler restarts while the forwarder holds the document, which then goes on
        // to a connection that is gone.
        Stauvermittler vermittler(Planer, Stauvermittler::Halt::DokumentMitte);
        const Umgebung umweg("CUPS_SERVER", vermittler.Adresse());
        bool neu = false;
        Nebenher([&] {
            if (neu || !vermittler.Haelt())
                return;
            neu = true;
            Dienst("pause");
            Dienst("resume");
            vermittler.LassWeiter();
        });
        Klicke(fenster->Drucken);
        ASSERT_TRUE(plattform.WarteAufDruck());
        ErwarteFehlschlag(IrgendeinSystemfehler, "the broken connection");
        KeinNeuesPdf();
        EXPECT_EQ(NeuesterAuftrag(), IPP_JSTATE_CANCELED) << "the job begun is cancelled";
    }

    nebenher_.stop();
    Klicke(fenster->Drucken);
    ASSERT_TRUE(plattform.WarteAufDruck());
    EXPECT_TRUE(plattform.fehler.isEmpty()) << plattform.fehler.join(", ").toStdString();
    ErwarteSeite(NeuesPdf(), fenster->Bildraster()->Bild(), A4, {0, 0});
}

TEST_F(DruckerTest, KonstruiereDuringTheHandOverRunsAndASecondDruckenIsRefused)
{
    Stauvermittler vermittler(Planer, Stauvermittler::Halt::DokumentMitte);
    const Umgebung umweg("CUPS_SERVER", vermittler.Adresse());
    Klicke(fenster->Baue);
    const QImage gedruckt = fenster->Bildraster()->Bild().copy();
    // Clicks that arrive while the forwarder holds the page: they wait for the window to
    // handle its events, which it does while the page is on its way. The page goes on once
    // the second "Drucken" was refused.
    bool geklickt = false;
    Nebenher([&] {
        if (!vermittler.Haelt())
            return;
        if (!geklickt) {
            geklickt = true;
            KlickeSpaeter(fenster->Baue);
            KlickeSpaeter(fenster->Drucken);
        } else if (!plattform.fehler.isEmpty()) {
            vermittler.LassWeiter();
        }
    });
    Klicke(fenster->Drucken);
    ASSERT_TRUE(plattform.WarteAufDruck());
    EXPECT_EQ(plattform.fehler, QStringList{"Druckvorgang läuft"});
    plattform.fehler.clear();
    EXPECT_NE(fenster->Bildraster()->Bild(), gedruckt) << "Konstruiere built a new maze meanwhile";
    EXPECT_EQ(plattform.zeiger, (QStringList{"beschäftigt", "normal"})) << "the refusal left the pointer alone";
    ErwarteSeite(NeuesPdf(), gedruckt, A4, {0, 0});
    ASSERT_EQ(plattform.seiten.size(), 1u);
    EXPECT_EQ(plattform.seiten[0].bild, gedruckt) << "the page was taken before Konstruiere ran";
}

TEST_F(DruckerTest, WhileTheBoxOfASecondDruckenIsOpenTheFirstPageGoesOn)
{
    Stauvermittler vermittler(Planer, Stauvermittler::Halt::DokumentMitte);
    const Umgebung umweg("CUPS_SERVER", vermittler.Adresse());
    Klicke(fenster->Baue);
    bool geklickt = false;
    Nebenher([&] {
        if (vermittler.Haelt() && !geklickt) {
            geklickt = true;
            KlickeSpaeter(fenster->Drucken);
        }
    });
    // The box stays open until the first page, let go on meanwhile, has arrived.
    bool angekommen = false;
    plattform.waehrendDerFehlermeldung = [&] {
        vermittler.LassWeiter();
        angekommen = OffenBis([&] { return Pdfs() != vorher_; });
    };
    Klicke(fenster->Drucken);
    ASSERT_TRUE(plattform.WarteAufDruck());
    EXPECT_EQ(plattform.fehler, QStringList{"Druckvorgang läuft"});
    plattform.fehler.clear();
    EXPECT_TRUE(angekommen) << "the first page reached the printer while the box was open";
    ErwarteSeite(NeuesPdf(), fenster->Bildraster()->Bild(), A4, {0, 0});
}

namespace {

// What the window did while a print waited for a scheduler that did not answer.
struct Waehrenddessen {
    bool geprueft = false;
    bool druckLief = false;
    bool neuGemalt = false;
    QString getippt;
};

// Covers the window with another one and uncovers it, then types into "Länge": a window that
// handles its events paints itself again where the other one lay, and shows the digits.
void PruefeFenster(TIrrgarten& fenster, const QStringList& fehler, Waehrenddessen& gesehen)
{
    gesehen.geprueft = true;
    gesehen.druckLief = fehler.isEmpty();
    QScreen* schirm = fenster.screen();
    const QRect flaeche(fenster.mapToGlobal(QPoint(0, 0)), fenster.size());
    const QImage vorher = schirm->grabWindow(0, flaeche.x(), flaeche.y(), flaeche.width(), flaeche.height()).toImage();
    {
        QWidget deckel;
        deckel.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        deckel.setAutoFillBackground(true);
        QPalette farben = deckel.palette();
        farben.setColor(QPalette::Window, Qt::magenta);
        deckel.setPalette(farben);
        deckel.setGeometry(flaeche);
        deckel.show();
        if (!QTest::qWaitForWindowExposed(&deckel))
            return;
        QTest::qWait(100);
    }
    QTest::qWait(300);
    const QImage nachher = schirm->grabWindow(0, flaeche.x(), flaeche.y(), flaeche.width(), flaeche.height()).toImage();
    gesehen.neuGemalt = !vorher.isNull() && nachher == vorher;
    fenster.activateWindow();
    QTest::qWait(50);
    fenster.EditLaenge->setFocus(Qt::TabFocusReason);
    fenster.EditLaenge->selectAll();
    QTest::keyClicks(fenster.EditLaenge, QStringLiteral("12"));
    QTest::qWait(50);
    gesehen.getippt = fenster.EditLaenge->text();
}

struct Stau {
    Stauvermittler::Halt halt;
    const char* wo;
};

void PrintTo(const Stau& stau, std::ostream* aus) { *aus << stau.wo; }

class StauTest : public DruckerTest, public testing::WithParamInterface<Stau> {};

// A short time limit through the test seam: the program waits 30 s.
constexpr std::chrono::milliseconds KurzeFrist{3000};

} // namespace

TEST_P(StauTest, TheWindowAnswersDuringTheStallAndTheBoxComesAfterTheTimeLimitWithNothingLeft)
{
    Stauvermittler vermittler(Planer, GetParam().halt);
    const Umgebung umweg("CUPS_SERVER", vermittler.Adresse());
    plattform.druckfrist = KurzeFrist;
    Klicke(fenster->Baue);
    Waehrenddessen gesehen;
    // Once the forwarder holds the request, however long the way there took on this machine.
    QTimer blick;
    QObject::connect(&blick, &QTimer::timeout, fenster.get(), [&] {
        if (!vermittler.Haelt())
            return;
        blick.stop();
        PruefeFenster(*fenster, plattform.fehler, gesehen);
    });
    blick.start(50);
    QElapsedTimer uhr;
    uhr.start();
    Klicke(fenster->Drucken);
    ASSERT_TRUE(plattform.WarteAufDruck());
    const auto gewartet = std::chrono::milliseconds(uhr.elapsed());
    EXPECT_TRUE(gesehen.geprueft) << "the forwarder held " << GetParam().wo;
    EXPECT_TRUE(gesehen.druckLief) << "the print was still waiting";
    EXPECT_TRUE(gesehen.neuGemalt) << "the window painted itself again after it was uncovered";
    EXPECT_EQ(gesehen.getippt, "12") << "the typed digits appeared";
    EXPECT_GE(gewartet, KurzeFrist) << "the box came only after the time limit";
    ErwarteFehlschlag([](const QString& text) { return text == Wegfehler(ETIMEDOUT); }, GetParam().wo);
    KeinNeuesPdf();
}

const Stau Staus[] = {
    {Stauvermittler::Halt::ErsteAnfrage, "the destination lookup"},
    {Stauvermittler::Halt::JobAnlegen, "Create-Job"},
    {Stauvermittler::Halt::JobAngelegt, "the answer to Create-Job"},
    {Stauvermittler::Halt::DokumentMitte, "the middle of the document"},
};

std::string StauName(const testing::TestParamInfo<Stau>& info)
{
    switch (info.param.halt) {
    case Stauvermittler::Halt::ErsteAnfrage:
        return "Suche";
    case Stauvermittler::Halt::JobAnlegen:
        return "JobAnlegen";
    case Stauvermittler::Halt::JobAngelegt:
        return "JobAngelegt";
    case Stauvermittler::Halt::DokumentMitte:
        return "DokumentMitte";
    case Stauvermittler::Halt::LetzteAntwort:
    case Stauvermittler::Halt::AttributeVerweigert:
    case Stauvermittler::Halt::OhneAuftragsnummer:
        break;
    }
    return "";
}

INSTANTIATE_TEST_SUITE_P(Stau, StauTest, testing::ValuesIn(Staus), StauName);

TEST_F(DruckerTest, WithTheSchedulerHungASecondDruckenIsRefusedAtOnceAndThePageArrivesWhileItsBoxIsOpen)
{
    Klicke(fenster->Baue);
    AngehaltenerPlaner angehalten(dienst_);
    ASSERT_TRUE(angehalten.Haelt());
    QTimer::singleShot(500, fenster.get(), [&] { KlickeSpaeter(fenster->Drucken); });
    // The box stays open until the page has arrived, or half a minute has passed; meanwhile
    // the scheduler goes on.
    bool angekommen = false;
    bool sofort = false;
    int zeigerImKasten = -1;
    plattform.waehrendDerFehlermeldung = [&] {
        sofort = Pdfs() == vorher_;
        zeigerImKasten = plattform.zeigerStapel;
        angehalten.LassWeiter();
        angekommen = OffenBis([&] { return Pdfs() != vorher_ && !Wartet(); });
    };
    Klicke(fenster->Drucken);
    ASSERT_TRUE(plattform.WarteAufDruck());
    EXPECT_EQ(plattform.fehler, QStringList{"Druckvorgang läuft"});
    plattform.fehler.clear();
    EXPECT_TRUE(sofort) << "the box came while the first print still waited";
    EXPECT_EQ(zeigerImKasten, 1) << "the refusal left the running print's busy pointer";
    EXPECT_EQ(plattform.zeiger, (QStringList{"beschäftigt", "normal"}));
    EXPECT_TRUE(angekommen) << "the first page reached the printer while the box was open";
    ErwarteSeite(NeuesPdf(), fenster->Bildraster()->Bild(), A4, {0, 0});
}

namespace {

// A loopback port on which nothing listens.
QByteArray GeschlossenerPort() { return "127.0.0.1:" + QByteArray::number(FreierLoopbackPort()); }

// What the resolver says of a name, in the form the box shows.
QString Aufloesungsfehler(const char* name)
{
    addrinfo* adressen = nullptr;
    const int fehler = getaddrinfo(name, "631", nullptr, &adressen);
    if (fehler == 0) {
        freeaddrinfo(adressen);
        return {};
    }
    if (fehler == EAI_SYSTEM)
        return Wegfehler(errno);
    return QStringLiteral("Systemfehler.  Code: %1.\n").arg(fehler) + QString::fromLocal8Bit(gai_strerror(fehler));
}

struct Weg {
    const char* wie;
    std::function<QByteArray()> server;
    std::function<QString()> text;
};

void PrintTo(const Weg& weg, std::ostream* aus) { *aus << weg.wie; }

class WegTest : public FensterTest, public testing::WithParamInterface<Weg> {};

} // namespace

TEST_P(WegTest, TheBoxNamesTheFailureOfTheWayToTheScheduler)
{
    const Umgebung server("CUPS_SERVER", GetParam().server());
    plattform.echtDrucken = true;
    Klicke(fenster->Baue);
    Klicke(fenster->Drucken);
    ASSERT_TRUE(plattform.WarteAufDruck());
    ASSERT_EQ(plattform.fehler.size(), 1);
    const QString text = plattform.fehler.takeFirst();
    EXPECT_EQ(text, GetParam().text()) << GetParam().wie;
    EXPECT_FALSE(text.contains(QString::fromLocal8Bit(std::strerror(0))));
    EXPECT_FALSE(text.contains(QString::fromLocal8Bit(std::strerror(EBADF))));
    if (QByteArray(std::setlocale(LC_MESSAGES, nullptr)).startsWith("de")) {
        const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
        EXPECT_NE(text, QStringLiteral("Systemfehler.  Code: %1.\n").arg(ECONNREFUSED) + QString::fromLocal8Bit(strerror_l(ECONNREFUSED, c)))
            << "the description is in the user's language";
        freelocale(c);
    }
    EXPECT_TRUE(plattform.seiten.empty());
}

const Weg Wege[] = {
    {"port closed", GeschlossenerPort, [] { return Wegfehler(ECONNREFUSED); }},
    {"socket missing", [] { return QByteArray("/nonexistent/quirlbahn/cups.sock"); }, [] { return Wegfehler(ENOENT); }},
    {"unknown name", [] { return QByteArray("kein-planer.invalid"); }, [] { return Aufloesungsfehler("kein-planer.invalid"); }},
};

std::string WegName(const testing::TestParamInfo<Weg>& info) { return Fallname(info.param.wie); }

INSTANTIATE_TEST_SUITE_P(Weg, WegTest, testing::ValuesIn(Wege), WegName);

TEST_F(DruckerTest, ARawQueuePrintsThePageAsItIsOnTheSystemsPaper)
{
    // A queue without a driver, as many network printers are set up; the office prints on
    // US Letter.
    Netzdrucker drucker;
    FuegeHinzu(QStringLiteral("QuirlbahnRoh"), {"-v", QString::fromLatin1(drucker.Uri())});
    QTemporaryDir ordner;
    const Umgebung papiername("PAPERSIZE", "");
    const Umgebung papier("PAPERCONF", QFile::encodeName(Papierdatei(ordner, "# the office's paper\nletter\n")));
    const Umgebung ziel("PRINTER", "QuirlbahnRoh");
    Klicke(fenster->Baue);
    Klicke(fenster->Drucken);
    ASSERT_TRUE(plattform.WarteAufDruck());
    ASSERT_TRUE(plattform.fehler.isEmpty()) << plattform.fehler.join(", ").toStdString();
    const QString seite = drucker.DokumentAlsPdf(ordner, std::chrono::seconds(30));
    ASSERT_FALSE(seite.isEmpty()) << "the document reached the printer as it was sent";
    // CUPS knows no printable area for it: the picture sits 10 mm inside the sheet.
    ErwarteSeite(seite, fenster->Bildraster()->Bild(), UsLetter, {0, 0});
}

TEST_F(DruckerTest, AnIppEverywhereQueuePrintsThePictureInPlace)
{
    IppDrucker drucker;
    if (drucker.Uri().isEmpty()) {
        if (qEnvironmentVariable("CI") == "true")
            FAIL() << drucker.Fehler().toStdString();
        GTEST_SKIP() << drucker.Fehler().toStdString() << " (scripts/install-deps.sh test installs it)";
    }
    const Druckermedium medium = MediumVon(drucker.Uri());
    ASSERT_TRUE(medium.gefunden) << "the printer's default media";
    FuegeHinzu(QStringLiteral("QuirlbahnEve"), {"-v", drucker.Uri(), "-m", "everywhere"});
    ASSERT_TRUE(KenntMedien(QStringLiteral("QuirlbahnEve"))) << "the scheduler never knew the queue's media";
    const Umgebung ziel("PRINTER", "QuirlbahnEve");
    Klicke(fenster->Baue);
    Klicke(fenster->Drucken);
    ASSERT_TRUE(plattform.WarteAufDruck());
    ASSERT_TRUE(plattform.fehler.isEmpty()) << plattform.fehler.join(", ").toStdString();
    QString pdf;
    for (int versuch = 0; versuch < 300 && pdf.isEmpty(); ++versuch) {
        const QStringList angekommen = QDir(drucker.Ablage()).entryList({"*.pdf"}, QDir::Files);
        if (!angekommen.isEmpty() && !Wartet())
            pdf = QDir(drucker.Ablage()).filePath(angekommen.constFirst());
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ErwarteSeite(pdf, fenster->Bildraster()->Bild(), medium.blattMm, medium.DruckbarAb());
}

TEST_F(DruckerTest, TheProgramClosedDuringAStalledPrintEndsAtOnceAndCleanly)
{
    // The program itself, as the user starts it, printing through a forwarder that stops in
    // the middle of the document.
    Stauvermittler vermittler(Planer, Stauvermittler::Halt::DokumentMitte);
    QProcess programm;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("CUPS_SERVER"), QString::fromLatin1(vermittler.Adresse()));
    programm.setProcessEnvironment(umgebung);
    programm.setProcessChannelMode(QProcess::MergedChannels);
    programm.start(QStringLiteral(QUIRLBAHN_PROGRAMM), {});
    ASSERT_TRUE(programm.waitForStarted());
    std::uint32_t fenster = 0;
    for (int versuch = 0; versuch < 300 && !fenster; ++versuch) {
        QTest::qWait(100);
        fenster = FensterVon(programm.processId());
    }
    ASSERT_NE(fenster, 0u) << "the program's window did not come up";
    // The buttons' centres in the window: "Konstruiere", then "Drucken".
    KlickeUeberX(fenster, QPoint(763, 339), QPoint(763, 339));
    QTest::qWait(300);
    KlickeUeberX(fenster, QPoint(763, 467), QPoint(763, 467));
    for (int versuch = 0; versuch < 100 && !vermittler.Haelt(); ++versuch)
        QTest::qWait(100);
    ASSERT_TRUE(vermittler.Haelt()) << "the print reached the document";
    QTest::qWait(300);

    QElapsedTimer uhr;
    uhr.start();
    SchliesseUeberX(fenster);
    const bool beendet = programm.waitForFinished(static_cast<int>(Antwortfrist.count()));
    const auto bisZumEnde = std::chrono::milliseconds(uhr.elapsed());
    const QString ausgabe = QString::fromLocal8Bit(programm.readAll());
    if (!beendet) {
        programm.kill();
        programm.waitForFinished();
    }
    ASSERT_TRUE(beendet) << "the program did not end";
    EXPECT_EQ(programm.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programm.exitCode(), 0) << ausgabe.toStdString();
    EXPECT_FALSE(ausgabe.contains(QStringLiteral("Sanitizer"))) << ausgabe.toStdString();
    // It waited neither for the scheduler nor for its print's thread: it ended within a second,
    // and the sanitizers' own work at the exit (the leak scan) gets another.
    EXPECT_LT(bisZumEnde, std::chrono::seconds(2)) << bisZumEnde.count() << " ms";
    std::printf("The program ended %lld ms after the close.\n", static_cast<long long>(bisZumEnde.count()));
    KeinNeuesPdf();
    EXPECT_EQ(NeuesterAuftrag(), IPP_JSTATE_CANCELED) << "the job begun is cancelled";
}

TEST_F(DruckerTest, ADefaultPrinterWhoseInformationIsRefusedIsInvalid)
{
    // The scheduler names its default destination but will not say what it prints on.
    Stauvermittler vermittler(Planer, Stauvermittler::Halt::AttributeVerweigert);
    const Umgebung umweg("CUPS_SERVER", vermittler.Adresse());
    SetzeIrrgarten({{2, 15, 8}, {2, 11, 10}}, Zustand{2, 3, 9, 1, 2, 4, 2, 3});
    Klicke(fenster->Menschsuche);
    Klicke(fenster->Drucken);
    ASSERT_TRUE(plattform.WarteAufDruck());
    EXPECT_TRUE(vermittler.Haelt());
    ErwarteFehlschlag([](const QString& text) { return text == "Ausgewählter Drucker ist ungültig"; },
                      "the refused information");
    KeinNeuesPdf();
}
