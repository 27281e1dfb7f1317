#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound {

namespace {

constexpr double pi2 = 2 * std::numbers::pi;

// A fixed-seed generator, so that every effect comes out the same each run.
struct Rauschen {
    std::uint32_t s;
    float operator()()
    {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return float(s) / 2147483648.0f - 1.0f;
    }
};

// A one-pole low-pass: a is how far it moves towards the input per sample.
struct Tiefpass {
    double a, y = 0;
    double operator()(double x) { return y += a * (x - y); }
};

double sek(double s)
{
    return s * Synth::rate;
}

std::vector<float> leer(double sekunden)
{
    return std::vector<float>(std::size_t(sek(sekunden)), 0.0f);
}

// Canopy out: a rush of air swelling and falling, then the jolt as it fills.
std::vector<float> fallschirm()
{
    auto v = leer(0.7);
    Rauschen r{12345};
    Tiefpass tief{0.25}, hoch{0.02};
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = i / double(Synth::rate);
        const double x = r();
        const double band = tief(x) - hoch(tief.y);
        const double huelle = std::min(t / 0.08, 1.0) * std::exp(-t / 0.25);
        double knall = 0;
        if (t > 0.38)
            knall = std::sin(pi2 * 95 * (t - 0.38)) * std::exp(-(t - 0.38) / 0.05);
        v[i] = float(1.6 * band * huelle + 0.45 * knall);
    }
    return v;
}

// Pads on ground: a low, falling thump.
std::vector<float> aufsetzen()
{
    auto v = leer(0.8);
    Rauschen r{777};
    Tiefpass tief{0.08};
    double phase = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = i / double(Synth::rate);
        phase += pi2 * (45 + 35 * std::exp(-t / 0.08)) / Synth::rate;
        const double klopf = std::sin(phase) * std::exp(-t / 0.12);
        const double knirsch = tief(r()) * std::exp(-t / 0.05);
        v[i] = float(0.6 * klopf + 0.8 * knirsch);
    }
    return v;
}

// Hull on rock: a loud burst of noise over a deep boom, with crackle.
std::vector<float> absturz()
{
    auto v = leer(1.6);
    Rauschen r{4242};
    Tiefpass tief{0.3}, knister{0.6};
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = i / double(Synth::rate);
        const double krach = tief(r()) * std::exp(-t / 0.35);
        const double boom = std::sin(pi2 * (38 + 20 * std::exp(-t / 0.2)) * t) * std::exp(-t / 0.6);
        const double splitter = (r() > 0.985f ? knister(r()) * 3 : knister(0)) * std::exp(-t / 0.5);
        v[i] = float(1.3 * krach + 0.6 * boom + 0.3 * splitter);
    }
    return v;
}

// The fireball: a dark, rolling rumble that swells and dies away.
std::vector<float> feuerball()
{
    auto v = leer(2.6);
    Rauschen r{99};
    Tiefpass a{0.02}, b{0.05};
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = i / double(Synth::rate);
        const double grollen = b(a(r()));
        const double huelle = std::min(t / 0.3, 1.0) * std::exp(-std::max(t - 0.3, 0.0) / 0.8);
        const double rollen = 0.7 + 0.3 * std::sin(pi2 * 5.5 * t);
        v[i] = float(9.0 * grollen * huelle * rollen);
    }
    return v;
}

// Two bell-like notes rising a fifth: something good has become possible.
std::vector<float> glocke()
{
    auto v = leer(0.9);
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = i / double(Synth::rate);
        auto note = [](double f, double t) {
            if (t < 0)
                return 0.0;
            const double angriff = std::min(t / 0.004, 1.0);
            return angriff * std::exp(-t / 0.22) * (std::sin(pi2 * f * t) + 0.25 * std::sin(pi2 * f * 2.76 * t));
        };
        v[i] = float(0.32 * (note(988, t) + note(1319, t - 0.13)));
    }
    return v;
}

// Three short, hard beeps.
std::vector<float> treibstoffwarnung()
{
    auto v = leer(0.75);
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = i / double(Synth::rate);
        const double inPiep = std::fmod(t, 0.25);
        if (inPiep > 0.12)
            continue;
        const double kante = std::min({inPiep / 0.005, (0.12 - inPiep) / 0.005, 1.0});
        v[i] = float(0.3 * kante * (std::sin(pi2 * 740 * t) + 0.33 * std::sin(pi2 * 3 * 740 * t)));
    }
    return v;
}

// Brings an effect down to its peak, never up, and lets it die away at its
// end: the decays above stop short of silence, which would click.
std::vector<float> fertig(std::vector<float> v)
{
    float spitze = 0;
    for (float x : v)
        spitze = std::max(spitze, std::abs(x));
    const float faktor = spitze > Synth::effektSpitze ? float(Synth::effektSpitze / spitze) : 1.0f;
    const std::size_t ende = std::size_t(sek(Synth::ausklang));
    for (std::size_t i = 0; i < v.size(); ++i) {
        const std::size_t rest = v.size() - i;
        const double aus = rest < ende ? 0.5 - 0.5 * std::cos(std::numbers::pi * double(rest - 1) / double(ende)) : 1;
        v[i] = float(v[i] * faktor * aus);
    }
    return v;
}

}  // namespace

