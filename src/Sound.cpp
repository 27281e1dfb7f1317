#include "Sound.h"

#include "Settings.h"
#include "vcl/os/AudioOut.h"
#include "vcl/os/ScreenReader.h"

#include <QTimer>

namespace sound {

namespace {

// The fuel warning sounds as the tank passes 10 % of a full one.
constexpr double treibstoffReserve = lander::vollerTank / 10;

}  // namespace

Sound::Sound()
{
    // A damaged or unreadable store answers with the default: sound on.
    m_stumm = !settings::open()->value(tonAnKey, true).toBool();
    m_synth.setStumm(m_stumm);
    // Asking the desktop about a screen reader opens the session bus: that
    // waits until the menu is on screen, long before any flight begins.
    QTimer::singleShot(sinktonFrage, this, [this] {
        // V may have turned the tone on already; a reader only turns it on.
        if (vcl::ScreenReader::instance()->running())
            setSinkton(true);
        connect(vcl::ScreenReader::instance(), &vcl::ScreenReader::runningChanged, this, &Sound::setSinkton);
    });
}

Sound::~Sound()
{
    // The output's thread renders from m_synth: it stops first.
    m_ausgabe.reset();
}

void Sound::ausgabeStarten()
{
    if (m_ausgabe)
        return;
    m_ausgabe = std::make_unique<vcl::AudioOut>(Synth::rate, [this](std::int16_t* samples, int frames) {
        return m_synth.render(samples, frames);
    });
}

void Sound::setStumm(bool stumm)
{
    if (m_stumm == stumm)
        return;
    m_stumm = stumm;
    m_synth.setStumm(stumm);
    lageMelden();
    // A store that cannot be written keeps the choice for this run only.
    settings::open()->setValue(tonAnKey, !stumm);
    emit stummChanged(stumm);
}

void Sound::setSinkton(bool an)
{
    if (m_sinkton == an)
        return;
    m_sinkton = an;
    lageMelden();
    emit sinktonChanged(an);
}

void Sound::ausloesen(Effekt effekt)
{
    m_synth.ausloesen(effekt);
    if (m_ausgabe && !m_stumm)
        m_ausgabe->wake();
}

void Sound::fallschirmAusgefahren()
{
    ausloesen(Effekt::Fallschirm);
}

void Sound::lageMelden()
{
    const lander::Flugschritt& f = m_flug;
    Lage lage;
    if (f.fliegt && f.dueseAn && f.nachher.treibstoff > 0)
        lage.schub = f.schub;
    lage.ton = m_sinkton && f.fliegt;
    lage.tonHz = tonHoehe(f.nachher.velocity);
    lage.tonPeriode = tonPeriode(f.nachher.hoehe);
    m_synth.setLage(lage);
    if (m_ausgabe && !m_stumm && (lage.schub > 0 || lage.ton))
        m_ausgabe->wake();
}

void Sound::steuerung(bool fliegt, bool dueseAn, int schub)
{
    m_flug.fliegt = fliegt;
    m_flug.dueseAn = dueseAn;
    m_flug.schub = schub;
    lageMelden();
}

void Sound::nachSchritt(const lander::Flugschritt& f)
{
    m_flug = f;
    lageMelden();

    // Only where a parachute can be used does its chance deserve a chime.
    if (f.schritt.nutzbar && !m_nutzbar && f.fallschirmKnopf)
        ausloesen(Effekt::Glocke);
    m_nutzbar = f.schritt.nutzbar;
    // Passed in a burn, not jumped over by a reset or a console command.
    if (f.vorher.treibstoff > treibstoffReserve && f.nachher.treibstoff <= treibstoffReserve && f.schritt.gebrannt)
        ausloesen(Effekt::Treibstoffwarnung);

    if (f.schritt.aufgesetzt) {
        // A "win" in the touchdown step makes any touchdown a miracle, not a crash.
        const bool sicher = f.schritt.sicher || f.schritt.befehl == lander::Befehl::Win;
        ausloesen(sicher ? Effekt::Aufsetzen : Effekt::Absturz);
    }
}

void Sound::nachLandepause(bool feuerball)
{
    if (feuerball)
        ausloesen(Effekt::Feuerball);
}

}  // namespace sound
