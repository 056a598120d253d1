/*
 * Loads Qt's own French translation from a folder and installs it for the whole application. Also
 * words the notice the user gets when that file cannot be loaded.
 */
#include "app/QtFrench.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace {
const char* const qtFrenchFile = "qtbase_fr";
}

QString qtTranslationsFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

std::unique_ptr<QTranslator> installQtFrench(const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    // On a failed load the translator is dropped here and null is returned, so nothing is
    // installed.
    if (!translator->load(QLatin1String(qtFrenchFile), folder))
        return nullptr;
    // Qt does not take ownership: the returned pointer keeps the translator alive, and destroying
    // it uninstalls it.
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

QString qtFrenchMissingNotice(const QString& folder)
{
    return QStringLiteral("Qt's French translation (%1.qm) was not found in %2: Qt's own texts, such as a text "
                          "box's edit menu, show in English. Install the Debian package qt6-translations-l10n.")
        .arg(QLatin1String(qtFrenchFile), folder);
}
