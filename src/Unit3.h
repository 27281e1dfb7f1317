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

    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void PlanetenAuswahlChange();
    void Timer1Timer();
    void TonBoxClick();

    // Shows whether the sound is on, whoever changed it.
    void tonZeigen(bool an);

signals:
    // The player turned the sound on or off in the menu.
    void tonGeschaltet(bool an);
};

extern TForm3* Form3;
