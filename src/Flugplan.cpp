#include "Flugplan.h"

#include "Bremsweg.h"

#include <algorithm>
#include <optional>

namespace pilot {
namespace {

using namespace bremsweg;

// Lengths of the free fall tried in a row without a better flight before
// the search ends.
constexpr int ohneBesseresHoechstens = 40;

// One way down, as the planner weighs it.
struct Plan {
    int frei = 0;     // steps of free fall
    int park = 0;     // the throttle set while falling (0: left as it stands)
    int gleiten = 0;  // steps at throttle 1, then braking as late as holds
    // Instead: burning at this throttle from the first step until the
    // parachute may open, then down under it (0: not so).
    int schirmSofort = 0;
};

// Burning at a steady throttle until the parachute may open, opening it.
// False when the flight ended on the way.
bool schirmZiehen(Ablauf& f, int schub)
{
    while (!f.z.fallschirm && !f.aufgegeben()) {
        Bedienung b = f.hin(true, schub);
        if (f.schirmBereit()) {
            // Without burning on, where a hand may do both at once.
            const Bedienung aus = f.mitSchirm(f.hin(false, f.hand.schub));
            b = aus.fallschirm ? aus : f.mitSchirm(f.hand);
        }
        if (f.schritt(b))
            return false;
    }
    return f.z.fallschirm;
}

// The plan after its free fall and coast.
void landenNach(Ablauf& f, const Plan& plan)
{
    if (plan.schirmSofort > 0) {
        if (schirmZiehen(f, plan.schirmSofort) && bremsen(f, {true, false}) == Ende::Halt)
            landen(f);
        return;
    }
    landen(f);
}

// Flies the plan: the free fall, the coast, the braking, the landing.
Ablauf fliegePlan(const Ablauf& start, const Plan& plan, std::vector<Bedienung>* protokoll)
{
    Ablauf f = start;
    f.protokoll = protokoll;
    for (int i = 0; i < plan.frei; ++i) {
        Bedienung b = f.hin(false, f.hand.schub);
        if (!b.duese && !f.hand.duese && plan.park > 0)
            b.schub = plan.park;
        if (f.schritt(b))
            return f;
    }
    for (int i = 0; i < plan.gleiten; ++i)
        if (f.schritt(f.hin(true, schubMin)))
            return f;
    landenNach(f, plan);
    return f;
}

struct Bewertung {
    bool sicher = false;
    double schritte = 0;
    double verbraucht = 0;
    double aufsetzen = 0;
};

Bewertung bewerten(const Ablauf& start, const Ablauf& f)
{
    if (!f.gelandet)
        return {false, double(f.schritte), 0, 1e300};
    return {f.weich(), double(f.schritte), start.z.treibstoff - f.z.treibstoff, f.z.velocity};
}

bool besser(const Bewertung& a, const Bewertung& b, Ziel ziel)
{
    if (a.sicher != b.sicher)
        return a.sicher;
    if (!a.sicher)
        return a.aufsetzen < b.aufsetzen;
    if (ziel != Ziel::Treibstoff)
        return a.schritte < b.schritte || (a.schritte == b.schritte && a.verbraucht < b.verbraucht);
    return a.verbraucht < b.verbraucht || (a.verbraucht == b.verbraucht && a.schritte < b.schritte);
}

class Planer {
public:
    Planer(const Ablauf& start, Ziel ziel) : m_start(start), m_ziel(ziel) {}

    // A proof needs one safe flight.
    bool fertig() const { return m_ziel == Ziel::Beweis && m_bester && m_bewertung.sicher; }

    // Weighs a plan whose free fall and coast have been flown to `f`.
    void pruefen(const Plan& plan, Ablauf f)
    {
        if (fertig())
            return;
        f.protokoll = nullptr;
        if (m_bester && m_bewertung.sicher) {
            if (m_ziel == Ziel::Zeit)
                f.bisSchritte = std::min(f.bisSchritte, int(m_bewertung.schritte) + 1);
            else if (m_ziel == Ziel::Treibstoff)
                f.mindestTreibstoff = m_start.z.treibstoff - m_bewertung.verbraucht;
        }
        if (!f.gelandet)
            landenNach(f, plan);
        const Bewertung b = bewerten(m_start, f);
        if (!m_bester || besser(b, m_bewertung, m_ziel)) {
            m_bester = plan;
            m_bewertung = b;
        }
    }

    // Every length of the free fall, each with its coast and braking: the
    // longest first unless the least fuel is wanted; the time of the first
    // then cuts the slower ones short.
    void schnelle()
    {
        // The free fall until it touches down; braking at once stops in
        // time up to some length of it and never after (the later, the
        // faster and lower), found by halving.
        std::vector<Ablauf> frei{m_start};
        while (!frei.back().aufgegeben()) {
            Ablauf f = frei.back();
            if (f.schritt(f.hin(false, f.hand.schub))) {
                pruefen(Plan{int(frei.size())}, f);
                break;
            }
            frei.push_back(f);
        }
        if (!kannHalten(frei[0], 0))
            return;
        std::size_t lo = 0, hi = frei.size();
        while (hi - lo > 1) {
            const std::size_t mitte = (lo + hi) / 2;
            (kannHalten(frei[mitte], mitte) ? lo : hi) = mitte;
        }
        frei.resize(lo + 1);
        // A proof tries a few lengths, spread over them all. Otherwise the
        // flights grow worse the further the lengths are from the best, so
        // the search for the soonest ends once many in a row have brought
        // nothing better.
        const std::size_t schritt = m_ziel == Ziel::Beweis ? std::max<std::size_t>(1, frei.size() / 8) : 1;
        int ohneBesseres = 0;
        const int geduld = m_ziel == Ziel::Treibstoff ? maxSchritte : ohneBesseresHoechstens;
        for (std::size_t i = 0; i < frei.size() && !fertig() && ohneBesseres < geduld; i += schritt) {
            const std::size_t a = m_ziel == Ziel::Treibstoff ? i : frei.size() - 1 - i;
            // Climbing, or stopped already, braking now is falling on.
            if (a > 0 && !(frei[a].z.velocity > 0))
                continue;
            const Bewertung vorher = m_bewertung;
            mitFreifall(int(a), frei[a]);
            const bool besseres = m_bewertung.sicher && (!vorher.sicher || besser(m_bewertung, vorher, m_ziel));
            ohneBesseres = besseres ? 0 : m_bewertung.sicher ? ohneBesseres + 1 : 0;
        }
    }

