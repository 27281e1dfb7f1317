/*
 * Carries out the way to play chosen in the menu: it hands the flight window the rules for its
 * next start, words the menu and the window title, and turns a landed flight into a Wertung. The
 * choice and the flight under way are kept apart: m_art follows the menu, while m_flug is taken at
 * each start and decides how that flight is shown and judged. naechsterFlug joins the two, working
 * out from m_art and the chosen body what a start would fly. Form1 and Form3 must exist before the
 * constructor runs, since it fills the menu and connects to both.
 */
#include "Spielleitung.h"

#include "Flugschreiber.h"
#include "Laufbahn.h"
#include "Spielstand.h"
#include "Unit1.h"
#include "Unit3.h"
#include "vcl/Format.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

QString ganz(double wert)
{
    return vcl::FormatFloat(QStringLiteral("0"), wert);
}

// Stages count from 0 in the code and from 1 on screen. `stufe` indexes the table directly, so it
// must lie between 0 and stufenAnzahl - 1.
QString stufeText(int stufe)
{
    const Stufe& s = laufbahn()[std::size_t(stufe)];
    return Spielleitung::tr("Stufe %1: %2, sicher bis %3 m/s")
        .arg(stufe + 1)
        .arg(anzeigename(*s.koerper), ganz(s.grenze));
}

// The stage to fly next: the first not yet won, or the last.
int naechsteStufe()
{
    // The number of stages won is also the index of the first open one: with 2 won, index 2 is the
    // third stage. With all won it would point one past the table, hence the cap.
    return std::min(laufbahnGeschafft(), stufenAnzahl - 1);
}

}  // namespace

Spielleitung::Spielleitung(const Spielvorgabe& vorgabe, QObject* parent)
    : QObject(parent), m_festesDatum(vorgabe.aufgabe), m_titel(Form1->caption())
{
    // Comes before the constructor reads any progress. The result is kept so that texteZeigen can
    // word the notice again after a change of language.
    m_verworfen = spielstandPruefen(QDate::currentDate());
    // The rows must exist before texteZeigen, which only renames them, and must stand in the
    // enum's order, as the row number is used as the enum value.
    for (const SpielartEintrag& e : spielarten())
        Form3->SpielartAuswahl->addItem(spielartName(e.art));
    texteZeigen();
    // Once every window has taken a new language: the menu's and the
    // flight window's words of the way anew.
    connect(Form3, &TForm3::spracheGewechselt, this, &Spielleitung::spracheGewechselt, Qt::QueuedConnection);

    Form3->startSperre = [this] { return startSperre(); };
    connect(Form3, &TForm3::spielartGewaehlt, this, [this](int index) {
        if (index >= 0 && index < int(spielarten().size()))
            spielartWaehlen(spielarten()[std::size_t(index)].art);
    });
    connect(Form3, &TForm3::koerperGewaehlt, this, &Spielleitung::koerperGewaehlt);
    connect(Form3, &TForm3::laufbahnZuruecksetzenGewuenscht, this, &Spielleitung::laufbahnZuruecksetzen);
    connect(Form1, &TForm1::startwerteGeladen, this, &Spielleitung::flugBegonnen);
    // The prediction follows the controls, between steps and while paused.
    connect(Form1, &TForm1::tickBeendet, this, &Spielleitung::vorhersageZeigen);
    connect(Form1, &TForm1::fallschirmAusgefahren, this, &Spielleitung::vorhersageZeigen);
    connect(Form1->treibstoffBox, &QCheckBox::toggled, this, &Spielleitung::vorhersageZeigen);
    connect(Form1->Schubregulierung, &QSlider::valueChanged, this, &Spielleitung::vorhersageZeigen);

    // What the command line asks for is for this run only: it is not
    // remembered as the player's choice.
    const Spielart art = vorgabe.spielart.value_or(spielartLesen());
    Form3->SpielartAuswahl->setCurrentIndex(int(art));
    // Set before the call below, which then sees no change of way and so does not store it.
    m_art = art;
    if (art != Spielart::Frei)
        spielartWaehlen(art);
    menueZeigen();
}

