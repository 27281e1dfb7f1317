#include "Unit3.h"

#include "vcl/os/Shell.h"

TForm3* Form3 = nullptr;

void katalogAnwenden(const Himmelskoerper& eintrag)
{
    Form1->PlanetAnzeige->loadFromFile(eintrag.bild);
    // A screen reader names the picture after the body it shows.
    Form1->PlanetAnzeige->setAccessibleName(eintrag.name);
    Form1->g = eintrag.g;
    Form1->FallschirmKnopf->setVisible(eintrag.fallschirmKnopf);
}

TForm3::TForm3() : TForm(QStringLiteral("TForm3"), QStringLiteral(":/layouts/Unit3.form"))
{
    field(QStringLiteral("Image1"), Image1);
    field(QStringLiteral("Image2"), Image2);
    field(QStringLiteral("Image3"), Image3);
    field(QStringLiteral("ProblemAusgabe"), ProblemAusgabe);
    field(QStringLiteral("Label1"), Label1);
    field(QStringLiteral("Label2"), Label2);
    field(QStringLiteral("Button1"), Button1);
    field(QStringLiteral("Button2"), Button2);
    field(QStringLiteral("Button3"), Button3);
    field(QStringLiteral("PlanetenAuswahl"), PlanetenAuswahl);
    field(QStringLiteral("Button4"), Button4);
    field(QStringLiteral("Timer1"), Timer1);
    field(QStringLiteral("TonBox"), TonBox);

    handler(QStringLiteral("FormCreate"), &TForm3::FormCreate);
    handler(QStringLiteral("Button1Click"), &TForm3::Button1Click);
    handler(QStringLiteral("Button2Click"), &TForm3::Button2Click);
    handler(QStringLiteral("Button3Click"), &TForm3::Button3Click);
    handler(QStringLiteral("Button4Click"), &TForm3::Button4Click);
    handler(QStringLiteral("PlanetenAuswahlChange"), &TForm3::PlanetenAuswahlChange);
    handler(QStringLiteral("Timer1Timer"), &TForm3::Timer1Timer);
    handler(QStringLiteral("TonBoxClick"), &TForm3::TonBoxClick);
}

void TForm3::FormCreate()
{
    setDoubleBuffered(true);
    // The size lock may tick a few milliseconds early or late; so it shares
    // its wake-ups with the console's animation.
    Timer1->setCoarse(true);
}

void TForm3::Button1Click()
{
    Form3->close();
    Form1->close();
    Form2->close();
}

void TForm3::Button2Click()
{
    if (katalogSuchen(PlanetenAuswahl->text())) {
        Form1->show();
        ProblemAusgabe->setCaption(QStringLiteral("Simulationsprogramm gestartet"));
    } else {
        ProblemAusgabe->setCaption(QStringLiteral("Kein gültiger Planet ausgewählt!"));
    }
    Form1->startwerteLaden();
    ausgeben();
    Form1->fallschirmZuruecksetzen();
}

void TForm3::Button3Click()
{
    vcl::ShellOpen(this, QStringLiteral("Programmhilfe.pdf"));
}

void TForm3::Button4Click()
{
    vcl::ShellOpen(this, QStringLiteral("Programmablauf.pap"));
}

void TForm3::PlanetenAuswahlChange()
{
    const QString text = PlanetenAuswahl->text();
    if (const Himmelskoerper* eintrag = katalogSuchen(text))
        katalogAnwenden(*eintrag);
    Form1->abbrechenKnopf->setVisible(true);
    Form1->resetKnopf->setVisible(true);
    Form1->startKnopf->setVisible(true);
    Form1->setCaption(text + QStringLiteral("-landungssimulation"));
    Form1->Label1->setCaption(text + QStringLiteral("-landung"));
}

void TForm3::Timer1Timer()
{
    setWidth(layoutWidth());
    setHeight(layoutHeight());
}

void TForm3::TonBoxClick()
{
    emit tonGeschaltet(TonBox->checked());
}

void TForm3::tonZeigen(bool an)
{
    TonBox->setChecked(an);
}
