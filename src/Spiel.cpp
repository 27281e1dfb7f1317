#include "Spiel.h"

#include "Ansager.h"
#include "Flugtasten.h"
#include "Sound.h"
#include "Spielleitung.h"
#include "Sprache.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Vorfuehrung.h"
#include "vcl/PictureFiles.h"

#include <QTimer>

// Outside any namespace, as Qt declares its resource functions.
static void zweifacheBilder()
{
    Q_INIT_RESOURCE(pictures_2x);
}

void Spiel::bilderAnmelden()
{
    vcl::setTwiceSizePictures(zweifacheBilder);
}

Spiel::Spiel(Teile teile)
{
    bilderAnmelden();
    m_application.Initialize();
    m_application.setMainFormOnTaskBar(true);
    m_application.CreateForm(Form3);
    m_application.CreateForm(Form1);
    m_application.CreateForm(Form2);
    // The windows have loaded their start values already: the record of
    // the first flight begins empty all the same.

    if (teile.ton)
        m_ton = std::make_unique<sound::Sound>();
    m_ansager = new ansagen::Ansager(*Form1);
    m_tasten = new Flugtasten(*Form1, *m_ansager, m_ton.get());
    m_leitung = new Spielleitung(teile.vorgabe, this);
    m_vorfuehrung = new Vorfuehrung(*Form1, *m_ansager);

    // A (re)start begins a new record.
    connect(Form1, &TForm1::startwerteGeladen, this, [this] { m_schreiber.neu(Form1->regeln); });
    // Each step: first the record, then what is said of it, before the
    // display shows it; the sound once it does.
    connect(Form1, &TForm1::schrittBerechnet, this,
            [this](const lander::Flugschritt& schritt) { m_schreiber.schritt(Schrittbild::aus(schritt)); });
    connect(Form1, &TForm1::schrittBerechnet, m_ansager, &ansagen::Ansager::nachSchritt);
    // After a landing's pass the report first, then the fireball's rumble.
    connect(Form1, &TForm1::landepauseBeendet, this, &Spiel::nachLandepause);
    if (m_ton)
        tonVerbinden(*m_ton);
    // The menu's language list shows the choice kept; a new choice is kept
    // and spoken at once.
    Form3->spracheZeigen(int(sprache::gespeichert()));
    connect(Form3, &TForm3::spracheGewaehlt, this, [](int eintrag) {
        const auto wahl = sprache::Wahl(eintrag);
        sprache::speichern(wahl);
        sprache::einstellen(sprache::fuer(wahl));
    });
    // B shows the last report again, in the flight window or the menu, the
    // keyboard on its figures.
    connect(m_tasten, &Flugtasten::berichtGewuenscht, this, [] { flugbericht()->vorholen(); });
    connect(new Menuetasten(*Form3), &Menuetasten::berichtGewuenscht, this, [] { flugbericht()->vorholen(); });
    connect(Form3, &TForm3::vorfuehrungGewuenscht, m_vorfuehrung, &Vorfuehrung::starten);
    connect(Form3, &TForm3::spracheGewechselt, m_vorfuehrung, &Vorfuehrung::beschriften);
    // Asked for on the command line: once the menu is up, as if its button
    // had been pressed with that body chosen.
    for (const Himmelskoerper& koerper : katalog()) {
        if (koerper.name != teile.vorfuehrung)
            continue;
        QTimer::singleShot(0, this, [&koerper] {
            vcl::TComboBox* liste = Form3->PlanetenAuswahl;
            liste->setCurrentIndex(liste->findText(anzeigename(koerper)));
            emit liste->activated(liste->currentIndex());
            Form3->VorfuehrungKnopfClick();
        });
    }
}

