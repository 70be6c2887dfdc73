// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in the window are German, whatever the desktop's language.
#include "fenster.h"

#include "app/qt_texte.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTranslator>

#include <memory>

// Loads Qt's texts into the running application, builds the context menu of a number field's line
// edit and looks for two German entries in it.
TEST_F(FensterTest, TheFieldsContextMenuIsGerman)
{
    ASSERT_TRUE(LadeQtTexte(*qApp)) << "Qt's German texts are missing (Debian package qt6-translations-l10n)";
    const std::unique_ptr<QMenu> menue(fenster->EditLaenge->findChild<QLineEdit*>()->createStandardContextMenu());
    QStringList eintraege;
    for (const QAction* eintrag : menue->actions())
        eintraege << eintrag->text().section(u'\t', 0, 0);
    EXPECT_TRUE(eintraege.contains(QStringLiteral("Einf&ügen"))) << eintraege.join(", ").toStdString();
    EXPECT_TRUE(eintraege.contains(QStringLiteral("Alles auswählen"))) << eintraege.join(", ").toStdString();
    // The translators hang on the one application that later tests in this process share, so
    // without this they would run with German texts too.
    for (QTranslator* texte : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(texte);
        delete texte;
    }
}
