// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in German, as every text of the program is: the number fields' context menu,
// the buttons of the message boxes.
#pragma once

class QCoreApplication;

// Installs Qt's German translation (Debian's qt6-translations-l10n) into the application, whatever
// the desktop's language. Returns false, and Qt keeps its English texts, where it is missing.
bool LadeQtTexte(QCoreApplication& anwendung);