void Spiel::tonVerbinden(sound::Sound& ton)
{
    connect(Form1, &TForm1::tickBeendet, &ton, &sound::Sound::nachSchritt);
    connect(Form1, &TForm1::fallschirmAusgefahren, &ton, &sound::Sound::fallschirmAusgefahren);
    connect(Form1, &TForm1::landepauseBeendet, &ton, &sound::Sound::nachLandepause);
    // The engine answers the pilot's hand at once, not at the next step.
    auto steuerung = [&ton] {
        ton.steuerung(Form1->Timer1->enabled(), Form1->treibstoffBox->checked(), Form1->Schubregulierung->position());
    };
    connect(Form1->treibstoffBox, &QCheckBox::toggled, &ton, steuerung);
    connect(Form1->Schubregulierung, &QSlider::valueChanged, &ton, steuerung);
    // The menu's box and the sound agree, whoever switches it.
    Form3->tonZeigen(!ton.stumm());
    connect(Form3, &TForm3::tonGeschaltet, &ton, [&ton](bool an) { ton.setStumm(!an); });
    connect(&ton, &sound::Sound::stummChanged, Form3, [](bool stumm) { Form3->tonZeigen(!stumm); });
    m_tasten->ton = &ton;
}

void Spiel::tonAnschliessen(sound::Sound& ton)
{
    if (m_ton)
        m_ton->disconnect();
    m_ton.reset();
    m_fremderTon = &ton;
    tonVerbinden(ton);
    // Gone before the game: nothing may reach it then.
    connect(&ton, &QObject::destroyed, this, [this, t = &ton] {
        if (m_fremderTon == t)
            m_fremderTon = nullptr;
        if (m_tasten->ton == t)
            m_tasten->ton = nullptr;
    });
}

Spiel::~Spiel()
{
    // Nothing more reaches the watchers while the windows go.
    if (Form1)
        Form1->disconnect(this);
}

Wertung Spiel::vorfuehrungsWertung() const
{
    Wertung w;
    w.ablage.clear();
    // Beside the player's own best of the free flight, which it flies.
    w.vergleich = freieBestwerte;
    // In the language of the moment, also when it changes later.
    w.texte = [uebernommen = m_vorfuehrung->uebernommen()](Wertung& w) {
        w.spielart = tr("Vorführung");
        w.ohneBestwert = tr("Vorführung: zählt nicht als Bestwert.");
        w.text = uebernommen ? tr("Der Pilot ist geflogen, bis du übernommen hast.")
                             : tr("Der Pilot ist den ganzen Flug geflogen.");
    };
    w.texte(w);
    return w;
}

Wertung Spiel::wiederholungsWertung() const
{
    const Wiederholung& gespielt = *m_vorfuehrung->wiederholung();
    Wertung w;
    w.ablage.clear();
    w.vergleich = m_vorfuehrung->ablage();
    w.grenze = gespielt.eingaben.regeln.sicher;
    const bool uebernommen = m_vorfuehrung->uebernommen();
    const bool gleich = wiederholung::gleich(auswerten(m_schreiber, w.grenze), gespielt.zahlen);
    w.texte = [uebernommen, gleich](Wertung& w) {
        w.spielart = tr("Wiederholung");
        w.ohneBestwert = tr("Wiederholung: zählt nicht als Bestwert.");
        if (uebernommen)
            w.text = tr("Die Wiederholung lief, bis du übernommen hast.");
        else if (gleich)
            w.text = tr("Dieselbe Landung wie die Bestlandung, Zahl für Zahl.");
        else
            w.text = tr("Die Wiederholung endete anders als die Bestlandung.");
    };
    w.texte(w);
    return w;
}

void Spiel::wiederholen(const QString& koerper, const Wiederholung& wiederholung, const QString& ablage, int tempo)
{
    // The flight window set up for the body as the menu sets it up.
    vcl::TComboBox* liste = Form3->PlanetenAuswahl;
    liste->setCurrentIndex(liste->findText(anzeigename(koerper)));
    emit liste->activated(liste->currentIndex());
    m_vorfuehrung->wiederholen(wiederholung, ablage, tempo);
    Form1->activateWindow();
}

void Spiel::nachLandepause()
{
    if (!m_schreiber.nachLandung())
        return;
    const Himmelskoerper* koerper = katalogNachSchwere(m_schreiber.g());
    const Wertung wertung = !m_vorfuehrung->geflogen()    ? m_leitung->nachLandung(m_schreiber)
                          : m_vorfuehrung->wiederholung() ? wiederholungsWertung()
                                                          : vorfuehrungsWertung();
    connect(flugbericht(), &TForm4::wiederholungGewuenscht, this, &Spiel::wiederholen, Qt::UniqueConnection);
    flugbericht()->berichten(m_schreiber, koerper ? koerper->name : QString(), wertung,
                             koerper && koerper->fallschirmKnopf);
    emit berichtet();
}
