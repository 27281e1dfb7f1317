// The main menu, and the catalogue of bodies a landing can be flown on.
#pragma once

#include "Sound.h"
#include "Unit1.h"
#include "Unit4.h"
#include "vcl/Forms.h"
#include "vcl/Image.h"
#include "vcl/Shell.h"
#include "vcl/Timer.h"

#include <array>

struct Himmelskoerper {
    QString name;          // the list item and the lookup key
    double g;              // surface gravity, m/s²
    QString bild;          // picture file in the current directory
    bool fallschirmKnopf;  // whether the parachute button is shown
};

// In the order the main menu lists them.
const std::array<Himmelskoerper, 7>& katalog();

// The first entry whose name equals the text exactly, or nullptr.
const Himmelskoerper* katalogSuchen(const QString& name);

// Loads the entry's picture into the simulation window, then sets g, then
// the parachute button. A picture that cannot be loaded throws before g or
// the button change.
void katalogAnwenden(const Himmelskoerper& eintrag);

// The body whose gravity this is, or nullptr.
const Himmelskoerper* katalogNachSchwere(double g);

class TForm3 : public vcl::TForm {
public:
    TForm3();
    ~TForm3() override;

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

    // Shows the sound's on/off and follows it, whoever changes it.
    void tonAnbinden(sound::Sound& ton);

protected:
    void created() override;

private:
    // Says, and shows, why the document cannot open, if it cannot.
    void dokumentMelden(const QString& datei, vcl::ShellResult ergebnis);
};

extern TForm3* Form3;
