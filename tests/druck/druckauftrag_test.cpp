// SPDX-License-Identifier: GPL-3.0-or-later
// "Drucken" leaves no job behind: however a print ends (the window closed, the time limit, a
// termination signal, a scheduler whose answer lacks the job's number), the scheduler of the
// test runner holds no active job afterwards, also where the job's number never reached the
// program; and a job whose whole document the scheduler holds prints, though its last answer
// is late. Termination signals end the program as closing its window does.
#include "druckertest.h"
#include "fenster.h"

#include "stauvermittler.h"

#include "core/fehler.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QProcess>
#include <QProcessEnvironment>

#include <cups/cups.h>

#include <signal.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <optional>
#include <string>

namespace {

// A short time limit through the test seam: the program waits 30 s.
constexpr std::chrono::milliseconds KurzeFrist{3000};

// Whether the text is one of the success texts that a failure must never show.
bool Erfolgstext(const QString& text)
{
    return text.contains(QStringLiteral("successful-ok")) || text.contains(QStringLiteral("Erfolg"))
        || text.contains(QStringLiteral("Success"));
}

// The program itself, as the user starts it, its print going through a forwarder.
class Programm {
public:
    explicit Programm(const QByteArray& server)
    {
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("CUPS_SERVER"), QString::fromLatin1(server));
        prozess.setProcessEnvironment(umgebung);
        prozess.setProcessChannelMode(QProcess::MergedChannels);
        prozess.start(QStringLiteral(QUIRLBAHN_PROGRAMM), {});
        if (!prozess.waitForStarted())
            return;
        for (int versuch = 0; versuch < 300 && !fenster; ++versuch) {
            QTest::qWait(100);
            fenster = FensterVon(prozess.processId());
        }
    }
    ~Programm()
    {
        if (prozess.state() != QProcess::NotRunning) {
            prozess.kill();
            prozess.waitForFinished();
        }
    }
    Programm(const Programm&) = delete;
    Programm& operator=(const Programm&) = delete;

    // "Konstruiere", then "Drucken", through the X server at the buttons' centres.
    void Drucke() const
    {
        KlickeUeberX(fenster, QPoint(763, 339), QPoint(763, 339));
        QTest::qWait(300);
        KlickeUeberX(fenster, QPoint(763, 467), QPoint(763, 467));
    }

    // Sends the signal, or with 0 closes the window through the window manager, and waits for
    // the end: how long it took, or nothing where the program did not end within half a minute.
    std::optional<std::chrono::milliseconds> Beende(int signal)
    {
        QElapsedTimer uhr;
        uhr.start();
        if (signal == 0)
            SchliesseUeberX(fenster);
        else
            kill(static_cast<pid_t>(prozess.processId()), signal);
        if (!prozess.waitForFinished(30000))
            return std::nullopt;
        ausgabe = QString::fromLocal8Bit(prozess.readAll());
        return std::chrono::milliseconds(uhr.elapsed());
    }

    QProcess prozess;
    std::uint32_t fenster = 0;
    QString ausgabe;
};

struct Endsignal {
    int signal;
    const char* name;
};

void PrintTo(const Endsignal& endsignal, std::ostream* aus) { *aus << endsignal.name; }

const Endsignal Endsignale[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};

std::string Signalname(const testing::TestParamInfo<Endsignal>& info) { return info.param.name; }

class EndsignalTest : public DruckerTest, public testing::WithParamInterface<Endsignal> {};

// The program ended normally with status 0, quickly and without a sanitizer's report: within
// a second, and the sanitizers' own work at the exit (the leak scan) gets another.
void ErwarteEnde(const Programm& programm, std::optional<std::chrono::milliseconds> dauer)
{
    ASSERT_TRUE(dauer.has_value()) << "the program did not end";
    EXPECT_EQ(programm.prozess.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programm.prozess.exitCode(), 0) << programm.ausgabe.toStdString();
    EXPECT_FALSE(programm.ausgabe.contains(QStringLiteral("Sanitizer"))) << programm.ausgabe.toStdString();
    EXPECT_LT(*dauer, std::chrono::seconds(2)) << dauer->count() << " ms";
    std::printf("The program ended %lld ms after the signal.\n", static_cast<long long>(dauer->count()));
}

} // namespace

