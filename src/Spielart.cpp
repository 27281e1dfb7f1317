/*
 * Holds the table of the ways to play and uses it to turn a way into its translated name or its
 * identifier, and an identifier back into a way. The last choice goes through the settings store
 * as that identifier, not as a number.
 */
#include "Spielart.h"

#include "Settings.h"

#include <QCoreApplication>

namespace {

const QString schluessel = QStringLiteral("Spielart");

}  // namespace

const std::array<SpielartEintrag, 4>& spielarten()
{
    static const std::array<SpielartEintrag, 4> alle = {{
        {Spielart::Frei, "free", QT_TRANSLATE_NOOP("Spielart", "Freier Flug")},
        {Spielart::Uebung, "training", QT_TRANSLATE_NOOP("Spielart", "Übung")},
        {Spielart::Laufbahn, "campaign", QT_TRANSLATE_NOOP("Spielart", "Laufbahn")},
        {Spielart::Tagesaufgabe, "daily", QT_TRANSLATE_NOOP("Spielart", "Tagesaufgabe")},
    }};
    return alle;
}

QString spielartName(Spielart art)
{
    // The enum value is the index: the table must keep the enum's order, or names and identifiers
    // go to the wrong way.
    return QCoreApplication::translate("Spielart", spielarten()[std::size_t(art)].name);
}

const char* spielartKennung(Spielart art)
{
    return spielarten()[std::size_t(art)].kennung;
}

std::optional<Spielart> spielartAusKennung(const QString& kennung)
{
    for (const SpielartEintrag& e : spielarten())
        if (kennung == QLatin1String(e.kennung))
            return e.art;
    return std::nullopt;
}

Spielart spielartLesen()
{
    // A key never written reads as an empty string, which matches no identifier.
    return spielartAusKennung(settings::open()->value(schluessel).toString()).value_or(Spielart::Frei);
}

void spielartMerken(Spielart art)
{
    settings::open()->setValue(schluessel, QLatin1String(spielartKennung(art)));
}
