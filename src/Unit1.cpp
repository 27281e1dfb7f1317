#include "Unit1.h"

#include "vcl/Format.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

TForm1* Form1 = nullptr;

const QString meldungGlueck = QStringLiteral("Viel Glück!");
const QString meldungSicher = QStringLiteral("Die Raumfähre ist sicher gelandet.");
const QString meldungAbsturz = QStringLiteral("Die Raumfähre ist abgestürzt.");
const QString meldungWunder = QStringLiteral("Die Fähre ist auf wundersamer Weise sicher gelandet!");

const QString musterZeit = QStringLiteral("##0.0");
const QString musterHoehe = QStringLiteral("##,##0.00");
const QString musterGeschwindigkeit = QStringLiteral("#,##0.00");
const QString musterTreibstoff = QStringLiteral("##,##0");

TForm1::TForm1() : TForm(QStringLiteral("TForm1"), QStringLiteral(":/layouts/Unit1.form"))
{
    field(QStringLiteral("Image1"), Image1);
    field(QStringLiteral("Label1"), Label1);
    field(QStringLiteral("ausgabeZeit"), ausgabeZeit);
    field(QStringLiteral("ausgabeHoehe"), ausgabeHoehe);
    field(QStringLiteral("ausgabeGeschwindigkeit"), ausgabeGeschwindigkeit);
    field(QStringLiteral("ausgabeTreibstoff"), ausgabeTreibstoff);
    field(QStringLiteral("Meldung"), Meldung);
    field(QStringLiteral("GeschwindigkeitAnzeige"), GeschwindigkeitAnzeige);
    field(QStringLiteral("PlanetAnzeige"), PlanetAnzeige);
    field(QStringLiteral("Label2"), Label2);
    field(QStringLiteral("Fallschirmlabel"), Fallschirmlabel);
    field(QStringLiteral("CrashBild"), CrashBild);
    field(QStringLiteral("Label3"), Label3);
    field(QStringLiteral("Label4"), Label4);
    field(QStringLiteral("FallschirmNutzbarkeit"), FallschirmNutzbarkeit);
    field(QStringLiteral("startKnopf"), startKnopf);
    field(QStringLiteral("treibstoffBox"), treibstoffBox);
    field(QStringLiteral("abbrechenKnopf"), abbrechenKnopf);
    field(QStringLiteral("TreibstoffAnzeige"), TreibstoffAnzeige);
    field(QStringLiteral("HoeheAnzeige"), HoeheAnzeige);
    field(QStringLiteral("resetKnopf"), resetKnopf);
    field(QStringLiteral("FallschirmKnopf"), FallschirmKnopf);
    field(QStringLiteral("ProzentText"), ProzentText);
    field(QStringLiteral("Schubregulierung"), Schubregulierung);
    field(QStringLiteral("Timer1"), Timer1);
    field(QStringLiteral("Timer3"), Timer3);
    field(QStringLiteral("Timer2"), Timer2);
    field(QStringLiteral("ausgabeVorhersage"), ausgabeVorhersage);
    field(QStringLiteral("ausgabeGrenze"), ausgabeGrenze);

    handler(QStringLiteral("FormCreate"), &TForm1::FormCreate);
    handler(QStringLiteral("startKnopfClick"), &TForm1::startKnopfClick);
    handler(QStringLiteral("abbrechenKnopfClick"), &TForm1::abbrechenKnopfClick);
    handler(QStringLiteral("resetKnopfClick"), &TForm1::resetKnopfClick);
    handler(QStringLiteral("FallschirmKnopfClick"), &TForm1::FallschirmKnopfClick);
    handler(QStringLiteral("PlanetAnzeigeClick"), &TForm1::PlanetAnzeigeClick);
    handler(QStringLiteral("Timer1Timer"), &TForm1::Timer1Timer);
    handler(QStringLiteral("Timer2Timer"), &TForm1::Timer2Timer);
    handler(QStringLiteral("Timer3Timer"), &TForm1::Timer3Timer);
}

void TForm1::created()
{
    // A screen reader hears the bars on the scales the player sees: the
    // altitude in metres, not the bar's reversed position, and the throttle
    // as its labels read, 0,1 to 2. The altitude, the speed and the fuel
    // change every step; told that often, they would drown everything else.
    HoeheAnzeige->setAccessibleScale(lander::startHoehe, -1, QStringLiteral("##,##0"), QStringLiteral(" m"));
    HoeheAnzeige->setValueEventInterval(wertAbstandMs);
    GeschwindigkeitAnzeige->setValueEventInterval(wertAbstandMs);
    TreibstoffAnzeige->setValueEventInterval(wertAbstandMs);
    Schubregulierung->setAccessibleScale(0, 0.1, QStringLiteral("0.0"), QString());
}

void TForm1::startwerteLaden()
{
    regeln = regelnFuerStart;
    lander::Zustand::startwerteLaden(regeln);
    emit startwerteGeladen();
}

void TForm1::FormCreate()
{
    startwerteLaden();
    ausgeben();
}

void TForm1::startKnopfClick()
{
    Timer1->setEnabled(true);
}

void TForm1::abbrechenKnopfClick()
{
    Timer1->setEnabled(false);
}

void TForm1::resetKnopfClick()
{
    startwerteLaden();
    ausgeben();
    fallschirmZuruecksetzen();
}

void TForm1::fallschirmZuruecksetzen()
{
    fallschirm = false;
    Fallschirmlabel->setCaption(QStringLiteral("Fallschirm nicht ausgefahren"));
    Fallschirmlabel->setFontColor(vcl::clRed);
    FallschirmNutzbarkeit->setCaption(QStringLiteral("Fallschirm nicht nutzbar"));
    FallschirmNutzbarkeit->setFontColor(vcl::clRed);
}

