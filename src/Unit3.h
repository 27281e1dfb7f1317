// The main menu: the body to fly to, the start, the documents and the end.
#pragma once

#include "Katalog.h"
#include "Unit1.h"
#include "vcl/Buttons.h"
#include "vcl/Form.h"
#include "vcl/Inputs.h"
#include "vcl/Labels.h"
#include "vcl/Image.h"
#include "vcl/Timer.h"
#include "vcl/os/Shell.h"

#include <functional>

// Loads the entry's picture into the simulation window, then sets g, then
// the parachute button. A picture that cannot be loaded throws before g or
// the button change.
void katalogAnwenden(const Himmelskoerper& eintrag);

class TForm3 : public vcl::TForm {
    Q_OBJECT

public:
    TForm3();

    vcl::TImage* Image1 = nullptr;
    vcl::TImage* Image2 = nullptr;
    vcl::TImage* Image3 = nullptr;
    vcl::TLabel* ProblemAusgabe = nullptr;
    vcl::TLabel* Label1 = nullptr;
    vcl::TLabel* Label2 = nullptr;
    vcl::TButton* Button1 = nullptr;
    vcl::TButton* Button2 = nullptr;
    vcl::TButton* Button3 = nullptr;
    vcl::TComboBox* PlanetenAuswahl = nullptr;
    vcl::TButton* Button4 = nullptr;
    vcl::TTimer* Timer1 = nullptr;
    // Sound on or off; the flight window's M key does the same.
    vcl::TCheckBox* TonBox = nullptr;
    // The way to play, what it asks of the next flight, the campaign's
    // reset, and word of a saved game that had to be forgotten.
    vcl::TComboBox* SpielartAuswahl = nullptr;
    vcl::TLabel* SpielartText = nullptr;
    vcl::TLabel* SpielartHinweis = nullptr;
    vcl::TButton* LaufbahnKnopf = nullptr;
    vcl::TLabel* SpeicherHinweis = nullptr;
    // The game's language: the desktop's, German or English, as listed.
    vcl::TLabel* Sprachlabel = nullptr;
    vcl::TComboBox* SprachAuswahl = nullptr;
    // The pilot flies the chosen body for the player to watch.
    vcl::TButton* VorfuehrungKnopf = nullptr;
    // Why a document did not open, where the shell itself says nothing.
    vcl::TLabel* ausgabeDokument = nullptr;

    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void PlanetenAuswahlChange();
    void Timer1Timer();
    void TonBoxClick();
    void SpielartAuswahlChange();
    void LaufbahnKnopfClick();
    void SprachAuswahlChange();
    void VorfuehrungKnopfClick();

    // Shows whether the sound is on, whoever changed it.
    void tonZeigen(bool an);
    // Shows the language choice: its place in the list.
    void spracheZeigen(int eintrag);

    // Asked before Starten does anything: a reason not to start, shown
    // where Starten reports, or nothing. The free flight has none.
    std::function<QString()> startSperre;

signals:
    // The player turned the sound on or off in the menu.
    void tonGeschaltet(bool an);
    // The body choice has set the simulation window up.
    void koerperGewaehlt();
    // The player chose a way to play, by its place in the list.
    void spielartGewaehlt(int index);
    void laufbahnZuruecksetzenGewuenscht();
    // The player asked to watch the pilot land on the chosen body.
    void vorfuehrungGewuenscht(const Himmelskoerper& koerper);
    // The player chose a language: its place in the list.
    void spracheGewaehlt(int eintrag);
    // The menu has taken a new language; the other windows take it too.
    void spracheGewechselt();

protected:
    void created() override;
    void languageChanged() override;

private:
    // The simulation window named after the chosen body.
    void titelSetzen(const QString& text);
    // Says, and shows, why the document cannot open, if it cannot.
    void dokumentMelden(const QString& datei, vcl::ShellResult ergebnis);
    // The body whose picture the simulation window shows; none before one loads.
    const Himmelskoerper* m_angewandt = nullptr;
};

extern TForm3* Form3;
