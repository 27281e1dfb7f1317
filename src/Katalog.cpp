#include "Katalog.h"

#include "PictureList.h"

#include <QCoreApplication>

#include <string_view>

namespace {

// A body picture from the build's list of the pictures it draws and lays
// out beside the program: a name the list lacks does not compile.
consteval const char* bild(std::string_view datei)
{
    for (const char* name : kraterfahrt::bodyPictures)
        if (datei == name)
            return name;
    throw "the build draws no such body picture";
}

}  // namespace

const std::array<Himmelskoerper, 7>& katalog()
{
    // Every picture the build draws for a body belongs to one entry.
    static_assert(kraterfahrt::bodyPictures.size() == 7);
    // Europa has no atmosphere to brake in, so its parachute button is hidden
    // rather than left as the previous choice had it.
    // The names are the main menu's list items (its layout's, translated
    // in its context), whatever language the picture files are named in.
    static const std::array<Himmelskoerper, 7> eintraege = {{
        {QString::fromUtf8(QT_TRANSLATE_NOOP("TForm3", "Mond")), 1.62, QString::fromLatin1(bild("Mond.png")), false},
        {QString::fromUtf8(QT_TRANSLATE_NOOP("TForm3", "Mars")), 3.69, QString::fromLatin1(bild("Mars.png")), true},
        {QString::fromUtf8(QT_TRANSLATE_NOOP("TForm3", "Merkur")), 3.7, QString::fromLatin1(bild("Merkur.png")), true},
        {QString::fromUtf8(QT_TRANSLATE_NOOP("TForm3", "Venus")), 8.87, QString::fromLatin1(bild("Venus.png")), true},
        {QString::fromUtf8(QT_TRANSLATE_NOOP("TForm3", "Europa")), 1.32, QString::fromLatin1(bild("Europa.png")),
         false},
        {QString::fromUtf8(QT_TRANSLATE_NOOP("TForm3", "Kepler-186f")), 11.98, QString::fromLatin1(bild("186f.png")),
         true},
        {QString::fromUtf8(QT_TRANSLATE_NOOP("TForm3", "Kepler-452b")), 18.5, QString::fromLatin1(bild("452b.png")),
         true},
    }};
    return eintraege;
}

QString anzeigename(const Himmelskoerper& eintrag)
{
    return anzeigename(eintrag.name);
}

QString anzeigename(const QString& name)
{
    return QCoreApplication::translate("TForm3", name.toUtf8().constData());
}

const Himmelskoerper* katalogSuchen(const QString& name)
{
    for (const Himmelskoerper& eintrag : katalog())
        if (anzeigename(eintrag) == name)
            return &eintrag;
    return nullptr;
}

const Himmelskoerper* katalogNachSchwere(double g)
{
    for (const Himmelskoerper& eintrag : katalog())
        if (eintrag.g == g)
            return &eintrag;
    return nullptr;
}
