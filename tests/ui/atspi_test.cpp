// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader really receives over the AT-SPI bus: the number fields' values and
// bounds, a field's new value, what the commands and the walk say, and a walk by ear alone. A reader of its own (atspi_leser.py, on
// the bus that mit-atspi.sh starts) reads the real window from another process.
#include "fenster.h"

#include "support/invarianten.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QProcess>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>

namespace {

// The reader as a process beside the window; the window answers its questions while the test
// waits for it.
class Leser {
public:
    explicit Leser(const QStringList& argumente)
    {
        prozess_.setProgram(QStringLiteral("/usr/bin/python3"));
        prozess_.setArguments(QStringList{QStringLiteral(QUIRLBAHN_ATSPI_LESER), argumente.value(0),
                                          QString::number(QCoreApplication::applicationPid())}
                              + argumente.mid(1));
        prozess_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        prozess_.start();
    }
    ~Leser()
    {
        if (prozess_.state() != QProcess::NotRunning) {
            prozess_.kill();
            prozess_.waitForFinished();
        }
    }

    // The reader's next line, waited for at most 20 s; empty when it ended or said nothing.
    QByteArray Zeile(const std::function<void()>& waehrenddessen = {})
    {
        const bool da = QTest::qWaitFor(
            [&] {
                if (waehrenddessen)
                    waehrenddessen();
                return prozess_.canReadLine() || prozess_.state() == QProcess::NotRunning;
            },
            20000);
        return da ? prozess_.readLine().trimmed() : QByteArray();
    }

    // The next event of the type that the reader reports, with its source.
    QJsonObject Ereignis(const QString& typ, int detail1)
    {
        for (;;) {
            const QByteArray zeile = Zeile();
            if (zeile.isEmpty())
                return {};
            const QJsonObject ereignis = QJsonDocument::fromJson(zeile).object();
            if (ereignis["typ"] == typ && ereignis["detail1"] == detail1)
                return ereignis;
        }
    }

    // The next announcement that the reader heard, skipping its other lines.
    QJsonObject Ansage()
    {
        for (;;) {
            const QByteArray zeile = Zeile();
            if (zeile.isEmpty())
                return {};
            const QJsonObject gesagt = QJsonDocument::fromJson(zeile).object();
            if (gesagt.contains(QStringLiteral("ansage")))
                return gesagt;
        }
    }

    // Ends a listening reader, which ends when its input closes.
    void Beende()
    {
        prozess_.closeWriteChannel();
        EXPECT_TRUE(QTest::qWaitFor([this] { return prozess_.state() == QProcess::NotRunning; }, 20000));
        EXPECT_EQ(prozess_.exitCode(), 0);
    }

    // What a one-off question found: the reader's last line, once it has ended.
    QJsonArray Ergebnis()
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return prozess_.state() == QProcess::NotRunning; }, 30000));
        EXPECT_EQ(prozess_.exitCode(), 0);
        const QList<QByteArray> zeilen = prozess_.readAll().trimmed().split('\n');
        return QJsonDocument::fromJson(zeilen.value(zeilen.size() - 1)).array();
    }

private:
    QProcess prozess_;
};

QJsonObject Mit(const QJsonArray& liste, const QString& name, const QString& rolle)
{
    for (const QJsonValue& eintrag : liste)
        if (eintrag[QStringLiteral("name")] == name && eintrag[QStringLiteral("rolle")] == rolle)
            return eintrag.toObject();
    return {};
}

} // namespace

class AtSpi : public FensterTest {
protected:
    // Starts the reader that listens for the events, and returns once the window sends them.
    void Horche(const QStringList& typen) { Starte(QStringList{QStringLiteral("ereignisse")} + typen); }

    // The same for a reader of another kind that listens (ansagen, spieler).
    void Starte(const QStringList& argumente)
    {
        horcher_ = std::make_unique<Leser>(argumente);
        ASSERT_EQ(horcher_->Zeile(), "bereit");
        // Qt sends only events that a reader registered for, and learns of a registration on
        // its own way: an object of no interest changes until the reader has seen it change.
        sonde_.setAccessibleName(QStringLiteral("Sonde"));
        int zaehler = 0;
        ASSERT_EQ(horcher_->Zeile([&] { sonde_.setAccessibleDescription(QString::number(++zaehler)); }), "verbunden");
    }

    void TearDown() override
    {
        if (horcher_)
            horcher_->Beende();
        FensterTest::TearDown();
    }

    std::unique_ptr<Leser> horcher_;

private:
    QWidget sonde_;
};

