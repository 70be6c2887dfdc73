// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns of the window through Qt's accessibility interface: every
// control's name, and what the picture shows after each command.
#include "fenster.h"

#include "ui/bildflaeche.h"

#include <QAccessible>
#include <QGroupBox>

#include <functional>

namespace {

QString Text(QWidget* steuerelement, QAccessible::Text art)
{
    QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(steuerelement);
    return schnittstelle ? schnittstelle->text(art) : QStringLiteral("(no interface)");
}

} // namespace

TEST_F(FensterTest, EveryControlHasItsNameForScreenReaders)
{
    const std::pair<QWidget*, const char*> namen[] = {
        {fenster->EditLaenge, "Länge"},     {fenster->EditBreite, "Breite"},
        {fenster->EditGang, "Ganghöhe"},    {fenster->EingangWahl, "Eingang"},
        {fenster->AusgangWahl, "Ausgang"},  {fenster->Bild, "Irrgarten"},
        {fenster->Baue, "Konstruiere"},     {fenster->Wegsuche, "Wegsuche"},
        {fenster->Menschsuche, "Menschsuche"}, {fenster->Drucken, "Drucken"},
    };
    for (const auto& [steuerelement, name] : namen)
        EXPECT_EQ(Text(steuerelement, QAccessible::Name), QString::fromUtf8(name));
}

TEST_F(FensterTest, ThePicturesDescriptionSaysWhatItShowsAfterEachCommand)
{
    const auto beschreibung = [this] { return Text(fenster->Bild, QAccessible::Description); };
    EXPECT_EQ(beschreibung(), "Noch kein Irrgarten");

    SetzeIrrgarten({{2, 15, 8}, {2, 11, 10}}, Zustand{2, 3, 9, 1, 2, 4, 2, 3});
    const QString irrgarten = QStringLiteral(
        "Irrgarten mit 2 Zeilen und 3 Spalten, Ganghöhe 9; Eingang in Zeile 1, Spalte 2, Ausgang in Zeile 2, Spalte 3");
    const QString weg = QStringLiteral("; mit dem Weg vom Eingang zum Ausgang");
    struct Schritt {
        std::function<void()> befehl;
        QString danach;
    };
    const Schritt schritte[] = {
        {[&] { Klicke(fenster->Menschsuche); }, irrgarten + "; Wanderer in Zeile 1, Spalte 2"},
        {[&] { Taste(Qt::Key_Left); }, irrgarten + "; Wanderer in Zeile 1, Spalte 1"},
        {[&] { Klicke(fenster->Wegsuche); }, irrgarten + weg + "; Wanderer in Zeile 1, Spalte 1"},
        {[&] { Klicke(fenster->Drucken); }, irrgarten + weg + "; Wanderer in Zeile 1, Spalte 1"},
        {[&] { Klicke(fenster->Menschsuche); }, irrgarten + "; Wanderer in Zeile 1, Spalte 2"},
    };
    for (const Schritt& s : schritte) {
        s.befehl();
        EXPECT_EQ(beschreibung(), s.danach);
    }

    // A new maze shows its walls alone.
    Tippe(fenster->EditLaenge, "5");
    Tippe(fenster->EditBreite, "7");
    Klicke(fenster->Baue);
    EXPECT_TRUE(beschreibung().startsWith("Irrgarten mit 5 Zeilen und 7 Spalten, Ganghöhe 9; Eingang in Zeile 1, "))
        << beschreibung().toStdString();
    EXPECT_FALSE(beschreibung().contains("Weg")) << beschreibung().toStdString();
    EXPECT_FALSE(beschreibung().contains("Wanderer")) << beschreibung().toStdString();
}
