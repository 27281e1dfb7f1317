// The yardstick for start-up time, memory and idle CPU: the least a Qt 6
// program with a window of the main menu's size can do.
//   bare_window [--size-lock]
// With --size-lock it also holds its size every 10 ms, as the game's
// simulation window must, on Qt's cheapest event loop: the least any
// program that wakes a hundred times a second can cost.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstring>

int main(int argc, char* argv[])
{
    const bool sizeLock = argc > 1 && std::strcmp(argv[1], "--size-lock") == 0;
    if (sizeLock)
        qputenv("QT_NO_GLIB", "1");
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare_window"));
    window.resize(784, 412);
    window.show();
    QTimer lock;
    if (sizeLock) {
        lock.setTimerType(Qt::PreciseTimer);
        QObject::connect(&lock, &QTimer::timeout, &window, [&window] { window.resize(784, 412); });
        lock.start(10);
    }
    return app.exec();
}
