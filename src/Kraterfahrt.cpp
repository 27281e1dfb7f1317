// Kraterfahrt: fly a lander down to one of seven bodies of the solar system
// and beyond.
#include "Befehlszeile.h"
#include "Sound.h"
#include "Spiel.h"
#include "Sprache.h"
#include "vcl/Fonts.h"
#include "vcl/PictureFiles.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include <cstdio>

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
    QApplication app(argc, argv);
    // Not before: the constructor sets the locale and the X11 connection
    // unsets DESKTOP_STARTUP_ID, while fontconfig reads both.
    vcl::FontWarmUp fonts;
    QApplication::setApplicationName(QStringLiteral("Kraterfahrt"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.kraterfahrt.Kraterfahrt"));
    QIcon icon(QPixmap::fromImage(vcl::readPicture(QStringLiteral(":/pictures/windowicon.pixels"))));
    // The sharper icon only where some screen can show it.
    if (app.devicePixelRatio() > 1) {
        vcl::useTwiceSizePictures();
        icon.addPixmap(QPixmap::fromImage(vcl::readPicture(QStringLiteral(":/pictures/windowicon@2x.pixels"))));
    }
    QApplication::setWindowIcon(icon);
    // The windows are made in the language they are first seen in.
    sprache::einstellen(sprache::fuer(sprache::gespeichert()));

    Spiel spiel({.vorgabe = aufruf.vorgabe});
    // The output opens on its own thread when there is first something to
    // hear, so that neither start-up nor a flight step ever waits for it.
    spiel.ton()->ausgabeStarten();
    return vcl::Application()->Run();
}
