// The main menu: the body to fly to, the start, the documents and the end.
#pragma once

#include "Katalog.h"
#include "Unit1.h"
#include "vcl/Forms.h"
#include "vcl/Image.h"
#include "vcl/Timer.h"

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
    // The game's language: the desktop's, German or English, as listed.
    vcl::TLabel* Sprachlabel = nullptr;
    vcl::TComboBox* SprachAuswahl = nullptr;

    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void PlanetenAuswahlChange();
    void Timer1Timer();
    void TonBoxClick();
    void SprachAuswahlChange();

    // Shows whether the sound is on, whoever changed it.
    void tonZeigen(bool an);
    // Shows the language choice: its place in the list.
    void spracheZeigen(int eintrag);

signals:
    // The player turned the sound on or off in the menu.
    void tonGeschaltet(bool an);
    // The player chose a language: its place in the list.
    void spracheGewaehlt(int eintrag);

protected:
    void created() override;
    void languageChanged() override;

private:
    // The simulation window named after the chosen body.
    void titelSetzen(const QString& text);
    // The body whose picture the simulation window shows; none before one loads.
    const Himmelskoerper* m_angewandt = nullptr;
};

extern TForm3* Form3;
