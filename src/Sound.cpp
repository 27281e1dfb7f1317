#include "Sound.h"

#include "Settings.h"
#include "Unit1.h"
#include "vcl/AudioOut.h"
#include "vcl/ScreenReader.h"

#include <QTimer>

namespace sound {

namespace {

Sound* einziger = nullptr;

// The fuel warning sounds as the tank passes 10 % of a full 10000 l.
constexpr double treibstoffReserve = 1000;

}  // namespace

Sound::Sound()
{
    einziger = this;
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
    if (m_form) {
        m_form->Timer1->setWatcher({});
        m_form->Timer3->setWatcher({});
    }
    if (einziger == this)
        einziger = nullptr;
}

Sound* Sound::instance()
{
    return einziger;
}

void Sound::beobachten(TForm1& form)
{
    m_form = &form;
    m_fallschirm = form.fallschirm;
    m_treibstoff = form.treibstoff;
    m_nutzbar = false;
    form.Timer1->setWatcher([this] { nachSchritt(); });
    form.Timer3->setWatcher([this] { nachLandepause(); });
    connect(form.FallschirmKnopf, &QPushButton::clicked, this, &Sound::fallschirmPruefen);
    // The engine answers the pilot's hand at once, not at the next step.
    connect(form.treibstoffBox, &QCheckBox::toggled, this, &Sound::lageMelden);
    connect(form.Schubregulierung, &QSlider::valueChanged, this, &Sound::lageMelden);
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

void Sound::fallschirmPruefen()
{
    if (!m_form)
        return;
    if (m_form->fallschirm && !m_fallschirm)
        ausloesen(Effekt::Fallschirm);
    m_fallschirm = m_form->fallschirm;
}

void Sound::lageMelden()
{
    if (!m_form)
        return;
    TForm1& f = *m_form;
    const bool fliegt = f.Timer1->enabled();

    Lage lage;
    if (fliegt && f.treibstoffBox->checked() && f.treibstoff > 0)
        lage.schub = f.Schubregulierung->position();
    lage.ton = m_sinkton && fliegt;
    lage.tonHz = tonHoehe(f.velocity);
    lage.tonPeriode = tonPeriode(f.hoehe);
    m_synth.setLage(lage);
    if (m_ausgabe && !m_stumm && (lage.schub > 0 || lage.ton))
        m_ausgabe->wake();
}

void Sound::nachSchritt()
{
    if (!m_form)
        return;
    TForm1& f = *m_form;
    const bool fliegt = f.Timer1->enabled();
    lageMelden();

    fallschirmPruefen();
    // Only where a parachute can be used does its chance deserve a chime.
    const bool nutzbar = f.FallschirmNutzbarkeit->caption() == QStringLiteral("Fallschirm nutzbar");
    if (nutzbar && !m_nutzbar && !f.FallschirmKnopf->isHidden())
        ausloesen(Effekt::Glocke);
    m_nutzbar = nutzbar;
    // Passed in a burn, not jumped over by a reset or a console command.
    const double hoechsterVerbrauch = f.Schubregulierung->maximum() * 10.0;
    if (m_treibstoff > treibstoffReserve && f.treibstoff <= treibstoffReserve
        && m_treibstoff - f.treibstoff <= hoechsterVerbrauch)
        ausloesen(Effekt::Treibstoffwarnung);
    m_treibstoff = f.treibstoff;

    // Only the touchdown stops the clock from inside a step.
    if (!fliegt)
        ausloesen(f.Meldung->caption() == meldungAbsturz ? Effekt::Absturz : Effekt::Aufsetzen);
}

void Sound::nachLandepause()
{
    // The pass that starts the fireball's animation shows it only after a crash.
    if (m_form && m_form->durchlauf && !m_form->CrashBild->isHidden() && m_form->CrashBild->animate())
        ausloesen(Effekt::Feuerball);
}

}  // namespace sound
