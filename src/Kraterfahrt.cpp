// Kraterfahrt: fly a lander down to one of seven bodies of the solar system
// and beyond.
#include "Unit3.h"
#include "vcl/Graphics.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

int main(int argc, char* argv[])
{
#ifdef Q_OS_LINUX
    // The size locks wake the game a hundred times a second; Qt's own event
    // dispatcher handles those wake-ups at a fraction of the GLib loop's
    // cost, and nothing here needs GLib's.
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
#endif
    vcl::FontWarmUp fonts;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kraterfahrt"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.kraterfahrt.Kraterfahrt"));
    QApplication::setWindowIcon(QPixmap::fromImage(vcl::readPicture(QStringLiteral(":/pictures/windowicon.png"))));

    vcl::TApplication application;
    vcl::Application()->Initialize();
    vcl::Application()->setMainFormOnTaskBar(true);
    vcl::Application()->CreateForm(Form3);
    vcl::Application()->CreateForm(Form1);
    vcl::Application()->CreateForm(Form2);
    return vcl::Application()->Run();
}
