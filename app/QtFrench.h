#pragma once

#include <QString>
#include <QTranslator>
#include <memory>

// Where Qt keeps its own translations (Debian: /usr/share/qt6/translations,
// from the package qt6-translations-l10n).
QString qtTranslationsFolder();

// Qt's own texts (a text box's edit menu, the standard buttons) in French,
// whatever the system's language, as every other text of the program: Qt's
// own translation qtbase_fr, installed in the application for as long as the
// translator returned lives. Null when it cannot be read from `folder`: Qt's
// texts then stay in English, and the program runs all the same.
std::unique_ptr<QTranslator> installQtFrench(const QString& folder = qtTranslationsFolder());

// What the user is told when installQtFrench() found no translation.
QString qtFrenchMissingNotice(const QString& folder = qtTranslationsFolder());
