#include "app/Program.h"
#include "app/QtFrench.h"
#include "framework/Desktop.h"
#include "framework/FormWidget.h"
#include "printing/ProgramIdentity.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QLatin1String(programTitle));
    QApplication::setApplicationVersion(QLatin1String(programVersion));
    // No application-wide icon: Qt would give it to every window that has none
    // of its own. Each window takes its icon, if any, from its layout.
    // Closing a window never ends the program; only the quit sequence does.
    QApplication::setQuitOnLastWindowClosed(false);

    const std::unique_ptr<QTranslator> qtFrench = installQtFrench();
    if (!qtFrench)
        std::fprintf(stderr, "vordel: %s\n", qPrintable(qtFrenchMissingNotice()));

    Desktop desktop{formWidgets()};
    if (const QString missing = desktop.fonts().missingFontNotice(); !missing.isEmpty())
        std::fprintf(stderr, "vordel: %s\n", qPrintable(missing));
    installProgram(desktop);
    desktop.show(QStringLiteral("Form1"));
    return QApplication::exec();
}
