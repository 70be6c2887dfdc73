// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader really receives over the AT-SPI bus: the number fields' values and
// bounds, a field's new value, what the commands and the walk say, and a walk by ear alone. A reader of its own (atspi_leser.py, on
// the bus that mit-atspi.sh starts) reads the real window from another process.
#include "fenster.h"

#include "support/invarianten.h"

#include "core/wegrichtungen.h"
#include "ui/ansagetexte.h"
#include "ui/bildflaeche.h"
#include "ui/stimme.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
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

    // The reader's next line, waited for at most `frist` ms; empty when it ended or said nothing.
    QByteArray Zeile(const std::function<void()>& waehrenddessen = {}, int frist = 20000)
    {
        const bool da = QTest::qWaitFor(
            [&] {
                if (waehrenddessen)
                    waehrenddessen();
                return prozess_.canReadLine() || prozess_.state() == QProcess::NotRunning;
            },
            frist);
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

    // The next announcement that the reader heard, skipping its other lines; empty when none
    // came within `frist` ms.
    QJsonObject Ansage(int frist = 20000)
    {
        for (;;) {
            const QByteArray zeile = Zeile({}, frist);
            if (zeile.isEmpty())
                return {};
            const QJsonObject gesagt = QJsonDocument::fromJson(zeile).object();
            if (gesagt.contains(QStringLiteral("ansage")))
                return gesagt;
        }
    }

    // The next line that the reader printed, whatever it reports; empty when none came within
    // `frist` ms.
    QJsonObject Gelesen(int frist = 20000)
    {
        const QByteArray zeile = Zeile({}, frist);
        return zeile.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(zeile).object();
    }

    // The next time that the object named `name` took the focus, as the reader read it there,
    // skipping its other lines; empty when it did not.
    QJsonObject Fokus(const QString& name)
    {
        for (;;) {
            const QJsonObject gelesen = Gelesen();
            if (gelesen.isEmpty() || gelesen[QStringLiteral("fokus")] == name)
                return gelesen;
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

    // Presses the keys that the player (spieler, springer) names, at most `hoechstens`, until
    // it has arrived; what it says then, and the words it needed for each key.
    QJsonObject Spiele(int hoechstens, QStringList* gebraucht = nullptr)
    {
        for (int tasten = 0; tasten <= hoechstens;) {
            const QByteArray zeile = horcher_->Zeile();
            if (zeile.isEmpty())
                return {};
            const QJsonObject gesagt = QJsonDocument::fromJson(zeile).object();
            if (gesagt.contains(QStringLiteral("angekommen")))
                return gesagt;
            if (gebraucht && gesagt.contains(QStringLiteral("braucht")))
                *gebraucht << gesagt["braucht"].toString();
            if (!gesagt.contains(QStringLiteral("taste")))
                continue;
            const QString namen[] = {QStringLiteral("Up"), QStringLiteral("Right"), QStringLiteral("Down"),
                                     QStringLiteral("Left")};
            const auto* gefunden = std::find(std::begin(namen), std::end(namen), gesagt["taste"].toString());
            if (gefunden == std::end(namen)) {
                ADD_FAILURE() << zeile.toStdString();
                return {};
            }
            const Qt::Key pfeile[] = {Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left};
            Taste(pfeile[gefunden - std::begin(namen)], gesagt["strg"].toBool() ? Qt::ControlModifier : Qt::NoModifier);
            ++tasten;
        }
        return {};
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

namespace {

// What the program says to a screen reader arrives as Qt's announcement from Qt 6.8 on, and as
// a notification before.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
constexpr const char* Ansageart = "announcement";
#else
constexpr const char* Ansageart = "notification";
#endif

// The time on the clock that the reader stamps its lines with (CLOCK_MONOTONIC), in seconds.
double Jetzt()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A key as the keyboard sends it, straight to the control with the focus (the window while no
// control has it), as Qt's bridge hands it on: no round trip to the reader between two keys.
void Druecke(QWidget* fenster, Qt::Key taste)
{
    for (const QEvent::Type art : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent ereignis(art, taste, Qt::NoModifier);
        QWidget* fokus = QApplication::focusWidget();
        QApplication::sendEvent(fokus ? fokus : fenster, &ereignis);
    }
}

// Two rows by twelve columns: row 1 a corridor from the entrance at the top of (1, 1) to
// (1, 12), row 2 back to the exit on the left of (2, 1).
std::vector<std::vector<int>> Schleife()
{
    std::vector<std::vector<int>> zeilen(2, std::vector<int>(12, Rechts | Links));
    zeilen[0][0] = Oben | Rechts;
    zeilen[0][11] = Links | Unten;
    zeilen[1][11] = Oben | Links;
    return zeilen;
}
const Zustand SchleifeZustand{2, 12, 9, 1, 1, Unten, 2, 1};

// Shows the information box as the program does, modal, for a while, and closes it as the
// user does; notes when the program asked for each and when it closed.
struct EchteBox {
    std::vector<std::pair<double, double>> offen;
    void operator()(QWidget* fenster, const QString& text)
    {
        const double auf = Jetzt();
        QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), text, QMessageBox::Ok, fenster);
        QTimer::singleShot(0, &box, [&box] {
            QTest::qWait(800);
            box.button(QMessageBox::Ok)->click();
        });
        box.exec();
        offen.emplace_back(auf, Jetzt());
    }
    bool Offen(double zeit) const
    {
        return std::any_of(offen.begin(), offen.end(), [zeit](const auto& z) { return zeit >= z.first && zeit <= z.second; });
    }
};

} // namespace

// Texts keep pace with the keys: a step after a pause is said at once; of a burst of keys 30 ms
// apart only the newest waits its turn, so the reader is never more than one behind, hears each
// at least 0.1 s after the one before (Orca 48 drops one sooner), and the last one is the cell
// the walker ends in, at most 0.5 s after the last key.
TEST_F(AtSpi, ABurstOfKeysIsSaidByItsNewestCellsAndEndsOnTheLastInTime)
{
    SetzeIrrgarten(Schleife(), SchleifeZustand);
    Starte({QStringLiteral("ansagen")});
    Klicke(fenster->Menschsuche);
    EXPECT_EQ(horcher_->Ansage()["ansage"].toString(), "rechts; Eingang; Zeile 1, Spalte 1");
    QTest::qWait(500);

    // After the pause, at once.
    const double einzeln = Jetzt();
    Druecke(fenster.get(), Qt::Key_Right);
    const QJsonObject schritt = horcher_->Ansage();
    EXPECT_EQ(schritt["ansage"].toString(), "rechts, links");
    EXPECT_EQ(schritt["art"], Ansageart);
    EXPECT_LT(schritt["zeit"].toDouble() - einzeln, 0.5);
    QTest::qWait(500);

    // Ten steps 30 ms apart, to the corridor's end.
    double letzteTaste = 0;
    for (int i = 0; i < 10; ++i) {
        Druecke(fenster.get(), Qt::Key_Right);
        letzteTaste = Jetzt();
        QTest::qWait(30);
    }
    ASSERT_EQ(fenster->mensch.Spalte, 12);
    std::vector<QJsonObject> gesagt{schritt};
    for (const double ende = letzteTaste + 1.5; Jetzt() < ende;) {
        const QJsonObject naechstes = horcher_->Ansage(100);
        if (!naechstes.isEmpty())
            gesagt.push_back(naechstes);
    }
    ASSERT_GE(gesagt.size(), 2u);
    EXPECT_EQ(gesagt.back()["ansage"].toString(), "unten, links");
    EXPECT_LE(gesagt.back()["zeit"].toDouble() - letzteTaste, 0.5) << "the last cell in time";
    EXPECT_LE(gesagt.size(), 1u + 4u) << "a burst of 0.3 s comes as its newest cells, not as ten";
    for (std::size_t i = 1; i < gesagt.size(); ++i) {
        const QString text = gesagt[i]["ansage"].toString();
        EXPECT_GE(gesagt[i]["zeit"].toDouble() - gesagt[i - 1]["zeit"].toDouble(), 0.1) << text.toStdString();
        // Cells of the corridor, and its end only last.
        if (i + 1 < gesagt.size()) {
            EXPECT_EQ(text, "rechts, links");
        }
    }

    // A wall says what the walker's cell still offers, and the where-am-I key where it is.
    QTest::qWait(500);
    Druecke(fenster.get(), Qt::Key_Right);
    EXPECT_EQ(horcher_->Ansage()["ansage"].toString(), "Wand; unten, links");
    QTest::qWait(500);
    Druecke(fenster.get(), Qt::Key_W);
    EXPECT_EQ(horcher_->Ansage()["ansage"].toString(), "unten, links; Zeile 1, Spalte 12");
}

// On the exit the box is what the reader hears: the exit's cell is said in it, not before it,
// where the reader would read it over the box, and nothing is said while the box is open: not
// a text that waited for its turn when the box came, nor a field's correction as the box takes
// the focus from it.
TEST_F(AtSpi, TheExitIsSaidByItsBoxAndNothingIsSaidOverIt)
{
    SetzeIrrgarten(Schleife(), SchleifeZustand);
    EchteBox box;
    plattform.waehrendDerInformation = std::ref(box);
    Starte({QStringLiteral("ansagen")});
    Klicke(fenster->Menschsuche);
    EXPECT_EQ(horcher_->Ansage()["ansage"].toString(), "rechts; Eingang; Zeile 1, Spalte 1");
    std::vector<QJsonObject> gesagt;
    const auto hoere = [&](double bis) {
        while (Jetzt() < bis) {
            const QJsonObject naechstes = horcher_->Ansage(100);
            if (!naechstes.isEmpty())
                gesagt.push_back(naechstes);
        }
    };
    // A burst along the corridor and back along row 2 to the exit: its last steps wait their
    // turn when the box comes.
    for (int i = 0; i < 11; ++i) {
        Druecke(fenster.get(), Qt::Key_Right);
        QTest::qWait(30);
    }
    Druecke(fenster.get(), Qt::Key_Down);
    QTest::qWait(30);
    for (int i = 0; i < 11; ++i) {
        Druecke(fenster.get(), Qt::Key_Left);
        QTest::qWait(30);
    }
    ASSERT_EQ(box.offen.size(), 1u);
    hoere(box.offen.back().second + 1.0);

    // Off the exit, and after a pause back onto it from a field that holds too large a value.
    // (The window manager's part when a box closes: the window is active again.)
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    Druecke(fenster.get(), Qt::Key_Right);
    Tippe(fenster->EditLaenge, QStringLiteral("999"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return fenster->EditLaenge->text() == "999"; }, 20000));
    hoere(Jetzt() + 0.5);
    Druecke(fenster.get(), Qt::Key_Left);
    ASSERT_EQ(box.offen.size(), 2u);
    EXPECT_EQ(fenster->EditLaenge->text(), "52") << "corrected as the box took the focus";
    hoere(box.offen.back().second + 1.0);
    EXPECT_EQ(plattform.informationen,
              QStringList(2, QStringLiteral("Prima, du hast das Ziel erreicht!")));

    int boxen = 0;
    for (const QJsonObject& g : gesagt) {
        const QString text = g["ansage"].toString();
        if (g["art"] == "box") {
            EXPECT_EQ(text, "Information Prima, du hast das Ziel erreicht!");
            ++boxen;
            continue;
        }
        EXPECT_FALSE(box.Offen(g["zeit"].toDouble())) << "said over the box: " << text.toStdString();
        EXPECT_FALSE(text.contains("Ausgang")) << "the exit's cell is the box's: " << text.toStdString();
        EXPECT_FALSE(text.startsWith("Länge")) << "said as the box took the focus: " << text.toStdString();
    }
    EXPECT_EQ(boxen, 2);
}

// After the exit's box, what is typed into a field is the field's: digits, a letter, Backspace,
// Delete and Ctrl+A open no box, as the keyboard sends them through Qt's bridge; the arrows
// still walk.
TEST_F(AtSpi, KeysTypedIntoTheFieldsAfterTheExitOpenNoBox)
{
    SetzeIrrgarten({{2, 15, 8}, {2, 11, 10}}, Zustand{2, 3, 9, 1, 2, Unten, 2, 3});
    Starte({QStringLiteral("ansagen")});
    Klicke(fenster->Menschsuche);
    Taste(Qt::Key_Down);
    Taste(Qt::Key_Right);
    ASSERT_TRUE(QTest::qWaitFor([this] { return plattform.informationen.size() == 1; }, 20000));

    struct Tastendruck {
        Qt::Key taste;
        Qt::KeyboardModifiers modifikatoren;
    };
    // "30" selected and replaced: "2", "23", the letter refused, "2", "24", then the first
    // character deleted: "4".
    const Tastendruck tasten[] = {{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_2, {}}, {Qt::Key_3, {}},
                                  {Qt::Key_A, {}},  {Qt::Key_Backspace, {}}, {Qt::Key_4, {}},
                                  {Qt::Key_Home, {}}, {Qt::Key_Delete, {}}};
    for (SpinFeld* feld : {fenster->EditLaenge, fenster->EditBreite, fenster->EditGang}) {
        feld->setFocus(Qt::TabFocusReason);
        for (const Tastendruck& t : tasten)
            Taste(t.taste, t.modifikatoren);
        EXPECT_TRUE(QTest::qWaitFor([feld] { return feld->text() == "4"; }, 20000))
            << feld->accessibleName().toStdString() << ": " << feld->text().toStdString();
        EXPECT_EQ(plattform.informationen.size(), 1) << feld->accessibleName().toStdString();
    }
    EXPECT_EQ(plattform.pieptoene, 3) << "the letter, refused once in each field";
    // The arrows still walk, and the field is not stepped.
    Taste(Qt::Key_Left);
    EXPECT_TRUE(QTest::qWaitFor([this] { return fenster->mensch.Spalte == 2; }, 20000));
    EXPECT_EQ(fenster->EditGang->text(), "4");
}

// "Wegsuche" pressed by keyboard disables itself and hands the focus to the picture, whose
// description a reader reads there, the route first; a second Space prints nothing.
TEST_F(AtSpi, WegsucheByKeyboardHandsTheFocusToThePictureThatTellsTheRoute)
{
    SetzeIrrgarten({{2, 15, 8}, {2, 11, 10}}, Zustand{2, 3, 9, 1, 2, Unten, 2, 3});
    fenster->Wegsuche->setFocus(Qt::TabFocusReason);
    Horche({QStringLiteral("object:state-changed:focused")});
    Taste(Qt::Key_Space);
    QJsonObject fokus;
    do
        fokus = horcher_->Ereignis(QStringLiteral("object:state-changed:focused"), 1);
    while (!fokus.isEmpty() && fokus["name"] == "Wegsuche");
    EXPECT_EQ(fokus["name"], "Irrgarten");
    EXPECT_TRUE(fokus["fokus"].toBool());
    EXPECT_EQ(fokus["beschreibung"].toString(),
              "Weg eingezeichnet, 3 Zellen lang: 1 unten, 1 rechts. Irrgarten mit 2 Zeilen und 3 Spalten.");
    Taste(Qt::Key_Space);
    QTest::qWait(200);
    EXPECT_TRUE(plattform.seiten.empty()) << "nothing printed";
    EXPECT_FALSE(fenster->Wegsuche->isEnabled());
}

// The picture says the sections of the route it shows: a print leaves the route, and the next
// section follows the last one said; once "Menschsuche" has cleared the route, an arrow on the
// picture says nothing.
TEST_F(AtSpi, ThePictureSaysTheSectionsOfTheRouteItShowsAndNoneOnceItIsGone)
{
    Klicke(fenster->Baue);
    const std::vector<Abschnitt> abschnitte = Abschnitte(Wegrichtungen(fenster->feld, fenster->zustand));
    ASSERT_GT(abschnitte.size(), 3u) << "a 30 by 50 maze has a long route";
    Starte({QStringLiteral("ansagen")});
    Klicke(fenster->Wegsuche);
    ASSERT_EQ(QApplication::focusWidget(), fenster->Bild);
    const auto pfeil = [&] {
        QTest::qWait(2 * static_cast<int>(Stimme::Abstand.count()));
        Taste(Qt::Key_Right);
    };
    const auto abschnitt = [&](std::size_t i) {
        return Ansagetexte::Wegabschnitt(i + 1, abschnitte.size(), abschnitte[i]).toStdString();
    };
    for (std::size_t i = 0; i < 2; ++i) {
        pfeil();
        EXPECT_EQ(horcher_->Ansage()["ansage"].toString().toStdString(), abschnitt(i));
    }

    Klicke(fenster->Drucken);
    ASSERT_EQ(plattform.seiten.size(), 1u);
    fenster->Bild->setFocus(Qt::TabFocusReason);
    pfeil();
    EXPECT_EQ(horcher_->Ansage()["ansage"].toString().toStdString(), abschnitt(2));

    Klicke(fenster->Menschsuche);
    EXPECT_TRUE(horcher_->Ansage()["ansage"].toString().endsWith(
        Ansagetexte::Zelle(fenster->zustand.EingangZeile, fenster->zustand.EingangSpalte)));
    Klicke(fenster->Drucken);
    fenster->Bild->setFocus(Qt::TabFocusReason);
    pfeil();
    // What the reader hears comes in order: the next text is the corrected field's.
    Tippe(fenster->EditLaenge, QStringLiteral("999"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return fenster->EditLaenge->text() == "999"; }, 20000));
    Taste(Qt::Key_Tab);
    EXPECT_EQ(horcher_->Ansage()["ansage"].toString().toStdString(), "Länge 52") << "an arrow said a section";
}

// Pressed while the focus is elsewhere, as a reader's action presses a button (Qt's bridge clicks
// it), "Wegsuche" leaves the focus where it is and says its summary.
TEST_F(AtSpi, WegsuchePressedWithoutTheFocusSaysItsSummary)
{
    SetzeIrrgarten({{2, 15, 8}, {2, 11, 10}}, Zustand{2, 3, 9, 1, 2, Unten, 2, 3});
    Starte({QStringLiteral("ansagen")});
    fenster->EditLaenge->setFocus(Qt::TabFocusReason);
    fenster->Wegsuche->click();
    EXPECT_EQ(horcher_->Ansage()["ansage"].toString().toStdString(), "Weg eingezeichnet, 3 Zellen lang: 1 unten, 1 rechts.");
    EXPECT_EQ(QApplication::focusWidget(), fenster->EditLaenge);
    EXPECT_FALSE(fenster->Wegsuche->isEnabled());
}

// A field that corrects its value as it is left says the value with its name.
TEST_F(AtSpi, ACorrectedFieldSaysItsValueWithItsName)
{
    Starte({QStringLiteral("ansagen")});
    struct Fall {
        SpinFeld* feld;
        const char* getippt;
        const char* gesagt;
    };
    const Fall faelle[] = {{fenster->EditLaenge, "999", "Länge 52"},
                           {fenster->EditBreite, "", "Breite 2"},
                           {fenster->EditGang, "0", "Ganghöhe 3"}};
    for (const Fall& f : faelle) {
        Tippe(f.feld, QString::fromUtf8(f.getippt));
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.feld->text() == QString::fromUtf8(f.getippt); }, 20000));
        Taste(Qt::Key_Tab);
        EXPECT_EQ(horcher_->Ansage()["ansage"].toString().toStdString(), f.gesagt);
    }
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
    // The click gives "Wegsuche" the focus, which it hands to the picture: the player hears the
    // route there.
    Klicke(fenster->Wegsuche);
    EXPECT_TRUE(horcher_->Fokus(QStringLiteral("Irrgarten"))["beschreibung"].toString().startsWith(
        QStringLiteral("Weg eingezeichnet, %1 Zellen lang").arg(weg.size())));

    // The box on the exit is a real one, which the player hears.
    EchteBox box;
    plattform.waehrendDerInformation = std::ref(box);
    Klicke(fenster->Menschsuche);
    // The right-hand rule walks each passage at most twice.
    const QJsonObject angekommen = Spiele(2 * 10 * 10);
    ASSERT_FALSE(angekommen.isEmpty()) << "the player never heard the exit";
    EXPECT_EQ(angekommen["angekommen"].toArray(), (QJsonArray{z.AusgangZeile, z.AusgangSpalte}));
    EXPECT_EQ(angekommen["wegzellen"].toInt(), static_cast<int>(weg.size())) << "its way without detours is the route";
    EXPECT_EQ(fenster->mensch.Zeile, z.AusgangZeile);
    EXPECT_EQ(fenster->mensch.Spalte, z.AusgangSpalte);
    EXPECT_EQ(plattform.informationen, QStringList{QStringLiteral("Prima, du hast das Ziel erreicht!")});
    EXPECT_EQ(plattform.pieptoene, 0) << "the player never walked into a wall";
}