void Spielleitung::texteZeigen()
{
    if (!m_verworfen.isEmpty())
        Form3->SpeicherHinweis->setCaption(tr("Beschädigter Spielstand verworfen: %1").arg(m_verworfen.join(u", ")));
    for (const SpielartEintrag& e : spielarten())
        Form3->SpielartAuswahl->setItemText(int(e.art), spielartName(e.art));
    Form3->SpielartAuswahl->setAccessibleName(tr("Spielart"));
    Form3->LaufbahnKnopf->setCaption(tr("Laufbahn zurücksetzen"));
}

void Spielleitung::spracheGewechselt()
{
    texteZeigen();
    // The title as the body choice names it, or the flight window's own.
    m_titel = Form3->PlanetenAuswahl->currentIndex() >= 0
                ? Form1->caption()
                : QCoreApplication::translate("TForm1", "Kraterfahrtssimulation");
    titelSetzen();
    // isHidden asks about the label alone. isVisible would also be false while the flight window
    // is closed, and the label would then keep the old language.
    if (!Form1->ausgabeGrenze->isHidden())
        Form1->ausgabeGrenze->setCaption(tr("Sicher bis %1 m/s").arg(ganz(m_flug.regeln.sicher)));
    vorhersageZeigen();
    menueZeigen();
}

void Spielleitung::spielartWaehlen(Spielart art)
{
    // Compared before m_art is overwritten. Choosing the same way again writes nothing to the
    // store but still sets body and rules afresh.
    const bool neu = art != m_art;
    m_art = art;
    Form3->SpielartAuswahl->setCurrentIndex(int(art));
    if (neu)
        spielartMerken(art);
    // The campaign and the day's challenge bring their body along.
    if (art == Spielart::Laufbahn)
        koerperWaehlen(laufbahn()[std::size_t(naechsteStufe())].koerper);
    else if (art == Spielart::Tagesaufgabe)
        koerperWaehlen(aufgabe().koerper);
    // Only after the body is chosen: naechsterFlug finds the campaign's stage, and with it the
    // speed limit, by the body in the menu.
    Form1->regelnFuerStart = naechsterFlug().regeln;
    menueZeigen();
}

QDate Spielleitung::aufgabenDatum() const
{
    return m_festesDatum.value_or(QDate::currentDate());
}

const Tagesaufgabe& Spielleitung::aufgabe()
{
    const QDate datum = aufgabenDatum();
    // The date is asked for at each call, so a game left running past midnight moves on to the new
    // day's challenge, unless the command line fixed the date. The returned reference points into
    // this cache and changes with it.
    if (!m_aufgabe || m_aufgabe->datum != datum)
        m_aufgabe = tagesaufgabe(datum);
    return *m_aufgabe;
}

// Describes the flight a start would begin now, without starting it. Whatever a way does not set
// keeps the defaults of Flug, as in the free flight. `koerper` can be null, so callers check it
// before use.
Spielleitung::Flug Spielleitung::naechsterFlug()
{
    Flug f;
    f.art = m_art;
    f.koerper = katalogSuchen(Form3->PlanetenAuswahl->text());
    switch (m_art) {
    case Spielart::Frei:
        break;
    case Spielart::Uebung:
        f.regeln.tankUnbegrenzt = true;
        f.zaehlt = false;
        break;
    case Spielart::Laufbahn:
        f.stufe = stufeAuf(f.koerper);
        // Stages already won may be flown again for the record, and the first open one counts too:
        // with 2 won, indexes 0 to 2 count and 3 does not. A body without a stage never counts.
        f.zaehlt = f.stufe && *f.stufe <= laufbahnGeschafft();
        if (f.stufe)
            f.regeln = stufenRegeln(*f.stufe);
        break;
    case Spielart::Tagesaufgabe: {
        const Tagesaufgabe& a = aufgabe();
        f.datum = a.datum;
        // The day's rules hold on whatever body is chosen; the body only decides whether the
        // flight counts. Bodies are compared by address, so both pointers must come from the same
        // catalogue.
        f.regeln = a.regeln;
        // A day ahead counts once it has come.
        f.zaehlt = f.koerper == a.koerper && a.datum <= QDate::currentDate();
        break;
    }
    }
    return f;
}

