// SPDX-License-Identifier: GPL-3.0-or-later
// What the print tests share, with the window and without: the test runner's scheduler and
// its queues, and the tools that administer them.
#pragma once

#include "umgebung.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <cups/cups.h>

#include <gtest/gtest.h>

#include <signal.h>

#include <cctype>
#include <chrono>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <thread>

inline const QString Standardschlange = QStringLiteral("QuirlbahnPDF");
inline const QString Letterschlange = QStringLiteral("QuirlbahnLetter");
// The test runner's scheduler, also while a test points the program elsewhere.
inline const QByteArray Planer = qgetenv("CUPS_SERVER");

struct Lauf {
    int status = -1;
    QString ausgabe;
};

// Runs a tool to its end in the C locale, so that its words are the same on every desktop.
// The CUPS administration tools live in /usr/sbin, which not every PATH holds.
inline Lauf Rufe(const QString& programm, const QStringList& argumente)
{
    QString pfad = QStandardPaths::findExecutable(programm);
    if (pfad.isEmpty())
        pfad = QStandardPaths::findExecutable(programm, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    QProcess prozess;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    if (!Planer.isEmpty())
        umgebung.insert(QStringLiteral("CUPS_SERVER"), QString::fromLocal8Bit(Planer));
    prozess.setProcessEnvironment(umgebung);
    prozess.start(pfad.isEmpty() ? programm : pfad, argumente);
    Lauf lauf;
    if (!prozess.waitForFinished(60000))
        return lauf;
    if (prozess.exitStatus() == QProcess::NormalExit)
        lauf.status = prozess.exitCode();
    lauf.ausgabe = QString::fromLocal8Bit(prozess.readAllStandardOutput());
    return lauf;
}

inline QString Ausgabe(const QString& programm, const QStringList& argumente) { return Rufe(programm, argumente).ausgabe; }

// One sheet of paper in a file of libpaper's form, as /etc/papersize holds it.
inline QString Papierdatei(const QTemporaryDir& ordner, const QByteArray& inhalt)
{
    QFile datei(ordner.filePath(QStringLiteral("papersize")));
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size() || !datei.flush())
        ADD_FAILURE() << "cannot write " << datei.fileName().toStdString() << ": " << datei.errorString().toStdString();
    return datei.fileName();
}

// A case's words as GoogleTest takes them in a test's name: letters and digits, "_" for the rest.
inline std::string Fallname(std::string wie)
{
    for (char& zeichen : wie)
        if (!std::isalnum(static_cast<unsigned char>(zeichen)))
            zeichen = '_';
    return wie;
}

// The state of the newest job the scheduler knows of, asked through libcups.
inline std::optional<ipp_jstate_t> NeuesterAuftrag()
{
    cupsSetServer(Planer.constData());
    cups_job_t* auftraege = nullptr;
    const int anzahl = cupsGetJobs2(CUPS_HTTP_DEFAULT, &auftraege, nullptr, 0, CUPS_WHICHJOBS_ALL);
    std::optional<ipp_jstate_t> zustand;
    int neuester = 0;
    for (int i = 0; i < anzahl; ++i)
        if (auftraege[i].id > neuester) {
            neuester = auftraege[i].id;
            zustand = auftraege[i].state;
        }
    cupsFreeJobs(anzahl, auftraege);
    return zustand;
}

// The jobs that the test runner's scheduler has not finished with, asked through libcups: its
// active jobs, of every user, on every queue.
inline int AktiveAuftraege()
{
    cupsSetServer(Planer.constData());
    cups_job_t* auftraege = nullptr;
    const int anzahl = cupsGetJobs2(CUPS_HTTP_DEFAULT, &auftraege, nullptr, 0, CUPS_WHICHJOBS_ACTIVE);
    cupsFreeJobs(anzahl, auftraege);
    return anzahl;
}

// Waits a few seconds for the scheduler to have no active job; how many are left. A job that
// was created and then forgotten would stay for a quarter of an hour.
inline int AuftraegeUebrig()
{
    int uebrig = AktiveAuftraege();
    for (int versuch = 0; versuch < 100 && uebrig != 0; ++versuch) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        uebrig = AktiveAuftraege();
    }
    return uebrig;
}

