// SPDX-License-Identifier: GPL-3.0-or-later
#include "ansagetexte.h"

#include "core/fehler.h"
#include "core/gehregeln.h"

#include <QStringList>

#include <bit>
#include <cstddef>
#include <optional>

namespace {

// The sides as they are said, in the order of the direction table.
const char* const Seitenworte[] = {"oben", "rechts", "unten", "links"};

QString Seitenwort(std::size_t d) { return QString::fromLatin1(Seitenworte[d]); }

// The sides of a set of headings (bit d for heading d), in the table's order.
QString Seiten(unsigned wege)
{
    QStringList worte;
    for (std::size_t d = 0; d < Richtungen.size(); ++d)
        if ((wege & (1u << d)) != 0)
            worte << Seitenwort(d);
    return worte.join(QStringLiteral(", "));
}

// "Irrgarten mit 30 Zeilen und 50 Spalten".
QString Groesse(const Zustand& zustand)
{
    return QStringLiteral("Irrgarten mit %1 Zeilen und %2 Spalten").arg(zustand.Laenge).arg(zustand.Breite);
}

// "oben in Spalte 12", "links in Zeile 3"; without a side the cell itself.
QString Oeffnungsort(std::optional<std::size_t> seite, std::int32_t zeile, std::int32_t spalte)
{
    if (!seite)
        return QStringLiteral("in ") + Ansagetexte::Zelle(zeile, spalte);
    const bool waagrecht = *seite == 0 || *seite == 2;
    return QStringLiteral("%1 in %2 %3")
        .arg(Seitenwort(*seite), waagrecht ? QStringLiteral("Spalte") : QStringLiteral("Zeile"))
        .arg(waagrecht ? spalte : zeile);
}

// "1 Zelle lang", "57 Zellen lang".
QString Zellenzahl(std::int32_t zellen)
{
    return zellen == 1 ? QStringLiteral("1 Zelle lang") : QStringLiteral("%1 Zellen lang").arg(zellen);
}

QString Lauf(const Abschnitt& abschnitt)
{
    return QStringLiteral("%1 %2").arg(abschnitt.schritte).arg(Seitenwort(abschnitt.richtung));
}

// The marks of a cell that matter to a player, each after a "; ".
QString Kennzeichen(const Zustand& zustand, std::int32_t zeile, std::int32_t spalte)
{
    QString kennzeichen;
    if (IstEingang(zustand, zeile, spalte))
        kennzeichen += QStringLiteral("; Eingang");
    if (IstAusgang(zustand, zeile, spalte))
        kennzeichen += QStringLiteral("; Ausgang");
    return kennzeichen;
}

// What a cell offers: its headings, "Sackgasse" where there is nothing else, "nichts offen"
// where there is nothing at all.
QString Angebot(unsigned wege, bool sackgasse)
{
    if (sackgasse)
        return QStringLiteral("Sackgasse");
    return wege == 0 ? QStringLiteral("nichts offen") : Seiten(wege);
}

} // namespace

