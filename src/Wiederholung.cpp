/*
 * Keeps a landing as the inputs that flew it and proves, by flying them again, that they still end
 * in the same figures. Saving goes from the recorder through aus, which tests the replay, and
 * kodieren to the settings; lesen goes back through dekodieren, compares with the stored best and
 * flies the result once more. Both directions rest on nachfliegen giving bit for bit the same
 * flight from the same start, rules and inputs. The byte order in kodieren and dekodieren must
 * therefore change together.
 */
#include "Wiederholung.h"

#include "Bestwerte.h"
#include "Settings.h"

#include <QCoreApplication>

#include <bit>
#include <cmath>

namespace wiederholung {

namespace {

// The kind of text and the layout of this version of it.
constexpr char kennung[4] = {'K', 'F', 'W', '1'};
// A longer flight than any tank and parachute allow: nonsense.
constexpr std::size_t hoechstensSchritte = 1'000'000;

// A run's inputs in one byte: the throttle, the thruster, the parachute,
// and whether a console command follows in a byte of its own.
constexpr std::uint8_t bitDuese = 0x20;
constexpr std::uint8_t bitFallschirm = 0x40;
constexpr std::uint8_t bitBefehl = 0x80;
// The throttle has the low five bits, so a position above 31 would lose its upper part in
// kodieren.
constexpr std::uint8_t maskeSchub = 0x1f;

QString schluessel(const QString& ablage, const QString& koerper)
{
    return ablage + u'/' + koerper + QStringLiteral("/Wiederholung");
}

class Schreiber {
public:
    void byte(std::uint8_t b) { text.append(char(b)); }
    // 300 becomes 0xAC 0x02: its low seven bits, 0x2C, with the top bit set, then the remaining 2.
    // Nought still takes one byte, as the loop runs before it tests.
    void zahl(std::uint64_t n)
    {
        // Seven bits a byte, the lowest first; the top bit says more follow.
        do {
            byte(std::uint8_t((n & 0x7f) | (n > 0x7f ? 0x80 : 0)));
            n >>= 7;
        } while (n);
    }
    void wert(double d)
    {
        // The exact bits are kept, since a decimal text could round and gleich would then refuse
        // the replay. Shifting fixes the lowest byte first, whatever the machine's own order.
        const auto bits = std::bit_cast<std::uint64_t>(d);
        for (int i = 0; i < 8; ++i)
            byte(std::uint8_t(bits >> (8 * i)));
    }
    QByteArray text;
};

class Leser {
public:
    explicit Leser(const QByteArray& t) : text(t) {}
    bool byte(std::uint8_t& b)
    {
        if (pos >= text.size())
            return false;
        b = std::uint8_t(text[pos++]);
        return true;
    }
    bool zahl(std::uint64_t& n)
    {
        n = 0;
        // At most ten bytes are read, with shifts from 0 to 63; a tenth that still announces
        // another makes the number invalid.
        for (int shift = 0; shift < 64; shift += 7) {
            std::uint8_t b = 0;
            if (!byte(b))
                return false;
            n |= std::uint64_t(b & 0x7f) << shift;
            if (!(b & 0x80))
                return true;
        }
        return false;
    }
    bool wert(double& d)
    {
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) {
            std::uint8_t b = 0;
            if (!byte(b))
                return false;
            bits |= std::uint64_t(b) << (8 * i);
        }
        d = std::bit_cast<double>(bits);
        // Infinity and NaN are refused here, before they can enter a start state or a figure.
        return std::isfinite(d);
    }
    bool amEnde() const { return pos == text.size(); }

private:
    // Only a reference, so the bytes must outlive the reader; in dekodieren the decoded result
    // does.
    const QByteArray& text;
    qsizetype pos = 0;
};

// Stricter than ==: 0.0 and -0.0 count as different, and a NaN equals one with the same bits.
bool gleicheBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

}  // namespace

// Flies on a copy of the start state and stops at the touchdown, even if inputs are left over; if
// they run out first, the record returned has not landed. Callers must check for both, as
// reproduziert does.
Flugschreiber nachfliegen(const Eingaben& eingaben)
{
    Flugschreiber flug;
    flug.neu(eingaben.regeln);
    lander::Zustand z = eingaben.start;
    for (const Lauf& lauf : eingaben.laeufe) {
        const Eingabe& e = lauf.eingabe;
        for (std::uint32_t i = 0; i < lauf.schritte; ++i) {
            // The button between two steps, as a hand presses it.
            if (e.hand.fallschirm && !z.fallschirm)
                z.fallschirmZiehen();
            // Built anew for each step, so every step of a run gets the recorded input, its
            // console command included.
            lander::Steuer steuer{e.hand.duese, e.hand.schub, e.befehl};
            lander::Flugschritt f;
            f.vorher = z;
            f.schritt = lander::schritt(z, steuer, eingaben.regeln);
            f.nachher = z;
            flug.schritt(Schrittbild::aus(f));
            if (f.schritt.aufgesetzt)
                return flug;
        }
    }
    return flug;
}

