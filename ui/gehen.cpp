// SPDX-License-Identifier: GPL-3.0-or-later
// "Menschsuche": the user walks the maze with the arrow keys, from the entrance to the exit.
#include "irrgarten.h"

#include "ansage.h"
#include "ansagen.h"
#include "bildflaeche.h"
#include "plattform.h"

#include "core/geometrie.h"
#include "drawing/zeichnung.h"

#include <QString>

#include <optional>

void TIrrgarten::MenschsucheClick()
{
    Leinwand& bild = Bild->Zeichenflaeche();
    LeereBild(bild);
    ZeichneIrrgarten(bild, feld, zustand.Laenge, zustand.Breite, zustand.Gang);

    const Punkt start = Mittelpunkt(zustand.EingangZeile, zustand.EingangSpalte, zustand.Gang);
    mensch = {start.x, start.y, zustand.EingangZeile, zustand.EingangSpalte};
    bild.SetzePixel(mensch.X, mensch.Y, Farben::Schwarz);
    Bild->Aktualisiere();
    BeschreibeBild({.weg = false, .mensch = true});
    SetzeGehmodus(true);
    ansage_->Sage(OrtAnsage(feld, zustand, mensch.Zeile, mensch.Spalte));
}

void TIrrgarten::FormKeyDown(int taste)
{
    if (!gehmodus_)
        return;
    Leinwand& bild = Bild->Zeichenflaeche();

    // The arrow keys in the order of the direction table: up, right, down, left.
    constexpr int Pfeile[] = {Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left};
    std::optional<QString> meldung;
    for (std::size_t d = 0; d < Richtungen.size(); ++d) {
        if (taste != Pfeile[d])
            continue;
        const Richtung& richtung = Richtungen[d];
        const std::uint8_t wert = feld.feld(mensch.Zeile, mensch.Spalte);
        const std::int32_t zeile = Plus(mensch.Zeile, richtung.zeilenSchritt);
        const std::int32_t spalte = Plus(mensch.Spalte, richtung.spaltenSchritt);
        // A step through the entrance or the exit would leave the maze: refused like a wall.
        if (OffenNach(wert, richtung) && ImIrrgarten(zustand, zeile, spalte)) {
            bild.SetzePixel(mensch.X, mensch.Y, Farben::Weiss);
            mensch.X = Plus(mensch.X, Mal(richtung.spaltenSchritt, zustand.Gang));
            mensch.Y = Plus(mensch.Y, Mal(richtung.zeilenSchritt, zustand.Gang));
            mensch.Zeile = zeile;
            mensch.Spalte = spalte;
            meldung = OrtAnsage(feld, zustand, mensch.Zeile, mensch.Spalte);
        } else {
            plattform_.Piep();
            meldung = WandAnsage();
        }
    }
    bild.SetzePixel(mensch.X, mensch.Y, Farben::Schwarz);
    Bild->Aktualisiere();
    BeschreibeBild(bildinhalt_);
    if (meldung)
        ansage_->Sage(*meldung);

    if (mensch.Spalte == zustand.AusgangSpalte && mensch.Zeile == zustand.AusgangZeile)
        plattform_.Information(this, QStringLiteral("Prima, du hast das Ziel erreicht!"));
}
