// SPDX-License-Identifier: GPL-3.0-or-later
#include "spinfeld.h"

#include "plattform.h"
#include "spinwert.h"

#include <QAccessible>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

#include <algorithm>

SpinFeld::SpinFeld(Plattform& plattform, std::int32_t minimum, std::int32_t maximum, std::int32_t schritt,
                   int maxLaenge, std::int32_t wert, QWidget* parent)
    : QAbstractSpinBox(parent), plattform_(plattform), minimum_(minimum), maximum_(maximum), schritt_(schritt)
{
    setAccelerated(false);
    lineEdit()->setMaxLength(maxLaenge);
    setValue(wert);
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinFeld::MeldeWert);
}

// A screen reader speaks the new value from this event, not from the text.
void SpinFeld::MeldeWert()
{
    if (!stumm_) {
        QAccessibleValueChangeEvent ereignis(this, value());
        QAccessible::updateAccessibility(&ereignis);
    }
    emit Geaendert();
}

std::int32_t SpinFeld::value() const { return LiesSpinWert(text(), minimum_); }

void SpinFeld::setValue(std::int32_t wert) { lineEdit()->setText(QString::number(wert)); }

bool SpinFeld::Begrenze()
{
    const std::int32_t wert = std::clamp(value(), minimum_, std::max(minimum_, maximum_));
    if (text() == QString::number(wert))
        return false;
    setValue(wert);
    return true;
}

void SpinFeld::stepBy(int schritte)
{
    const std::int64_t ziel = std::int64_t{value()} + std::int64_t{schritte} * schritt_;
    setValue(static_cast<std::int32_t>(std::clamp<std::int64_t>(ziel, minimum_, std::max(minimum_, maximum_))));
}

// Both directions always step: at a bound the step writes the bound again.
QAbstractSpinBox::StepEnabled SpinFeld::stepEnabled() const { return StepUpEnabled | StepDownEnabled; }

// Every text may stand; how it reads is decided by value().
QValidator::State SpinFeld::validate(QString&, int&) const { return QValidator::Acceptable; }

void SpinFeld::fixup(QString&) const {}

void SpinFeld::keyPressEvent(QKeyEvent* ereignis)
{
    switch (ereignis->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        plattform_.Piep();
        ereignis->accept();
        return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // Stepping is by one increment only, with the arrow keys and the buttons.
        ereignis->accept();
        return;
    default:
        break;
    }
    const bool kuerzel = ereignis->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier);
    if (!IstTippbar(ereignis->text(), Dezimaltrenner(), kuerzel)) {
        plattform_.Piep();
        ereignis->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(ereignis);
}

// An input method's text is typed text too. QAbstractSpinBox hands it to its line edit in
// event(), before inputMethodEvent(). A refused commit takes its preedit along, which the line
// edit then no longer shows either.
bool SpinFeld::event(QEvent* ereignis)
{
    if (ereignis->type() == QEvent::InputMethod
        && !IstSpinText(static_cast<QInputMethodEvent*>(ereignis)->commitString(), Dezimaltrenner())) {
        plattform_.Piep();
        ereignis->accept();
        return true;
    }
    return QAbstractSpinBox::event(ereignis);
}

QChar SpinFeld::Dezimaltrenner() { return QLocale().decimalPoint().front(); }

void SpinFeld::focusOutEvent(QFocusEvent* ereignis)
{
    QAbstractSpinBox::focusOutEvent(ereignis);
    stumm_ = true;
    const bool berichtigt = Begrenze();
    stumm_ = false;
    if (berichtigt)
        emit Berichtigt();
}
