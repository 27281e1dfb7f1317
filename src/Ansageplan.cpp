#include "Ansageplan.h"

#include "vcl/Format.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace ansagen {

namespace {

constexpr double nie = std::numeric_limits<double>::infinity();
// Room left between the end of something said and the next mark.
constexpr double luftS = 0.5;

// The marks lie on the finest step's grid.
constexpr int raster = markenSchritte[0];

// The highest mark below the altitude at the speed; 0 when there is none.
int naechsteMarkeUnter(double hoehe, double velocity)
{
    int marke = std::min(hoechsteMarke, (int(std::ceil(hoehe)) - 1) / raster * raster);
    while (marke > 0 && !istMarke(marke, velocity))
        marke -= raster;
    return std::max(marke, 0);
}

// The words a screen reader makes of units and digits, in characters, for
// how long it speaks.
double gesprocheneLaenge(const QString& text)
{
    double laenge = double(text.size());
    laenge += 14 * double(text.count(QStringLiteral("m/s")));  // "Meter pro Sekunde"
    laenge += 6 * double(text.count(u'%'));                    // "Prozent"
    for (const QChar c : text)
        if (c.isDigit())
            laenge += 2.5;  // "acht" for 8, "hundert" for the 00 of 800
    return laenge;
}

}  // namespace

bool istMarke(int hoehe, double velocity)
{
    if (hoehe <= 0 || hoehe > hoechsteMarke)
        return false;
    const double noetig = std::max(velocity * markenAbstandS, double(hoehe) / markenJeHoehe);
    for (int schritt : markenSchritte)
        if (schritt >= noetig)
            return hoehe % schritt == 0;
    return false;
}

std::optional<int> hoehenmarke(double vorher, double nachher, double velocity)
{
    if (!(nachher < vorher))
        return std::nullopt;
    // From the lowest point of the grid the step passed, upwards.
    const int unten = std::max(raster, (int(std::floor(nachher)) / raster + 1) * raster);
    const double oben = std::min(vorher, double(hoechsteMarke));
    for (int marke = unten; marke <= oben; marke += raster)
        if (double(marke) > nachher && istMarke(marke, velocity))
            return marke;
    return std::nullopt;
}

QString hoehentext(int marke, double velocity)
{
    const QString hoehe = vcl::FormatFloat(QStringLiteral("##,##0"), marke);
    if (marke > markenMitGeschwindigkeit)
        return QCoreApplication::translate("Ansagen", "Höhe: %1 m").arg(hoehe);
    return QCoreApplication::translate("Ansagen", "%1 m, %2 m/s")
        .arg(hoehe, vcl::FormatFloat(QStringLiteral("#,##0"), velocity));
}

QString treibstoffansage(double vorher, double nachher)
{
    QString ansage;
    for (int marke : treibstoffmarken) {
        const double liter = lander::vollerTank * marke / 100;
        if (vorher > liter && nachher <= liter)
            ansage = QCoreApplication::translate("Ansagen", "Treibstoff: %1 %").arg(marke);
    }
    return ansage;
}

double sprechdauer(const QString& text)
{
    // About 20 characters a second, as a screen reader speaks at its usual
    // rate, and a breath before.
    return 0.25 + gesprocheneLaenge(text) / 20;
}

Ansageplan::Ansageplan(Uhr uhr, Sprecher sprecher) : m_uhr(std::move(uhr)), m_sprecher(std::move(sprecher)) {}

void Ansageplan::sagen(const QString& text)
{
    const qint64 jetzt = m_uhr();
    m_sprecher(text);
    m_sprichtBis = std::max(m_sprichtBis, jetzt) + qint64(sprechdauer(text) * 1000);
}

double Ansageplan::bisZurNaechstenMarke() const
{
    if (!m_faellt)
        return nie;
    const double v = m_lage.velocity;
    return (m_lage.hoehe - naechsteMarkeUnter(m_lage.hoehe, v)) / v;
}

