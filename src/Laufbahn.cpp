#include "Laufbahn.h"

#include "Settings.h"

#include <algorithm>
#include <tuple>

namespace {

const QString schluessel = QStringLiteral("Laufbahn/Geschafft");

// The safe speed of each stage, from the free flight's 15 m/s down to 5.
constexpr std::array<double, stufenAnzahl> grenzen = {15, 13, 12, 10, 8, 7, 5};

// The speed the braking ends at: where the parachute takes over, or a
// standstill.
double bremsziel(const Himmelskoerper& k)
{
    return k.fallschirmKnopf ? lander::fallschirmGrenze : 0;
}

// The speed after `fallen` steps of falling from the free flight's start, if
// a braking at full throttle from there still gets down to the braking's end
// above the ground. The tank is endless here, to measure what a real one
// lacks.
std::optional<double> bremsung(const Himmelskoerper& k, int fallen)
{
    lander::Regeln regeln;
    regeln.tankUnbegrenzt = true;
    lander::Zustand z;
    z.g = k.g;
    z.startwerteLaden(regeln);
    lander::Steuer steuer;
    for (int i = 0; i < fallen; ++i)
        if (lander::schritt(z, steuer, regeln).aufgesetzt)
            return std::nullopt;
    const double tempo = z.velocity;
    steuer = {true, lander::schubMax};
    while (z.velocity >= bremsziel(k))
        if (lander::schritt(z, steuer, regeln).aufgesetzt)
            return std::nullopt;
    return tempo;
}

}  // namespace

double laufbahnReserve(const Himmelskoerper& k)
{
    // The longest fall after which the braking still ends above the ground:
    // falling longer only ever leaves less room and more speed.
    int geht = 0, zuLang = 1;
    while (bremsung(k, zuLang))
        zuLang *= 2;
    while (zuLang - geht > 1) {
        const int mitte = (geht + zuLang) / 2;
        (bremsung(k, mitte) ? geht : zuLang) = mitte;
    }
    // What braking that speed away burns, at the engine's litres per m/s.
    const double literJeMeterProSekunde = lander::schubVerbrauch(1) / lander::schubBremsung(1);
    return lander::vollerTank - literJeMeterProSekunde * (*bremsung(k, geht) - bremsziel(k));
}

const std::array<Stufe, stufenAnzahl>& laufbahn()
{
    static const std::array<Stufe, stufenAnzahl> stufen = [] {
        std::array<Stufe, stufenAnzahl> s{};
        for (std::size_t i = 0; i < s.size(); ++i)
            s[i] = {&katalog()[i], 0, laufbahnReserve(katalog()[i])};
        std::stable_sort(s.begin(), s.end(), [](const Stufe& a, const Stufe& b) {
            const auto rang = [](const Stufe& x) {
                return std::tuple(x.reserve < 0, !x.koerper->fallschirmKnopf, -x.reserve);
            };
            return rang(a) < rang(b);
        });
        for (std::size_t i = 0; i < s.size(); ++i)
            s[i].grenze = grenzen[i];
        return s;
    }();
    return stufen;
}

std::optional<int> stufeAuf(const Himmelskoerper* koerper)
{
    for (int i = 0; i < stufenAnzahl; ++i)
        if (laufbahn()[std::size_t(i)].koerper == koerper)
            return i;
    return std::nullopt;
}

lander::Regeln stufenRegeln(int stufe)
{
    lander::Regeln r;
    r.sicher = laufbahn()[std::size_t(stufe)].grenze;
    return r;
}

int laufbahnGeschafft(bool* beschaedigt)
{
    const auto store = settings::open();
    if (beschaedigt)
        *beschaedigt = false;
    if (!store->contains(schluessel))
        return 0;
    bool ok = false;
    const int n = store->value(schluessel).toString().toInt(&ok);
    if (ok && n >= 0 && n <= stufenAnzahl)
        return n;
    store->remove(schluessel);
    if (beschaedigt)
        *beschaedigt = true;
    return 0;
}

void laufbahnGewonnen(int stufe)
{
    if (stufe + 1 > laufbahnGeschafft())
        settings::open()->setValue(schluessel, stufe + 1);
}

void laufbahnZuruecksetzen()
{
    // The stages won, not the bests flown on them.
    settings::open()->remove(schluessel);
}