bool gleich(const Auswertung& a, const Auswertung& b)
{
    return a.urteil == b.urteil && a.konsole == b.konsole && a.zuendungen == b.zuendungen && a.note == b.note
        && gleicheBits(a.landezeit, b.landezeit) && gleicheBits(a.aufsetzen, b.aufsetzen)
        && gleicheBits(a.hoechstens, b.hoechstens) && gleicheBits(a.verbraucht, b.verbraucht)
        && gleicheBits(a.uebrig, b.uebrig) && gleicheBits(a.fallschirmZeit, b.fallschirmZeit);
}

bool reproduziert(const Wiederholung& w)
{
    const Flugschreiber flug = nachfliegen(w.eingaben);
    // Every input flown, the last one at the touchdown.
    return flug.gelandet() && flug.eingaben().schritte() == w.eingaben.schritte()
        && gleich(auswerten(flug, w.eingaben.regeln.sicher), w.zahlen);
}

std::optional<Wiederholung> aus(const Flugschreiber& flug, double grenze)
{
    if (flug.eingaben().voll || !flug.gelandet())
        return std::nullopt;
    Wiederholung w{flug.eingaben(), auswerten(flug, grenze)};
    // reproduziert judges the flight by the limit in the rules, so it must be the one the figures
    // above were judged by; otherwise the verdicts could differ.
    w.eingaben.regeln.sicher = grenze;
    if (!reproduziert(w))
        return std::nullopt;
    return w;
}

QByteArray kodieren(const Wiederholung& w)
{
    Schreiber s;
    for (char c : kennung)
        s.byte(std::uint8_t(c));
    // Height, speed and fuel are written once, from the start state; dekodieren copies them into
    // the rules.
    const lander::Zustand& z = w.eingaben.start;
    for (double d : {z.g, z.zeit, z.hoehe, z.treibstoff, z.velocity})
        s.wert(d);
    s.byte(z.fallschirm);
    s.wert(w.eingaben.regeln.sicher);
    s.byte(w.eingaben.regeln.tankUnbegrenzt);
    const Auswertung& a = w.zahlen;
    for (double d : {a.landezeit, a.aufsetzen, a.hoechstens, a.verbraucht, a.uebrig, a.fallschirmZeit})
        s.wert(d);
    s.zahl(std::uint64_t(a.zuendungen));
    s.byte(std::uint8_t(a.note));
    s.byte(std::uint8_t(a.urteil));
    s.byte(a.konsole);
    s.zahl(w.eingaben.laeufe.size());
    for (const Lauf& lauf : w.eingaben.laeufe) {
        const Eingabe& e = lauf.eingabe;
        s.zahl(lauf.schritte);
        const bool befehl = e.befehl != lander::Befehl::Keiner;
        // Throttle 5 with the thruster on gives 0x25. With a console command it is 0xA5, and the
        // command's byte follows.
        s.byte(std::uint8_t(e.hand.schub & maskeSchub) | (e.hand.duese ? bitDuese : 0)
               | (e.hand.fallschirm ? bitFallschirm : 0) | (befehl ? bitBefehl : 0));
        if (befehl)
            s.byte(std::uint8_t(e.befehl));
    }
    return s.text.toBase64();
}