namespace {

// How a print is ended while the forwarder holds it.
enum class Beendung {
    Schliessen, // the window manager's close: the program's event loop ends
    Aufgeben,   // every print given up at once (Druckauftrag::GibAlleAuf)
    Frist       // the time limit runs out: the box says so
};

struct Aufgabe {
    const char* wie;
    Stauvermittler::Halt halt;
    Beendung beendung;
};

void PrintTo(const Aufgabe& fall, std::ostream* aus) { *aus << fall.wie; }

class AufgabeTest : public DruckerTest, public testing::WithParamInterface<Aufgabe> {};

} // namespace

TEST_P(AufgabeTest, APrintEndedWhileItIsHeldLeavesNoJobAndPrintsNothing)
{
    const Aufgabe& fall = GetParam();
    Stauvermittler vermittler(Planer, fall.halt);
    const Umgebung umweg("CUPS_SERVER", vermittler.Adresse());
    plattform.druckfrist = KurzeFrist;
    Klicke(fenster->Baue);
    QElapsedTimer uhr;
    bool beendet = false;
    Nebenher([&] {
        if (beendet || !vermittler.Haelt())
            return;
        beendet = true;
        uhr.start();
        switch (fall.beendung) {
        case Beendung::Schliessen:
            SchliesseSpaeter(fenster.get());
            break;
        case Beendung::Aufgeben:
            Druckauftrag::GibAlleAuf();
            break;
        case Beendung::Frist:
            break;
        }
    });
    if (fall.beendung == Beendung::Schliessen) {
        // As in the program: the event loop runs until the last window is closed.
        QApplication::setQuitOnLastWindowClosed(true);
        QTimer::singleShot(0, fenster.get(), [&] { Klicke(fenster->Drucken); });
        const std::optional<int> ende = LaufeBisZumEnde();
        const auto bisZumEnde = std::chrono::milliseconds(uhr.elapsed());
        ASSERT_TRUE(beendet) << "the forwarder never held the print";
        EXPECT_EQ(ende.value_or(1), 0) << "the program did not end as closed";
        // The scheduler was never going to answer: the program ended within a second.
        EXPECT_LT(bisZumEnde, std::chrono::seconds(1)) << bisZumEnde.count() << " ms";
        std::printf("The program ended %lld ms after the close.\n", static_cast<long long>(bisZumEnde.count()));
        EXPECT_TRUE(plattform.fehler.isEmpty()) << "no box while the program ends: " << plattform.fehler.join(", ").toStdString();
    } else {
        Klicke(fenster->Drucken);
        ASSERT_TRUE(plattform.WarteAufDruck());
        ASSERT_TRUE(beendet) << "the forwarder never held the print";
        if (fall.beendung == Beendung::Frist) {
            ErwarteFehlschlag([](const QString& text) { return text == Wegfehler(ETIMEDOUT); }, "the time limit");
        } else {
            EXPECT_LT(uhr.elapsed(), 1000) << "the command ended at the give-up";
            EXPECT_TRUE(plattform.fehler.isEmpty()) << plattform.fehler.join(", ").toStdString();
            EXPECT_EQ(plattform.zeiger, (QStringList{"beschäftigt", "normal"}));
        }
        // The print's thread lets go of the scheduler within a moment of the end, not at
        // libcups's own limit of a minute.
        uhr.restart();
        EXPECT_TRUE(QTest::qWaitFor([&] { return vermittler.ProgrammGetrennt(); }, 10000))
            << "the thread still waits for the scheduler";
        std::printf("The print's thread let go of the scheduler %lld ms after the end.\n",
                    static_cast<long long>(uhr.elapsed()));
    }
    // What the forwarder held goes on now, as from a scheduler that was only slow: to a job
    // cancelled.
    vermittler.LassWeiter();
    EXPECT_EQ(AuftraegeUebrig(), 0) << "a job is left in the queue";
    EXPECT_EQ(NeuesterAuftrag(), IPP_JSTATE_CANCELED) << "the job begun is cancelled";
    KeinNeuesPdf();
}

