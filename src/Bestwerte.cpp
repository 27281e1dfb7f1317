/*
 * Stores one landing per body and `ablage` as four separate values, and checks them whenever they
 * are read. bestwertMelden compares a new flight with what bestwertLesen accepts, so a damaged
 * entry never blocks a new best. bestwertePruefen uses the same reading to find entries to delete.
 */
#include "Bestwerte.h"

#include "Settings.h"

#include <cmath>
#include <tuple>

namespace {

QString schluessel(const QString& ablage, const QString& koerper, const char* wert)
{
    return ablage + u'/' + koerper + u'/' + QLatin1String(wert);
}

// A number as stored, or nothing when it is missing or not a finite number.
std::optional<double> zahl(const QSettings& store, const QString& key)
{
    // A missing value becomes an empty string, which fails to parse; "nan" and "inf" do parse,
    // hence the check for finite numbers.
    bool ok = false;
    const double value = store.value(key).toString().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace

bool besser(const Bestwert& a, const Bestwert& b)
{
    // Grade and speed are negated because lower is better there: grade 1 beats 2 whatever the
    // fuel. The landing time is not compared, and of two equal landings neither is better, so the
    // stored one stays.
    return std::tuple(-a.note, -a.aufsetzen, a.uebrig) > std::tuple(-b.note, -b.aufsetzen, b.uebrig);
}

std::optional<Bestwert> bestwertLesen(const QString& koerper, const QString& ablage)
{
    const auto store = settings::open();
    const auto stufe = zahl(*store, schluessel(ablage, koerper, "Note"));
    const auto aufsetzen = zahl(*store, schluessel(ablage, koerper, "Aufsetzen"));
    const auto uebrig = zahl(*store, schluessel(ablage, koerper, "Treibstoff"));
    const auto zeit = zahl(*store, schluessel(ablage, koerper, "Landezeit"));
    if (!stufe || !aufsetzen || !uebrig || !zeit)
        return std::nullopt;
    // Only what a safe landing can leave behind; anything else was edited
    // by hand or damaged, and is no best.
    const Bestwert best{int(*stufe), *aufsetzen, *uebrig, *zeit};
    // The cast cuts off fractions, so a stored 2.5 becomes 2 and is refused. The grade must also
    // follow from the stored speed and fuel.
    if (best.note != *stufe || best.note != note(best.aufsetzen, best.uebrig)
        || best.aufsetzen > lander::sichereGeschwindigkeit || best.landezeit <= 0)
        return std::nullopt;
    return best;
}

bool bestwertMelden(const QString& koerper, const Auswertung& flug, const QString& ablage)
{
    if (flug.urteil != Auswertung::Urteil::Sicher || flug.konsole || koerper.isEmpty() || ablage.isEmpty())
        return false;
    const Bestwert neu{flug.note, flug.aufsetzen, flug.uebrig, flug.landezeit};
    if (const auto alt = bestwertLesen(koerper, ablage); alt && !besser(neu, *alt))
        return false;
    const auto store = settings::open();
    store->setValue(schluessel(ablage, koerper, "Note"), neu.note);
    store->setValue(schluessel(ablage, koerper, "Aufsetzen"), neu.aufsetzen);
    store->setValue(schluessel(ablage, koerper, "Treibstoff"), neu.uebrig);
    store->setValue(schluessel(ablage, koerper, "Landezeit"), neu.landezeit);
    // Writes now, so that the status below tells whether the values reached the store.
    store->sync();
    return store->status() == QSettings::NoError;
}

bool bestwertePruefen(const QString& ablage)
{
    QStringList koerper;
    {
        const auto store = settings::open();
        store->beginGroup(ablage);
        koerper = store->childGroups();
    }
    bool beschaedigt = false;
    for (const QString& name : std::as_const(koerper)) {
        if (bestwertLesen(name, ablage))
            continue;
        // Removes the body's whole group, also when only one of its four values was missing.
        settings::open()->remove(ablage + u'/' + name);
        beschaedigt = true;
    }
    return beschaedigt;
}
