// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader really receives over the AT-SPI bus: the number fields' values and
// bounds, a field's new value, and what a walk says. A reader of its own (atspi_leser.py, on
// the bus that mit-atspi.sh starts) reads the real window from another process.
#include "fenster.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <functional>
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
    void Horche(const QStringList& typen)
    {
        horcher_ = std::make_unique<Leser>(QStringList{QStringLiteral("ereignisse")} + typen);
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

// A screen reader speaks a notification as it appears, wherever the focus is; the walk says
// each step and each wall with one.
TEST_F(AtSpi, EachStepOfTheWalkAppearsAsANotification)
{
    SetzeIrrgarten({{2, 15, 8}, {2, 11, 10}}, Zustand{2, 3, 9, 1, 2, 4, 2, 3});
    Horche({QStringLiteral("object:state-changed:showing")});
    const QString erscheint = QStringLiteral("object:state-changed:showing");

    Klicke(fenster->Menschsuche);
    const QJsonObject start = horcher_->Ereignis(erscheint, 1);
    EXPECT_EQ(start["rolle"], "notification");
    EXPECT_EQ(start["name"], "Wanderer in Zeile 1, Spalte 2");

    struct Schritt {
        QWidget* fokus;
        Qt::Key taste;
        const char* gesagt;
    };
    const Schritt schritte[] = {
        {fenster->Menschsuche, Qt::Key_Left, "Wanderer in Zeile 1, Spalte 1"},
        {fenster->Menschsuche, Qt::Key_Left, "Wand"},
        {fenster->Menschsuche, Qt::Key_Left, "Wand"}, // the same text again is said again
        {fenster->EditLaenge, Qt::Key_Right, "Wanderer in Zeile 1, Spalte 2"},
        {fenster->EditLaenge, Qt::Key_Up, "Wand"},
    };
    for (const Schritt& s : schritte) {
        s.fokus->setFocus(Qt::TabFocusReason);
        Taste(s.taste);
        const QJsonObject gesagt = horcher_->Ereignis(erscheint, 1);
        EXPECT_EQ(gesagt["rolle"], "notification") << s.gesagt;
        EXPECT_EQ(gesagt["name"].toString().toStdString(), s.gesagt);
    }
    EXPECT_EQ(fenster->EditLaenge->text(), "30") << "the arrows went to the walker";
}
