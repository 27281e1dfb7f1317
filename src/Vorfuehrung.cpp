#include "Vorfuehrung.h"

#include "Ansager.h"
#include "Unit1.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>

Vorfuehrung::Vorfuehrung(TForm1& form, ansagen::Ansager& ansager) : QObject(&form), m_form(form), m_ansager(ansager)
{
    connect(&form, &TForm1::tickBeendet, this, &Vorfuehrung::nachSchritt);
    // Any other start of a flight (Reset, the menu's Starten) is the
    // player's own.
    connect(&form, &TForm1::startwerteGeladen, this, [this] {
        if (m_startet)
            return;
        if (laeuft())
            beenden(true);
        m_stand = Stand::Keine;
        m_gespielt.reset();
        beschriften();
    });
}

Vorfuehrung::~Vorfuehrung()
{
    qApp->removeEventFilter(this);
}

void Vorfuehrung::starten(const Himmelskoerper& koerper)
{
    // The free flight's start and rules, whatever the way to play asks of
    // the player's own next flight.
    m_gespielt.reset();
    losfliegen(lander::freierFlug, nullptr);
    m_pilot.emplace(m_form.regeln, koerper.fallschirmKnopf);
    beschriften();
    emit begonnen();
    m_ansager.sagen(tr("Vorführung: Der Pilot fliegt. Eine Taste oder ein Klick übernimmt den Flug."));
    steuern();
    m_form.startKnopfClick();
}

void Vorfuehrung::wiederholen(const Wiederholung& wiederholung, const QString& ablage, int tempo)
{
    m_gespielt = wiederholung;
    m_ablage = ablage;
    m_tempo = std::clamp(tempo, 1, 4);
    losfliegen(wiederholung.eingaben.regeln, &wiederholung.eingaben.start);
    m_wiederholung = wiederholung;
    m_lauf = 0;
    m_imLauf = 0;
    m_takt = m_form.Timer1->interval();
    m_form.Timer1->setInterval(m_takt / m_tempo);
    beschriften();
    emit begonnen();
    //: %1 is the speed: 1, 2 or 4.
    m_ansager.sagen(
        tr("Wiederholung der Bestlandung, %1-fach. Eine Taste oder ein Klick übernimmt den Flug.").arg(m_tempo));
    steuern();
    m_form.startKnopfClick();
}

// A fresh flight in the flight window under `regeln`, from their start or
// from `start`, with the parachute stowed as a restart leaves it.
void Vorfuehrung::losfliegen(const lander::Regeln& regeln, const lander::Zustand* start)
{
    const lander::Regeln regelnDesSpielers = m_form.regelnFuerStart;
    m_form.regelnFuerStart = regeln;
    m_startet = true;
    m_form.show();
    m_form.startwerteLaden();
    m_form.fallschirmZuruecksetzen();
    if (start)
        static_cast<lander::Zustand&>(m_form) = *start;
    ausgeben();
    m_startet = false;
    m_form.regelnFuerStart = regelnDesSpielers;
    m_stand = Stand::Fliegt;
    qApp->installEventFilter(this);
}

void Vorfuehrung::uebergeben()
{
    if (laeuft())
        beenden(true);
}

void Vorfuehrung::beenden(bool uebernommen)
{
    m_pilot.reset();
    if (m_wiederholung) {
        m_wiederholung.reset();
        m_form.Timer1->setInterval(m_takt);
    }
    qApp->removeEventFilter(this);
    m_stand = uebernommen ? Stand::Uebernommen : Stand::Gelandet;
    beschriften();
    if (uebernommen)
        m_ansager.sagen(tr("Übernommen: Du fliegst."));
    emit beendet(uebernommen);
}

void Vorfuehrung::beschriften()
{
    vcl::TLabel* zeile = m_form.ausgabeVorfuehrung;
    switch (m_stand) {
    case Stand::Keine:
        break;
    case Stand::Fliegt:
        zeile->setCaption(m_gespielt ? tr("Wiederholung (%1-fach): Eine Taste oder ein Klick übernimmt.").arg(m_tempo)
                                     : tr("Vorführung: Der Pilot fliegt. Eine Taste oder ein Klick übernimmt."));
        break;
    case Stand::Uebernommen:
        zeile->setCaption(m_gespielt ? tr("Wiederholung übernommen: Du fliegst.")
                                     : tr("Vorführung übernommen: Du fliegst."));
        break;
    case Stand::Gelandet:
        zeile->setCaption(m_gespielt ? tr("Wiederholung: gelandet.") : tr("Vorführung: Der Pilot ist gelandet."));
        break;
    }
    zeile->setVisible(m_stand != Stand::Keine);
}

bool Vorfuehrung::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // A key reaches the window's shortcuts as ShortcutOverride first, and
    // never as a key press when one of them takes it.
    switch (ereignis->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        break;
    default:
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(objekt);
    if (laeuft() && widget && widget->window() == &m_form)
        beenden(true);
    return false;
}

void Vorfuehrung::nachSchritt(const lander::Flugschritt& schritt)
{
    if (!laeuft())
        return;
    if (!schritt.fliegt) {
        beenden(false);
        return;
    }
    steuern();
}

// Sets the controls for the next step as a hand would: the switch, the
// throttle's slider, the parachute button.
void Vorfuehrung::steuern()
{
    if (m_wiederholung) {
        nachspielen();
        return;
    }
    const pilot::Bedienung jetzt{m_form.treibstoffBox->checked(), m_form.Schubregulierung->position(), false};
    const pilot::Bedienung zug = m_pilot->steuern(m_form, jetzt);
    if (zug.duese != jetzt.duese)
        m_form.treibstoffBox->setChecked(zug.duese);
    if (zug.schub != jetzt.schub)
        m_form.Schubregulierung->setPosition(zug.schub);
    if (zug.fallschirm)
        m_form.FallschirmKnopfClick();
}

// The replay's inputs for the next step, set as the recorded hand set them;
// past its last, the flight is the player's.
void Vorfuehrung::nachspielen()
{
    const auto& laeufe = m_wiederholung->eingaben.laeufe;
    if (m_lauf < laeufe.size() && m_imLauf == laeufe[m_lauf].schritte) {
        ++m_lauf;
        m_imLauf = 0;
    }
    if (m_lauf == laeufe.size()) {
        beenden(true);
        return;
    }
    ++m_imLauf;
    const Eingabe& e = laeufe[m_lauf].eingabe;
    if (e.hand.duese != m_form.treibstoffBox->checked())
        m_form.treibstoffBox->setChecked(e.hand.duese);
    if (e.hand.schub != m_form.Schubregulierung->position())
        m_form.Schubregulierung->setPosition(e.hand.schub);
    if (e.hand.fallschirm && !m_form.fallschirm)
        m_form.FallschirmKnopfClick();
    if (e.befehl != lander::Befehl::Keiner)
        Form2->konsoleBefehl = konsoleBefehle[std::size_t(e.befehl) - 1].toString();
}
