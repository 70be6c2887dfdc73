// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_texte.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool LadeQtTexte(QCoreApplication& anwendung)
{
    // Parented to the application, because installing a translator does not hand over its
    // ownership and it must outlive this function for as long as texts are looked up.
    auto* texte = new QTranslator(&anwendung);
    if (!texte->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete texte;
        return false;
    }
    return QCoreApplication::installTranslator(texte);
}