// The queue of the test runner: CUPS_SERVER names its scheduler, QUIRLBAHN_PDF_DIR where its
// pages arrive, QUIRLBAHN_PRINT_QUEUE and QUIRLBAHN_PRINT_QUEUE_DIR how to stop and start it.
// Without them the real-printer tests are skipped, except under CI. Over a plain test
// (PlanerTest) or the window's (DruckerTest, druckertest.h).
template <typename Grundtest> class MitPlaner : public Grundtest {
protected:
    void SetUp() override
    {
        ordner_ = qEnvironmentVariable("QUIRLBAHN_PDF_DIR");
        skript_ = qEnvironmentVariable("QUIRLBAHN_PRINT_QUEUE");
        dienst_ = qEnvironmentVariable("QUIRLBAHN_PRINT_QUEUE_DIR");
        if (ordner_.isEmpty() || skript_.isEmpty() || dienst_.isEmpty() || qEnvironmentVariableIsEmpty("CUPS_SERVER")) {
            if (qEnvironmentVariable("CI") == "true")
                FAIL() << "no test print queue: scripts/run-tests.sh could not start one";
            GTEST_SKIP() << "no test print queue (needs root and CUPS; scripts/run-tests.sh starts one)";
        }
        Grundtest::SetUp();
        vorher_ = Pdfs();
    }

    // Whatever a test did to the scheduler and the queue is undone, also when it failed.
    void TearDown() override
    {
        nebenher_.stop();
        if (angehalten_)
            Dienst("resume");
        if (abgewiesen_)
            Verwalte("cupsaccept", Standardschlange);
        if (gestoppt_)
            Verwalte("cupsenable", Standardschlange);
        for (const QString& schlange : std::as_const(hinzugefuegt_))
            Rufe("lpadmin", {"-x", schlange});
        Grundtest::TearDown();
    }

    // Runs `tun` every tenth of a second from now on whenever the window handles its events,
    // as events that arrive while a page is handed over would; until nebenher_ is stopped.
    void Nebenher(std::function<void()> tun)
    {
        nebenher_.disconnect();
        QObject::connect(&nebenher_, &QTimer::timeout, &nebenher_, std::move(tun));
        nebenher_.start(100);
    }

    QStringList Pdfs() const { return QDir(ordner_).entryList({"*.pdf"}, QDir::Files, QDir::Name); }

    bool Wartet() { return !Ausgabe("lpstat", {"-o"}).trimmed().isEmpty(); }

    // Waits until the queue is empty and one new PDF has arrived; returns its path.
    QString NeuesPdf()
    {
        for (int versuch = 0; versuch < 300; ++versuch) {
            QStringList neu = Pdfs();
            for (const QString& alt : vorher_)
                neu.removeAll(alt);
            if (!neu.isEmpty() && !Wartet()) {
                vorher_ = Pdfs();
                return QDir(ordner_).filePath(neu.constFirst());
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        ADD_FAILURE() << "no page arrived in " << ordner_.toStdString();
        return {};
    }

    // Waits until the queue has nothing left to do; then no PDF may have come of it.
    void KeinNeuesPdf()
    {
        for (int versuch = 0; versuch < 300 && Wartet(); ++versuch)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_FALSE(Wartet()) << "a job is left in the queue";
        EXPECT_EQ(Pdfs(), vorher_) << "a page was printed";
    }

    void Verwalte(const QString& werkzeug, const QString& schlange)
    {
        const Lauf lauf = Rufe(werkzeug, {schlange});
        EXPECT_EQ(lauf.status, 0) << werkzeug.toStdString() << " " << schlange.toStdString();
    }

    // Stops ("pause") or starts ("resume") the scheduler, queues and jobs kept.
    void Dienst(const char* was)
    {
        const Lauf lauf = Rufe(skript_, {QString::fromLatin1(was), dienst_});
        EXPECT_EQ(lauf.status, 0) << "print-queue.sh " << was;
        angehalten_ = QByteArray(was) == "pause";
    }

    void WeisAb()
    {
        abgewiesen_ = true;
        Verwalte("cupsreject", Standardschlange);
    }
    void NimmAn()
    {
        Verwalte("cupsaccept", Standardschlange);
        abgewiesen_ = false;
    }
    void Stoppe()
    {
        gestoppt_ = true;
        Verwalte("cupsdisable", Standardschlange);
    }
    void Starte()
    {
        Verwalte("cupsenable", Standardschlange);
        gestoppt_ = false;
    }

    // Adds a queue for this test only.
    void FuegeHinzu(const QString& schlange, const QStringList& argumente)
    {
        hinzugefuegt_ << schlange;
        const Lauf lauf = Rufe("lpadmin", QStringList{"-p", schlange, "-E"} + argumente);
        ASSERT_EQ(lauf.status, 0) << "lpadmin -p " << schlange.toStdString();
    }

    QTimer nebenher_;
    QStringList hinzugefuegt_;
    QString ordner_;
    QString skript_;
    QString dienst_;
    QStringList vorher_;
    bool angehalten_ = false;
    bool abgewiesen_ = false;
    bool gestoppt_ = false;
};

using PlanerTest = MitPlaner<testing::Test>;

// The test runner's scheduler, stopped with SIGSTOP as a hung one is, and let go on again.
class AngehaltenerPlaner {
public:
    explicit AngehaltenerPlaner(const QString& dienst)
    {
        QFile datei(QDir(dienst).filePath(QStringLiteral("cupsd.pid")));
        if (datei.open(QIODevice::ReadOnly))
            pid_ = datei.readAll().trimmed().toInt();
        if (pid_ > 0)
            kill(pid_, SIGSTOP);
    }
    ~AngehaltenerPlaner() { LassWeiter(); }
    AngehaltenerPlaner(const AngehaltenerPlaner&) = delete;
    AngehaltenerPlaner& operator=(const AngehaltenerPlaner&) = delete;
    bool Haelt() const { return pid_ > 0; }
    void LassWeiter()
    {
        if (pid_ > 0)
            kill(pid_, SIGCONT);
        pid_ = 0;
    }

private:
    pid_t pid_ = 0;
};

// A failure on the way to the scheduler: the error number and the system's description of it,
// in the language the program runs in.
inline QString Wegfehler(int nummer)
{
    return QStringLiteral("Systemfehler.  Code: %1.\n").arg(nummer) + QString::fromLocal8Bit(std::strerror(nummer));
}