// Ctrl with an arrow walks three cells and says one text at its stop, what the junction offers
// first; the where-am-I key then says where that is.
TEST_F(AtSpi, CtrlWithAnArrowIsSaidOnceAtItsStop)
{
    SetzeIrrgarten(Gaenge, GaengeZustand);
    Starte({QStringLiteral("ansagen")});
    Klicke(fenster->Menschsuche);
    EXPECT_EQ(horcher_->Ansage()["ansage"].toString(), "rechts; Eingang; Zeile 1, Spalte 1");
    QTest::qWait(500);

    const double taste = Jetzt();
    Taste(Qt::Key_Right, Qt::ControlModifier);
    // The key reaches the window once the accessibility bus has seen it.
    ASSERT_TRUE(QTest::qWaitFor([this] { return fenster->mensch.Spalte == 3; }, 20000));
    ASSERT_EQ(fenster->mensch.Zeile, 2);
    std::vector<QJsonObject> gesagt;
    while (Jetzt() < taste + 1.5) {
        const QJsonObject naechstes = horcher_->Ansage(100);
        if (!naechstes.isEmpty())
            gesagt.push_back(naechstes);
    }
    ASSERT_EQ(gesagt.size(), 1u);
    EXPECT_EQ(gesagt[0]["ansage"].toString(), "links, unten, rechts; zurück oben; 3 Zellen");
    EXPECT_LT(gesagt[0]["zeit"].toDouble() - taste, 0.5);

    Taste(Qt::Key_W);
    EXPECT_EQ(horcher_->Ansage()["ansage"].toString(), "oben, rechts, unten, links; Zeile 2, Spalte 3");
    EXPECT_EQ(plattform.pieptoene, 0);
}

