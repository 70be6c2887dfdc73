// SPDX-License-Identifier: GPL-3.0-or-later
#include "irrgarten.h"

#include "ansagetexte.h"
#include "bildbeschreibung.h"
#include "bildflaeche.h"
#include "plattform.h"
#include "spinfeld.h"
#include "stimme.h"
#include "wegabschnitte.h"

#include "core/fehler.h"
#include "drawing/schrift.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <exception>

namespace {

const QColor Fenstergruen(0, 128, 0);

QLabel* Beschriftung(const QString& text, int links, int oben, QWidget* eltern)
{
    auto* label = new QLabel(text, eltern);
    label->setFont(Beschriftungsschrift(12));
    label->adjustSize();
    label->move(links, oben);
    return label;
}

// The label names its field, for screen readers too; its text has no shortcut letter.
void Benenne(QLabel* label, SpinFeld* feld)
{
    label->setBuddy(feld);
    feld->setAccessibleName(label->text());
}

QPushButton* Knopf(const QString& text, const QRect& lage, int pixel, QWidget* eltern)
{
    auto* knopf = new QPushButton(text, eltern);
    knopf->setFont(Beschriftungsschrift(pixel));
    knopf->setGeometry(lage);
    knopf->setAutoDefault(false);
    return knopf;
}

// One column of the four sides, item i checkable by id i.
QGroupBox* Seitenwahl(const QString& titel, const QRect& lage, int gewaehlt, QButtonGroup*& knoepfe,
                      QWidget* eltern)
{
    auto* gruppe = new QGroupBox(titel, eltern);
    gruppe->setFont(Beschriftungsschrift(12));
    gruppe->setGeometry(lage);
    gruppe->setAccessibleName(titel);
    knoepfe = new QButtonGroup(gruppe);
    const QString seiten[] = {QStringLiteral("Oben"), QStringLiteral("Rechts"), QStringLiteral("Unten "),
                              QStringLiteral("Links")};
    for (int i = 0; i < 4; ++i) {
        auto* knopf = new QRadioButton(seiten[i], gruppe);
        knopf->setFont(Beschriftungsschrift(12));
        knopf->setGeometry(8, 15 + i * 17, lage.width() - 12, 17);
        // "Unten " ends in a blank on the screen; a screen reader would spell it out.
        knopf->setAccessibleName(seiten[i].trimmed());
        knoepfe->addButton(knopf, i);
    }
    // Tab enters a group at its selected side, as on every desktop; the arrow keys move within.
    QObject::connect(knoepfe, &QButtonGroup::idToggled, gruppe, [knoepfe](int, bool) {
        for (QAbstractButton* knopf : knoepfe->buttons())
            knopf->setFocusPolicy(knopf->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    });
    knoepfe->button(gewaehlt)->setChecked(true);
    return gruppe;
}

} // namespace

TIrrgarten::TIrrgarten(Plattform& plattform, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      plattform_(plattform)
{
    setObjectName(QStringLiteral("Irrgarten"));
    setWindowTitle(QStringLiteral("Quirlbahn - Generator"));
    setWindowIcon(QIcon(QStringLiteral(":/quirlbahn.png")));

    BaueSteuerelemente();
    connect(this, &TIrrgarten::IrrgartenGeaendert, &befehle_,
            [this] { Befehl(&TIrrgarten::Nachfuehren, Aenderung::Irrgarten); });
    connect(this, &TIrrgarten::WegGeaendert, &befehle_, [this] { Befehl(&TIrrgarten::Nachfuehren, Aenderung::Weg); });
    connect(this, &TIrrgarten::GehmodusGeaendert, &befehle_, [this](bool an) {
        Befehl(&TIrrgarten::Nachfuehren, an ? Aenderung::GehmodusAn : Aenderung::GehmodusAus);
    });
    FormCreate();

    connect(Bild, &Bildflaeche::Massstab, &groesse_, &Fenstergroesse::NeuerMassstab);
    Verbinde(EditGang, &SpinFeld::Geaendert, &TIrrgarten::EditGangChange);
    Verbinde(Baue, &QPushButton::clicked, &TIrrgarten::BaueClick);
    Verbinde(Wegsuche, &QPushButton::clicked, &TIrrgarten::WegsucheClick);
    Verbinde(Menschsuche, &QPushButton::clicked, &TIrrgarten::MenschsucheClick);
    Verbinde(Drucken, &QPushButton::clicked, &TIrrgarten::DruckenClick);
    Verbinde(&wanderung, &Wanderung::Taste, &TIrrgarten::FormKeyDown);
    for (SpinFeld* feld : {EditLaenge, EditBreite, EditGang})
        connect(feld, &SpinFeld::Berichtigt, &befehle_, [this, feld] { SageBerichtigung(feld); });
}

void TIrrgarten::BaueSteuerelemente()
{
    QLabel* laenge = Beschriftung(QStringLiteral("Länge"), 735, 26, this);
    QLabel* breite = Beschriftung(QStringLiteral("Breite"), 738, 59, this);
    QLabel* gang = Beschriftung(QStringLiteral("Ganghöhe"), 714, 91, this);

    Bild = new Bildflaeche(this);
    Bild->setGeometry(13, 21, Raster::StandardBreite, Raster::StandardHoehe);
    Bild->setAccessibleName(QStringLiteral("Irrgarten"));

    EditLaenge = new SpinFeld(plattform_, 2, 200, 1, 3, 30, this);
    EditLaenge->setGeometry(779, 20, 46, 22);
    EditBreite = new SpinFeld(plattform_, 2, 250, 1, 3, 50, this);
    EditBreite->setGeometry(779, 52, 46, 22);
    Baue = Knopf(QStringLiteral("Konstruiere"), {727, 326, 72, 27}, 12, this);
    EditGang = new SpinFeld(plattform_, 3, 17, 2, 2, 9, this);
    EditGang->setGeometry(779, 85, 38, 22);
    for (SpinFeld* feld : {EditLaenge, EditBreite, EditGang})
        feld->setFont(Beschriftungsschrift(12));
    Benenne(laenge, EditLaenge);
    Benenne(breite, EditBreite);
    Benenne(gang, EditGang);
    EingangWahl = Seitenwahl(QStringLiteral("Eingang"), {714, 131, 92, 85}, 0, eingangKnoepfe_, this);
    AusgangWahl = Seitenwahl(QStringLiteral("Ausgang"), {714, 229, 92, 85}, 2, ausgangKnoepfe_, this);
    Wegsuche = Knopf(QStringLiteral("Wegsuche"), {727, 372, 74, 26}, 11, this);
    Drucken = Knopf(QStringLiteral("Drucken"), {727, 454, 72, 27}, 12, this);
    Menschsuche = Knopf(QStringLiteral("Menschsuche"), {727, 412, 90, 26}, 11, this);
    stimme_ = new Stimme(this);
    beschreibung_ = new Bildbeschreibung(Bild);
    abschnitte_ = new Wegabschnitte(Bild, *stimme_);

    QWidget* reihenfolge[] = {EditLaenge, EditBreite, Baue, EditGang, EingangWahl, AusgangWahl,
                              Wegsuche, Drucken, Menschsuche};
    for (std::size_t i = 0; i + 1 < std::size(reihenfolge); ++i)
        setTabOrder(reihenfolge[i], reihenfolge[i + 1]);
    // The focus starts in "Länge" as a Tab would bring it there: with the text selected, so that
    // typing replaces it.
    EditLaenge->setFocus();
    EditLaenge->selectAll();
}

void TIrrgarten::FormCreate()
{
    BreiteMax = Bild->width() - 45;
    HoeheMax = Bild->height() - 45;
    EditLaenge->setMaximum(Durch(HoeheMax, EditGang->value()));
    EditBreite->setMaximum(Durch(BreiteMax, EditGang->value()));
    emit GehmodusGeaendert(false);
}

void TIrrgarten::EditGangChange()
{
    const std::int32_t gang = EditGang->value();
    // Only while the user types "0" or a negative size; losing the focus brings the field
    // back to the minimum, and this runs again then.
    if (gang < 1)
        return;
    EditLaenge->setMaximum(Durch(HoeheMax, gang));
    EditBreite->setMaximum(Durch(BreiteMax, gang));
}

const Raster* TIrrgarten::Bildraster() const { return &Bild->Bildpunkte(); }

int TIrrgarten::EingangIndex() const { return eingangKnoepfe_->checkedId(); }
int TIrrgarten::AusgangIndex() const { return ausgangKnoepfe_->checkedId(); }

template <typename Sender, typename Signal, typename... Argumente>
void TIrrgarten::Verbinde(const Sender* sender, Signal signal, void (TIrrgarten::*handler)(Argumente...))
{
    connect(sender, signal, &befehle_, [this, handler](Argumente... argumente) { Befehl(handler, argumente...); });
}

template <typename... Argumente>
void TIrrgarten::Befehl(void (TIrrgarten::*handler)(Argumente...), Argumente... argumente)
{
    try {
        (this->*handler)(argumente...);
    } catch (const std::exception& fehler) {
        Bild->Aktualisiere();
        plattform_.Fehler(this, QString::fromUtf8(fehler.what()));
    } catch (...) {
        Bild->Aktualisiere();
        plattform_.Fehler(this, Ansagetexte::UnbekannterFehler());
    }
}

void TIrrgarten::Nachfuehren(Aenderung was)
{
    BeschreibeBild();
    // The sections are the route's while the picture shows it, made anew only with a new route.
    if (was == Aenderung::Weg)
        abschnitte_->Setze(wegrichtungen_);
    else if (!wegImBild_)
        abschnitte_->Vergiss();

    // Wegsuche runs once per maze.
    const bool suchbar = hatIrrgarten_ && !wegGesucht_;
    // Disabled, the focused button would hand the focus on to the next control, "Drucken",
    // where a second Space prints. The picture takes it instead, and a reader reads there what
    // it shows, the route first.
    const bool bildNimmtFokus = !suchbar && Wegsuche->hasFocus();
    if (bildNimmtFokus)
        Bild->setFocus(Qt::OtherFocusReason);
    Wegsuche->setEnabled(suchbar);
    Drucken->setEnabled(hatIrrgarten_);
    Menschsuche->setEnabled(hatIrrgarten_);

    // Walk mode is on from "Menschsuche" until any other command.
    wanderung.Schalte(was == Aenderung::GehmodusAn);

    switch (was) {
    case Aenderung::Irrgarten: stimme_->Sage(Ansagetexte::Irrgarten(feld, zustand)); break;
    case Aenderung::Weg:
        // The picture's description, which a reader reads as the picture takes the focus, begins
        // with this text; said as well, it would be heard twice.
        if (!bildNimmtFokus)
            stimme_->Sage(Ansagetexte::Weg(wegzellen_, wegrichtungen_));
        break;
    // A walk begins: where it starts.
    case Aenderung::GehmodusAn: stimme_->Sage(Ansagetexte::Standort(feld, zustand, mensch.Zeile, mensch.Spalte)); break;
    case Aenderung::GehmodusAus: break;
    }
}

void TIrrgarten::BeschreibeBild()
{
    beschreibung_->Beschreibe(hatIrrgarten_ ? &zustand : nullptr,
                              wegImBild_ ? std::optional<Ansagetexte::Wegbild>({wegzellen_, &wegrichtungen_}) : std::nullopt,
                              wandererImBild_ ? &mensch : nullptr);
}

void TIrrgarten::SageBerichtigung(const SpinFeld* feld)
{
    stimme_->Sage(Ansagetexte::Feldwert(feld->accessibleName(), feld->value()));
}

void TIrrgarten::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), Fenstergruen);
}
