// The flight report: after each landing, the descent as a chart, the
// figures that matter, the same data as tables, and the best landing on the
// body. It only reads the recorder; the flight never learns of it.
#pragma once

#include "Bestwerte.h"
#include "Flugschreiber.h"
#include "Vergleich.h"
#include "Wiederholung.h"
#include "vcl/Chart.h"
#include "vcl/Buttons.h"
#include "vcl/Form.h"
#include "vcl/Labels.h"
#include "vcl/Grid.h"
#include "vcl/Inputs.h"

#include <QPointer>
#include <functional>

// How a flight counts by the way it was played, and what the report says
// of that. The defaults are the free flight's.
struct Wertung {
    QString spielart;  // the way's name for the caption; empty in the free flight
    double grenze = lander::sichereGeschwindigkeit;
    QString ablage = freieBestwerte;  // where its bests are kept; empty: it sets none
    // Where the best it is compared with is kept, if not there: the
    // demonstration and the replay set none but are shown beside one.
    QString vergleich;
    const QString& vergleichsAblage() const { return vergleich.isEmpty() ? ablage : vergleich; }
    QString ohneBestwert;  // why a safe landing sets no best, if it never does
    QString text;          // the way's own account of the flight, two lines
    QString weiter;
    QString zeile;  // a result to copy, or none
    // Gives the texts above anew, in the language of the moment; none in
    // the free flight, which has none.
    std::function<void(Wertung&)> texte;
};

class TForm4 : public vcl::TForm {
    Q_OBJECT

public:
    TForm4();
    ~TForm4() override;

    vcl::TLabel* Label1 = nullptr;
    vcl::TLabel* ausgabeUrteil = nullptr;
    vcl::TLabel* ausgabeBestwert = nullptr;
    vcl::TChart* Diagramm = nullptr;
    vcl::TStringGrid* Kennzahlen = nullptr;
    vcl::TStringGrid* Verlauf = nullptr;
    vcl::TButton* BildKnopf = nullptr;
    vcl::TButton* DatenKnopf = nullptr;
    vcl::TButton* SchliessenKnopf = nullptr;
    // What was last saved, by name.
    vcl::TLabel* ausgabeDatei = nullptr;
    vcl::TLabel* ausgabeSpielart = nullptr;
    vcl::TLabel* ausgabeWeiter = nullptr;
    vcl::TButton* KopierenKnopf = nullptr;
    // The body's best flown again (also W), at the speed chosen beside it;
    // why a stored one was refused.
    vcl::TButton* WiederholungKnopf = nullptr;
    vcl::TComboBox* TempoAuswahl = nullptr;
    vcl::TLabel* ausgabeWiederholung = nullptr;
    // This flight beside the best, in words; the chart draws the best
    // faintly and the figures give each difference.
    vcl::TLabel* ausgabeVergleich = nullptr;

    void FormCreate();
    void BildKnopfClick();
    void DatenKnopfClick();
    void SchliessenKnopfClick();
    // Puts the result line on the clipboard (also Ctrl+C), where there is one.
    void KopierenKnopfClick();
    // Reads and checks the body's stored replay: refused, says why (also to
    // a screen reader); else asks for it to be flown.
    void WiederholungKnopfClick();
    // 1, 2 or 4, as chosen.
    int tempo() const;

signals:
    void wiederholungGewuenscht(const QString& koerper, const Wiederholung& wiederholung, const QString& ablage,
                                int tempo);

public:
    // Takes a copy of a landed flight on the named body (empty: none chosen;
    // without a parachute where it has none), keeps it as the body's best
    // where it is one, fills the report and shows it. The copy stays until
    // the next call, whatever the recorder does. While another window of the
    // game is active the report comes up behind it and leaves it the keys,
    // and a screen reader is told it is there.
    void berichten(const Flugschreiber& flug, const QString& koerper, const Wertung& wertung = {},
                   bool fallschirmDa = true);
    const Wertung& wertung() const { return m_wertung; }
    // Brings the report to the front, the keyboard on its figures; closed,
    // it gives the keyboard back to the window it was fetched from.
    void vorholen();

    const Flugschreiber& flug() const { return m_flug; }
    const Auswertung& auswertung() const { return m_auswertung; }

    // Write the chart as a PNG picture, the record as CSV text; false when
    // the file cannot be written.
    bool diagrammSpeichern(const QString& datei) const;
    bool datenSpeichern(const QString& datei) const;

    // The best it is measured against, where one with a replay was kept.
    const std::optional<Vergleich>& vergleich() const { return m_vergleich; }

    // The rows of the figures table, in order.
    enum Zeile { Koerper, Landezeit, Aufsetzen, Hoechstens, Verbraucht, Uebrig, Fallschirmzeit, Zuendungen, Note };

protected:
    void hideEvent(QHideEvent* event) override;
    void languageChanged() override;

private:
    void fuellen();
    void geistZeichnen(const std::vector<Messpunkt>& punkte);
    QString unterschied(int zeile) const;
    void platzieren();
    void gespeichert(const QString& meldung, const QString& datei);

    Flugschreiber m_flug;
    Auswertung m_auswertung;
    Wertung m_wertung;
    QString m_koerper;
    bool m_fallschirmDa = true;
    bool m_neuerBestwert = false;
    std::optional<Vergleich> m_vergleich;                             // the best before this flight, with its replay
    wiederholung::Fehler m_abgelehnt = wiederholung::Fehler::Keiner;  // why the replay was refused
    bool m_platziert = false;
    QPointer<QWidget> m_zurueck;
};

extern TForm4* Form4;

// The report window, created the first time it is wanted: most runs of the
// game start without a landing to report.
TForm4* flugbericht();