// The reason a start is barred, in the player's language, or an empty string when nothing here
// bars it.
QString Spielleitung::startSperre()
{
    const Flug f = naechsterFlug();
    if (!f.koerper)
        return QString();
    // A body that has no stage is not barred: it can be flown, and laufbahnWertung then says that
    // it does not count.
    if (f.art == Spielart::Laufbahn && f.stufe && !f.zaehlt)
        return tr("Stufe %1 ist noch gesperrt.").arg(*f.stufe + 1);
    // Only the wrong body bars the start. A challenge dated ahead may be flown, though
    // naechsterFlug marks it as not counting.
    if (f.art == Spielart::Tagesaufgabe && f.koerper != aufgabe().koerper)
        return tr("Ziel der Aufgabe: %1").arg(anzeigename(*aufgabe().koerper));
    return QString();
}

void Spielleitung::flugBegonnen()
{
    // Body, stage and date are fixed here for the whole flight: a challenge begun before midnight
    // is still judged as that day's after it.
    m_flug = naechsterFlug();
    // The rules Form1 has just loaded are the ones this flight is judged by.
    m_flug.regeln = Form1->regeln;
    const bool grenze = m_flug.art == Spielart::Laufbahn || m_flug.art == Spielart::Tagesaufgabe;
    Form1->ausgabeGrenze->setCaption(grenze ? tr("Sicher bis %1 m/s").arg(ganz(m_flug.regeln.sicher)) : QString());
    Form1->ausgabeGrenze->setVisible(grenze);
    Form1->ausgabeVorhersage->setVisible(m_flug.art == Spielart::Uebung);
    vorhersageZeigen();
    titelSetzen();
}

void Spielleitung::koerperGewaehlt()
{
    // The caption must be the bare title at this point. titelSetzen appends its addition to
    // m_titel, so a caption that still carried one would show it twice.
    m_titel = Form1->caption();
    titelSetzen();
    Form1->regelnFuerStart = naechsterFlug().regeln;
    menueZeigen();
}

void Spielleitung::koerperWaehlen(const Himmelskoerper* koerper)
{
    vcl::TComboBox* liste = Form3->PlanetenAuswahl;
    const int index = liste->findText(anzeigename(*koerper));
    // Choosing the same body again would set the flight window up anew for nothing.
    if (index == liste->currentIndex())
        return;
    // As the player chooses: the body choice sets the flight window up.
    liste->setCurrentIndex(index);
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so it is
    // sent by hand.
    emit liste->activated(index);
}

// Names the flight under way, not the way chosen in the menu since. The caption is built from
// m_titel each time, so additions do not pile up.
void Spielleitung::titelSetzen()
{
    QString zusatz;
    switch (m_flug.art) {
    case Spielart::Frei:
        break;
    case Spielart::Uebung:
        zusatz = spielartName(Spielart::Uebung);
        break;
    case Spielart::Laufbahn:
        zusatz = m_flug.stufe ? tr("Laufbahn, Stufe %1 von %2").arg(*m_flug.stufe + 1).arg(stufenAnzahl)
                              : spielartName(Spielart::Laufbahn);
        break;
    case Spielart::Tagesaufgabe:
        zusatz = tr("Tagesaufgabe %1").arg(datumText(m_flug.datum));
        break;
    }
    Form1->setCaption(zusatz.isEmpty() ? m_titel : m_titel + QStringLiteral(" – ") + zusatz);
}