TEST_F(AtSpi, TheFieldsGiveTheirValuesAndBoundsAndUpInLaengeGivesTheNextValue)
{
    struct Fall {
        const char* name;
        double wert, minimum, maximum, schritt;
    };
    const Fall anfangs[] = {{"Länge", 30, 2, 52, 1}, {"Breite", 50, 2, 71, 1}, {"Ganghöhe", 9, 3, 17, 2}};
    const QJsonArray gelesen = Leser({QStringLiteral("werte")}).Ergebnis();
    for (const Fall& f : anfangs) {
        const QJsonObject feld = Mit(gelesen, QString::fromUtf8(f.name), QStringLiteral("spin button"));
        ASSERT_FALSE(feld.isEmpty()) << f.name << " in " << QJsonDocument(gelesen).toJson().toStdString();
        EXPECT_EQ(feld["wert"].toDouble(), f.wert) << f.name;
        EXPECT_EQ(feld["minimum"].toDouble(), f.minimum) << f.name;
        EXPECT_EQ(feld["maximum"].toDouble(), f.maximum) << f.name;
        EXPECT_EQ(feld["schritt"].toDouble(), f.schritt) << f.name;
    }
    EXPECT_FALSE(Mit(gelesen, QStringLiteral("Unten"), QStringLiteral("radio button")).isEmpty())
        << "the side's name without its blank";

    // Up in the focused "Länge": the event that a screen reader speaks the new value from.
    Horche({QStringLiteral("object:property-change:accessible-value")});
    ASSERT_EQ(QApplication::focusWidget(), fenster->EditLaenge);
    Taste(Qt::Key_Up);
    const QJsonObject ereignis = horcher_->Ereignis(QStringLiteral("object:property-change:accessible-value"), 0);
    EXPECT_EQ(ereignis["name"], "Länge");
    EXPECT_TRUE(ereignis["fokus"].toBool());
    EXPECT_EQ(ereignis["wert"].toDouble(), 31);
    EXPECT_EQ(ereignis["maximum"].toDouble(), 52);

    const QJsonObject laenge = Mit(Leser({QStringLiteral("werte")}).Ergebnis(), QStringLiteral("Länge"),
                                   QStringLiteral("spin button"));
    EXPECT_EQ(laenge["wert"].toDouble(), 31);
}

// What the program says to a screen reader arrives as Qt's announcement from Qt 6.8 on, and as
// a notification before.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
constexpr const char* Ansageart = "announcement";
#else
constexpr const char* Ansageart = "notification";
#endif

// Each step of the walk and each wall is said, wherever the focus is; a burst of keys faster
// than the reader is said in order, each with its own text, the last one the last position.
TEST_F(AtSpi, EachStepOfTheWalkIsSaidInOrderAlsoInABurst)
{
    SetzeIrrgarten({{2, 15, 8}, {2, 11, 10}}, Zustand{2, 3, 9, 1, 2, 4, 2, 3});
    Starte({QStringLiteral("ansagen")});

    struct Schritt {
        QWidget* fokus;
        Qt::Key taste;
        const char* gesagt;
    };
    const Schritt schritte[] = {
        {nullptr, Qt::Key_unknown, "Zeile 1, Spalte 2, offen: rechts, unten, links, Eingang oben"},
        {fenster->Menschsuche, Qt::Key_Left, "Zeile 1, Spalte 1, offen: rechts"},
        {fenster->Menschsuche, Qt::Key_Left, "Wand"},
        {fenster->Menschsuche, Qt::Key_Left, "Wand"}, // the same text again is said again
        {fenster->EditLaenge, Qt::Key_Right, "Zeile 1, Spalte 2, offen: rechts, unten, links, Eingang oben"},
        {fenster->EditLaenge, Qt::Key_Up, "Wand"},
        {fenster->EditLaenge, Qt::Key_Down, "Zeile 2, Spalte 2, offen: oben, rechts, links"},
        {fenster->Baue, Qt::Key_Left, "Zeile 2, Spalte 1, offen: rechts"},
        {fenster->Baue, Qt::Key_Right, "Zeile 2, Spalte 2, offen: oben, rechts, links"},
        {fenster->Baue, Qt::Key_Up, "Zeile 1, Spalte 2, offen: rechts, unten, links, Eingang oben"},
        {fenster->Baue, Qt::Key_Down, "Zeile 2, Spalte 2, offen: oben, rechts, links"},
    };
    // All keys at once, before the reader has heard the first text. Qt's bridge holds a key
    // from the keyboard until the accessibility bus has seen it, so these go straight to the
    // control with the focus, as the bridge hands them on: no round trip lets the reader catch up.
    Klicke(fenster->Menschsuche);
    for (const Schritt& s : schritte) {
        if (!s.fokus)
            continue;
        s.fokus->setFocus(Qt::TabFocusReason);
        for (const QEvent::Type art : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent taste(art, s.taste, Qt::NoModifier);
            QApplication::sendEvent(QApplication::focusWidget(), &taste);
        }
    }
    for (const Schritt& s : schritte) {
        const QJsonObject gesagt = horcher_->Ansage();
        EXPECT_EQ(gesagt["ansage"].toString().toStdString(), s.gesagt);
        EXPECT_EQ(gesagt["art"], Ansageart);
    }
    EXPECT_EQ(fenster->EditLaenge->text(), "30") << "the arrows went to the walker";
    EXPECT_EQ(fenster->mensch.Zeile, 2);
    EXPECT_EQ(fenster->mensch.Spalte, 2);
}

