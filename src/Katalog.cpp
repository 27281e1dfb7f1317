#include "Katalog.h"

#include "PictureList.h"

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
    static const std::array<Himmelskoerper, 7> eintraege = {{
        {QStringLiteral("Mond"), 1.62, QString::fromLatin1(bild("Mond.png")), false},
        {QStringLiteral("Mars"), 3.69, QString::fromLatin1(bild("Mars.png")), true},
        {QStringLiteral("Merkur"), 3.7, QString::fromLatin1(bild("Merkur.png")), true},
        {QStringLiteral("Venus"), 8.87, QString::fromLatin1(bild("Venus.png")), true},
        {QStringLiteral("Europa"), 1.32, QString::fromLatin1(bild("Europa.png")), false},
        {QStringLiteral("Kepler-186f"), 11.98, QString::fromLatin1(bild("186f.png")), true},
        {QStringLiteral("Kepler-452b"), 18.5, QString::fromLatin1(bild("452b.png")), true},
    }};
    return eintraege;
}

const Himmelskoerper* katalogSuchen(const QString& name)
{
    for (const Himmelskoerper& eintrag : katalog())
        if (eintrag.name == name)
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
