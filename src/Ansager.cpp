/*
 * Speaks during the flight: nachSchritt feeds a step to the plan, and wecken arms a single-shot
 * timer for the time the plan names next. When it fires, the plan moves on and the timer is armed
 * again. What the plan decides to say comes back through sprechen.
 */
#include "Ansager.h"

#include "Settings.h"
#include "vcl/Accessible.h"
#include "vcl/os/ScreenReader.h"

#include <QElapsedTimer>

namespace ansagen {

namespace {

const QString einstellungAn = QStringLiteral("ansagen/an");
}  // namespace

Ansager::Ansager(TForm1& form) : QObject(&form), m_form(form)
{
    m_an = settings::open()->value(einstellungAn, true).toBool();
    m_wecker.setSingleShot(true);
    m_wecker.setTimerType(Qt::PreciseTimer);
    connect(&m_wecker, &QTimer::timeout, this, [this] {
        m_plan->weiter();
        wecken();
    });
    setUhr(nullptr);
}

void Ansager::setUhr(Ansageplan::Uhr uhr)
{
    if (!uhr) {
        auto seitStart = std::make_shared<QElapsedTimer>();
        seitStart->start();
        uhr = [seitStart] { return seitStart->elapsed(); };
    }
    // The plan and wecken must read the same clock, since the delay is the plan's time minus
    // m_uhr(). Entries of a replaced plan are dropped.
    m_uhr = std::move(uhr);
    m_plan = std::make_unique<Ansageplan>(m_uhr, [this](const QString& text) { sprechen(text); });
}

void Ansager::sprechen(const QString& text)
{
    vcl::announce(&m_form, text);
    // The altitude bar keeps quiet while this is heard.
    m_form.HoeheAnzeige->holdValueEvents();
}

void Ansager::sagen(const QString& text)
{
    m_plan->antwort(text);
    wecken();
}

void Ansager::setAn(bool an)
{
    m_an = an;
    m_plan->leeren();
    settings::open()->setValue(einstellungAn, an);
}

bool Ansager::hoertJemand() const
{
    return m_an && vcl::ScreenReader::instance()->running();
}

void Ansager::nachSchritt(const lander::Flugschritt& schritt)
{
    if (!hoertJemand()) {
        m_plan->leeren();
        return;
    }
    m_plan->schritt(schritt);
    wecken();
}

void Ansager::wecken()
{
    const qint64 termin = m_plan->termin();
    // Negative means nothing is due. A time of 5200 at clock 5000 waits 200 ms; an overdue one
    // waits 0.
    if (termin < 0)
        m_wecker.stop();
    else
        m_wecker.start(int(std::max<qint64>(0, termin - m_uhr())));
}

}  // namespace ansagen
