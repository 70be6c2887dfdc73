// SPDX-License-Identifier: GPL-3.0-or-later
// The program's voice: says a short text to a screen reader, wherever the focus is, without
// moving it and without showing anything. Texts keep pace with the keys: one after a pause is
// said at once; within a burst only the newest waits, and it is said as soon as the one before
// it is Abstand old, so a reader is never more than one text behind and never gets two in a
// moment (Orca 48 drops a second announcement within 0.1 s of the one before).
// How a text reaches the reader depends on Qt (stimme_ankuendigung.cpp from Qt 6.8 on,
// stimme_meldung.cpp before; CMake picks one).
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <memory>

class QWidget;

class Stimme final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY(Stimme)

public:
    // The least time between two texts that the reader receives.
    static constexpr std::chrono::milliseconds Abstand{200};

    // The texts are the window's: the reader names the window as their source.
    explicit Stimme(QWidget* fenster);
    ~Stimme() override;

    void Sage(const QString& text);
    // Forgets a text that still waits, as before a box that the reader reads instead.
    void Verwirf();

private:
    void StelleTaktEin();
    void SprichJetzt(const QString& text);
    // The waiting text, once it may be said.
    void Wartendes();
    // Hands the text to the reader; one of the two files defines it.
    void Sprich(const QString& text);

    QWidget* fenster_;
    QElapsedTimer seitDemLetzten_;
    QString wartend_;
    QTimer takt_;
    struct Umsetzung;
    std::unique_ptr<Umsetzung> umsetzung_;
};
