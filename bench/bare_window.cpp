// The yardstick for start-up time and memory: the least a Qt 6 program with
// a window of the main menu's size can do.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare_window"));
    window.resize(784, 412);
    window.show();
    return app.exec();
}
