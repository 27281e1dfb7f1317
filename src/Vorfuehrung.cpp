#include "Vorfuehrung.h"

#include "Ansager.h"
#include "Unit1.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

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
    const lander::Regeln regelnDesSpielers = m_form.regelnFuerStart;
    m_form.regelnFuerStart = lander::freierFlug;
    m_startet = true;
    m_form.show();
    m_form.startwerteLaden();
    ausgeben();
    m_form.fallschirmZuruecksetzen();
    m_startet = false;
    m_form.regelnFuerStart = regelnDesSpielers;

    m_stand = Stand::Fliegt;
    m_pilot.emplace(m_form.regeln, koerper.fallschirmKnopf);
    beschriften();
    qApp->installEventFilter(this);
    emit begonnen();
    m_ansager.sagen(tr("Vorführung: Der Pilot fliegt. Eine Taste oder ein Klick übernimmt den Flug."));
    steuern();
    m_form.startKnopfClick();
}

void Vorfuehrung::uebergeben()
{
    if (laeuft())
        beenden(true);
}

void Vorfuehrung::beenden(bool uebernommen)
{
    m_pilot.reset();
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
        zeile->setCaption(tr("Vorführung: Der Pilot fliegt. Eine Taste oder ein Klick übernimmt."));
        break;
    case Stand::Uebernommen:
        zeile->setCaption(tr("Vorführung übernommen: Du fliegst."));
        break;
    case Stand::Gelandet:
        zeile->setCaption(tr("Vorführung: Der Pilot ist gelandet."));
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
    const pilot::Bedienung jetzt{m_form.treibstoffBox->checked(), m_form.Schubregulierung->position(), false};
    const pilot::Bedienung zug = m_pilot->steuern(m_form, jetzt);
    if (zug.duese != jetzt.duese)
        m_form.treibstoffBox->setChecked(zug.duese);
    if (zug.schub != jetzt.schub)
        m_form.Schubregulierung->setPosition(zug.schub);
    if (zug.fallschirm)
        m_form.FallschirmKnopfClick();
}
