#include "Unit1.h"

#include "Callouts.h"
#include "Flugschreiber.h"
#include "Keys.h"
#include "vcl/Format.h"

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
    HoeheAnzeige->setAccessibleScale(50000, -1, QStringLiteral("##,##0"), QStringLiteral(" m"));
    HoeheAnzeige->setValueEventInterval(ansagen::abstandMs);
    GeschwindigkeitAnzeige->setValueEventInterval(ansagen::abstandMs);
    TreibstoffAnzeige->setValueEventInterval(ansagen::abstandMs);
    Schubregulierung->setAccessibleScale(0, 0.1, QStringLiteral("0.0"), QString());
    ansager = new ansagen::Ansager(*this);
    flugtastenEinrichten(*this);
}

void TForm1::startwerteLaden()
{
    zeit = 0;
    hoehe = 50000;
    treibstoff = 10000;
    velocity = 1000;
    durchlauf = false;
    flugschreiber().neu();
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
    if (velocity < 100) {
        fallschirm = true;
        Fallschirmlabel->setCaption(QStringLiteral("Fallschirm ausgefahren"));
        Fallschirmlabel->setFontColor(vcl::clGreen);
    }
}

void TForm1::PlanetAnzeigeClick()
{
    Form2->show();
}

void TForm1::Timer1Timer()
{
    // What the watchers need to know of the moment before the step; they
    // read the rest from what the step left.
    const Lage vorher{zeit, hoehe, velocity, treibstoff};
    const bool duese = treibstoffBox->checked() && treibstoff > 0;
    const bool befehlOffen = !Form2->konsoleBefehl.isEmpty();
    const bool schrittTimerAn = Timer1->enabled();
    const bool landeTimerAn = Timer3->enabled();
    berechnen();
    // A touchdown stops the step timer and starts the after-landing timer.
    const bool gelandet = (schrittTimerAn && !Timer1->enabled()) || (!landeTimerAn && Timer3->enabled());
    const Schrittbild bild{vorher,
                           {zeit, hoehe, velocity, treibstoff},
                           g,
                           Schubregulierung->position(),
                           duese,
                           fallschirm,
                           befehlOffen && Form2->konsoleBefehl.isEmpty(),
                           gelandet,
                           FallschirmKnopf->isVisibleTo(this)};
    flugschreiber().schritt(bild);
    // Before the refresh: a call-out due now goes before the altitude bar
    // tells its new value.
    ansager->nachSchritt();
    ausgeben();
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
    if (!durchlauf) {
        // The fireball shows only when the touchdown was judged a crash; a
        // safe landing or a "win" has nothing to burn.
        CrashBild->setVisible(Meldung->caption() == meldungAbsturz);
        CrashBild->setAnimationSpeed(100);
        CrashBild->setAnimate(true);
        durchlauf = true;
    } else {
        CrashBild->setVisible(false);
    }
    Timer3->setEnabled(false);
    flugschreiber().nachLandung();
}

void berechnen()
{
    TForm1& f = *Form1;
    const int p = f.Schubregulierung->position();

    if (f.treibstoffBox->checked() && f.treibstoff > 0) {
        f.velocity = f.velocity - double(12 * p) / 10 - f.g / 10;
        f.treibstoff = f.treibstoff - double(100 * p) / 10;
    }
    f.zeit = f.zeit + 0.1;
    f.velocity = f.velocity + f.g / 10;
    f.hoehe = f.hoehe - f.velocity / 10;

    if (f.velocity > 100) {
        f.FallschirmNutzbarkeit->setCaption(QStringLiteral("Fallschirm nicht nutzbar"));
        f.FallschirmNutzbarkeit->setFontColor(vcl::clRed);
    } else {
        f.FallschirmNutzbarkeit->setCaption(QStringLiteral("Fallschirm nutzbar"));
        f.FallschirmNutzbarkeit->setFontColor(vcl::clGreen);
    }

    if (f.fallschirm && f.velocity >= 15)
        f.velocity = f.velocity - 2.5 - f.g / 10;

    if (!(f.hoehe > 0)) {
        f.hoehe = 0;
        ausgeben();
        f.Timer1->setEnabled(false);
        if (f.velocity > 15)
            f.Meldung->setCaption(meldungAbsturz);
        else
            f.Meldung->setCaption(meldungSicher);
        f.Timer3->setEnabled(true);
    }

    QString& befehl = Form2->konsoleBefehl;
    if (befehl == befehlWin) {
        f.velocity = 0;
        f.hoehe = 0;
        befehl.clear();
        f.Meldung->setCaption(meldungWunder);
    } else if (befehl == befehlFuel) {
        f.treibstoff = 100000;
        befehl.clear();
    } else if (befehl == befehlHeight) {
        f.hoehe = 0;
        befehl.clear();
    }
}

// The fuel as a whole percentage of a full 10000 l tank, truncated. Fuel is
// always a whole number of litres, so treibstoff * 100 is exact and the one
// rounding division gives every whole percentage exactly (5900 l is 59 %,
// where 5900 / 10000 * 100 would give 58.99...).
static int prozent(double treibstoff)
{
    return vcl::TruncClamped(treibstoff * 100.0 / 10000.0);
}

void ausgeben()
{
    TForm1& f = *Form1;
    using vcl::FormatFloat;
    f.ausgabeZeit->setCaption(QStringLiteral("Zeit: ") + FormatFloat(musterZeit, f.zeit) + QStringLiteral(" s"));
    f.ausgabeHoehe->setCaption(QStringLiteral("Höhe: ") + FormatFloat(musterHoehe, f.hoehe) + QStringLiteral(" m"));
    f.ausgabeGeschwindigkeit->setCaption(QStringLiteral("Geschw.: ") + FormatFloat(musterGeschwindigkeit, f.velocity)
                                         + QStringLiteral(" m/s"));
    f.ausgabeTreibstoff->setCaption(QStringLiteral("Treibstoff: ") + FormatFloat(musterTreibstoff, f.treibstoff)
                                    + QStringLiteral(" l"));
    if (f.hoehe > 0)
        f.Meldung->setCaption(meldungGlueck);
    f.TreibstoffAnzeige->setPosition(vcl::TruncClamped(f.treibstoff));
    f.HoeheAnzeige->setPosition(vcl::TruncClamped(50000 - f.hoehe));
    f.GeschwindigkeitAnzeige->setValue(f.velocity / 100);
    f.ProzentText->setCaption(QString::number(prozent(f.treibstoff)) + QStringLiteral(" %"));
}
