// SPDX-License-Identifier: GPL-3.0-or-later
// A raw queue prints on the locale's named paper without a box, whatever the settings of the
// system's paper hold that is no setting (papiereingaben.h).
#include "druckertest.h"
#include "netzdrucker.h"
#include "papiereingaben.h"
#include "umgebung.h"

#include <QRegularExpression>
#include <QString>

#include <chrono>
#include <string>

namespace {

const QString Rohschlange = QStringLiteral("QuirlbahnRohPapier");

// A queue without a driver on a raw socket printer of the test's own, the default for the test.
class RohePapierTest : public DruckerTest, public testing::WithParamInterface<Papiereingabe> {
protected:
    void SetUp() override
    {
        DruckerTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        FuegeHinzu(Rohschlange, {"-v", QString::fromLatin1(drucker.Uri())});
    }

    Netzdrucker drucker;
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

INSTANTIATE_TEST_SUITE_P(Papier, RohePapierTest, testing::ValuesIn(Papiereingaben),
                         [](const testing::TestParamInfo<Papiereingabe>& info) { return "Fall" + std::to_string(info.index); });