void TForm1::FallschirmKnopfClick()
{
    const bool neu = !fallschirm;
    if (fallschirmZiehen()) {
        Fallschirmlabel->setCaption(QStringLiteral("Fallschirm ausgefahren"));
        Fallschirmlabel->setFontColor(vcl::clGreen);
        if (neu)
            emit fallschirmAusgefahren();
    }
}

void TForm1::PlanetAnzeigeClick()
{
    Form2->show();
}

void TForm1::Timer1Timer()
{
    lander::Flugschritt bild;
    bild.vorher = *this;
    berechnen();
    bild.nachher = *this;
    bild.schritt = m_letzterSchritt;
    bild.fliegt = Timer1->enabled();
    bild.dueseAn = treibstoffBox->checked();
    bild.schub = Schubregulierung->position();
    bild.fallschirmKnopf = !FallschirmKnopf->isHidden();
    // Before the refresh: a call-out due now goes before the altitude bar
    // tells its new value.
    emit schrittBerechnet(bild);
    ausgeben();
    emit tickBeendet(bild);
}

void TForm1::Timer2Timer()
{
    setHeight(layoutHeight());
    setWidth(layoutWidth());
    Form2->setHeight(Form2->layoutHeight());
    Form2->setWidth(Form2->layoutWidth());
}

void TForm1::Timer3Timer()
{
    bool feuerball = false;
    if (!durchlauf) {
        // The fireball shows only when the touchdown was judged a crash; a
        // safe landing or a "win" has nothing to burn.
        CrashBild->setVisible(Meldung->caption() == meldungAbsturz);
        CrashBild->setAnimationSpeed(100);
        CrashBild->setAnimate(true);
        durchlauf = true;
        feuerball = !CrashBild->isHidden();
    } else {
        CrashBild->setVisible(false);
    }
    Timer3->setEnabled(false);
    emit landepauseBeendet(feuerball);
}

namespace {

// The flight window as the lander's surroundings: its controls are the
// pilot's inputs, its labels and timers show what the step decides.
struct Fenster {
    TForm1& f;

    bool duese() const { return f.treibstoffBox->checked(); }
    int schub() const { return f.Schubregulierung->position(); }
    void nutzbarkeit(bool nutzbar)
    {
        if (!nutzbar) {
            f.FallschirmNutzbarkeit->setCaption(QStringLiteral("Fallschirm nicht nutzbar"));
            f.FallschirmNutzbarkeit->setFontColor(vcl::clRed);
        } else {
            f.FallschirmNutzbarkeit->setCaption(QStringLiteral("Fallschirm nutzbar"));
            f.FallschirmNutzbarkeit->setFontColor(vcl::clGreen);
        }
    }
    void aufgesetzt(bool sicher)
    {
        ausgeben();
        f.Timer1->setEnabled(false);
        if (!sicher)
            f.Meldung->setCaption(meldungAbsturz);
        else
            f.Meldung->setCaption(meldungSicher);
        f.Timer3->setEnabled(true);
    }
    lander::Befehl befehl() const
    {
        const QString& befehl = Form2->konsoleBefehl;
        if (befehl == befehlWin)
            return lander::Befehl::Win;
        if (befehl == befehlFuel)
            return lander::Befehl::Fuel;
        if (befehl == befehlHeight)
            return lander::Befehl::Height;
        return lander::Befehl::Keiner;
    }
    void ausgefuehrt(lander::Befehl befehl)
    {
        Form2->konsoleBefehl.clear();
        if (befehl == lander::Befehl::Win)
            f.Meldung->setCaption(meldungWunder);
    }
};

}  // namespace

void berechnen()
{
    TForm1& f = *Form1;
    Fenster fenster{f};
    f.m_letzterSchritt = lander::schritt(f, fenster, f.regeln);
}

// The fuel as a whole percentage of a full tank, truncated. Fuel is
// always a whole number of litres, so treibstoff * 100 is exact and the one
// rounding division gives every whole percentage exactly (5900 l is 59 %,
// where 5900 / 10000 * 100 would give 58.99...).
static int prozent(double treibstoff)
{
    return vcl::TruncClamped(treibstoff * 100.0 / lander::vollerTank);
}

void ausgeben()
{
    TForm1& f = *Form1;
    using vcl::FormatFloat;
    f.ausgabeZeit->setCaption(QStringLiteral("Zeit: ") + FormatFloat(musterZeit, f.zeit) + QStringLiteral(" s"));
    f.ausgabeHoehe->setCaption(QStringLiteral("Höhe: ") + FormatFloat(musterHoehe, f.hoehe) + QStringLiteral(" m"));
    f.ausgabeGeschwindigkeit->setCaption(QStringLiteral("Geschw.: ") + FormatFloat(musterGeschwindigkeit, f.velocity)
                                         + QStringLiteral(" m/s"));
    if (!f.regeln.tankUnbegrenzt)
        f.ausgabeTreibstoff->setCaption(QStringLiteral("Treibstoff: ") + FormatFloat(musterTreibstoff, f.treibstoff)
                                        + QStringLiteral(" l"));
    else
        f.ausgabeTreibstoff->setCaption(QCoreApplication::translate("TForm1", "Treibstoff: unbegrenzt"));
    if (f.hoehe > 0)
        f.Meldung->setCaption(meldungGlueck);
    f.TreibstoffAnzeige->setPosition(vcl::TruncClamped(f.treibstoff));
    f.HoeheAnzeige->setPosition(vcl::TruncClamped(lander::startHoehe - f.hoehe));
    f.GeschwindigkeitAnzeige->setValue(f.velocity / 100);
    f.ProzentText->setCaption(QString::number(prozent(f.treibstoff)) + QStringLiteral(" %"));
}