namespace Ansagetexte {

QString Zelle(std::int32_t zeile, std::int32_t spalte)
{
    return QStringLiteral("Zeile %1, Spalte %2").arg(zeile).arg(spalte);
}

QString Irrgarten(const Feld& feld, const Zustand& zustand)
{
    return QStringLiteral("%1. Eingang %2, Ausgang %3.")
        .arg(Groesse(zustand),
             Oeffnungsort(Eingangsseite(zustand), zustand.EingangZeile, zustand.EingangSpalte),
             Oeffnungsort(Ausgangsseite(feld, zustand), zustand.AusgangZeile, zustand.AusgangSpalte));
}

QString Richtungsfolge(const std::vector<std::size_t>& richtungen)
{
    QStringList laeufe;
    for (const Abschnitt& abschnitt : Abschnitte(richtungen))
        laeufe << Lauf(abschnitt);
    return laeufe.join(QStringLiteral(", "));
}

QString Weg(std::int32_t zellen, const std::vector<std::size_t>& richtungen)
{
    const QString laenge = QStringLiteral("Weg eingezeichnet, ") + Zellenzahl(zellen);
    const std::size_t abschnitte = Abschnitte(richtungen).size();
    if (abschnitte == 0)
        return laenge + u'.';
    if (abschnitte <= KurzerWeg)
        return laenge + QStringLiteral(": ") + Richtungsfolge(richtungen) + u'.';
    return laenge + QStringLiteral(", %1 Abschnitte; die Pfeiltasten auf dem Bild sagen sie einzeln.").arg(abschnitte);
}

QString Wegabschnitt(std::size_t nummer, std::size_t anzahl, const Abschnitt& abschnitt)
{
    return QStringLiteral("Abschnitt %1 von %2: %3").arg(nummer).arg(anzahl).arg(Lauf(abschnitt));
}

QString Schritt(const Feld& feld, const Zustand& zustand, std::int32_t zeile, std::int32_t spalte)
{
    // Arrived by a step, a cell with one way has only the way back.
    const unsigned wege = Wege(feld, zustand, zeile, spalte);
    return Angebot(wege, std::popcount(wege) == 1) + Kennzeichen(zustand, zeile, spalte);
}

QString Wand(const Feld& feld, const Zustand& zustand, std::int32_t zeile, std::int32_t spalte)
{
    return QStringLiteral("Wand; ") + Schritt(feld, zustand, zeile, spalte);
}

QString Standort(const Feld& feld, const Zustand& zustand, std::int32_t zeile, std::int32_t spalte)
{
    return Angebot(Wege(feld, zustand, zeile, spalte), false) + Kennzeichen(zustand, zeile, spalte) + QStringLiteral("; ")
           + Zelle(zeile, spalte);
}

QString Halt(const Feld& feld, const Zustand& zustand, std::int32_t zeile, std::int32_t spalte, std::size_t zurueck,
             std::int32_t zellen)
{
    // The choices as a hand on the right wall meets them: the turn to the right, straight on,
    // the turn to the left. Seen from the way back, that is the sides the other way round.
    const unsigned wege = Wege(feld, zustand, zeile, spalte);
    QStringList wahl;
    for (const std::size_t drehung : {3u, 2u, 1u}) {
        const std::size_t d = (zurueck + drehung) % Richtungen.size();
        if ((wege & (1u << d)) != 0)
            wahl << Seitenwort(d);
    }
    return QStringLiteral("%1%2; zurück %3; %4")
        .arg(wahl.isEmpty() ? QStringLiteral("Sackgasse") : wahl.join(QStringLiteral(", ")),
             Kennzeichen(zustand, zeile, spalte), Seitenwort(zurueck),
             zellen == 1 ? QStringLiteral("1 Zelle") : QStringLiteral("%1 Zellen").arg(zellen));
}

QString Ziel() { return QStringLiteral("Prima, du hast das Ziel erreicht!"); }

QString Bild(const Zustand* zustand, std::optional<Wegbild> weg, std::optional<Ort> wanderer)
{
    if (!zustand)
        return QStringLiteral("Noch kein Irrgarten");
    if (weg)
        return Weg(weg->zellen, *weg->richtungen) + u' ' + Groesse(*zustand) + u'.';
    QString text = QStringLiteral("%1, Ganghöhe %2; Eingang in %3, Ausgang in %4")
                .arg(Groesse(*zustand))
                .arg(zustand->Gang)
                .arg(Zelle(zustand->EingangZeile, zustand->EingangSpalte),
                     Zelle(zustand->AusgangZeile, zustand->AusgangSpalte));
    if (wanderer)
        text += QStringLiteral("; Wanderer in ") + Zelle(wanderer->zeile, wanderer->spalte);
    return text;
}

QString Feldwert(const QString& feldname, std::int32_t wert) { return QStringLiteral("%1 %2").arg(feldname).arg(wert); }

QString UnbekannterFehler() { return QStringLiteral("Unbekannter Fehler"); }

} // namespace Ansagetexte
