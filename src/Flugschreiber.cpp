/*
 * Folds each computed step into exact totals and into a bounded list of points, then judges the
 * finished flight. Data enters through schritt(), which updates the totals itself and hands a
 * point to aufnehmen(), where it is decided whether that point is stored. The totals come from the
 * steps and not from the stored points, so thinning the list leaves them exact. neu() has to run
 * between flights, because a count of 0 is what marks the first step. auswerten() only reads the
 * record afterwards.
 */
#include "Flugschreiber.h"

#include <QDateTime>
#include <QCoreApplication>

#include <algorithm>

Schrittbild Schrittbild::aus(const lander::Flugschritt& f)
{
    const lander::Zustand& z = f.nachher;
    // The values are matched by position, so their order must follow the members of Schrittbild.
    // Swapping two of the doubles would still compile.
    return {z.zeit,
            z.hoehe,
            z.velocity,
            z.treibstoff,
            z.g,
            f.schritt.schub,
            f.schritt.gebrannt,
            z.fallschirm,
            f.schritt.befehl != lander::Befehl::Keiner,
            f.schritt.aufgesetzt,
            f.vorher,
            f.schritt.befehl};
}

void Flugschreiber::neu(const lander::Regeln& regeln)
{
    // The memory stays: the next flight needs as much again.
    m_punkte.clear();
    m_eingaben.laeufe.clear();
    m_eingaben.voll = false;
    m_regeln = regeln;
    m_abstand = 1;
    m_zaehler = 0;
    m_konsole = false;
    m_gelandet = false;
    m_gemeldet = false;
    m_g = 0;
    m_vmax = 0;
    m_verbraucht = 0;
    m_fallschirmZeit = 0;
    m_zuendungen = 0;
    m_dueseZuvor = false;
}

void Flugschreiber::schritt(const Schrittbild& bild)
{
    // Clamped before narrowing, since a value of 300 would otherwise wrap to 44 instead of
    // stopping at 255.
    const auto schub = std::uint8_t(std::clamp(bild.schub, 0, 255));
    // The real time of each step, to tell afterwards what was heard when.
    const qint64 uhrzeit = QDateTime::currentMSecsSinceEpoch();
    // What the player saw before the first step: where the record begins,
    // a step's time before it.
    if (m_zaehler == 0) {
        m_eingaben.start = bild.vorher;
        m_eingaben.regeln = m_regeln;
        // Height, speed and fuel come from the lander itself, so the recorded rules agree with the
        // recorded start whatever neu() was given.
        m_eingaben.regeln.hoehe = bild.vorher.hoehe;
        m_eingaben.regeln.geschwindigkeit = bild.vorher.velocity;
        m_eingaben.regeln.treibstoff = bild.vorher.treibstoff;
        aufnehmen({bild.vorher.zeit, bild.vorher.hoehe, bild.vorher.velocity, bild.vorher.treibstoff, schub, false,
                   bild.fallschirm, uhrzeit - qint64(lander::schrittDauer * 1000)},
                  false);
    }
    // The input takes the parachute as it was before the step, while the point stored below takes
    // it as it was after.
    m_eingaben.anhaengen({{bild.duese, bild.schub, bild.vorher.fallschirm}, bild.welcherBefehl});
    if (bild.duese) {
        m_verbraucht += lander::schubVerbrauch(bild.schub);
        // Only the change from off to on counts: off, on, on, off, on gives two burns.
        if (!m_dueseZuvor)
            ++m_zuendungen;
    }
    m_dueseZuvor = bild.duese;
    if (bild.fallschirm)
        m_fallschirmZeit += lander::schrittDauer;
    m_konsole = m_konsole || bild.befehl;
    m_g = bild.g;
    if (bild.gelandet) {
        m_gelandet = true;
        // Makes this touchdown reportable, even if an earlier one of the same flight was already
        // reported.
        m_gemeldet = false;
    } else if (bild.hoehe > 0) {
        // Lifted off again after a touchdown: not landed until the next one.
        m_gelandet = false;
    }
    aufnehmen({bild.zeit, bild.hoehe, bild.velocity, bild.treibstoff, schub, bild.duese, bild.fallschirm, uhrzeit},
              bild.gelandet);
}

