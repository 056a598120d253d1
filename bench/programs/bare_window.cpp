// The start-up benchmark's yardstick: a bare Qt window of a given size, shown
// as soon as the application exists. bare_window WIDTH HEIGHT
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    if (argc == 3)
        window.resize(atoi(argv[1]), atoi(argv[2]));
    window.show();
    return QApplication::exec();
}
