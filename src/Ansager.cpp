#include "Ansager.h"

#include "Settings.h"
#include "Unit1.h"
#include "vcl/Accessible.h"
#include "vcl/Format.h"
#include "vcl/os/ScreenReader.h"

#include <QElapsedTimer>

#include <memory>

namespace ansagen {

namespace {

const QString einstellungAn = QStringLiteral("ansagen/an");

// An altitude is called out in the read-out's words.
QString hoehenworte()
{
    return TForm1::tr("Höhe: %1 m");
}

}  // namespace

QString hoehenansage(double vorher, double nachher)
{
    // Marks run highest first; the last one passed is the one to say, as
    // a step that passes two (only near 10 km at full speed) has left the
    // upper one behind already.
    QString ansage;
    for (int marke : hoehenmarken)
        if (vorher >= marke && nachher < marke)
            ansage = hoehenworte().arg(vcl::FormatFloat(QStringLiteral("##,##0"), marke));
    return ansage;
}

QString treibstoffansage(double vorher, double nachher)
{
    QString ansage;
    for (int marke : treibstoffmarken) {
        const double liter = lander::vollerTank * marke / 100;
        if (vorher > liter && nachher <= liter)
            //: Called out to a screen reader as the fuel passes a mark: %1 is the per cent of a full tank.
            ansage = TForm1::tr("Treibstoff: %1 %").arg(marke);
    }
    return ansage;
}

Ansager::Ansager(TForm1& form) : QObject(&form), m_form(form)
{
    setUhr(nullptr);
    m_an = settings::open()->value(einstellungAn, true).toBool();
}

void Ansager::sagen(const QString& text)
{
    vcl::announce(&m_form, text);
    m_form.HoeheAnzeige->holdValueEvents();
    m_gesagtUm = m_uhr();
}

void Ansager::setUhr(Uhr uhr)
{
    if (!uhr) {
        auto seitStart = std::make_shared<QElapsedTimer>();
        seitStart->start();
        uhr = [seitStart] { return seitStart->elapsed(); };
    }
    m_uhr = std::move(uhr);
    m_gesagtUm = -1;
}

void Ansager::setAn(bool an)
{
    m_an = an;
    m_warteschlange.clear();
    settings::open()->setValue(einstellungAn, an);
}

bool Ansager::hoertJemand() const
{
    return m_an && vcl::ScreenReader::instance()->running();
}

void Ansager::nachSchritt(const lander::Flugschritt& schritt)
{
    if (!hoertJemand()) {
        m_warteschlange.clear();
        return;
    }
    const lander::Zustand& vorher = schritt.vorher;
    const lander::Zustand& f = schritt.nachher;
    if (const QString hoehe = hoehenansage(vorher.hoehe, f.hoehe); !hoehe.isEmpty()) {
        // A newer altitude makes a waiting one stale.
        const QString marke = hoehenworte().section(QStringLiteral("%1"), 0, 0);
        std::erase_if(m_warteschlange, [&marke](const QString& t) { return t.startsWith(marke); });
        m_warteschlange.push_back(hoehe);
    }
    // Only where there is a parachute to use.
    if (schritt.fallschirmKnopf && !lander::fallschirmNutzbar(vorher.velocity) && lander::fallschirmNutzbar(f.velocity))
        m_warteschlange.push_back(m_form.FallschirmNutzbarkeit->caption());
    if (const QString treibstoff = treibstoffansage(vorher.treibstoff, f.treibstoff); !treibstoff.isEmpty())
        m_warteschlange.push_back(treibstoff);

    // After the touchdown the verdict speaks for itself.
    if (!schritt.fliegt)
        m_warteschlange.clear();
    if (m_warteschlange.empty())
        return;
    // The altitude bar waits for what is to be said, and what is said waits
    // for the bar: nothing follows anything closer than the interval (more
    // than it by the clock, which counts whole milliseconds).
    m_form.HoeheAnzeige->holdValueEvents();
    const qint64 seitBalken = m_form.HoeheAnzeige->sinceValueEvent();
    const bool ruhig =
        (m_gesagtUm < 0 || m_uhr() - m_gesagtUm > abstandMs) && (seitBalken < 0 || seitBalken >= abstandMs);
    if (ruhig) {
        const QString text = m_warteschlange.front();
        m_warteschlange.pop_front();
        sagen(text);
    }
}

}  // namespace ansagen
