// The flight report: after each landing, the descent as a chart, the
// figures that matter, the same data as tables, and the best landing on the
// body. It only reads the recorder; the flight never learns of it.
#pragma once

#include "Flugschreiber.h"
#include "vcl/Chart.h"
#include "vcl/Buttons.h"
#include "vcl/Form.h"
#include "vcl/Labels.h"
#include "vcl/Grid.h"

class TForm4 : public vcl::TForm {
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

    void FormCreate();
    void BildKnopfClick();
    void DatenKnopfClick();
    void SchliessenKnopfClick();

    // Takes a copy of a landed flight on the named body (empty: none chosen),
    // keeps it as the body's best where it is one, fills the report and shows
    // it. The copy stays until the next call, whatever the recorder does.
    void berichten(const Flugschreiber& flug, const QString& koerper);

    const Flugschreiber& flug() const { return m_flug; }
    const Auswertung& auswertung() const { return m_auswertung; }

    // Write the chart as a PNG picture, the record as CSV text; false when
    // the file cannot be written.
    bool diagrammSpeichern(const QString& datei) const;
    bool datenSpeichern(const QString& datei) const;

    // The rows of the figures table, in order.
    enum Zeile { Koerper, Landezeit, Aufsetzen, Hoechstens, Verbraucht, Uebrig, Fallschirmzeit, Zuendungen, Note };

private:
    void fuellen();
    void platzieren();

    Flugschreiber m_flug;
    Auswertung m_auswertung;
    QString m_koerper;
    bool m_neuerBestwert = false;
    bool m_platziert = false;
};

extern TForm4* Form4;

// The report window, created the first time it is wanted: most runs of the
// game start without a landing to report.
TForm4* flugbericht();
