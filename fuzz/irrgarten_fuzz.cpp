// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the road of one maze: the input chooses the size, the corridor size, the two sides and
// every random draw; the maze is built, drawn and searched, and each result is checked against
// what the grid itself says: a perfect maze with the selected openings, one line per closed box
// edge, and the one route from the entrance to the exit in red.

#include "pruefe.h"

#include "core/feld.h"
#include "core/fehler.h"
#include "core/generator.h"
#include "core/zufall.h"
#include "core/zustand.h"
#include "drawing/zeichnung.h"
#include "search/wegsuche.h"
#include "support/aufzeichnende_leinwand.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <vector>

namespace {

constexpr std::int32_t Randbreite = 15;      // the maze's top-left corner lies at (15, 15)
constexpr std::int32_t StapelPlaetze = 3000; // the search's junction stack

struct Pixel {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

struct Zelle {
    std::int32_t zeile = 0;
    std::int32_t spalte = 0;
    friend bool operator==(const Zelle&, const Zelle&) = default;
};

// The input, read front to back. Reading past its end gives 0, so every input is a valid one.
class Eingabe {
public:
    Eingabe(const std::uint8_t* daten, std::size_t groesse) : daten_(daten), rest_(groesse) {}

    std::uint8_t Byte()
    {
        if (rest_ == 0)
            return 0;
        --rest_;
        return *daten_++;
    }

    std::size_t Rest() const { return rest_; }

private:
    const std::uint8_t* daten_;
    std::size_t rest_;
};

// Takes its draws from the input: one byte for a bound up to 16 (the carving's choices among at
// most four neighbours, and small mazes' positions), two bytes above. Multiply-and-shift keeps
// neighbouring byte values on neighbouring results, so that a mutated byte changes one choice;
// its bias of at most bound/256 does not matter for exploring mazes. When the input is used up,
// a splitmix64 sequence seeded from the input size takes over, so every run stays repeatable.
class EingabeZufall final : public Zufall {
public:
    explicit EingabeZufall(Eingabe& eingabe) : eingabe_(eingabe), zustand_(0x9E3779B97F4A7C15u * (eingabe.Rest() + 1)) {}

    int Zahl(int grenze) override
    {
        PRUEFE(grenze >= 1, "draw %zu asks for bound %d", grenzen.size() + 1, grenze);
        grenzen.push_back(grenze);
        const auto n = static_cast<std::uint64_t>(grenze);
        if (n <= 16 && eingabe_.Rest() >= 1)
            return static_cast<int>((eingabe_.Byte() * n) >> 8);
        if (eingabe_.Rest() >= 2) {
            const std::uint64_t hoch = eingabe_.Byte();
            const std::uint64_t wert = hoch << 8 | eingabe_.Byte();
            return static_cast<int>((wert * n) >> 16);
        }
        return static_cast<int>(((Splitmix() >> 32) * n) >> 32);
    }

    std::vector<int> grenzen; // the bound of every draw, in order

private:
    std::uint64_t Splitmix()
    {
        std::uint64_t z = (zustand_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }

    Eingabe& eingabe_;
    std::uint64_t zustand_;
};

// A size from 1 to `hoechstens`. Three in four first bytes give 1 to 16, most others up to 64,
// one in sixteen anything up to the capacity: small mazes, whose corners and borders are where
// most cases meet, are also the quick ones to run.
std::int32_t Groesse(Eingabe& eingabe, std::int32_t hoechstens)
{
    const std::uint8_t erstes = eingabe.Byte();
    if (erstes < 0xC0)
        return 1 + (erstes & 0x0F);
    const auto wert = static_cast<std::int32_t>((erstes & 0x0F) << 8 | eingabe.Byte());
    return 1 + wert % (erstes < 0xF0 ? 64 : hoechstens);
}

struct Auftrag {
    std::int32_t laenge = 0;
    std::int32_t breite = 0;
    std::int32_t gang = 0;
    int eingangWahl = -1; // -1 and 4 both select no side
    int ausgangWahl = -1;
};

Auftrag LiesAuftrag(Eingabe& eingabe)
{
    Auftrag auftrag;
    auftrag.laenge = Groesse(eingabe, Feld::MaxZeilen);
    auftrag.breite = Groesse(eingabe, Feld::MaxSpalten);
    auftrag.gang = 1 + eingabe.Byte() % 17;
    auftrag.eingangWahl = eingabe.Byte() % 6 - 1;
    auftrag.ausgangWahl = eingabe.Byte() % 6 - 1;
    return auftrag;
}

bool SeiteGewaehlt(int wahl)
{
    return wahl >= 0 && wahl <= 3;
}

std::uint8_t SeitenBit(int wahl)
{
    return Richtungen[static_cast<std::size_t>(wahl)].bit;
}

// What an earlier maze may have left in the grid: every value a byte can hold, 0 and 16 and
// up included, so that reading such a cell by mistake changes what is drawn or walked.
std::uint8_t AlterWert(std::int32_t zeile, std::int32_t spalte)
{
    return static_cast<std::uint8_t>(zeile * 29 + spalte * 71 + 5);
}

class Irrgarten {
public:
    Irrgarten(const Feld& feld, const Auftrag& auftrag)
        : feld_(feld), laenge_(auftrag.laenge), breite_(auftrag.breite)
    {
    }