QStringList Ansageplan::mussGehoertWerden(const lander::Flugschritt& s)
{
    const lander::Zustand& vorher = s.vorher;
    const lander::Zustand& n = s.nachher;
    // A console command moves the lander without passing anything on the way.
    if (s.schritt.befehl != lander::Befehl::Keiner) {
        m_unterSicher = lander::sicherGelandet(n.velocity);
        return {};
    }
    QStringList pflicht;
    if (const auto marke = hoehenmarke(vorher.hoehe, n.hoehe, n.velocity))
        pflicht << hoehentext(*marke, n.velocity);
    if (!lander::fallschirmNutzbar(vorher.velocity) && lander::fallschirmNutzbar(n.velocity))
        pflicht << (s.fallschirmKnopf ? QCoreApplication::translate("Ansagen", "Fallschirm nutzbar")
                                      : QCoreApplication::translate("Ansagen", "Unter 100 m/s"));
    if (!m_unterSicher && lander::sicherGelandet(n.velocity)) {
        m_unterSicher = true;
        pflicht << QCoreApplication::translate("Ansagen", "Unter 15 m/s");
    } else if (m_unterSicher && n.velocity > lander::sichereGeschwindigkeit + sicherHysterese) {
        m_unterSicher = false;
        pflicht << QCoreApplication::translate("Ansagen", "Über 15 m/s");
    }
    return pflicht;
}

void Ansageplan::schritt(const lander::Flugschritt& s)
{
    const lander::Zustand& vorher = s.vorher;
    const lander::Zustand& n = s.nachher;
    // A new flight, or the first step heard: what was last told belongs to
    // another.
    if (vorher.zeit == 0 || !m_gehoert) {
        m_gehoert = true;
        m_unterSicher = lander::sicherGelandet(vorher.velocity);
        m_treibstoff.reset();
        m_pflicht = {};
    }
    m_lage = n;
    m_faellt = n.velocity > 0 && n.hoehe > 0;

    QStringList pflicht = mussGehoertWerden(s);
    if (const QString t = treibstoffansage(vorher.treibstoff, n.treibstoff); !t.isEmpty()) {
        if (!m_treibstoff)
            m_treibstoffSeit = m_uhr();
        m_treibstoff = t;
    }

    // After the touchdown the verdict speaks for itself.
    if (s.schritt.aufgesetzt || !s.fliegt) {
        leeren();
        return;
    }
    if (!pflicht.isEmpty()) {
        const QString text = pflicht.join(QStringLiteral(". "));
        m_pflicht = {text, m_uhr(), sprechdauer(text)};
        // Fuel that found no room of its own follows, after what must be heard.
        if (m_treibstoff && m_uhr() - m_treibstoffSeit >= qint64(treibstoffGeduldS * 1000)) {
            pflicht << *m_treibstoff;
            m_treibstoff.reset();
        }
        sagen(pflicht.join(QStringLiteral(". ")));
    }
    weiter();
}

void Ansageplan::antwort(const QString& text)
{
    const qint64 jetzt = m_uhr();
    // The key that asked has cut short whatever was being said.
    m_sprichtBis = jetzt;
    sagen(text);
    const bool abgebrochen = m_pflicht.um >= 0 && jetzt - m_pflicht.um < qint64(m_pflicht.dauer * 1000);
    if (!abgebrochen)
        return;
    // Said again after the answer, unless the next mark comes first.
    if (bisZurNaechstenMarke() < sprechdauer(text) + m_pflicht.dauer) {
        m_pflicht = {};
        return;
    }
    sagen(m_pflicht.text);
    m_pflicht.um = jetzt;
}

qint64 Ansageplan::termin() const
{
    if (!m_treibstoff || m_sprichtBis <= m_uhr())
        return -1;
    return m_sprichtBis;
}

void Ansageplan::weiter()
{
    if (!m_treibstoff || m_sprichtBis > m_uhr())
        return;
    // Only if it is over before the next mark is due.
    if (bisZurNaechstenMarke() < sprechdauer(*m_treibstoff) + luftS)
        return;
    const QString text = *m_treibstoff;
    m_treibstoff.reset();
    sagen(text);
}

void Ansageplan::leeren()
{
    m_treibstoff.reset();
    m_pflicht = {};
}

}  // namespace ansagen
