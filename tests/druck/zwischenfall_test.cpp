// SPDX-License-Identifier: GPL-3.0-or-later
// What happens to the scheduler between the print's requests decides the box: the scheduler
// restarted before the document (the job is cancelled once it is back, also where it was
// down when the print failed), restarted after the whole document with its answer lost (the
// page prints, and no box says otherwise), and a job cancelled before its document (reported
// as cancelled, never as printed). Each case through the tests' forwarder to the test
// runner's scheduler.
#include "druckertest.h"
#include "stauvermittler.h"

#include "druck/druckfehler.h"

#include <QElapsedTimer>

#include <functional>

namespace {

struct Zwischenfall {
    const char* wie;
    Stauvermittler::Halt halt;
    // Done once the forwarder holds the request; `weiter` lets the print go on from there.
    std::function<void(DruckerTest&, Stauvermittler&)> waehrendDesHalts;
    // The box's text, empty for none.
    std::function<QString()> box;
    // The job's state at the end, and whether its page came out.
    ipp_jstate_t zustand;
    bool gedruckt;
};

void PrintTo(const Zwischenfall& fall, std::ostream* aus) { *aus << fall.wie; }

} // namespace

class ZwischenfallTest : public DruckerTest, public testing::WithParamInterface<Zwischenfall> {
public:
    using DruckerTest::Dienst;
    QElapsedTimer unten;
};

TEST_P(ZwischenfallTest, TheJobsStateDecidesTheBoxAndNoJobIsLeft)
{
    const Zwischenfall& fall = GetParam();
    Stauvermittler vermittler(Planer, fall.halt);
    const Umgebung umweg("CUPS_SERVER", vermittler.Adresse());
    Klicke(fenster->Baue);
    const QImage bild = fenster->Bildraster()->Bild().copy();
    bool gehalten = false;
    Nebenher([&] {
        if (!gehalten && vermittler.Haelt()) {
            gehalten = true;
            fall.waehrendDesHalts(*this, vermittler);
        }
        // A scheduler taken down comes back after two seconds, as after a restart.
        if (angehalten_ && unten.isValid() && unten.elapsed() > 2000)
            Dienst("resume");
    });
    Klicke(fenster->Drucken);
    ASSERT_TRUE(plattform.WarteAufDruck());
    ASSERT_TRUE(gehalten) << "the forwarder held the request";
    // The box, if any, may come while the scheduler is still down; it comes back meanwhile.
    for (int versuch = 0; versuch < 100 && angehalten_; ++versuch)
        QTest::qWait(100);
    EXPECT_FALSE(angehalten_) << "the scheduler came back";
    nebenher_.stop();
    const QString box = fall.box();
    if (box.isEmpty()) {
        EXPECT_TRUE(plattform.fehler.isEmpty()) << plattform.fehler.join(", ").toStdString();
    } else {
        ASSERT_EQ(plattform.fehler.size(), 1) << plattform.fehler.join(u'\n').toStdString();
        EXPECT_EQ(plattform.fehler.constFirst().toStdString(), box.toStdString());
        plattform.fehler.clear();
    }
    EXPECT_EQ(plattform.zeiger, (QStringList{"beschäftigt", "normal"}));
    if (fall.gedruckt)
        EXPECT_FALSE(NeuesPdf().isEmpty()) << "the page was printed";
    else
        KeinNeuesPdf();
    // The after-care may still be at work: the job's state is waited for.
    std::optional<ipp_jstate_t> zustand;
    for (int versuch = 0; versuch < 100 && (zustand = NeuesterAuftrag()) != fall.zustand; ++versuch)
        QTest::qWait(100);
    EXPECT_EQ(zustand, fall.zustand);
}

namespace {

QString Keine() { return {}; }

// Stops the scheduler while the forwarder holds the request; the test brings it back.
void NimmPlanerWeg(DruckerTest& test, Stauvermittler&)
{
    auto& fall = static_cast<ZwischenfallTest&>(test);
    fall.Dienst("pause");
    fall.unten.start();
}

const Zwischenfall Zwischenfaelle[] = {
    {"restarted before the document", Stauvermittler::Halt::JobAngelegt,
     [](DruckerTest& test, Stauvermittler& vermittler) {
         // The answer to Create-Job arrives, the document then meets a scheduler that is gone.
         NimmPlanerWeg(test, vermittler);
         vermittler.LassWeiter();
     },
     [] { return Wegfehler(ECONNRESET); }, IPP_JSTATE_CANCELED, false},
    {"restarted after the document, its answer lost", Stauvermittler::Halt::LetzteAntwort,
     [](DruckerTest& test, Stauvermittler& vermittler) {
         NimmPlanerWeg(test, vermittler);
         vermittler.Trenne();
     },
     Keine, IPP_JSTATE_COMPLETED, true},
    {"cancelled before its document", Stauvermittler::Halt::JobAngelegt,
     [](DruckerTest&, Stauvermittler& vermittler) {
         const Lauf lauf = Rufe("cancel", {"-a", Standardschlange});
         EXPECT_EQ(lauf.status, 0) << "cancel -a";
         vermittler.LassWeiter();
     },
     [] { return QString::fromStdString(AbgebrochenerAuftrag(false)); }, IPP_JSTATE_CANCELED, false},
};

std::string FallName(const testing::TestParamInfo<Zwischenfall>& info) { return Fallname(info.param.wie); }

} // namespace

INSTANTIATE_TEST_SUITE_P(Zwischenfall, ZwischenfallTest, testing::ValuesIn(Zwischenfaelle), FallName);
