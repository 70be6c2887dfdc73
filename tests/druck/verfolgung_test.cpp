// SPDX-License-Identifier: GPL-3.0-or-later
// After the hand-over the print follows its job: a box, with the scheduler's own reason, where
// the job stopped (a filter that fails at once: then it is cancelled) or waits (a printer that never reads,
// a remote queue that is gone, a class with no members), and none where the page prints. The
// window is free meanwhile: the busy pointer goes with the hand-over.
#include "druckertest.h"
#include "loopback.h"
#include "netzdrucker.h"

#include "druck/druckfehler.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

class VerfolgungTest;

namespace {

// The time the tests follow a job: the program follows it for a minute.
constexpr std::chrono::milliseconds KurzeVerfolgung{5000};

enum class Erwartet {
    KeinKasten,  // the page prints, and nothing is said
    Angehalten,  // the box says the print system stopped the job, and why; the program cancelled it
    Wartet       // the box says the job waits, and why, once the following ends; the job stays
};

struct Verbleib {
    const char* wie;
    // Sets the default destination up; a test that cannot sets `fehlt`.
    std::function<void(VerfolgungTest&)> bereite;
    Erwartet erwartet;
    // The scheduler names a reason, which the box's last line then gives.
    bool mitGrund = true;
};

void PrintTo(const Verbleib& fall, std::ostream* aus) { *aus << fall.wie; }

// The first line of a box's text and the rest.
std::pair<std::string, std::string> Zeilen(const std::string& text)
{
    const auto umbruch = text.rfind('\n');
    if (umbruch == std::string::npos)
        return {text, {}};
    return {text.substr(0, umbruch), text.substr(umbruch + 1)};
}

} // namespace

class VerfolgungTest : public DruckerTest, public testing::WithParamInterface<Verbleib> {
public:
    void Schlange(const QString& name, const QStringList& argumente)
    {
        FuegeHinzu(name, argumente);
        ziel.emplace("PRINTER", name.toLatin1());
    }

    void KlasseMit(const QString& mitglied, const QString& klasse)
    {
        hinzugefuegt_ << klasse;
        ASSERT_EQ(Rufe("lpadmin", {"-p", mitglied, "-c", klasse}).status, 0);
    }
    using DruckerTest::FuegeHinzu;

    // A printer that accepts the connection and never reads: the kernel takes the document,
    // the printer never says it is done.
    std::optional<LoopbackLauscher> stumm;
    std::optional<Netzdrucker> netz;
    std::optional<Umgebung> ziel;
    QTemporaryDir ordner;
};

TEST_P(VerfolgungTest, TheBoxSaysWhereTheSchedulerDidNotTakeTheJobOn)
{
    const Verbleib& fall = GetParam();
    fall.bereite(*this);
    plattform.verfolgungsfrist = KurzeVerfolgung;
    Klicke(fenster->Baue);
    QElapsedTimer uhr;
    uhr.start();
    Klicke(fenster->Drucken);
    ASSERT_TRUE(plattform.WarteAufDruck());
    EXPECT_EQ(plattform.zeiger, (QStringList{"beschäftigt", "normal"}));
    ASSERT_TRUE(plattform.fehler.isEmpty()) << "the hand-over failed: " << plattform.fehler.join(u'\n').toStdString();
    // The box comes while the window goes on; it is waited for a little longer than the
    // following lasts.
    [[maybe_unused]] const bool gekommen =
        QTest::qWaitFor([&] { return !plattform.fehler.isEmpty(); }, static_cast<int>(KurzeVerfolgung.count()) + 10000);
    const auto bisZumKasten = std::chrono::milliseconds(uhr.elapsed());
    if (fall.erwartet == Erwartet::KeinKasten) {
        // Nothing comes even after the following would have ended.
        QTest::qWait(static_cast<int>(KurzeVerfolgung.count()));
        EXPECT_TRUE(plattform.fehler.isEmpty()) << "a box for a page that prints: " << plattform.fehler.join(u'\n').toStdString();
        EXPECT_FALSE(NeuesPdf().isEmpty()) << "the page was printed";
        EXPECT_EQ(NeuesterAuftrag(), IPP_JSTATE_COMPLETED);
        return;
    }
    ASSERT_EQ(plattform.fehler.size(), 1) << plattform.fehler.join(u'\n').toStdString();
    const std::string text = plattform.fehler.takeFirst().toStdString();
    std::printf("The box came %lld ms after the click: %s\n", static_cast<long long>(bisZumKasten.count()), text.c_str());
    const auto [kopf, grund] = Zeilen(text);
    EXPECT_EQ(!grund.empty(), fall.mitGrund) << "the scheduler's reason: " << text;
    if (fall.erwartet == Erwartet::Angehalten) {
        EXPECT_EQ(kopf, Zeilen(AngehaltenerAuftrag("-")).first) << text;
        EXPECT_LT(bisZumKasten, KurzeVerfolgung) << "the box came as soon as the job stopped";
        EXPECT_EQ(NeuesterAuftrag(), IPP_JSTATE_CANCELED) << "the stopped job is cancelled";
    } else {
        EXPECT_EQ(kopf, Zeilen(WartenderAuftrag("-")).first) << text;
        EXPECT_GE(bisZumKasten, KurzeVerfolgung) << "the box came once the following ended";
        const std::optional<ipp_jstate_t> zustand = NeuesterAuftrag();
        EXPECT_TRUE(zustand == IPP_JSTATE_PENDING || zustand == IPP_JSTATE_PROCESSING) << "the waiting job is left alone";
    }
    // No second box for the same print.
    QTest::qWait(1000);
    EXPECT_TRUE(plattform.fehler.isEmpty()) << plattform.fehler.join(u'\n').toStdString();
}