    // Burning from the first step until the parachute may open, at each
    // throttle, and down under it: what a tank that cannot spare a quick
    // descent still lands with.
    void sparsame()
    {
        // Many minutes under the parachute never make the soonest landing.
        if (!m_start.auftrag->fallschirm || (m_ziel != Ziel::Treibstoff && m_bester && m_bewertung.sicher))
            return;
        for (int q = schubMin; q <= schubMax; q += m_ziel == Ziel::Beweis ? schubMax - schubMin : 1)
            pruefen({0, 0, 0, q}, m_start);
    }

    Flug flug()
    {
        Flug f;
        if (!m_bester)
            return f;
        const Ablauf ende = fliegePlan(m_start, *m_bester, &f.eingaben);
        f.ende = ende.z;
        f.gelandet = ende.gelandet;
        f.sicher = ende.gelandet && ende.weich();
        return f;
    }

private:
    bool parken(std::size_t a) const { return a >= (m_start.hand.duese ? 2u : 1u); }

    // Whether braking at once, after `a` steps of free fall, still stops
    // in time one way or another: if not, no later braking can.
    bool kannHalten(const Ablauf& frei, std::size_t a) const
    {
        for (const Weg& weg : wege()) {
            Ablauf f = frei;
            if (parken(a))
                f.hand.schub = schubMax;
            const Ende ende = bremsen(f, weg);
            if (ende == Ende::Halt || ende == Ende::Weich)
                return true;
        }
        return false;
    }

    std::vector<Weg> wege() const
    {
        if (!m_start.auftrag->fallschirm)
            return {Weg{}};
        return {Weg{}, Weg{true, false}, Weg{true, true}};
    }

    // The plans after `a` steps of free fall.
    void mitFreifall(int a, const Ablauf& frei)
    {
        const bool parken = this->parken(std::size_t(a));
        // The coast, step by step, until it ends on the ground, at a
        // standstill or with the tank dry.
        std::vector<Ablauf> gleiten{frei};
        if (parken)
            gleiten[0].hand.schub = schubMin;
        for (;;) {
            Ablauf g = gleiten.back();
            if (!(g.z.velocity > 0) || !g.hatTreibstoff() || g.aufgegeben())
                break;
            if (g.schritt(g.hin(true, schubMin)))
                break;
            gleiten.push_back(g);
        }
        auto anfang = [&](std::size_t c) {
            Ablauf f = gleiten[c];
            if (c == 0 && parken)
                f.hand.schub = schubMax;
            return f;
        };
        std::vector<std::size_t> gewogen;
        for (const Weg& weg : wege()) {
            // The latest start of the braking that still stops in time.
            auto haelt = [&](std::size_t c) {
                Ablauf f = anfang(c);
                const Ende ende = bremsen(f, weg);
                return ende == Ende::Halt || ende == Ende::Weich;
            };
            if (!haelt(0))
                continue;
            std::size_t lo = 0, hi = gleiten.size();
            while (hi - lo > 1) {
                const std::size_t mitte = (lo + hi) / 2;
                (haelt(mitte) ? lo : hi) = mitte;
            }
            const std::size_t frueher = m_ziel == Ziel::Beweis ? 0 : 1;
            for (std::size_t c = lo > frueher ? lo - frueher : 0; c <= lo; ++c) {
                if (std::find(gewogen.begin(), gewogen.end(), c) != gewogen.end())
                    continue;
                gewogen.push_back(c);
                Plan plan{a, 0, int(c)};
                if (parken)
                    plan.park = c > 0 ? schubMin : schubMax;
                pruefen(plan, anfang(c));
            }
        }
    }

    Ablauf m_start;
    Ziel m_ziel;
    std::optional<Plan> m_bester;
    Bewertung m_bewertung;
};

}  // namespace

Flug planen(const lander::Zustand& start, const Bedienung& jetzt, const Auftrag& auftrag, Ziel ziel)
{
    Ablauf anfang;
    anfang.z = start;
    anfang.hand = {jetzt.duese, jetzt.schub, false};
    anfang.auftrag = &auftrag;
    anfang.bisSchritte = auftrag.hoechstens;
    Planer planer(anfang, ziel);
    // Braking as late as holds from here is the plan of last resort; a
    // search starts from it, to cut longer plans short.
    if (ziel != Ziel::Beweis)
        planer.pruefen({}, anfang);
    planer.schnelle();
    planer.sparsame();
    if (ziel != Ziel::Beweis)
        planer.pruefen({}, anfang);
    return planer.flug();
}

}  // namespace pilot