double tonHoehe(double velocity)
{
    if (velocity < 0)
        return 180;
    return 220 * std::pow(2.0, std::log10(1 + std::min(velocity, 1000.0)));
}

double tonPeriode(double hoehe)
{
    return 0.12 + 0.9 * std::sqrt(std::clamp(hoehe / 50000, 0.0, 1.0));
}

// Computed on the first effect, on the output's thread (a few milliseconds,
// well inside its buffer): a game that stays quiet never holds them.
const std::vector<float>& Synth::effekt(Effekt e)
{
    static const std::array<std::vector<float>, effektAnzahl> alle = {
        fertig(fallschirm()), fertig(aufsetzen()), fertig(absturz()),
        fertig(feuerball()),  fertig(glocke()),    fertig(treibstoffwarnung()),
    };
    return alle[std::size_t(e)];
}

Synth::Synth() = default;

void Synth::setLage(const Lage& lage)
{
    QMutexLocker lock(&m_lock);
    m_lage = lage;
    m_haltenRest = long(sek(halten));
}

void Synth::ausloesen(Effekt e)
{
    QMutexLocker lock(&m_lock);
    m_neu.push_back(e);
}

void Synth::setStumm(bool stumm)
{
    QMutexLocker lock(&m_lock);
    m_stumm = stumm;
}

bool Synth::render(std::int16_t* out, int frames)
{
    Lage lage;
    long haltenRest;
    bool stumm;
    std::vector<Effekt> neu;
    {
        QMutexLocker lock(&m_lock);
        lage = m_lage;
        haltenRest = m_haltenRest;
        m_haltenRest = std::max(m_haltenRest - frames, 0L);
        stumm = m_stumm;
        neu.swap(m_neu);
    }
    // Outside the lock: the first effect computes them all.
    for (Effekt e : neu)
        m_stimmen.push_back({&effekt(e), 0});

    // Each level glides to its target in a few milliseconds: no clicks.
    double motorZiel, motorHz, rauschA;
    auto ziele = [&] {
        motorZiel = lage.schub > 0 ? 0.10 + 0.40 * lage.schub / 20.0 : 0.0;
        motorHz = 40 + 3.0 * lage.schub;
        rauschA = 0.08 + 0.16 * lage.schub / 20.0;
    };
    ziele();
    const double gesamtZiel = stumm ? 0.0 : 1.0;
    Rauschen zufall{m_zufall};
    bool hoerbar = false;

    for (int i = 0; i < frames; ++i) {
        if (i == haltenRest) {
            lage = Lage{};
            ziele();
        }
        m_motorPegel += 0.008 * (motorZiel - m_motorPegel);
        // Mute fades within a hundredth of a second, down to nothing.
        m_gesamt += 0.01 * (gesamtZiel - m_gesamt);
        if (std::abs(gesamtZiel - m_gesamt) < 1e-3)
            m_gesamt = gesamtZiel;
        double x = 0;

        if (m_motorPegel > 1e-4) {
            m_motorRausch += rauschA * (zufall() - m_motorRausch);
            m_motorRausch2 += rauschA * (m_motorRausch - m_motorRausch2);
            m_motorPhase = std::fmod(m_motorPhase + motorHz / rate, 1.0);
            const double saege = 2 * m_motorPhase - 1;
            x += m_motorPegel * (2.2 * m_motorRausch2 + 0.25 * saege);
        }

        double tonZiel = 0;
        if (lage.ton) {
            m_tonZeit += 1.0 / rate;
            if (m_tonZeit >= lage.tonPeriode)
                m_tonZeit = std::fmod(m_tonZeit, lage.tonPeriode);
            // The beep is a third of the period, but never shorter than 40 ms.
            if (m_tonZeit < std::max(lage.tonPeriode / 3, 0.04))
                tonZiel = 0.25;
            m_tonPhase = std::fmod(m_tonPhase + lage.tonHz / rate, 1.0);
        } else {
            m_tonZeit = 0;
        }
        m_tonPegel += 0.01 * (tonZiel - m_tonPegel);
        if (m_tonPegel > 1e-4)
            x += m_tonPegel * std::sin(pi2 * m_tonPhase);

        for (Stimme& s : m_stimmen)
            if (s.pos < s.samples->size())
                x += (*s.samples)[s.pos++];

        x *= m_gesamt;
        // Down at once when a peak would pass the limit, back up over about
        // 50 ms: no clipped tops, and no pumping on the engine's noise.
        if (std::abs(x) * m_begrenzer > grenze)
            m_begrenzer = grenze / std::abs(x);
        else
            m_begrenzer = std::min(1.0, m_begrenzer + (1.0 - m_begrenzer) * 0.001 + 1e-6);
        out[i] = std::int16_t(std::lround(x * m_begrenzer * voll));
        hoerbar = hoerbar || out[i] != 0;
    }
    m_zufall = zufall.s;
    std::erase_if(m_stimmen, [](const Stimme& s) { return s.pos >= s.samples->size(); });
    return hoerbar;
}

}  // namespace sound