const Verbleib Verbleibe[] = {
    {"the plain A4 queue", [](VerfolgungTest&) {}, Erwartet::KeinKasten},
    {"a filter that fails at once",
     [](VerfolgungTest& test) {
         // The PDF queue's driver, its documents going to a filter that fails at once.
         QFile treiber(QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"));
         QFile kaputt(test.ordner.filePath(QStringLiteral("kaputt.ppd")));
         ASSERT_TRUE(treiber.open(QIODevice::ReadOnly) && kaputt.open(QIODevice::WriteOnly));
         kaputt.write(treiber.readAll() + "\n*cupsFilter: \"application/pdf 0 /bin/false\"\n");
         kaputt.close();
         test.netz.emplace();
         test.Schlange(QStringLiteral("QuirlbahnKaputt"), {"-v", QString::fromLatin1(test.netz->Uri()), "-P", kaputt.fileName(),
                                                             "-o", "printer-error-policy=abort-job"});
     },
     Erwartet::Angehalten},
    {"a printer that never reads",
     [](VerfolgungTest& test) {
         test.stumm.emplace(4);
         test.Schlange(QStringLiteral("QuirlbahnStumm"),
                       {"-v", QStringLiteral("socket://127.0.0.1:%1").arg(test.stumm->Port())});
     },
     Erwartet::Wartet},
    {"a remote queue that is gone",
     [](VerfolgungTest& test) {
         test.Schlange(QStringLiteral("QuirlbahnWeg"),
                       {"-v", QStringLiteral("ipp://127.0.0.1:%1/printers/weg").arg(FreierLoopbackPort())});
     },
     Erwartet::Wartet},
    {"a class with no members",
     [](VerfolgungTest& test) {
         // A class loses its last member as the printer is deleted, and stays.
         test.FuegeHinzu(QStringLiteral("QuirlbahnMitglied"), {"-v", QStringLiteral("socket://127.0.0.1:%1").arg(FreierLoopbackPort())});
         test.KlasseMit(QStringLiteral("QuirlbahnMitglied"), QStringLiteral("QuirlbahnLeer"));
         ASSERT_EQ(Rufe("lpadmin", {"-x", "QuirlbahnMitglied"}).status, 0);
         ASSERT_TRUE(Ausgabe("lpstat", {"-c", "QuirlbahnLeer"}).contains(QStringLiteral("QuirlbahnLeer")));
         // As an administrator leaves it who means to add printers later.
         ASSERT_EQ(Rufe("cupsaccept", {"QuirlbahnLeer"}).status, 0);
         ASSERT_EQ(Rufe("cupsenable", {"QuirlbahnLeer"}).status, 0);
         test.ziel.emplace("PRINTER", "QuirlbahnLeer");
     },
     Erwartet::Wartet, false},
};

INSTANTIATE_TEST_SUITE_P(Verbleib, VerfolgungTest, testing::ValuesIn(Verbleibe),
                         [](const testing::TestParamInfo<Verbleib>& info) { return Fallname(info.param.wie); });