void Spielleitung::menueZeigen()
{
    QString zeile1, zeile2;
    switch (m_art) {
    case Spielart::Frei:
        break;
    case Spielart::Uebung:
        zeile1 = tr("Übung: unbegrenzter Treibstoff");
        zeile2 = tr("Vorhersage mit L; zählt nicht als Bestwert.");
        break;
    case Spielart::Laufbahn: {
        const int geschafft = laufbahnGeschafft();
        zeile1 = tr("Laufbahn: %1 von %2 Stufen geschafft").arg(geschafft).arg(stufenAnzahl);
        // With 2 stages won, index 2 or a body without a stage describes the open stage, index 0
        // reads as stage 1 won with stage 3 next, and index 3 is shown as locked. The test against
        // stufenAnzahl keeps the lookup of the next stage inside the table; once all are won, the
        // branch after it answers.
        const std::optional<int> stufe = stufeAuf(katalogSuchen(Form3->PlanetenAuswahl->text()));
        // The body stays as chosen after a stage is won: the flight window
        // still shows that landing. The next stage is named instead.
        if (!stufe || *stufe == geschafft)
            zeile2 = stufeText(stufe.value_or(naechsteStufe()));
        else if (*stufe < geschafft && geschafft < stufenAnzahl)
            zeile2 = tr("Stufe %1 geschafft – weiter: Stufe %2, %3")
                         .arg(*stufe + 1)
                         .arg(geschafft + 1)
                         .arg(anzeigename(*laufbahn()[std::size_t(geschafft)].koerper));
        else if (*stufe < geschafft)
            zeile2 = tr("Alle %1 Stufen geschafft!").arg(stufenAnzahl);
        else
            zeile2 = tr("Stufe %1 (%2) ist noch gesperrt.")
                         .arg(*stufe + 1)
                         .arg(anzeigename(*laufbahn()[std::size_t(*stufe)].koerper));
        break;
    }
    case Spielart::Tagesaufgabe: {
        const Tagesaufgabe& a = aufgabe();
        zeile1 = tr("Tagesaufgabe %1: %2").arg(datumText(a.datum), anzeigename(*a.koerper));
        zeile2 = aufgabeText(a);
        break;
    }
    }
    Form3->SpielartText->setCaption(zeile1);
    Form3->SpielartHinweis->setCaption(zeile2);
    Form3->LaufbahnKnopf->setVisible(m_art == Spielart::Laufbahn);
}

void Spielleitung::vorhersageZeigen()
{
    // The controls and the step signals call this in every way to play, so the prediction is
    // worked out only for a training flight.
    if (m_flug.art != Spielart::Uebung)
        return;
    const TForm1& f = *Form1;
    const lander::Steuer steuer{f.treibstoffBox->checked(), f.Schubregulierung->position()};
    const std::optional<double> v = lander::aufsetzenBei(f, steuer, f.regeln);
    Form1->ausgabeVorhersage->setCaption(
        v ? tr("Vorhersage am Boden: %1 m/s").arg(vcl::FormatFloat(musterGeschwindigkeit, *v))
          : tr("Vorhersage am Boden: kein Aufsetzen"));
}

// Asks first, then clears the progress through the free function of the same name; without the
// leading colons the method would call itself.
void Spielleitung::laufbahnZuruecksetzen()
{
    QMessageBox frage(QMessageBox::Question, tr("Laufbahn zurücksetzen"),
                      tr("Alle geschafften Stufen vergessen und wieder bei Stufe 1 beginnen?"),
                      QMessageBox::Yes | QMessageBox::No, Form3);
    // Enter pressed by habit keeps the progress, and so does closing the box, as only Yes goes on.
    frage.setDefaultButton(QMessageBox::No);
    frage.setObjectName(QStringLiteral("LaufbahnFrage"));
    if (frage.exec() != QMessageBox::Yes)
        return;
    ::laufbahnZuruecksetzen();
    // Otherwise the menu could be left on a body whose stage has just become locked.
    if (m_art == Spielart::Laufbahn)
        koerperWaehlen(laufbahn()[0].koerper);
    // Needed even after koerperWaehlen, which does nothing when the first stage's body is already
    // the one chosen.
    Form1->regelnFuerStart = naechsterFlug().regeln;
    menueZeigen();
}

// Judges the landing by m_flug, whatever the menu says by now. Call it once for each landed
// flight: a won stage and the day's result are stored on the way.
Wertung Spielleitung::nachLandung(const Flugschreiber& flug)
{
    Wertung w;
    w.grenze = m_flug.regeln.sicher;
    const Auswertung a = auswerten(flug, w.grenze);
    switch (m_flug.art) {
    case Spielart::Frei:
        return w;
    case Spielart::Uebung:
        // An empty `ablage` goes with a flight that sets no best value.
        w.ablage.clear();
        // The words are a function so that they can be made again in another language. It captures
        // only values, never `this`, and is called once below to fill them in for now.
        w.texte = [](Wertung& w) {
            w.spielart = spielartName(Spielart::Uebung);
            w.ohneBestwert = tr("Übungsflug: zählt nicht als Bestwert.");
            w.text = tr("Übung mit unbegrenztem Treibstoff.");
        };
        w.texte(w);
        return w;
    case Spielart::Laufbahn:
        w = laufbahnWertung(a);
        break;
    case Spielart::Tagesaufgabe:
        w = tagesWertung(a);
        break;
    }
    // After the judging, so that the menu already counts a stage just won and names the next one.
    menueZeigen();
    return w;
}

