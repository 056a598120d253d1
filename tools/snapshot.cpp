// Renders windows, as created from their layouts, to PNG files at 96 dots per
// inch, offscreen: snapshot [--out DIR] Form1 [Form2 ...] (or --all).
#include "app/Program.h"
#include "framework/Desktop.h"
#include "framework/FormWidget.h"
#include "framework/WindowSnapshot.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

// Renders each named window of the installed program to a PNG in the output directory and prints
// each path written. It exits with 0 if all succeed, 1 if any window is unknown or unwritable, and
// 2 if no names are given.
int main(int argc, char** argv)
{
    // Uses the offscreen platform unless the environment already sets one, so it runs without a
    // display.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    Desktop desktop{formWidgets()};
    installProgram(desktop);

    QStringList args = app.arguments().mid(1);
    QString out = QStringLiteral("snapshots");
    // --out counts only with a value after it, and both are removed so the directory is not taken
    // for a window.
    if (const qsizetype i = args.indexOf(QStringLiteral("--out")); i >= 0 && i + 1 < args.size()) {
        out = args.at(i + 1);
        args.remove(i, 2);
    }
    // Appends every known window to any names already given.
    if (args.removeAll(QStringLiteral("--all")))
        args += desktop.layouts().windows();
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: snapshot [--out DIR] (--all | FormN...)\n");
        return 2;
    }
    QDir().mkpath(out);
    int failures = 0;
    for (const QString& name : args) {
        const QImage picture = windowSnapshot(desktop, name);
        if (picture.isNull()) {
            std::fprintf(stderr, "%s: no such window\n", qPrintable(name));
            ++failures;
            continue;
        }
        const QString file = QDir(out).filePath(name + QStringLiteral(".png"));
        if (!picture.save(file)) {
            std::fprintf(stderr, "%s: cannot write %s\n", qPrintable(name), qPrintable(file));
            ++failures;
            continue;
        }
        std::printf("%s\n", qPrintable(file));
    }
    return failures == 0 ? 0 : 1;
}