// On a maze of many sections "Wegsuche" hands the focus to the picture, whose description the
// reader reads there within a second of the key: the summary first, then the maze's size. The
// summary is not said a second time; the picture says the sections one at a time.
TEST_F(AtSpi, WegsucheHandsItsSummaryToThePictureAndTheSectionsComeOnRequest)
{
    Klicke(fenster->Baue);
    const Zustand& z = fenster->zustand;
    const std::vector<std::size_t> richtungen = Wegrichtungen(fenster->feld, z);
    const std::vector<Abschnitt> abschnitte = Abschnitte(richtungen);
    ASSERT_GT(abschnitte.size(), Ansagetexte::KurzerWeg) << "a 30 by 50 maze has a long route";
    Starte({QStringLiteral("ansagen")});
    fenster->Wegsuche->setFocus(Qt::TabFocusReason);
    const double taste = Jetzt();
    Taste(Qt::Key_Space);
    const QString zusammenfassung =
        QStringLiteral("Weg eingezeichnet, %1 Zellen lang, %2 Abschnitte; die Pfeiltasten auf dem Bild sagen sie einzeln.")
            .arg(richtungen.size() + 1)
            .arg(abschnitte.size());
    // Nothing is said before the picture has the focus.
    QJsonObject bild;
    do {
        bild = horcher_->Gelesen();
        EXPECT_FALSE(bild.contains(QStringLiteral("ansage"))) << QJsonDocument(bild).toJson().toStdString();
    } while (!bild.isEmpty() && bild["fokus"] != "Irrgarten");
    ASSERT_FALSE(bild.isEmpty()) << "the picture never took the focus";
    EXPECT_EQ(bild["beschreibung"].toString().toStdString(),
              (zusammenfassung + " Irrgarten mit 30 Zeilen und 50 Spalten.").toStdString());
    EXPECT_LT(bild["zeit"].toDouble() - taste, 1.0);
    ASSERT_EQ(QApplication::focusWidget(), fenster->Bild);

    const char* const seiten[] = {"oben", "rechts", "unten", "links"};
    const auto abschnitt = [&](std::size_t i) {
        return QStringLiteral("Abschnitt %1 von %2: %3 %4")
            .arg(i + 1)
            .arg(abschnitte.size())
            .arg(abschnitte[i].schritte)
            .arg(QString::fromLatin1(seiten[abschnitte[i].richtung]));
    };
    // Right and Down go on, Left and Up back; the first key says the first. What the reader
    // hears comes in the order it was said: the first section's text is the first one after
    // the focus, so the summary was not said again.
    const std::pair<Qt::Key, std::size_t> tasten[] = {
        {Qt::Key_Right, 0}, {Qt::Key_Down, 1}, {Qt::Key_Right, 2}, {Qt::Key_Up, 1}, {Qt::Key_Left, 0}, {Qt::Key_Left, 0}};
    for (const auto& [pfeil, i] : tasten) {
        QTest::qWait(2 * static_cast<int>(Stimme::Abstand.count()));
        Taste(pfeil);
        EXPECT_EQ(horcher_->Ansage()["ansage"].toString().toStdString(), abschnitt(i).toStdString());
    }
    EXPECT_FALSE(fenster->Gehmodus());
}

