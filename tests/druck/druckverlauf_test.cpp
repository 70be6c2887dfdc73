// SPDX-License-Identifier: GPL-3.0-or-later
// A print without the window goes through its phases in order, on the test runner's scheduler:
// to its end, through the after-care of a job the queue refused, or given up during the
// document, as the window's close gives it up.
#include "planertest.h"
#include "stauvermittler.h"

#include "druck/druckauftrag.h"
#include "druck/druckphase.h"

#include <QImage>
#include <QObject>
#include <QRect>
#include <QTimer>
#include <QtTest/QTest>

#include <optional>
#include <string>
#include <vector>

namespace {

// How a print went, phase by phase, and what it reported.
struct Verlauf {
    const char* wie;
    std::optional<Stauvermittler::Halt> halt;
    bool abweisen;
    std::vector<Druckphase> phasen;
    bool fehler;
};

void PrintTo(const Verlauf& verlauf, std::ostream* aus) { *aus << verlauf.wie; }

class VerlaufTest : public PlanerTest, public testing::WithParamInterface<Verlauf> {};

} // namespace

TEST_P(VerlaufTest, APrintGoesThroughItsPhasesInOrder)
{
    const Verlauf& verlauf = GetParam();
    std::optional<Stauvermittler> vermittler;
    std::optional<Umgebung> umweg;
    if (verlauf.halt) {
        vermittler.emplace(Planer, *verlauf.halt);
        umweg.emplace("CUPS_SERVER", vermittler->Adresse());
    }
    if (verlauf.abweisen)
        WeisAb();
    QImage bild(684, 516, QImage::Format_RGB32);
    bild.fill(Qt::white);
    Druckauftrag auftrag(bild, QRect(100, 100, 1610, 1202));
    std::vector<Druckphase> phasen;
    QObject::connect(&auftrag, &Druckauftrag::phaseGewechselt, [&](Druckphase phase) {
        phasen.push_back(phase);
        // Given up once the forwarder holds the document, as the window's close does.
        if (phase == Druckphase::Senden && vermittler)
            QTimer::singleShot(0, &auftrag, [&] {
                EXPECT_TRUE(QTest::qWaitFor([&] { return vermittler->Haelt(); }, 10000)) << "the forwarder held the document";
                auftrag.GibAuf();
            });
    });
    EXPECT_EQ(auftrag.Phase(), Druckphase::Verbinden);
    auftrag.Beginne();
    const auto amEnde = [&] {
        return !phasen.empty() && (phasen.back() == Druckphase::Fertig || phasen.back() == Druckphase::Aufgegeben);
    };
    EXPECT_TRUE(QTest::qWaitFor(amEnde, 30000));
    EXPECT_EQ(phasen, verlauf.phasen);
    if (verlauf.phasen.back() == Druckphase::Fertig) {
        ASSERT_TRUE(auftrag.Ausgang().has_value());
        EXPECT_EQ(!auftrag.Ausgang()->isEmpty(), verlauf.fehler) << auftrag.Ausgang()->toStdString();
    } else {
        EXPECT_FALSE(auftrag.Ausgang().has_value()) << "a print given up reports nothing";
    }
    if (verlauf.halt || verlauf.fehler)
        KeinNeuesPdf();
    else
        EXPECT_FALSE(NeuesPdf().isEmpty()) << "the page was printed";
    EXPECT_EQ(AuftraegeUebrig(), 0) << "a job is left in the queue";
}

const Verlauf Verlaeufe[] = {
    {"printed", std::nullopt, false, {Druckphase::Seite, Druckphase::Senden, Druckphase::Verfolgen, Druckphase::Fertig}, false},
    {"refused by the queue", std::nullopt, true,
     {Druckphase::Seite, Druckphase::Senden, Druckphase::Nachsorge, Druckphase::Fertig}, true},
    {"given up during the document", Stauvermittler::Halt::DokumentMitte, false,
     {Druckphase::Seite, Druckphase::Senden, Druckphase::Aufgegeben}, false},
};

INSTANTIATE_TEST_SUITE_P(Verlauf, VerlaufTest, testing::ValuesIn(Verlaeufe),
                         [](const testing::TestParamInfo<Verlauf>& info) { return "Fall" + std::to_string(info.index); });
