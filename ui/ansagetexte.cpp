// SPDX-License-Identifier: GPL-3.0-or-later
#include "ansagetexte.h"

#include "core/fehler.h"
#include "core/gehregeln.h"

#include <QStringList>

#include <cstddef>
#include <optional>

namespace {

// The sides as they are said, in the order of the direction table.
const char* const Seitenworte[] = {"oben", "rechts", "unten", "links"};

QString Seitenwort(std::size_t d) { return QString::fromLatin1(Seitenworte[d]); }

std::optional<std::size_t> Seitenindex(std::int32_t bit)
{
    for (std::size_t d = 0; d < Richtungen.size(); ++d)
        if (Richtungen[d].bit == bit)
            return d;
    return std::nullopt;
}

bool NachAussenOffen(const Feld& feld, const Zustand& zustand, std::int32_t zeile, std::int32_t spalte,
                     std::size_t d)
{
    const Richtung& r = Richtungen[d];
    return OffenNach(feld.feld(zeile, spalte), r)
           && !ImIrrgarten(zustand, Plus(zeile, r.zeilenSchritt), Plus(spalte, r.spaltenSchritt));
}

// The side of the entrance opening: opposite the heading into the maze.
std::optional<std::size_t> Eingangsseite(const Zustand& zustand)
{
    const std::optional<std::size_t> hinein = Seitenindex(zustand.EingangRichtung);
    if (!hinein)
        return std::nullopt;
    return static_cast<std::size_t>(Richtungen[*hinein].gegenteil);
}

// The side of the exit cell that opens to the outside; in a cell that is also the entrance,
// another one than the entrance's if it has one.
std::optional<std::size_t> Ausgangsseite(const Feld& feld, const Zustand& zustand)
{
    if (!ImIrrgarten(zustand, zustand.AusgangZeile, zustand.AusgangSpalte))
        return std::nullopt;
    const bool auchEingang =
        zustand.AusgangZeile == zustand.EingangZeile && zustand.AusgangSpalte == zustand.EingangSpalte;
    const std::optional<std::size_t> eingang = Eingangsseite(zustand);
    std::optional<std::size_t> gemeinsam;
    for (std::size_t d = 0; d < Richtungen.size(); ++d) {
        if (!NachAussenOffen(feld, zustand, zustand.AusgangZeile, zustand.AusgangSpalte, d))
            continue;
        if (auchEingang && eingang == d)
            gemeinsam = d;
        else
            return d;
    }
    return gemeinsam;
}

// "oben in Spalte 12", "links in Zeile 3"; without a side the cell itself.
QString Oeffnungsort(std::optional<std::size_t> seite, std::int32_t zeile, std::int32_t spalte)
{
    if (!seite)
        return QStringLiteral("in Zeile %1, Spalte %2").arg(zeile).arg(spalte);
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

// The route as runs of one direction: "3 unten", "2 rechts", ...
QStringList Laeufe(const std::vector<std::size_t>& richtungen)
{
    QStringList laeufe;
    for (std::size_t i = 0; i < richtungen.size();) {
        std::size_t ende = i;
        while (ende < richtungen.size() && richtungen[ende] == richtungen[i])
            ++ende;
        laeufe << QStringLiteral("%1 %2").arg(ende - i).arg(Seitenwort(richtungen[i]));
        i = ende;
    }
    return laeufe;
}

} // namespace

namespace Ansagetexte {

QString Irrgarten(const Feld& feld, const Zustand& zustand)
{
    return QStringLiteral("Irrgarten mit %1 Zeilen und %2 Spalten. Eingang %3, Ausgang %4.")
        .arg(zustand.Laenge)
        .arg(zustand.Breite)
        .arg(Oeffnungsort(Eingangsseite(zustand), zustand.EingangZeile, zustand.EingangSpalte),
             Oeffnungsort(Ausgangsseite(feld, zustand), zustand.AusgangZeile, zustand.AusgangSpalte));
}

QString Richtungsfolge(const std::vector<std::size_t>& richtungen) { return Laeufe(richtungen).join(QStringLiteral(", ")); }

QString Wegbeschreibung(std::int32_t zellen, const std::vector<std::size_t>& richtungen)
{
    const QString laenge = Zellenzahl(zellen);
    return richtungen.empty() ? laenge : laenge + QStringLiteral(": ") + Richtungsfolge(richtungen);
}

QString Weg(std::int32_t zellen, const std::vector<std::size_t>& richtungen)
{
    const QString laenge = QStringLiteral("Weg eingezeichnet, ") + Zellenzahl(zellen);
    const QStringList laeufe = Laeufe(richtungen);
    if (laeufe.isEmpty())
        return laenge + u'.';
    if (static_cast<std::size_t>(laeufe.size()) <= KurzerWeg)
        return laenge + QStringLiteral(": ") + laeufe.join(QStringLiteral(", ")) + u'.';
    return laenge + QStringLiteral(", %1 Abschnitte. Die Richtungen stehen in der Beschreibung des Bildes.").arg(laeufe.size());
}

QString Ort(const Feld& feld, const Zustand& zustand, std::int32_t zeile, std::int32_t spalte)
{
    const bool eingangszelle = zeile == zustand.EingangZeile && spalte == zustand.EingangSpalte;
    const bool ausgangszelle = zeile == zustand.AusgangZeile && spalte == zustand.AusgangSpalte;
    const std::optional<std::size_t> eingang = eingangszelle ? Eingangsseite(zustand) : std::nullopt;
    const std::optional<std::size_t> ausgang = ausgangszelle ? Ausgangsseite(feld, zustand) : std::nullopt;

    QStringList innen;
    QStringList aussen;
    for (std::size_t d = 0; d < Richtungen.size(); ++d) {
        const Richtung& r = Richtungen[d];
        if (!OffenNach(feld.feld(zeile, spalte), r))
            continue;
        if (ImIrrgarten(zustand, Plus(zeile, r.zeilenSchritt), Plus(spalte, r.spaltenSchritt))) {
            innen << Seitenwort(d);
            continue;
        }
        const bool istEingang = eingang == d;
        const bool istAusgang = ausgang == d;
        const QString name = istEingang && istAusgang ? QStringLiteral("Eingang und Ausgang")
                             : istEingang             ? QStringLiteral("Eingang")
                             : istAusgang             ? QStringLiteral("Ausgang")
                                                      : QStringLiteral("außen");
        aussen << name + u' ' + Seitenwort(d);
    }
    const QStringList offen = innen + aussen;
    const QString ort = QStringLiteral("Zeile %1, Spalte %2").arg(zeile).arg(spalte);
    if (offen.isEmpty())
        return ort + QStringLiteral(", nichts offen");
    return ort + QStringLiteral(", offen: ") + offen.join(QStringLiteral(", "));
}

QString Wand(const Feld& feld, const Zustand& zustand, std::int32_t zeile, std::int32_t spalte)
{
    return QStringLiteral("Wand. ") + Ort(feld, zustand, zeile, spalte);
}

QString Feldwert(const QString& feldname, std::int32_t wert) { return QStringLiteral("%1 %2").arg(feldname).arg(wert); }

} // namespace Ansagetexte