// A player who hears nothing but what the program says walks a maze from the entrance to the
// exit by the right-hand rule with Ctrl and the arrows, from choice to choice. Its size, and a
// file for the words that each key needed, may be given (QUIRLBAHN_SPIELER_GROESSE "30x50",
// QUIRLBAHN_SPIELER_PROTOKOLL), as the measure of a walk by ear does (tests/ui/hoerzeit.sh).
TEST_F(AtSpi, APlayerWhoCannotSeeWalksAMazeWithCtrlFromChoiceToChoice)
{
    const QStringList groesse = qEnvironmentVariable("QUIRLBAHN_SPIELER_GROESSE", QStringLiteral("10x10")).split(u'x');
    ASSERT_EQ(groesse.size(), 2);
    Starte({QStringLiteral("springer")});
    // Each key from the keyboard reaches the window once the accessibility bus has seen it.
    for (std::size_t i = 0; i < 2; ++i) {
        SpinFeld* feld = i == 0 ? fenster->EditLaenge : fenster->EditBreite;
        Tippe(feld, groesse[static_cast<qsizetype>(i)]);
        ASSERT_TRUE(QTest::qWaitFor([&] { return feld->text() == groesse[static_cast<qsizetype>(i)]; }, 20000));
    }
    Klicke(fenster->Baue);
    const Zustand& z = fenster->zustand;
    ASSERT_EQ(z.Laenge, groesse[0].toInt());
    ASSERT_EQ(z.Breite, groesse[1].toInt());

    EchteBox box;
    plattform.waehrendDerInformation = std::ref(box);
    Klicke(fenster->Menschsuche);
    QStringList gebraucht;
    // The right-hand rule passes each junction at most four times and each dead end once.
    const QJsonObject angekommen = Spiele(4 * z.Laenge * z.Breite, &gebraucht);
    ASSERT_FALSE(angekommen.isEmpty()) << "the player never heard the exit";
    EXPECT_EQ(fenster->mensch.Zeile, z.AusgangZeile);
    EXPECT_EQ(fenster->mensch.Spalte, z.AusgangSpalte);
    EXPECT_EQ(plattform.informationen, QStringList{QStringLiteral("Prima, du hast das Ziel erreicht!")});
    EXPECT_EQ(plattform.pieptoene, 0) << "the player never walked into a wall";
    EXPECT_GT(angekommen["zellen"].toInt(), 0);
    EXPECT_LT(angekommen["schritte"].toInt(), angekommen["zellen"].toInt()) << "fewer keys than cells";

    const QString protokoll = qEnvironmentVariable("QUIRLBAHN_SPIELER_PROTOKOLL");
    if (!protokoll.isEmpty()) {
        QFile datei(protokoll);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
        datei.write((gebraucht.join(u'\n') + u'\n').toUtf8());
        std::printf("Tasten %d, Zellen %d\n", angekommen["schritte"].toInt(), angekommen["zellen"].toInt());
    }
}
