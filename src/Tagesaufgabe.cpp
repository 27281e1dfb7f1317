#include "Tagesaufgabe.h"

#include "Flugschreiber.h"
#include "vcl/Format.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cstdint>

namespace {

// A draw of whole numbers that depends on nothing but its seed: SplitMix64,
// integer arithmetic only, so every compiler and platform draws the same.
class Wuerfel {
public:
    explicit Wuerfel(std::uint64_t saat) : m_zustand(saat) {}

    // 0 to n - 1.
    int zahl(int n)
    {
        m_zustand += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = m_zustand;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return int(z % std::uint64_t(n));
    }

private:
    std::uint64_t m_zustand;
};

// What a challenge may ask. Heights and speeds stay within the gauges'
// ranges; fuel comes in whole hundreds of litres, so that, as in the free
// flight, the tank always holds whole tens.
constexpr int hoeheVon = 10000, hoeheSchritt = 1000, hoeheStufen = 41;  // 10 to 50 km
constexpr int tempoVon = 100, tempoSchritt = 10, tempoStufen = 91;      // 100 to 1000 m/s
constexpr int sicherVon = 3, sicherStufen = 13;                         // 3 to 15 m/s
// The tank holds at least what braking all the way takes (8 1/3 l a m/s;
// where there is a parachute, only down to where it takes over), and this
// much more; the rest is drawn up to a full tank.
constexpr int tankReserve = 500;  // l
// Seeds tried for a date before the fallback, which the tests show landable.
constexpr int versuche = 64;

Tagesaufgabe gezogen(const QDate& datum, int versuch)
{
    // The day counted from a fixed day, and the try: nothing else goes in.
    // The body is the day's whatever the try, so that every body comes up
    // as often, the heavy ones too, whose starts fail their test more often.
    const std::uint64_t tag = std::uint64_t(datum.toJulianDay()) * versuche;
    Tagesaufgabe a;
    a.datum = datum;
    a.koerper = &katalog()[std::size_t(Wuerfel(tag).zahl(int(katalog().size())))];
    Wuerfel w(tag + std::uint64_t(versuch) + 1);
    const int hoehe = hoeheVon + hoeheSchritt * w.zahl(hoeheStufen);
    const int tempo = tempoVon + tempoSchritt * w.zahl(tempoStufen);
    const int sicher = sicherVon + w.zahl(sicherStufen);
    const int abzubremsen = a.koerper->fallschirmKnopf ? std::max(0, tempo - int(lander::fallschirmGrenze)) : tempo;
    const int bedarf = std::min(10000, ((abzubremsen * 25 + 2) / 3 + tankReserve + 99) / 100 * 100);
    const int tank = bedarf + 100 * w.zahl((10000 - bedarf) / 100 + 1);
    a.regeln = {double(hoehe), double(tempo), double(tank), double(sicher), false};
    return a;
}

bool bewiesen(Tagesaufgabe& a)
{
    lander::Zustand start;
    start.g = a.koerper->g;
    start.startwerteLaden(a.regeln);
    auto flug = pilot::landung(start, a.regeln, a.koerper->fallschirmKnopf, aufgabeHoechstens);
    if (!flug)
        return false;
    a.beweis = std::move(flug->eingaben);
    return true;
}

QString zahl(const char* muster, double wert)
{
    return vcl::FormatFloat(QString::fromLatin1(muster), wert, vcl::TFormatSettings::german());
}

}  // namespace

Tagesaufgabe tagesaufgabe(const QDate& datum)
{
    for (int versuch = 0; versuch < versuche; ++versuch) {
        Tagesaufgabe a = gezogen(datum, versuch);
        if (bewiesen(a))
            return a;
    }
    // The free flight's start on Mars, with its parachute.
    Tagesaufgabe a;
    a.datum = datum;
    a.koerper = katalogSuchen(QStringLiteral("Mars"));
    bewiesen(a);
    return a;
}

QString datumText(const QDate& datum)
{
    return QStringLiteral("%1-%2-%3")
        .arg(datum.year(), 4, 10, QLatin1Char('0'))
        .arg(datum.month(), 2, 10, QLatin1Char('0'))
        .arg(datum.day(), 2, 10, QLatin1Char('0'));
}

std::optional<QDate> datumLesen(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate datum(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!datum.isValid())
        return std::nullopt;
    return datum;
}

QString aufgabeText(const Tagesaufgabe& a)
{
    return QCoreApplication::translate("Tagesaufgabe", "%1 km, %2 m/s, %3 l, sicher bis %4 m/s")
        .arg(zahl("0", a.regeln.hoehe / 1000), zahl("#,##0", a.regeln.geschwindigkeit),
             zahl("#,##0", a.regeln.treibstoff), zahl("0", a.regeln.sicher));
}

QString ergebniszeile(const Tagesaufgabe& a, const Auswertung& flug)
{
    const QString kopf = QStringLiteral("Kraterfahrt %1 · %2 · ").arg(datumText(a.datum), anzeigename(*a.koerper));
    QString zeile;
    if (flug.urteil == Auswertung::Urteil::Sicher)
        zeile = kopf
              + QCoreApplication::translate("Tagesaufgabe", "gelandet mit %1 m/s · %2 l übrig · Note %3")
                    .arg(zahl("0.0", flug.aufsetzen), zahl("#,##0", flug.uebrig))
                    .arg(flug.note);
    else
        zeile = kopf
              + QCoreApplication::translate("Tagesaufgabe", "abgestürzt mit %1 m/s").arg(zahl("0.0", flug.aufsetzen));
    if (flug.konsole)
        zeile += QCoreApplication::translate("Tagesaufgabe", " · mit der Konsole");
    return zeile;
}
