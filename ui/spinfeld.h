// SPDX-License-Identifier: GPL-3.0-or-later
// A number field with up and down buttons whose text is read, stepped and corrected exactly
// as the maze commands expect. Unlike QSpinBox it lets any text stand while the user types,
// never clamps on a change of the bounds, and corrects its text only when it loses the focus:
// then it shows the value that the next maze takes.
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

    // Writes the value back that the field stands for, as losing the focus does: the nearer
    // bound for a value outside the range, the minimum for text that is no whole number, the
    // number itself for "+5" or "05". Returns whether the text changed.
    bool Begrenze();

    void stepBy(int schritte) override;

signals:
    // Every change of the text: typing, stepping, a write-back.
    void Geaendert();
    // The text was corrected as the field lost the focus. The field is no longer the reader's
    // focus then, so the value-change event would be said without the field's name, or not at
    // all; the window says it instead.
    void Berichtigt();

protected:
    StepEnabled stepEnabled() const override;
    QValidator::State validate(QString& text, int& position) const override;
    void fixup(QString& text) const override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    bool event(QEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;

private:
    void MeldeWert();
    // The locale's, as the field reads and takes it.
    static QChar Dezimaltrenner();

    Plattform& plattform_;
    // While the field corrects itself on leaving, it sends no value-change event.
    bool stumm_ = false;
    std::int32_t minimum_;
    std::int32_t maximum_;
    std::int32_t schritt_;
};
