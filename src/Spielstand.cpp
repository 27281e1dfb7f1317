/*
 * Keeps one line of text per date in the settings, under Tagesaufgabe/date/Ergebnis, and sweeps
 * the saved game for entries that do not fit. Reading, writing and sweeping share the same key and
 * the same test: a line counts only if it begins with its own date's opening. The sweep also asks
 * the bests and the campaign for damage and gathers the names of the stores concerned.
 */
#include "Spielstand.h"

#include "Bestwerte.h"
#include "Laufbahn.h"
#include "Settings.h"
#include "Tagesaufgabe.h"

#include <QCoreApplication>

namespace {

const QString tage = QStringLiteral("Tagesaufgabe");
const QString ergebnis = QStringLiteral("Ergebnis");

// What every line of a date begins with.
QString zeilenanfang(const QDate& datum)
{
    return QStringLiteral("Kraterfahrt ") + datumText(datum) + QStringLiteral(" · ");
}

// The days' store: each group a date no later than today, holding a line of
// that date and the bests of its body. True when something had to go.
bool tagePruefen(const QDate& heute)
{
    bool beschaedigt = false;
    QStringList daten;
    {
        const auto store = settings::open();
        store->beginGroup(tage);
        daten = store->childGroups();
        // Nothing is kept beside the dates.
        for (const QString& key : store->childKeys()) {
            store->remove(key);
            beschaedigt = true;
        }
    }
    for (const QString& text : std::as_const(daten)) {
        const std::optional<QDate> datum = datumLesen(text);
        // With heute the 10th, a group for the 11th goes whole, bests included, while one for the
        // 10th stays.
        if (!datum || *datum > heute) {
            settings::open()->remove(tage + u'/' + text);
            beschaedigt = true;
            continue;
        }
        {
            const QString key = tagesAblage(*datum) + u'/' + ergebnis;
            const auto store = settings::open();
            // A date without a result is no damage: it may hold bests alone.
            if (store->contains(key) && !store->value(key).toString().startsWith(zeilenanfang(*datum))) {
                store->remove(key);
                beschaedigt = true;
            }
        }
        // The call stands left of the || so that it runs for each date, even once damage has been
        // found.
        beschaedigt = bestwertePruefen(tagesAblage(*datum)) || beschaedigt;
    }
    return beschaedigt;
}

}  // namespace

QString tagesAblage(const QDate& datum)
{
    return tage + u'/' + datumText(datum);
}

std::optional<QString> tagesergebnis(const QDate& datum)
{
    const QVariant zeile = settings::open()->value(tagesAblage(datum) + u'/' + ergebnis);
    // A line that fails the test reads as none, so tagesergebnisMelden may write over it.
    if (!zeile.isValid() || !zeile.toString().startsWith(zeilenanfang(datum)))
        return std::nullopt;
    return zeile.toString();
}

bool tagesergebnisMelden(const QDate& datum, const QString& zeile)
{
    if (tagesergebnis(datum))
        return false;
    const auto store = settings::open();
    store->setValue(tagesAblage(datum) + u'/' + ergebnis, zeile);
    // setValue alone reports no failure; sync writes the line out, so that status can tell whether
    // it was kept.
    store->sync();
    return store->status() == QSettings::NoError;
}

QStringList spielstandPruefen(const QDate& heute)
{
    QStringList beschaedigt;
    if (bestwertePruefen(freieBestwerte))
        beschaedigt << QCoreApplication::translate("Spielstand", "Bestwerte");
    bool laufbahnKaputt = false;
    // Called only for its flag; the result itself is not needed here.
    laufbahnGeschafft(&laufbahnKaputt);
    // The check comes first, so a damaged campaign does not skip its bests.
    if (bestwertePruefen(laufbahnBestwerte) || laufbahnKaputt)
        beschaedigt << QCoreApplication::translate("Spielstand", "Laufbahn");
    if (tagePruefen(heute))
        beschaedigt << QCoreApplication::translate("Spielstand", "Tagesaufgaben");
    return beschaedigt;
}
