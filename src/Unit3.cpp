#include "Unit3.h"

#include "vcl/Accessible.h"

#include <QCoreApplication>

TForm3* Form3 = nullptr;

void katalogAnwenden(const Himmelskoerper& eintrag)
{
    Form1->PlanetAnzeige->loadFromFile(eintrag.bild);
    // A screen reader names the picture after the body it shows.
    Form1->PlanetAnzeige->setAccessibleName(anzeigename(eintrag));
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
    field(QStringLiteral("SpielartAuswahl"), SpielartAuswahl);
    field(QStringLiteral("SpielartText"), SpielartText);
    field(QStringLiteral("SpielartHinweis"), SpielartHinweis);
    field(QStringLiteral("LaufbahnKnopf"), LaufbahnKnopf);
    field(QStringLiteral("SpeicherHinweis"), SpeicherHinweis);
    field(QStringLiteral("Sprachlabel"), Sprachlabel);
    field(QStringLiteral("SprachAuswahl"), SprachAuswahl);
    field(QStringLiteral("VorfuehrungKnopf"), VorfuehrungKnopf);
    field(QStringLiteral("ausgabeDokument"), ausgabeDokument);

    handler(QStringLiteral("FormCreate"), &TForm3::FormCreate);
    handler(QStringLiteral("Button1Click"), &TForm3::Button1Click);
    handler(QStringLiteral("Button2Click"), &TForm3::Button2Click);
    handler(QStringLiteral("Button3Click"), &TForm3::Button3Click);
    handler(QStringLiteral("Button4Click"), &TForm3::Button4Click);
    handler(QStringLiteral("PlanetenAuswahlChange"), &TForm3::PlanetenAuswahlChange);
    handler(QStringLiteral("Timer1Timer"), &TForm3::Timer1Timer);
    handler(QStringLiteral("TonBoxClick"), &TForm3::TonBoxClick);
    handler(QStringLiteral("SpielartAuswahlChange"), &TForm3::SpielartAuswahlChange);
    handler(QStringLiteral("LaufbahnKnopfClick"), &TForm3::LaufbahnKnopfClick);
    handler(QStringLiteral("SprachAuswahlChange"), &TForm3::SprachAuswahlChange);
    handler(QStringLiteral("VorfuehrungKnopfClick"), &TForm3::VorfuehrungKnopfClick);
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
    // A way to play may hold the start back before anything changes: a
    // stage not yet open, another body than the day's. The free flight
    // never does.
    if (startSperre) {
        const QString grund = startSperre();
        if (!grund.isEmpty()) {
            ProblemAusgabe->setCaption(grund);
            return;
        }
    }
    if (katalogSuchen(PlanetenAuswahl->text())) {
        Form1->show();
        ProblemAusgabe->setTranslatedCaption("TForm3", QString::fromUtf8(QT_TR_NOOP("Simulationsprogramm gestartet")));
    } else {
        ProblemAusgabe->setTranslatedCaption("TForm3",
                                             QString::fromUtf8(QT_TR_NOOP("Kein gültiger Planet ausgewählt!")));
    }
    Form1->startwerteLaden();
    ausgeben();
    Form1->fallschirmZuruecksetzen();
    // Said too: from the flight window, where the player now is, when it
    // opened.
    vcl::announce(Form1->isVisible() ? static_cast<QWidget*>(Form1) : this, ProblemAusgabe->caption());
}

void TForm3::Button3Click()
{
    //: The help document's file name, in the run directory: the English one is ProgramHelp.pdf.
    const QString datei = tr("Programmhilfe.pdf");
    dokumentMelden(datei, vcl::ShellOpen(this, datei));
}

void TForm3::Button4Click()
{
    const QString datei = QStringLiteral("Programmablauf.pap");
    dokumentMelden(datei, vcl::ShellOpen(this, datei));
}

void TForm3::dokumentMelden(const QString& datei, vcl::ShellResult ergebnis)
{
    QString meldung;
    if (ergebnis == vcl::ShellResult::NoFile)
        meldung = tr("Die Datei %1 fehlt.").arg(datei);
    else if (ergebnis == vcl::ShellResult::NoApplication)
        meldung = tr("Für %1 ist kein Programm eingerichtet.").arg(datei);
    ausgabeDokument->setCaption(meldung);
    vcl::announce(this, meldung);
}

void TForm3::PlanetenAuswahlChange()
{
    const QString text = PlanetenAuswahl->text();
    if (const Himmelskoerper* eintrag = katalogSuchen(text)) {
        katalogAnwenden(*eintrag);
        m_angewandt = eintrag;
    }
    Form1->abbrechenKnopf->setVisible(true);
    Form1->resetKnopf->setVisible(true);
    Form1->startKnopf->setVisible(true);
    titelSetzen(text);
    emit koerperGewaehlt();
}

void TForm3::titelSetzen(const QString& text)
{
    //: The simulation window's title: %1 is the body as the list names it, even where it is none.
    Form1->setCaption(tr("%1-landungssimulation").arg(text));
    //: The simulation window's headline (Fixedsys 48 px, room for about 32 characters): %1 is the body.
    Form1->Label1->setCaption(tr("%1-landung").arg(text));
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

void TForm3::SprachAuswahlChange()
{
    emit spracheGewaehlt(SprachAuswahl->currentIndex());
}

void TForm3::spracheZeigen(int eintrag)
{
    SprachAuswahl->setCurrentIndex(eintrag);
}

void TForm3::created()
{
    languageChanged();
}

void TForm3::languageChanged()
{
    //: The main menu's emblem, drawn with its words in this language: the English one is emblem-en.pixels.
    Image2->setBuiltInPicture(tr("emblem.pixels"));
    if (m_angewandt)
        Form1->PlanetAnzeige->setAccessibleName(anzeigename(*m_angewandt));
    if (PlanetenAuswahl->currentIndex() >= 0)
        titelSetzen(PlanetenAuswahl->text());
    VorfuehrungKnopf->setAccessibleDescription(tr("Der Pilot landet auf dem gewählten Himmelskörper."));
    emit spracheGewechselt();
}

void TForm3::SpielartAuswahlChange()
{
    emit spielartGewaehlt(SpielartAuswahl->currentIndex());
}

void TForm3::LaufbahnKnopfClick()
{
    emit laufbahnZuruecksetzenGewuenscht();
}

void TForm3::VorfuehrungKnopfClick()
{
    const Himmelskoerper* koerper = katalogSuchen(PlanetenAuswahl->text());
    if (!koerper) {
        ProblemAusgabe->setTranslatedCaption("TForm3",
                                             QString::fromUtf8(QT_TR_NOOP("Kein gültiger Planet ausgewählt!")));
        return;
    }
    ProblemAusgabe->setTranslatedCaption("TForm3", QString::fromUtf8(QT_TR_NOOP("Vorführung gestartet")));
    emit vorfuehrungGewuenscht(*koerper);
}