// The scheduler has made the job; where its answer is held, the program never learns the
// job's number.
const Aufgabe Aufgaben[] = {
    {"closed while the answer to Create-Job is held", Stauvermittler::Halt::JobAngelegt, Beendung::Schliessen},
    {"given up while the answer to Create-Job is held", Stauvermittler::Halt::JobAngelegt, Beendung::Aufgeben},
    {"out of time while the answer to Create-Job is held", Stauvermittler::Halt::JobAngelegt, Beendung::Frist},
    {"closed during the document", Stauvermittler::Halt::DokumentMitte, Beendung::Schliessen},
    {"given up during the document", Stauvermittler::Halt::DokumentMitte, Beendung::Aufgeben},
};

INSTANTIATE_TEST_SUITE_P(Aufgabe, AufgabeTest, testing::ValuesIn(Aufgaben),
                         [](const testing::TestParamInfo<Aufgabe>& info) { return Fallname(info.param.wie); });

TEST_F(DruckerTest, AnAnswerToCreateJobWithoutTheJobsNumberIsReportedAndTheJobCancelled)
{
    Stauvermittler vermittler(Planer, Stauvermittler::Halt::OhneAuftragsnummer);
    const Umgebung umweg("CUPS_SERVER", vermittler.Adresse());
    Klicke(fenster->Baue);
    Klicke(fenster->Drucken);
    ASSERT_TRUE(plattform.WarteAufDruck());
    EXPECT_TRUE(vermittler.Haelt()) << "the answer lost its job-id";
    // The box names what was missing, in the language of the system's own descriptions.
    const bool deutsch = QByteArray(std::setlocale(LC_MESSAGES, nullptr)).startsWith("de");
    const QString erwartet = QStringLiteral("Systemfehler.  Code: %1.\n").arg(EBADMSG)
        + (deutsch ? QStringLiteral("Der Druckserver hat den Auftrag ohne Auftragsnummer bestätigt")
                   : QStringLiteral("The print server confirmed the job without a job number"));
    ErwarteFehlschlag([&](const QString& text) { return text == erwartet && !Erfolgstext(text); }, "the missing number");
    EXPECT_EQ(AuftraegeUebrig(), 0) << "a job is left in the queue";
    EXPECT_EQ(NeuesterAuftrag(), IPP_JSTATE_CANCELED);
    EXPECT_EQ(Pdfs(), vorher_) << "a page was printed";
}

TEST_F(DruckerTest, AJobWhoseWholeDocumentTheSchedulerHoldsPrintsThoughItsLastAnswerIsLate)
{
    Stauvermittler vermittler(Planer, Stauvermittler::Halt::LetzteAntwort);
    const Umgebung umweg("CUPS_SERVER", vermittler.Adresse());
    plattform.druckfrist = KurzeFrist;
    Klicke(fenster->Baue);
    Klicke(fenster->Drucken);
    ASSERT_TRUE(plattform.WarteAufDruck());
    EXPECT_TRUE(vermittler.Haelt()) << "the last answer was held";
    EXPECT_TRUE(plattform.fehler.isEmpty()) << "a box for a page that prints: " << plattform.fehler.join(", ").toStdString();
    EXPECT_EQ(plattform.zeiger, (QStringList{"beschäftigt", "normal"}));
    EXPECT_FALSE(NeuesPdf().isEmpty()) << "the page was printed";
    EXPECT_EQ(NeuesterAuftrag(), IPP_JSTATE_COMPLETED);
}