std::optional<Wiederholung> dekodieren(const QByteArray& text)
{
    const auto roh = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!roh)
        return std::nullopt;
    Leser l(*roh);
    for (char c : kennung) {
        std::uint8_t b = 0;
        if (!l.byte(b) || b != std::uint8_t(c))
            return std::nullopt;
    }
    Wiederholung w;
    lander::Zustand& z = w.eingaben.start;
    lander::Regeln& r = w.eingaben.regeln;
    Auswertung& a = w.zahlen;
    std::uint8_t schirm = 0, tank = 0, note = 0, urteil = 0, konsole = 0;
    std::uint64_t zuendungen = 0, laeufe = 0;
    // The reads run left to right and stop at the first failure, so this order is the layout and
    // must match kodieren field by field.
    if (!l.wert(z.g) || !l.wert(z.zeit) || !l.wert(z.hoehe) || !l.wert(z.treibstoff) || !l.wert(z.velocity)
        || !l.byte(schirm) || !l.wert(r.sicher) || !l.byte(tank) || !l.wert(a.landezeit) || !l.wert(a.aufsetzen)
        || !l.wert(a.hoechstens) || !l.wert(a.verbraucht) || !l.wert(a.uebrig) || !l.wert(a.fallschirmZeit)
        || !l.zahl(zuendungen) || !l.byte(note) || !l.byte(urteil) || !l.byte(konsole) || !l.zahl(laeufe))
        return std::nullopt;
    // Checked while still plain numbers, before the conversions to bool, int and the enum below;
    // the number of runs is bounded before the loop relies on it.
    if (schirm > 1 || tank > 1 || konsole > 1 || note > 5 || urteil > std::uint8_t(Auswertung::Urteil::Unterwegs)
        || zuendungen > hoechstensSchritte || laeufe > Eingaben::maxLaeufe)
        return std::nullopt;
    z.fallschirm = schirm;
    r.tankUnbegrenzt = tank;
    r.hoehe = z.hoehe;
    r.geschwindigkeit = z.velocity;
    r.treibstoff = z.treibstoff;
    a.zuendungen = int(zuendungen);
    a.note = note;
    a.urteil = Auswertung::Urteil(urteil);
    a.konsole = konsole;
    std::size_t schritte = 0;
    for (std::uint64_t i = 0; i < laeufe; ++i) {
        std::uint64_t n = 0;
        std::uint8_t code = 0, befehl = 0;
        if (!l.zahl(n) || !l.byte(code) || ((code & bitBefehl) && !l.byte(befehl)))
            return std::nullopt;
        const int schub = code & maskeSchub;
        schritte += n;
        // A run of no steps is refused: Vorfuehrung::nachspielen, moving on to one, would count a
        // step before comparing again and so miss its end. A command byte must name a real
        // command, as 0 stands for none.
        if (n == 0 || schritte > hoechstensSchritte || schub < lander::schubMin || schub > lander::schubMax
            || ((code & bitBefehl) && (befehl < 1 || befehl > std::uint8_t(lander::Befehl::Height))))
            return std::nullopt;
        w.eingaben.laeufe.push_back(
            {std::uint32_t(n), {{bool(code & bitDuese), schub, bool(code & bitFallschirm)}, lander::Befehl(befehl)}});
    }
    // Bytes left after the last run mean the text is not what kodieren wrote.
    if (!l.amEnde())
        return std::nullopt;
    return w;
}

Gelesen lesen(const QString& koerper, const QString& ablage)
{
    const QVariant gespeichert = settings::open()->value(schluessel(ablage, koerper));
    if (!gespeichert.isValid())
        return {std::nullopt, Fehler::Fehlt};
    const std::optional<Wiederholung> w = dekodieren(gespeichert.toString().toLatin1());
    if (!w)
        return {std::nullopt, Fehler::Beschaedigt};
    // The body's best is what the replay must end with, too.
    const std::optional<Bestwert> best = bestwertLesen(koerper, ablage);
    const Auswertung& a = w->zahlen;
    // The missing best is tested first because the comparisons dereference it, and the flight
    // comes last as the costliest check. A replay that is sound in itself is still refused when it
    // belongs to another landing than the stored best.
    if (!best || a.note != best->note || a.aufsetzen != best->aufsetzen || a.uebrig != best->uebrig
        || a.landezeit != best->landezeit || !reproduziert(*w))
        return {std::nullopt, Fehler::Abweichend};
    return {w, Fehler::Keiner};
}

// Does not ask whether the flight is a best; that is the caller's decision. When no replay can be
// made, the old entry is removed, or it would stay behind as the replay of a different landing.
void speichern(const QString& koerper, const QString& ablage, const Flugschreiber& flug, double grenze)
{
    const auto store = settings::open();
    if (const std::optional<Wiederholung> w = aus(flug, grenze))
        store->setValue(schluessel(ablage, koerper), QString::fromLatin1(kodieren(*w)));
    else
        store->remove(schluessel(ablage, koerper));
}

// Looks only for the entry, without decoding or flying it, so lesen may still refuse what is
// reported here.
bool vorhanden(const QString& koerper, const QString& ablage)
{
    return !ablage.isEmpty() && settings::open()->contains(schluessel(ablage, koerper));
}

QString meldung(Fehler fehler)
{
    // Beside the report's title (Tahoma 11 px, about 245 px).
    switch (fehler) {
    case Fehler::Keiner:
        return QString();
    case Fehler::Fehlt:
        return QCoreApplication::translate("Wiederholung", "Keine Wiederholung gespeichert.");
    case Fehler::Beschaedigt:
        return QCoreApplication::translate("Wiederholung", "Wiederholung beschädigt.");
    case Fehler::Abweichend:
        //: The stored inputs no longer fly the stored best landing (edited, or from an older version).
        return QCoreApplication::translate("Wiederholung", "Wiederholung passt nicht mehr zur Bestlandung.");
    }
    // Reached only by a value outside the enumerators, which then gives no message.
    return QString();
}

QString gesprochen(Fehler fehler)
{
    // Without this the second sentence would be spoken even when nothing was refused.
    if (fehler == Fehler::Keiner)
        return QString();
    return meldung(fehler) + u' '
         + QCoreApplication::translate("Wiederholung", "Sie wird nicht abgespielt; die Bestwerte bleiben.");
}

}  // namespace wiederholung