    bool Innen(Zelle z) const { return z.zeile >= 1 && z.zeile <= laenge_ && z.spalte >= 1 && z.spalte <= breite_; }
    std::size_t Index(Zelle z) const
    {
        return static_cast<std::size_t>(z.zeile - 1) * static_cast<std::size_t>(breite_) + static_cast<std::size_t>(z.spalte - 1);
    }
    std::size_t Zellen() const { return static_cast<std::size_t>(laenge_) * static_cast<std::size_t>(breite_); }
    std::uint8_t Wert(Zelle z) const { return feld_.feld(z.zeile, z.spalte); }
    bool Offen(Zelle z, const Richtung& d) const { return (Wert(z) & d.bit) != 0; }
    static Zelle Nachbar(Zelle z, const Richtung& d) { return {z.zeile + d.zeilenSchritt, z.spalte + d.spaltenSchritt}; }

    // Breadth-first through open sides inside the rectangle, from `wurzel`: which cells it
    // reaches, and for each the cell it was reached from.
    void Durchsuche(Zelle wurzel)
    {
        wurzel_ = wurzel;
        vorgaenger_.assign(Zellen(), Zelle{});
        erreicht_.assign(Zellen(), 0);
        std::deque<Zelle> offen{wurzel};
        erreicht_[Index(wurzel)] = 1;
        while (!offen.empty()) {
            const Zelle z = offen.front();
            offen.pop_front();
            for (const Richtung& d : Richtungen) {
                const Zelle n = Nachbar(z, d);
                if (!Innen(n) || !Offen(z, d) || erreicht_[Index(n)])
                    continue;
                erreicht_[Index(n)] = 1;
                vorgaenger_[Index(n)] = z;
                offen.push_back(n);
            }
        }
    }

    Zelle Wurzel() const { return wurzel_; }
    bool Erreicht(Zelle z) const { return erreicht_[Index(z)] != 0; }

    // The cells from the root of the last search to `nach`, both included; empty when `nach`
    // was not reached.
    std::vector<Zelle> WegVonWurzel(Zelle nach) const
    {
        if (!Erreicht(nach))
            return {};
        std::vector<Zelle> weg{nach};
        while (!(weg.back() == wurzel_))
            weg.push_back(vorgaenger_[Index(weg.back())]);
        return {weg.rbegin(), weg.rend()};
    }

