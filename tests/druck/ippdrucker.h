// SPDX-License-Identifier: GPL-3.0-or-later
// An IPP Everywhere printer of the test's own: Debian's ippeveprinter (cups-ipp-utils) on a
// loopback port, taking PDF and keeping each job's document in a folder. It needs a D-Bus
// for its DNS-SD client even when it announces nothing, so it gets a bus of its own. Both
// end with the object.
#pragma once

#include <QMarginsF>
#include <QPointF>
#include <QProcess>
#include <QSizeF>
#include <QString>
#include <QTemporaryDir>

class IppDrucker {
public:
    IppDrucker();
    ~IppDrucker();
    IppDrucker(const IppDrucker&) = delete;
    IppDrucker& operator=(const IppDrucker&) = delete;

    // Empty where it did not start; Fehler() then says why.
    QString Uri() const { return uri_; }
    QString Fehler() const { return fehler_; }
    // Where the documents of its jobs arrive.
    QString Ablage() const { return ordner_.filePath(QStringLiteral("ablage")); }

private:
    QTemporaryDir ordner_;
    QProcess bus_;
    QProcess drucker_;
    QString uri_;
    QString fehler_;
};

// A media of the printer's own and its margins, asked of the printer itself.
struct Druckermedium {
    QSizeF blattMm;
    QMarginsF raenderMm;
    bool gefunden = false;

    QPointF DruckbarAb() const { return {raenderMm.left(), raenderMm.top()}; }
};

// The printer's default media, or the one of that size name among all it knows
// (media-col-database).
Druckermedium MediumVon(const QString& uri, const char* groesse = nullptr);

// Waits until the scheduler knows the media of a queue it has just made from a printer's own
// description (lpadmin -m everywhere): for a moment after lpadmin returns, it knows none, and
// the queue looks like one without a driver.
bool KenntMedien(const QString& schlange);
