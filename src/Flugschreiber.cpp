#include "Flugschreiber.h"

#include <algorithm>

Flugschreiber& flugschreiber()
{
    static Flugschreiber schreiber;
    return schreiber;
}

void Flugschreiber::neu()
{
    // The memory stays: the next flight needs as much again.
    m_punkte.clear();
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
    const auto schub = std::uint8_t(std::clamp(bild.schub, 0, 255));
    // What the player saw before the first step: where the record begins.
    if (m_zaehler == 0)
        aufnehmen({bild.vorher.zeit, bild.vorher.hoehe, bild.vorher.velocity, bild.vorher.treibstoff, schub, false,
                   bild.fallschirm},
                  false);
    const Lage& n = bild.nachher;
    if (bild.duese) {
        // The same litres the step burnt: 10 per throttle position.
        m_verbraucht += double(100 * bild.schub) / 10;
        if (!m_dueseZuvor)
            ++m_zuendungen;
    }
    m_dueseZuvor = bild.duese;
    if (bild.fallschirm)
        m_fallschirmZeit += 0.1;
    m_konsole = m_konsole || bild.befehl;
    m_g = bild.g;
    if (bild.gelandet) {
        m_gelandet = true;
        m_gemeldet = false;
    } else if (n.hoehe > 0) {
        // Lifted off again after a touchdown: not landed until the next one.
        m_gelandet = false;
    }
    aufnehmen({n.zeit, n.hoehe, n.velocity, n.treibstoff, schub, bild.duese, bild.fallschirm}, bild.gelandet);
}

void Flugschreiber::aufnehmen(const Messpunkt& punkt, bool behalten)
{
    if (m_zaehler == 0)
        m_vmax = punkt.velocity;
    m_vmax = std::max(m_vmax, punkt.velocity);
    // A touchdown is always kept, so the record ends where the flight did.
    if (m_zaehler % m_abstand == 0 || behalten) {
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

void Flugschreiber::nachLandung()
{
    if (!m_gelandet || m_gemeldet)
        return;
    m_gemeldet = true;
    if (beiLandung)
        beiLandung();
}

int note(double aufsetzen, double uebrig)
{
    int punkte = 0;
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
    switch (note) {
    case 1:
        return QStringLiteral("sehr gut");
    case 2:
        return QStringLiteral("gut");
    case 3:
        return QStringLiteral("befriedigend");
    case 4:
        return QStringLiteral("ausreichend");
    case 5:
        return QStringLiteral("mangelhaft");
    default:
        return QString();
    }
}

Auswertung auswerten(const Flugschreiber& schreiber)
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
    if (letzter.velocity > sichereGeschwindigkeit) {
        a.urteil = Auswertung::Urteil::Absturz;
    } else {
        a.urteil = Auswertung::Urteil::Sicher;
        a.note = note(letzter.velocity, letzter.treibstoff);
    }
    return a;
}