    std::int32_t laenge() const { return laenge_; }
    std::int32_t breite() const { return breite_; }

private:
    const Feld& feld_;
    std::int32_t laenge_;
    std::int32_t breite_;
    Zelle wurzel_;
    std::vector<Zelle> vorgaenger_;
    std::vector<std::uint8_t> erreicht_;
};

// A cell with three or four open sides, the way the search counts them: on the whole value.
bool IstAbzweigung(std::uint8_t wert)
{
    return wert == 7 || wert == 11 || wert >= 13;
}

void PruefeIrrgarten(const Irrgarten& irrgarten, const Zustand& zustand, const Auftrag& auftrag)
{
    const std::int32_t laenge = irrgarten.laenge();
    const std::int32_t breite = irrgarten.breite();

    // The outward sides that the selections opened, per cell.
    const auto erlaubtAussen = [&](Zelle z) {
        std::uint8_t bits = 0;
        if (SeiteGewaehlt(auftrag.eingangWahl) && z == Zelle{zustand.EingangZeile, zustand.EingangSpalte})
            bits |= SeitenBit(auftrag.eingangWahl);
        if (SeiteGewaehlt(auftrag.ausgangWahl) && z == Zelle{zustand.AusgangZeile, zustand.AusgangSpalte})
            bits |= SeitenBit(auftrag.ausgangWahl);
        return bits;
    };

    std::size_t offeneSeiten = 0;
    for (std::int32_t r = 1; r <= laenge; ++r) {
        for (std::int32_t c = 1; c <= breite; ++c) {
            const Zelle z{r, c};
            const std::uint8_t v = irrgarten.Wert(z);
            PRUEFE(v <= 15, "cell (%d, %d) holds %d", r, c, v);
            if (irrgarten.Zellen() >= 2)
                PRUEFE(v >= 1, "cell (%d, %d) of a %d x %d maze is unreached", r, c, laenge, breite);
            for (const Richtung& d : Richtungen) {
                const Zelle n = Irrgarten::Nachbar(z, d);
                const bool offen = irrgarten.Offen(z, d);
                if (irrgarten.Innen(n)) {
                    const bool zurueck = irrgarten.Offen(n, Richtungen[static_cast<std::size_t>(d.gegenteil)]);
                    PRUEFE(offen == zurueck, "(%d, %d) side %d is %d, but (%d, %d) says %d", r, c, d.bit, offen,
                           n.zeile, n.spalte, zurueck);
                    offeneSeiten += offen ? 1 : 0;
                } else {
                    const bool erlaubt = (erlaubtAussen(z) & d.bit) != 0;
                    PRUEFE(offen == erlaubt, "border side %d of (%d, %d) is %s", d.bit, r, c,
                           offen ? "open without a selected opening" : "closed at a selected opening");
                }
            }
        }
    }
    PRUEFE(offeneSeiten == 2 * (irrgarten.Zellen() - 1), "%zu inner passages in a %d x %d maze", offeneSeiten / 2,
           laenge, breite);

    // R*C - 1 passages that reach every cell: a spanning tree, no loop and nothing cut off.
    const Zelle wurzel = irrgarten.Wurzel();
    for (std::int32_t r = 1; r <= laenge; ++r)
        for (std::int32_t c = 1; c <= breite; ++c)
            PRUEFE(irrgarten.Erreicht({r, c}), "cell (%d, %d) cannot be reached from (%d, %d)", r, c, wurzel.zeile,
                   wurzel.spalte);
}

// The opening's cell lies on the selected side, and the heading into the maze is its opposite.
void PruefeOeffnung(int wahl, std::int32_t zeile, std::int32_t spalte, const Auftrag& auftrag, const char* name)
{
    const std::int32_t laenge = auftrag.laenge;
    const std::int32_t breite = auftrag.breite;
    bool richtig = false;
    switch (wahl) {
    case 0: richtig = zeile == 1 && spalte >= 1 && spalte <= breite; break;
    case 1: richtig = spalte == breite && zeile >= 1 && zeile <= laenge; break;
    case 2: richtig = zeile == laenge && spalte >= 1 && spalte <= breite; break;
    case 3: richtig = spalte == 1 && zeile >= 1 && zeile <= laenge; break;
    default: break;
    }
    PRUEFE(richtig, "%s (%d, %d) does not lie on side %d of a %d x %d maze", name, zeile, spalte, wahl, laenge,
           breite);
}

// The draws the generator must make: start row, start column, one per carve, then one per
// selected side, with the bounds that belong to them.
void PruefeZiehungen(const std::vector<int>& grenzen, const Auftrag& auftrag)
{
    const std::size_t zellen = static_cast<std::size_t>(auftrag.laenge) * static_cast<std::size_t>(auftrag.breite);
    const std::size_t seiten = (SeiteGewaehlt(auftrag.eingangWahl) ? 1 : 0) + (SeiteGewaehlt(auftrag.ausgangWahl) ? 1 : 0);
    PRUEFE(grenzen.size() == 2 + (zellen - 1) + seiten, "%zu draws for a %d x %d maze with %zu sides", grenzen.size(),
           auftrag.laenge, auftrag.breite, seiten);
    PRUEFE(grenzen[0] == auftrag.laenge, "start row drawn with bound %d", grenzen[0]);
    PRUEFE(grenzen[1] == auftrag.breite, "start column drawn with bound %d", grenzen[1]);
    for (std::size_t i = 2; i < 2 + (zellen - 1); ++i)
        PRUEFE(grenzen[i] >= 1 && grenzen[i] <= 4, "carve %zu drawn with bound %d", i - 1, grenzen[i]);
    std::size_t i = 2 + (zellen - 1);
    for (const int wahl : {auftrag.eingangWahl, auftrag.ausgangWahl}) {
        if (!SeiteGewaehlt(wahl))
            continue;
        const int erwartet = wahl == 0 || wahl == 2 ? auftrag.breite : auftrag.laenge;
        PRUEFE(grenzen[i] == erwartet, "opening on side %d drawn with bound %d", wahl, grenzen[i]);
        ++i;
    }
}

// The walls are exactly the closed box edges, each drawn once, green, one corridor size long,
// in the order top border, then row by row the left border and the cells from left to right.
void PruefeZeichnung(const std::vector<Strecke>& linien, const Irrgarten& irrgarten, std::int32_t gang,
                     std::size_t oeffnungen)
{
    const std::int32_t laenge = irrgarten.laenge();
    const std::int32_t breite = irrgarten.breite();
    const auto R = static_cast<std::size_t>(laenge);
    const auto C = static_cast<std::size_t>(breite);

    // Every box edge less one per inner passage and one per distinct opening.
    const std::size_t kanten = (R + 1) * C + R * (C + 1);
    PRUEFE(linien.size() == kanten - (R * C - 1) - oeffnungen, "%zu lines for a %d x %d maze with %zu openings",
           linien.size(), laenge, breite, oeffnungen);

    // waagrecht[k][c]: the edge on grid row k (0 top) over column c; senkrecht[r][k]: the edge on
    // grid column k (0 left) beside row r.
    std::vector<std::uint8_t> waagrecht((R + 1) * C, 0);
    std::vector<std::uint8_t> senkrecht(R * (C + 1), 0);
    const auto gitter = [gang](std::int32_t wert, std::int32_t& k) {
        if (wert < Randbreite || (wert - Randbreite) % gang != 0)
            return false;
        k = (wert - Randbreite) / gang;
        return true;
    };

    long vorigerRang = -1;
    for (const Strecke& s : linien) {
        PRUEFE(s.farbe == Farben::Gruen, "line (%d, %d)-(%d, %d) is not green", s.x1, s.y1, s.x2, s.y2);
        std::int32_t kx1 = 0, ky1 = 0, kx2 = 0, ky2 = 0;
        PRUEFE(gitter(s.x1, kx1) && gitter(s.y1, ky1) && gitter(s.x2, kx2) && gitter(s.y2, ky2),
               "line (%d, %d)-(%d, %d) leaves the grid lines", s.x1, s.y1, s.x2, s.y2);
        long rang = 0;
        if (ky1 == ky2) {
            PRUEFE(kx1 - kx2 == 1 || kx2 - kx1 == 1, "line (%d, %d)-(%d, %d) is not one box edge", s.x1, s.y1, s.x2, s.y2);
            const std::int32_t c = kx1 < kx2 ? kx2 : kx1;
            PRUEFE(ky1 >= 0 && ky1 <= laenge && c >= 1 && c <= breite, "line (%d, %d)-(%d, %d) lies outside the maze",
                   s.x1, s.y1, s.x2, s.y2);
            // The top border runs left to right, every bottom wall right to left.
            PRUEFE((ky1 == 0) == (kx1 < kx2), "line (%d, %d)-(%d, %d) runs the wrong way", s.x1, s.y1, s.x2, s.y2);
            const std::size_t i = static_cast<std::size_t>(ky1) * C + static_cast<std::size_t>(c - 1);
            PRUEFE(!waagrecht[i], "line (%d, %d)-(%d, %d) drawn twice", s.x1, s.y1, s.x2, s.y2);
            waagrecht[i] = 1;
            rang = ky1 == 0 ? c - 1 : breite + long{ky1 - 1} * (1 + 2 * long{breite}) + 2 * long{c};
        } else {
            PRUEFE(kx1 == kx2 && (ky1 - ky2 == 1 || ky2 - ky1 == 1), "line (%d, %d)-(%d, %d) is not one box edge",
                   s.x1, s.y1, s.x2, s.y2);
            const std::int32_t r = ky1 < ky2 ? ky2 : ky1;
            PRUEFE(kx1 >= 0 && kx1 <= breite && r >= 1 && r <= laenge, "line (%d, %d)-(%d, %d) lies outside the maze",
                   s.x1, s.y1, s.x2, s.y2);
            // The left border runs top to bottom, every right wall bottom to top.
            PRUEFE((kx1 == 0) == (ky1 < ky2), "line (%d, %d)-(%d, %d) runs the wrong way", s.x1, s.y1, s.x2, s.y2);
            const std::size_t i = static_cast<std::size_t>(r - 1) * (C + 1) + static_cast<std::size_t>(kx1);
            PRUEFE(!senkrecht[i], "line (%d, %d)-(%d, %d) drawn twice", s.x1, s.y1, s.x2, s.y2);
            senkrecht[i] = 1;
            rang = breite + long{r - 1} * (1 + 2 * long{breite}) + (kx1 == 0 ? 0 : 2 * long{kx1} - 1);
        }
        PRUEFE(rang > vorigerRang, "line (%d, %d)-(%d, %d) out of order", s.x1, s.y1, s.x2, s.y2);
        vorigerRang = rang;
    }

    // An edge is drawn exactly when the cell on its upper or left side has it closed; on the top
    // and left border that is the cell below or to the right.
    for (std::int32_t k = 0; k <= laenge; ++k) {
        for (std::int32_t c = 1; c <= breite; ++c) {
            const bool zu = k == 0 ? !irrgarten.Offen({1, c}, Richtungen[0]) : !irrgarten.Offen({k, c}, Richtungen[2]);
            PRUEFE(waagrecht[static_cast<std::size_t>(k) * C + static_cast<std::size_t>(c - 1)] == zu,
                   "horizontal edge %d over column %d: closed %d, drawn the other way", k, c, zu);
        }
    }
    for (std::int32_t r = 1; r <= laenge; ++r) {
        for (std::int32_t k = 0; k <= breite; ++k) {
            const bool zu = k == 0 ? !irrgarten.Offen({r, 1}, Richtungen[3]) : !irrgarten.Offen({r, k}, Richtungen[1]);
            PRUEFE(senkrecht[static_cast<std::size_t>(r - 1) * (C + 1) + static_cast<std::size_t>(k)] == zu,
                   "vertical edge %d beside row %d: closed %d, drawn the other way", k, r, zu);
        }
    }
}

Pixel Mitte(Zelle z, std::int32_t gang)
{
    return {z.spalte * gang + Randbreite - gang / 2, z.zeile * gang + Randbreite - gang / 2};
}

// Where a label beside one side of a cell has its top-left corner.
Beschriftung Beschriftet(std::uint8_t seite, Zelle z, std::int32_t gang, const char* text)
{
    const std::int32_t x = z.spalte * gang;
    const std::int32_t y = z.zeile * gang;
    switch (seite) {
    case Oben: return {x + 2, y - 3, text};
    case Rechts: return {x + 15, y, text};
    case Unten: return {x + 2, y + 18, text};
    default: return {x - 4, y, text};
    }
}

// The index of the heading from `von` to its neighbour `nach`.
std::size_t RichtungsIndex(Zelle von, Zelle nach)
{
    for (std::size_t d = 0; d < Richtungen.size(); ++d)
        if (Irrgarten::Nachbar(von, Richtungen[d]) == nach)
            return d;
    PRUEFE(false, "(%d, %d) and (%d, %d) on the route are no neighbours", von.zeile, von.spalte, nach.zeile, nach.spalte);
    return 0;
}

// How many walks the search makes, from the route alone. A walk takes the highest-ranked exit
// (left, bottom, right, top) other than the side it came in by. When that is the route's side in
// every route cell, the first walk goes straight: it meets no junction cell then and the search
// settles after three walks, or it meets some and settles after four. When the first walk turns
// into a branch anywhere, it counts more junction visits than the straight second walk, and the
// search takes five. The exit cell is never read.
int ErwarteteGaenge(const Irrgarten& irrgarten, const std::vector<Zelle>& weg, std::uint8_t eintritt)
{
    bool abzweigung = false;
    std::uint8_t herkunft = eintritt;
    for (std::size_t i = 0; i + 1 < weg.size(); ++i) {
        const std::uint8_t wert = irrgarten.Wert(weg[i]);
        abzweigung = abzweigung || IstAbzweigung(wert);
        const std::size_t d = RichtungsIndex(weg[i], weg[i + 1]);
        const unsigned ausgaenge = wert & ~unsigned{herkunft};
        unsigned hoechster = 0;
        for (const unsigned seite : {8u, 4u, 2u, 1u}) {
            if ((ausgaenge & seite) != 0) {
                hoechster = seite;
                break;
            }
        }
        if (hoechster != Richtungen[d].bit)
            return 5;
        herkunft = Richtungen[static_cast<std::size_t>(Richtungen[d].gegenteil)].bit;
    }
    return abzweigung ? 4 : 3;
}

// The most junction cells on one route from the entrance to any cell: the junction stack holds
// only cells of the route back to the entrance, so it can overflow only where this reaches its
// size.
std::size_t TiefsteAbzweigungen(const Irrgarten& irrgarten, Zelle eingang)
{
    std::vector<std::size_t> tiefe(irrgarten.Zellen(), 0);
    std::vector<std::uint8_t> erreicht(irrgarten.Zellen(), 0);
    std::deque<Zelle> offen{eingang};
    erreicht[irrgarten.Index(eingang)] = 1;
    tiefe[irrgarten.Index(eingang)] = IstAbzweigung(irrgarten.Wert(eingang)) ? 1 : 0;
    std::size_t tiefste = 0;
    while (!offen.empty()) {
        const Zelle z = offen.front();
        offen.pop_front();
        const std::size_t hier = tiefe[irrgarten.Index(z)];
        tiefste = hier > tiefste ? hier : tiefste;
        for (const Richtung& d : Richtungen) {
            const Zelle n = Irrgarten::Nachbar(z, d);
            if (!irrgarten.Innen(n) || !irrgarten.Offen(z, d) || erreicht[irrgarten.Index(n)])
                continue;
            erreicht[irrgarten.Index(n)] = 1;
            tiefe[irrgarten.Index(n)] = hier + (IstAbzweigung(irrgarten.Wert(n)) ? 1 : 0);
            offen.push_back(n);
        }
    }
    return tiefste;
}

void PruefeSuche(const Feld& feld, const Irrgarten& irrgarten, const Zustand& zustand, const Auftrag& auftrag,
                 const std::vector<Strecke>& waende)
{
    const Feld vorher = feld;
    AufzeichnendeLeinwand leinwand;
    int gaenge = -1;
    try {
        gaenge = SucheWeg(leinwand, feld, zustand, auftrag.ausgangWahl).gaenge;
    } catch (const Bereichsfehler&) {
        const std::size_t tiefste = TiefsteAbzweigungen(irrgarten, {zustand.EingangZeile, zustand.EingangSpalte});
        PRUEFE(tiefste >= StapelPlaetze, "range error although no route holds more than %zu junction cells", tiefste);
        PRUEFE(feld == vorher, "the search changed the grid");
        return;
    }
    PRUEFE(feld == vorher, "the search changed the grid");

    // First the walls again, just as the drawing drew them, then only red.
    PRUEFE(leinwand.linien.size() >= waende.size(), "the search drew %zu lines, the walls alone are %zu",
           leinwand.linien.size(), waende.size());
    for (std::size_t i = 0; i < waende.size(); ++i)
        PRUEFE(leinwand.linien[i] == waende[i], "line %zu of the search's redraw differs from the drawing", i + 1);

    const Zelle eingang{zustand.EingangZeile, zustand.EingangSpalte};
    const Zelle ausgang{zustand.AusgangZeile, zustand.AusgangSpalte};
    const std::int32_t gang = auftrag.gang;

    PRUEFE(leinwand.texte.size() == 2, "%zu labels", leinwand.texte.size());
    PRUEFE(leinwand.texte[0] == Beschriftet(SeitenBit(auftrag.eingangWahl), eingang, gang, "S"),
           "\"%s\" at (%d, %d) instead of the entrance label", leinwand.texte[0].text.c_str(), leinwand.texte[0].x,
           leinwand.texte[0].y);
    PRUEFE(leinwand.texte[1] == Beschriftet(SeitenBit(auftrag.ausgangWahl), ausgang, gang, "Z"),
           "\"%s\" at (%d, %d) instead of the exit label", leinwand.texte[1].text.c_str(), leinwand.texte[1].x,
           leinwand.texte[1].y);

    PRUEFE(irrgarten.Wurzel() == eingang, "the route must be searched from the entrance");
    const std::vector<Zelle> weg = irrgarten.WegVonWurzel(ausgang);
    PRUEFE(!weg.empty(), "no route from (%d, %d) to (%d, %d)", eingang.zeile, eingang.spalte, ausgang.zeile,
           ausgang.spalte);
    const std::size_t rote = leinwand.linien.size() - waende.size();
    PRUEFE(rote == weg.size() - 1, "%zu red segments for a route of %zu moves", rote, weg.size() - 1);
    for (std::size_t i = 0; i < rote; ++i) {
        const Strecke& s = leinwand.linien[waende.size() + i];
        const Pixel von = Mitte(weg[i], gang);
        const Pixel nach = Mitte(weg[i + 1], gang);
        PRUEFE(s.farbe == Farben::Rot, "segment %zu of the route is not red", i + 1);
        PRUEFE(s.x1 == von.x && s.y1 == von.y && s.x2 == nach.x && s.y2 == nach.y,
               "segment %zu is (%d, %d)-(%d, %d), the route goes (%d, %d)-(%d, %d)", i + 1, s.x1, s.y1, s.x2, s.y2, von.x,
               von.y, nach.x, nach.y);
    }

    if (eingang == ausgang) {
        PRUEFE(gaenge == 0, "%d walks with the entrance cell also the exit cell", gaenge);
        return;
    }
    const int erwartet = ErwarteteGaenge(irrgarten, weg, SeitenBit(auftrag.eingangWahl));
    PRUEFE(gaenge == erwartet, "%d walks, the route asks for %d", gaenge, erwartet);
}

void Lauf(const std::uint8_t* daten, std::size_t groesse)
{
    Eingabe eingabe(daten, groesse);
    const Auftrag auftrag = LiesAuftrag(eingabe);
    EingabeZufall zufall(eingabe);

    // A band of stale cells around the rectangle, as a larger maze before would have left them.
    Feld feld;
    const std::int32_t bisZeile = auftrag.laenge < Feld::MaxZeilen ? auftrag.laenge + 1 : Feld::MaxZeilen;
    const std::int32_t bisSpalte = auftrag.breite < Feld::MaxSpalten ? auftrag.breite + 1 : Feld::MaxSpalten;
    for (std::int32_t r = 1; r <= bisZeile; ++r)
        for (std::int32_t c = 1; c <= bisSpalte; ++c)
            feld.feld(r, c) = AlterWert(r, c);
    const Feld alt = feld;

    // Values of a maze before, which the generator must not leave behind.
    Zustand zustand{-11, -12, -13, -14, -15, -16, -17, -18};

    try {
        BaueIrrgarten(feld, auftrag.laenge, auftrag.breite, auftrag.gang, auftrag.eingangWahl, auftrag.ausgangWahl, zufall,
                      zustand);
    } catch (const std::exception& fehler) {
        PRUEFE(false, "building a %d x %d maze threw \"%s\"", auftrag.laenge, auftrag.breite, fehler.what());
    }

    PruefeZiehungen(zufall.grenzen, auftrag);

    // Nothing outside the rectangle is written.
    Feld erwartet = alt;
    for (std::int32_t r = 1; r <= auftrag.laenge; ++r)
        for (std::int32_t c = 1; c <= auftrag.breite; ++c)
            erwartet.feld(r, c) = feld.feld(r, c);
    PRUEFE(feld == erwartet, "the generator wrote outside its %d x %d rectangle", auftrag.laenge, auftrag.breite);

    PRUEFE(zustand.Laenge == auftrag.laenge && zustand.Breite == auftrag.breite && zustand.Gang == auftrag.gang,
           "the state holds %d x %d, corridor %d, for a %d x %d maze of corridor %d", zustand.Laenge, zustand.Breite,
           zustand.Gang, auftrag.laenge, auftrag.breite, auftrag.gang);
    if (SeiteGewaehlt(auftrag.eingangWahl)) {
        PruefeOeffnung(auftrag.eingangWahl, zustand.EingangZeile, zustand.EingangSpalte, auftrag, "entrance");
        const int richtung = Richtungen[static_cast<std::size_t>((auftrag.eingangWahl + 2) % 4)].bit;
        PRUEFE(zustand.EingangRichtung == richtung, "heading %d for entrance side %d", zustand.EingangRichtung,
               auftrag.eingangWahl);
    } else {
        PRUEFE(zustand.EingangZeile == 0 && zustand.EingangSpalte == 0 && zustand.EingangRichtung == 0,
               "entrance values not 0 with no entrance side (%d)", auftrag.eingangWahl);
    }
    if (SeiteGewaehlt(auftrag.ausgangWahl)) {
        PruefeOeffnung(auftrag.ausgangWahl, zustand.AusgangZeile, zustand.AusgangSpalte, auftrag, "exit");
    } else {
        PRUEFE(zustand.AusgangZeile == 0 && zustand.AusgangSpalte == 0, "exit values not 0 with no exit side (%d)",
               auftrag.ausgangWahl);
    }

    // From the entrance where there is one: the same tree then gives the route.
    Irrgarten irrgarten(feld, auftrag);
    irrgarten.Durchsuche(SeiteGewaehlt(auftrag.eingangWahl) ? Zelle{zustand.EingangZeile, zustand.EingangSpalte}
                                                            : Zelle{1, 1});
    PruefeIrrgarten(irrgarten, zustand, auftrag);

    // One opening per selected side, but a single one where both fall on one side of one cell.
    std::size_t oeffnungen = (SeiteGewaehlt(auftrag.eingangWahl) ? 1 : 0) + (SeiteGewaehlt(auftrag.ausgangWahl) ? 1 : 0);
    if (oeffnungen == 2 && auftrag.eingangWahl == auftrag.ausgangWahl && zustand.EingangZeile == zustand.AusgangZeile
        && zustand.EingangSpalte == zustand.AusgangSpalte)
        oeffnungen = 1;

    const Feld gebaut = feld;
    AufzeichnendeLeinwand zeichnung;
    try {
        ZeichneIrrgarten(zeichnung, feld, auftrag.laenge, auftrag.breite, auftrag.gang);
    } catch (const std::exception& fehler) {
        PRUEFE(false, "drawing a %d x %d maze threw \"%s\"", auftrag.laenge, auftrag.breite, fehler.what());
    }
    PRUEFE(feld == gebaut, "the drawing changed the grid");
    PRUEFE(zeichnung.texte.empty(), "the drawing wrote %zu texts", zeichnung.texte.size());
    PRUEFE(zeichnung.stift == Farben::Gruen, "the drawing left the pen rgb(%d, %d, %d)", zeichnung.stift.rot,
           zeichnung.stift.gruen, zeichnung.stift.blau);
    PruefeZeichnung(zeichnung.linien, irrgarten, auftrag.gang, oeffnungen);

    if (!SeiteGewaehlt(auftrag.eingangWahl) || !SeiteGewaehlt(auftrag.ausgangWahl))
        return;
    try {
        PruefeSuche(feld, irrgarten, zustand, auftrag, zeichnung.linien);
    } catch (const std::exception& fehler) {
        PRUEFE(false, "searching a %d x %d maze threw \"%s\"", auftrag.laenge, auftrag.breite, fehler.what());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    Lauf(daten, groesse);
    return 0;
}