TEST_P(EndsignalTest, DuringAPrintEndsTheProgramAtOnceWithStatusZeroAndCancelsTheJob)
{
    Stauvermittler vermittler(Planer, Stauvermittler::Halt::JobAngelegt);
    Programm programm(vermittler.Adresse());
    ASSERT_NE(programm.fenster, 0u) << "the program's window did not come up";
    programm.Drucke();
    for (int versuch = 0; versuch < 100 && !vermittler.Haelt(); ++versuch)
        QTest::qWait(100);
    ASSERT_TRUE(vermittler.Haelt()) << "the print reached Create-Job";
    ErwarteEnde(programm, programm.Beende(GetParam().signal));
    EXPECT_EQ(AuftraegeUebrig(), 0) << "a job is left in the queue";
    EXPECT_EQ(NeuesterAuftrag(), IPP_JSTATE_CANCELED);
    EXPECT_EQ(Pdfs(), vorher_) << "a page was printed";
}

TEST_P(EndsignalTest, OutsideAPrintEndsTheProgramAtOnceWithStatusZero)
{
    Programm programm(Planer);
    ASSERT_NE(programm.fenster, 0u) << "the program's window did not come up";
    ErwarteEnde(programm, programm.Beende(GetParam().signal));
}

INSTANTIATE_TEST_SUITE_P(Endsignal, EndsignalTest, testing::ValuesIn(Endsignale), Signalname);

namespace {

// Where the program ends while the scheduler hangs (SIGSTOP), and how.
struct Haengend {
    const char* wie;
    bool imDokument; // else before the first lookup
    int signal;      // 0: the window closed
};

void PrintTo(const Haengend& fall, std::ostream* aus) { *aus << fall.wie; }

class HaengendTest : public DruckerTest, public testing::WithParamInterface<Haengend> {};

} // namespace

TEST_P(HaengendTest, TheProgramEndsWithinASecondWithStatusZeroAndLeavesNoJob)
{
    const Haengend& fall = GetParam();
    // The answer to Create-Job is held until the scheduler is stopped: the document then goes
    // to a scheduler that reads none of it, and the answer to it never comes.
    std::optional<Stauvermittler> vermittler;
    if (fall.imDokument)
        vermittler.emplace(Planer, Stauvermittler::Halt::JobAngelegt);
    Programm programm(vermittler ? vermittler->Adresse() : Planer);
    ASSERT_NE(programm.fenster, 0u) << "the program's window did not come up";
    // Earlier prints of the same session, which the hung one must not wait for (the
    // forwarder holds the session's first answer only).
    for (int frueher = 0; frueher < 2 && !vermittler; ++frueher) {
        programm.Drucke();
        EXPECT_FALSE(NeuesPdf().isEmpty()) << "the earlier page was printed";
    }
    std::optional<AngehaltenerPlaner> angehalten;
    if (!fall.imDokument)
        angehalten.emplace(dienst_);
    programm.Drucke();
    if (fall.imDokument) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return vermittler->Haelt(); }, 10000)) << "the print reached Create-Job";
        angehalten.emplace(dienst_);
        vermittler->LassWeiter();
    }
    ASSERT_TRUE(angehalten->Haelt());
    QTest::qWait(500);
    ErwarteEnde(programm, programm.Beende(fall.signal));
    angehalten->LassWeiter();
    EXPECT_EQ(AuftraegeUebrig(), 0) << "a job is left in the queue";
    if (fall.imDokument) {
        // Cancelled once the scheduler went on; or, where its whole document had gone out
        // before the end, printed.
        const std::optional<ipp_jstate_t> zustand = NeuesterAuftrag();
        if (zustand == IPP_JSTATE_COMPLETED)
            EXPECT_FALSE(NeuesPdf().isEmpty()) << "the page handed over was printed";
        else
            EXPECT_EQ(zustand, IPP_JSTATE_CANCELED);
    }
    KeinNeuesPdf();
}

const Haengend Haengende[] = {
    {"closed before the lookup", false, 0},
    {"SIGTERM before the lookup", false, SIGTERM},
    {"closed during the document", true, 0},
    {"SIGTERM during the document", true, SIGTERM},
};

INSTANTIATE_TEST_SUITE_P(Haengend, HaengendTest, testing::ValuesIn(Haengende),
                         [](const testing::TestParamInfo<Haengend>& info) { return Fallname(info.param.wie); });
