#include "Unit1.h"

#include "vcl/Format.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

// Has to point at the window before FormCreate runs: FormCreate calls ausgeben, which works
// through this pointer without a null test.
TForm1* Form1 = nullptr;

// Meldung is Fixedsys 27 px bold: about 70 characters fit the window.
const QString meldungGlueck = QString::fromUtf8(QT_TRANSLATE_NOOP("TForm1", "Viel Glück!"));
//: The verdict on a touchdown at 15 m/s or less.
const QString meldungSicher = QString::fromUtf8(QT_TRANSLATE_NOOP("TForm1", "Die Raumfähre ist sicher gelandet."));
//: The verdict on a touchdown above 15 m/s.
const QString meldungAbsturz = QString::fromUtf8(QT_TRANSLATE_NOOP("TForm1", "Die Raumfähre ist abgestürzt."));
//: The verdict when the console's "win" has set the lander down.
const QString meldungWunder =
    QString::fromUtf8(QT_TRANSLATE_NOOP("TForm1", "Die Fähre ist auf wundersamer Weise sicher gelandet!"));

namespace {

// Fallschirmlabel and FallschirmNutzbarkeit (Arial Narrow 9 px and Forte 11 px).
const char* const schirmZu = QT_TRANSLATE_NOOP("TForm1", "Fallschirm nicht ausgefahren");
const char* const schirmAuf = QT_TRANSLATE_NOOP("TForm1", "Fallschirm ausgefahren");
const char* const schirmNichtNutzbar = QT_TRANSLATE_NOOP("TForm1", "Fallschirm nicht nutzbar");
//: Also called out to a screen reader when it becomes so.
const char* const schirmNutzbar = QT_TRANSLATE_NOOP("TForm1", "Fallschirm nutzbar");

void zeigen(vcl::TLabel* label, const QString& text)
{
    label->setTranslatedCaption("TForm1", text);
}

}  // namespace

QString meldung(const QString& text)
{
    return QCoreApplication::translate("TForm1", text.toUtf8().constData());
}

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
    field(QStringLiteral("ausgabeVorfuehrung"), ausgabeVorfuehrung);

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

void TForm1::languageChanged()
{
    ausgeben();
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
    // Only sets the clock going. Cancelling leaves the state untouched too, so a start after a
    // cancel resumes the same descent.
    Timer1->setEnabled(true);
}

void TForm1::abbrechenKnopfClick()
{
    Timer1->setEnabled(false);
}

void TForm1::resetKnopfClick()
{
    // The start values come first: ausgeben then sees an altitude above 0 and replaces an old
    // verdict in Meldung. Timer1 is not touched, so a reset in mid-flight carries on from the top.
    startwerteLaden();
    ausgeben();
    fallschirmZuruecksetzen();
}

void TForm1::fallschirmZuruecksetzen()
{
    fallschirm = false;
    zeigen(Fallschirmlabel, QString::fromUtf8(schirmZu));
    Fallschirmlabel->setFontColor(vcl::clRed);
    zeigen(FallschirmNutzbarkeit, QString::fromUtf8(schirmNichtNutzbar));
    FallschirmNutzbarkeit->setFontColor(vcl::clRed);
}

void TForm1::FallschirmKnopfClick()
{
    const bool neu = !fallschirm;
    if (fallschirmZiehen()) {
        zeigen(Fallschirmlabel, QString::fromUtf8(schirmAuf));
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
    // Puts both windows back to their layout size on each tick, so a different size lasts only
    // until the next one.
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
        CrashBild->setVisible(Meldung->caption() == meldung(meldungAbsturz));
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
            zeigen(f.FallschirmNutzbarkeit, QString::fromUtf8(schirmNichtNutzbar));
            f.FallschirmNutzbarkeit->setFontColor(vcl::clRed);
        } else {
            zeigen(f.FallschirmNutzbarkeit, QString::fromUtf8(schirmNutzbar));
            f.FallschirmNutzbarkeit->setFontColor(vcl::clGreen);
        }
    }
    void aufgesetzt(bool sicher)
    {
        ausgeben();
        f.Timer1->setEnabled(false);
        if (!sicher)
            zeigen(f.Meldung, meldungAbsturz);
        else
            zeigen(f.Meldung, meldungSicher);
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
            zeigen(f.Meldung, meldungWunder);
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
    // The read-outs are also what the speaking keys say.
    f.ausgabeZeit->setCaption(TForm1::tr("Zeit: %1 s").arg(FormatFloat(musterZeit, f.zeit)));
    f.ausgabeHoehe->setCaption(TForm1::tr("Höhe: %1 m").arg(FormatFloat(musterHoehe, f.hoehe)));
    //: Arial Narrow 11 px, beside the dial: keep it short.
    f.ausgabeGeschwindigkeit->setCaption(
        TForm1::tr("Geschw.: %1 m/s").arg(FormatFloat(musterGeschwindigkeit, f.velocity)));
    if (!f.regeln.tankUnbegrenzt)
        f.ausgabeTreibstoff->setCaption(
            TForm1::tr("Treibstoff: %1 l").arg(FormatFloat(musterTreibstoff, f.treibstoff)));
    else
        f.ausgabeTreibstoff->setCaption(TForm1::tr("Treibstoff: unbegrenzt"));
    if (f.hoehe > 0)
        zeigen(f.Meldung, meldungGlueck);
    f.TreibstoffAnzeige->setPosition(vcl::TruncClamped(f.treibstoff));
    f.HoeheAnzeige->setPosition(vcl::TruncClamped(lander::startHoehe - f.hoehe));
    f.GeschwindigkeitAnzeige->setValue(f.velocity / 100);
    f.ProzentText->setCaption(QString::number(prozent(f.treibstoff)) + QStringLiteral(" %"));
}