Wertung Spielleitung::laufbahnWertung(const Auswertung& a)
{
    Wertung w;
    w.grenze = m_flug.regeln.sicher;
    if (!m_flug.stufe || !m_flug.zaehlt) {
        w.ablage.clear();
        w.texte = [](Wertung& w) {
            w.spielart = spielartName(Spielart::Laufbahn);
            w.ohneBestwert = tr("Keine offene Stufe der Laufbahn: zählt nicht.");
            w.text = w.ohneBestwert;
        };
        w.texte(w);
        return w;
    }
    const int stufe = *m_flug.stufe;
    w.ablage = laufbahnBestwerte;
    // A safe landing made with the help of the console does not win the stage.
    const bool geschafft = a.urteil == Auswertung::Urteil::Sicher && !a.konsole;
    if (geschafft)
        laufbahnGewonnen(stufe);
    // Read after the win is recorded, so it includes this flight: winning the last open stage
    // brings it to stufenAnzahl.
    const int offen = laufbahnGeschafft();
    // The words alone, again in every new language: the stage is won once.
    w.texte = [stufe, geschafft, konsole = a.konsole, offen](Wertung& w) {
        w.spielart = spielartName(Spielart::Laufbahn);
        const QString ausgang = geschafft ? tr("geschafft!")
                              : konsole   ? tr("mit der Konsole, zählt nicht.")
                                          : tr("nicht geschafft.");
        w.text = tr("Laufbahn, %1 – %2").arg(stufeText(stufe), ausgang);
        // Winning index 2 announces stage 4. Once all stages are won, winning any of them again
        // reports the whole campaign as done.
        if (offen >= stufenAnzahl && geschafft)
            w.weiter = tr("Alle %1 Stufen geschafft!").arg(stufenAnzahl);
        else if (geschafft)
            w.weiter = tr("Als Nächstes: %1").arg(stufeText(std::min(stufe + 1, stufenAnzahl - 1)));
        else
            w.weiter = tr("Noch einmal: %1").arg(stufeText(stufe));
    };
    w.texte(w);
    return w;
}

Wertung Spielleitung::tagesWertung(const Auswertung& a)
{
    Wertung w;
    w.grenze = m_flug.regeln.sicher;
    // Built from the flight's own date rather than taken from aufgabe(), which may have moved on
    // to another day since the start.
    const Tagesaufgabe aufgabe = tagesaufgabe(m_flug.datum);
    const bool zaehlt = m_flug.zaehlt;
    bool erster = true;
    if (zaehlt) {
        w.ablage = tagesAblage(aufgabe.datum);
        const QString zeile = ergebniszeile(aufgabe, a);
        // False when this date already has a result. The kept line is then read back and shown in
        // place of this flight's; the new line serves only if none can be read.
        erster = tagesergebnisMelden(aufgabe.datum, zeile);
        // The day's result as first kept, in the words it was kept in.
        w.zeile = tagesergebnis(aufgabe.datum).value_or(zeile);
        w.weiter = w.zeile;
    } else {
        w.ablage.clear();
    }
    // The Wertung outlives this call and the next start replaces m_flug, so the challenge and the
    // comparison of bodies are captured by value now.
    w.texte = [aufgabe, zaehlt, erster, anderer = m_flug.koerper != aufgabe.koerper](Wertung& w) {
        w.spielart = tr("Tagesaufgabe %1").arg(datumText(aufgabe.datum));
        w.text = tr("Tagesaufgabe %1: %2, %3")
                     .arg(datumText(aufgabe.datum), anzeigename(*aufgabe.koerper), aufgabeText(aufgabe));
        if (!zaehlt) {
            // On the wrong body and a day ahead at once, the body is the reason given.
            w.ohneBestwert = anderer ? tr("Nicht der Himmelskörper der Aufgabe: zählt nicht.")
                                     : tr("Die Aufgabe eines künftigen Tages zählt noch nicht.");
            w.weiter = w.ohneBestwert;
        } else if (!erster) {
            // `text` was assigned afresh above, so a change of language does not append this
            // twice.
            w.text += tr(" – Wiederholung");
        }
    };
    w.texte(w);
    return w;
}
