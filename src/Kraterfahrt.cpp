// Kraterfahrt: fly a lander down to one of seven bodies of the solar system
// and beyond.
#include "Befehlszeile.h"
#include "Sound.h"
#include "Spiel.h"
#include "Sprache.h"
#include "vcl/FontWarmUp.h"
#include "vcl/PictureFiles.h"
#include "vcl/os/SessionBus.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include <cstdio>

// Inside the QApplication constructor, once the display is connected: the
// bus opens while the rest of the application and the windows are made.
static void beforeTheWindows()
{
    vcl::openSessionBusAhead();
}
Q_COREAPP_STARTUP_FUNCTION(beforeTheWindows)

int main(int argc, char* argv[])
{
    // Before Qt is up: a wrong option ends the program before any window
    // or connection to the display is opened.
    QStringList argumente;
    for (int i = 1; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);
    const Aufruf aufruf = befehlszeileLesen(argumente);
    if (!aufruf.fehler.isEmpty()) {
        std::fputs(qPrintable(aufruf.fehler + u'\n'), stderr);
        return 2;
    }
    if (aufruf.hilfe) {
        std::fputs(qPrintable(befehlszeileHilfe()), stdout);
        return 0;
    }

    vcl::prepareQt();
    vcl::FontWarmUp fonts;
    QApplication app(argc, argv);
    fonts.applicationMade();
    QApplication::setApplicationName(QStringLiteral("Kraterfahrt"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.kraterfahrt.Kraterfahrt"));
    Spiel::bilderAnmelden();
    QIcon icon(QPixmap::fromImage(vcl::readPicture(QStringLiteral(":/pictures/windowicon.pixels"))));
    // The sharper icon only where some screen can show it.
    if (app.devicePixelRatio() > 1) {
        vcl::useTwiceSizePictures();
        icon.addPixmap(QPixmap::fromImage(vcl::readPicture(QStringLiteral(":/pictures/windowicon@2x.pixels"))));
    }
    QApplication::setWindowIcon(icon);
    // The windows are made in the language they are first seen in.
    sprache::einstellen(sprache::fuer(sprache::gespeichert()));

    Spiel spiel({.vorgabe = aufruf.vorgabe, .vorfuehrung = aufruf.vorfuehrung});
    // The output opens on its own thread when there is first something to
    // hear, so that neither start-up nor a flight step ever waits for it.
    spiel.ton()->ausgabeStarten();
    return vcl::Application()->Run();
}
