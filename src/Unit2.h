// The hidden console: three commands that change a running landing.
#pragma once

#include "vcl/Buttons.h"
#include "vcl/Form.h"
#include "vcl/Inputs.h"
#include "vcl/Labels.h"
#include "vcl/Image.h"

#include <QPointer>
#include <QStringView>
#include <QWindow>

#include <array>

// The console's commands, as they are typed; the next physics step carries
// out the one pending.
inline constexpr QStringView befehlWin = u"win";
inline constexpr QStringView befehlFuel = u"fuel";
inline constexpr QStringView befehlHeight = u"height";
inline constexpr std::array<QStringView, 3> konsoleBefehle = {befehlWin, befehlFuel, befehlHeight};

class TForm2 : public vcl::TForm {
public:
    TForm2();

    vcl::TImage* Bild = nullptr;
    vcl::TLabel* AusgabeLabel = nullptr;
    vcl::TEdit* KonsoleEingabe = nullptr;
    vcl::TButton* Button1 = nullptr;

    void FormCreate();
    void Button1Click();

    // The one pending command, carried out and emptied by the next physics
    // step; empty when none is pending.
    QString konsoleBefehl;

protected:
    void created() override;

private:
    // The window the player was in before the console; Escape goes back.
    QPointer<QWindow> m_zuvor;
};

extern TForm2* Form2;