// A player who hears nothing but what the program says walks a new maze of 10 by 10 from the
// entrance to the exit by the right-hand rule: the reader (atspi_leser.py spieler) names each
// key, and the test presses it.
TEST_F(AtSpi, APlayerWhoCannotSeeWalksATenByTenMazeByTheRightHandRule)
{
    Starte({QStringLiteral("spieler")});
    // Each key from the keyboard reaches the window once the accessibility bus has seen it.
    for (SpinFeld* feld : {fenster->EditLaenge, fenster->EditBreite}) {
        Tippe(feld, QStringLiteral("10"));
        ASSERT_TRUE(QTest::qWaitFor([feld] { return feld->text() == "10"; }, 20000));
    }
    Klicke(fenster->Baue);
    const Zustand& z = fenster->zustand;
    ASSERT_EQ(z.Laenge, 10);
    ASSERT_EQ(z.Breite, 10);
    EXPECT_EQ(horcher_->Ansage()["ansage"].toString(),
              QStringLiteral("Irrgarten mit 10 Zeilen und 10 Spalten. Eingang oben in Spalte %1, Ausgang unten in Spalte %2.")
                  .arg(z.EingangSpalte)
                  .arg(z.AusgangSpalte));

    const std::vector<Zelle> weg = WegDurchBreitensuche(fenster->feld, 10, 10, {z.EingangZeile, z.EingangSpalte},
                                                        {z.AusgangZeile, z.AusgangSpalte});
    ASSERT_FALSE(weg.empty());
    Klicke(fenster->Wegsuche);
    EXPECT_EQ(horcher_->Ansage()["ansage"].toString(),
              QStringLiteral("Weg eingezeichnet, %1 Zellen lang.").arg(weg.size()));

    Klicke(fenster->Menschsuche);
    QJsonObject angekommen;
    // The right-hand rule walks each passage at most twice.
    for (int schritt = 0; schritt <= 2 * 10 * 10 && angekommen.isEmpty(); ++schritt) {
        const QJsonObject ort = horcher_->Ansage();
        ASSERT_TRUE(ort["ansage"].toString().startsWith(QStringLiteral("Zeile "))) << ort["ansage"].toString().toStdString();
        const QJsonObject zug = QJsonDocument::fromJson(horcher_->Zeile()).object();
        if (zug.contains(QStringLiteral("angekommen"))) {
            angekommen = zug;
            break;
        }
        const QString taste = zug["taste"].toString();
        const Qt::Key tasten[] = {Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left};
        const QString namen[] = {QStringLiteral("Up"), QStringLiteral("Right"), QStringLiteral("Down"),
                                 QStringLiteral("Left")};
        const auto* gefunden = std::find(std::begin(namen), std::end(namen), taste);
        ASSERT_NE(gefunden, std::end(namen)) << QJsonDocument(zug).toJson().toStdString();
        Taste(tasten[gefunden - std::begin(namen)]);
    }
    ASSERT_FALSE(angekommen.isEmpty()) << "the player never heard the exit";
    EXPECT_EQ(angekommen["angekommen"].toArray(), (QJsonArray{z.AusgangZeile, z.AusgangSpalte}));
    EXPECT_EQ(angekommen["wegzellen"].toInt(), static_cast<int>(weg.size())) << "its way without detours is the route";
    EXPECT_EQ(fenster->mensch.Zeile, z.AusgangZeile);
    EXPECT_EQ(fenster->mensch.Spalte, z.AusgangSpalte);
    EXPECT_EQ(plattform.informationen, QStringList{QStringLiteral("Prima, du hast das Ziel erreicht!")});
    EXPECT_EQ(plattform.pieptoene, 0) << "the player never walked into a wall";
}
