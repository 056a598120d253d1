// The start-up benchmark's second yardstick: what any window with system text
// pays. A window of a given size with a menu bar of three menus, a label and
// a button, shown as soon as the application exists, linked against the same
// libraries as the program so that the dynamic loader does the same work.
// text_window WIDTH HEIGHT
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    for (const char* title : {"Mise en oeuvre", "Quantité", "?"})
        window.menuBar()->addMenu(QString::fromUtf8(title))->addAction(QStringLiteral("Terrasse"));
    auto* contents = new QWidget;
    auto* layout = new QVBoxLayout(contents);
    layout->addWidget(new QLabel(QStringLiteral("VORDEL terrasse")));
    layout->addWidget(new QPushButton(QStringLiteral("Quitter")));
    window.setCentralWidget(contents);
    if (argc == 3)
        window.resize(atoi(argv[1]), atoi(argv[2]));
    window.show();
    return QApplication::exec();
}
