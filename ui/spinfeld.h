// SPDX-License-Identifier: GPL-3.0-or-later
// A number field with up and down buttons whose text is read, stepped and corrected exactly
// as the maze commands expect. Unlike QSpinBox it lets any text stand while the user types,
// never clamps on a change of the bounds, and corrects an out-of-range value only when it
// loses the focus.
#pragma once

#include <QAbstractSpinBox>

#include <cstdint>

class Plattform;

class SpinFeld final : public QAbstractSpinBox {
    Q_OBJECT
    // Qt's accessible spin box reads these by name and hands them to screen readers. Its
    // increment is the property "stepSize" in older Qt and "singleStep" from Qt 6.11 on; both
    // are the step.
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY Geaendert)
    Q_PROPERTY(int minimum READ minimum)
    Q_PROPERTY(int maximum READ maximum)
    Q_PROPERTY(int stepSize READ schritt)
    Q_PROPERTY(int singleStep READ schritt)

public:
    SpinFeld(Plattform& plattform, std::int32_t minimum, std::int32_t maximum, std::int32_t schritt,
             int maxLaenge, std::int32_t wert, QWidget* parent = nullptr);

    // The text read as a number; text that is no whole number reads as the minimum.
    std::int32_t value() const;
    void setValue(std::int32_t wert);

    std::int32_t minimum() const { return minimum_; }
    std::int32_t maximum() const { return maximum_; }
    // Changes only the bound: the text stays as it is.
    void setMaximum(std::int32_t maximum) { maximum_ = maximum; }
    std::int32_t schritt() const { return schritt_; }

    // Writes the nearer bound back when the value lies outside the range, as losing the
    // focus does; text that reads as the minimum stays as it is.
    void Begrenze();

    void stepBy(int schritte) override;

signals:
    // Every change of the text: typing, stepping, a write-back.
    void Geaendert();

protected:
    StepEnabled stepEnabled() const override;
    QValidator::State validate(QString& text, int& position) const override;
    void fixup(QString& text) const override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;

private:
    void MeldeWert();

    Plattform& plattform_;
    std::int32_t minimum_;
    std::int32_t maximum_;
    std::int32_t schritt_;
};