void Flugschreiber::aufnehmen(const Messpunkt& punkt, bool behalten)
{
    // Starting from the first point instead of 0 keeps the maximum right for a flight that only
    // climbs, where the speeds are negative.
    if (m_zaehler == 0)
        m_vmax = punkt.velocity;
    m_vmax = std::max(m_vmax, punkt.velocity);
    // A touchdown is always kept, so the record ends where the flight did.
    if (m_zaehler % m_abstand == 0 || behalten) {
        // A full list keeps its even indices: 16384 points become 8192, and the spacing goes from
        // 1 to 2. The read index never falls behind the write index, so compacting in place loses
        // no unread point.
        if (m_punkte.size() == maxPunkte) {
            std::size_t behaltenBis = 0;
            for (std::size_t i = 0; i < m_punkte.size(); i += 2)
                m_punkte[behaltenBis++] = m_punkte[i];
            m_punkte.resize(behaltenBis);
            m_abstand *= 2;
        }
        m_punkte.push_back(punkt);
    }
    ++m_zaehler;
}

bool Flugschreiber::nachLandung()
{
    if (!m_gelandet || m_gemeldet)
        return false;
    m_gemeldet = true;
    return true;
}

int note(double aufsetzen, double uebrig)
{
    int punkte = 0;
    // The first matching row wins, so the strictest limit must stand first. For 1.5 m/s and 3000 l
    // the tables give 2 and 1 points, hence grade 2.
    for (const Notenstufe& stufe : notenGeschwindigkeit)
        if (aufsetzen <= stufe.grenze) {
            punkte += stufe.punkte;
            break;
        }
    for (const Notenstufe& stufe : notenTreibstoff)
        if (uebrig >= stufe.grenze) {
            punkte += stufe.punkte;
            break;
        }
    return 5 - punkte;
}

QString notenwort(int note)
{
    // The German school grades, best first.
    static const char* const woerter[] = {
        QT_TRANSLATE_NOOP("Note", "sehr gut"),     QT_TRANSLATE_NOOP("Note", "gut"),
        QT_TRANSLATE_NOOP("Note", "befriedigend"), QT_TRANSLATE_NOOP("Note", "ausreichend"),
        QT_TRANSLATE_NOOP("Note", "mangelhaft"),
    };
    // A crash or an unfinished flight carries grade 0, which yields a null string here instead of
    // an index of -1.
    if (note < 1 || note > 5)
        return QString();
    return QCoreApplication::translate("Note", woerter[note - 1]);
}

Auswertung auswerten(const Flugschreiber& schreiber, double grenze)
{
    Auswertung a;
    a.konsole = schreiber.konsole();
    a.hoechstens = schreiber.hoechstGeschwindigkeit();
    a.verbraucht = schreiber.verbraucht();
    a.fallschirmZeit = schreiber.fallschirmZeit();
    a.zuendungen = schreiber.zuendungen();
    if (schreiber.punkte().empty())
        return a;
    const Messpunkt& letzter = schreiber.punkte().back();
    a.landezeit = letzter.zeit;
    a.aufsetzen = letzter.velocity;
    a.uebrig = letzter.treibstoff;
    if (!schreiber.gelandet())
        return a;
    // A crash leaves the grade at its default of 0.
    if (!lander::sicherGelandet(letzter.velocity, grenze)) {
        a.urteil = Auswertung::Urteil::Absturz;
    } else {
        a.urteil = Auswertung::Urteil::Sicher;
        a.note = note(letzter.velocity, letzter.treibstoff);
    }
    return a;
}
