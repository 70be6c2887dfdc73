// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_plattform.h"

#include "druck/drucke_auf_standarddrucker.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QWidget>

// The same glocke serves each beep, so a sound thread started at the first is reused later.
void QtPlattform::Piep() { glocke.Laeute(); }

void QtPlattform::Information(QWidget* fenster, const QString& text)
{
    // exec() returns only once the box is closed, though other events are still handled meanwhile.
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), text, QMessageBox::Ok, fenster);
    box.exec();
}

void QtPlattform::Fehler(QWidget* fenster, const QString& text)
{
    // window() climbs to the top-level window, whose title is used even for a nested widget; null
    // gives an empty title.
    const QString titel = fenster ? fenster->window()->windowTitle() : QString();
    QMessageBox box(QMessageBox::Critical, titel, text, QMessageBox::Ok, fenster);
    box.exec();
}

void QtPlattform::ZeigerBeschaeftigt() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }

void QtPlattform::ZeigerNormal() { QGuiApplication::restoreOverrideCursor(); }

LaufenderDruck QtPlattform::Drucke(const QImage& bild, const QRect& ziel) { return DruckeAufStandarddrucker(bild, ziel); }
