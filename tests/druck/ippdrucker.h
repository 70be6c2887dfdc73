// SPDX-License-Identifier: GPL-3.0-or-later
// An IPP Everywhere printer of the test's own: Debian's ippeveprinter (cups-ipp-utils) on a
// loopback port, taking PDF and keeping each job's document in a folder. It needs a D-Bus
// for its DNS-SD client even when it announces nothing, so it gets a bus of its own. Both
// end with the object.
#pragma once

#include <QProcess>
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
