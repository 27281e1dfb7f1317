#include "Unit4.h"

#include "Bestwerte.h"
#include "Katalog.h"
#include "Unit1.h"
#include "vcl/Accessible.h"
#include "vcl/Application.h"
#include "vcl/Format.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QSaveFile>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>

TForm4* Form4 = nullptr;

namespace {

// The chart's colours: altitude and speed as the cockpit's read-outs glow,
// fuel red as its bar, the safe speed green.
constexpr vcl::TColor farbeHoehe = vcl::clAqua;
// A TColor holds blue, green and red from the high byte to the low one, so 0x00FFFF is green plus
// red; read as RGB it would be cyan.
constexpr vcl::TColor farbeGeschwindigkeit = 0x00FFFF;  // yellow
constexpr vcl::TColor farbeTreibstoff = vcl::clRed;
constexpr vcl::TColor farbeSicher = vcl::clLime;
constexpr vcl::TColor farbeSchub = 0x0080FF;  // orange
constexpr vcl::TColor farbeFallschirm = vcl::clWhite;
constexpr vcl::TColor farbeAufsetzen = vcl::clFuchsia;

QString zahl(const QString& muster, double wert, const char* einheit)
{
    return vcl::FormatFloat(muster, wert) + u' ' + QString::fromUtf8(einheit);
}

// A difference of speeds to a tenth: the column beside the best's has
// about 55 px (Tahoma 11 px).
const QString musterDifferenz = QStringLiteral("#,##0.0");

QString csvZahl(double wert)
{
    // Locale-free and exact: read back, it gives the same double.
    return QString::number(wert, 'g', QLocale::FloatingPointShortest);
}

}  // namespace

TForm4* flugbericht()
{
    // A null Form4 means the window was not created yet; later calls return the same window with
    // the last report in it.
    if (!Form4)
        vcl::Application()->CreateForm(Form4);
    return Form4;
}

TForm4::TForm4() : TForm(QStringLiteral("TForm4"), QStringLiteral(":/layouts/Unit4.form"))
{
    field(QStringLiteral("Label1"), Label1);
    field(QStringLiteral("ausgabeUrteil"), ausgabeUrteil);
    field(QStringLiteral("ausgabeBestwert"), ausgabeBestwert);
    field(QStringLiteral("Diagramm"), Diagramm);
    field(QStringLiteral("Kennzahlen"), Kennzahlen);
    field(QStringLiteral("Verlauf"), Verlauf);
    field(QStringLiteral("BildKnopf"), BildKnopf);
    field(QStringLiteral("DatenKnopf"), DatenKnopf);
    field(QStringLiteral("SchliessenKnopf"), SchliessenKnopf);
    field(QStringLiteral("ausgabeSpielart"), ausgabeSpielart);
    field(QStringLiteral("ausgabeWeiter"), ausgabeWeiter);
    field(QStringLiteral("KopierenKnopf"), KopierenKnopf);
    field(QStringLiteral("ausgabeDatei"), ausgabeDatei);
    field(QStringLiteral("WiederholungKnopf"), WiederholungKnopf);
    field(QStringLiteral("TempoAuswahl"), TempoAuswahl);
    field(QStringLiteral("ausgabeWiederholung"), ausgabeWiederholung);
    field(QStringLiteral("ausgabeVergleich"), ausgabeVergleich);

    handler(QStringLiteral("FormCreate"), &TForm4::FormCreate);
    handler(QStringLiteral("BildKnopfClick"), &TForm4::BildKnopfClick);
    handler(QStringLiteral("DatenKnopfClick"), &TForm4::DatenKnopfClick);
    handler(QStringLiteral("SchliessenKnopfClick"), &TForm4::SchliessenKnopfClick);
    handler(QStringLiteral("KopierenKnopfClick"), &TForm4::KopierenKnopfClick);
    handler(QStringLiteral("WiederholungKnopfClick"), &TForm4::WiederholungKnopfClick);
}

TForm4::~TForm4()
{
    // The tables read their cells from this window's flight. The window is
    // hidden, and its tables asked for their sizes, only once the base class
    // is torn down, after that flight is gone: empty them while it is here.
    Kennzahlen->setTable({}, 0, {});
    Verlauf->setTable({}, 0, {});
}

void TForm4::FormCreate()
{
    KopierenKnopf->setCaption(tr("Ergebnis kopieren"));
    auto* kopieren = new QShortcut(QKeySequence::Copy, this);
    kopieren->setContext(Qt::WindowShortcut);
    connect(kopieren, &QShortcut::activated, this, [this] { vcl::dispatch([this] { KopierenKnopfClick(); }); });
    fuellen();
    // Escape closes the report, as it closes a dialog.
    auto* schliessen = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    schliessen->setContext(Qt::WindowShortcut);
    QObject::connect(schliessen, &QShortcut::activated, this, [this] { close(); });
    auto* wiederholen = new QShortcut(QKeySequence(Qt::Key_W), this);
    wiederholen->setContext(Qt::WindowShortcut);
    connect(wiederholen, &QShortcut::activated, this, [this] {
        if (WiederholungKnopf->isEnabled())
            vcl::dispatch([this] { WiederholungKnopfClick(); });
    });
}

void TForm4::languageChanged()
{
    KopierenKnopf->setCaption(tr("Ergebnis kopieren"));
    if (m_wertung.texte)
        m_wertung.texte(m_wertung);
    ausgabeWiederholung->setCaption(wiederholung::meldung(m_abgelehnt));
    fuellen();
}

void TForm4::berichten(const Flugschreiber& flug, const QString& koerper, const Wertung& wertung, bool fallschirmDa)
{
    m_flug = flug;
    m_koerper = koerper;
    m_wertung = wertung;
    m_fallschirmDa = fallschirmDa;
    m_auswertung = auswerten(m_flug, wertung.grenze);
    // The best as it stood before this flight: what it is measured against.
    m_vergleich = Vergleich::laden(koerper, wertung.vergleichsAblage());
    m_neuerBestwert = bestwertMelden(koerper, m_auswertung, wertung.ablage);
    if (m_vergleich)
        m_vergleich->bisherige = m_neuerBestwert;
    if (m_neuerBestwert)
        wiederholung::speichern(koerper, wertung.ablage, m_flug, wertung.grenze);
    ausgabeDatei->setCaption(QString());
    m_abgelehnt = wiederholung::Fehler::Keiner;
    ausgabeWiederholung->setCaption(QString());
    fuellen();
    // Keys meant for the flight or the menu must not land here: the player
    // learns of the report and fetches it when ready.
    QWidget* aktiv = QApplication::activeWindow();
    if (dynamic_cast<vcl::TForm*>(aktiv) && aktiv != this) {
        if (!isVisible()) {
            setAttribute(Qt::WA_ShowWithoutActivating, true);
            QWidget::show();
            setAttribute(Qt::WA_ShowWithoutActivating, false);
        }
        vcl::announce(aktiv, aktiv == Form2 ? tr("Flugbericht bereit") : tr("Flugbericht bereit, B öffnet ihn"));
    } else {
        show();
    }
    platzieren();
}

void TForm4::vorholen()
{
    if (QWidget* aktiv = QApplication::activeWindow(); aktiv && aktiv != this)
        m_zurueck = aktiv;
    show();
    // The figures, from the first of this flight's.
    Kennzahlen->setFocus(Qt::OtherFocusReason);
    if (Kennzahlen->rowCount() > 0)
        Kennzahlen->setCurrentIndex(Kennzahlen->model()->index(0, 1));
}

void TForm4::fuellen()
{
    const Auswertung& a = m_auswertung;
    const bool gelandet = a.urteil != Auswertung::Urteil::Unterwegs;
    const QString koerper = m_koerper.isEmpty() ? QStringLiteral("–") : anzeigename(m_koerper);

    if (!gelandet) {
        ausgabeUrteil->setCaption(tr("Noch kein Flug gelandet."));
    } else {
        QString urteil = meldung(a.urteil == Auswertung::Urteil::Sicher ? meldungSicher : meldungAbsturz);
        if (a.konsole)
            //: Follows the verdict, after a flight the console changed.
            urteil += tr(" (mit der Konsole)");
        ausgabeUrteil->setCaption(koerper + QStringLiteral(": ") + urteil);
    }
    if (m_neuerBestwert)
        //: %1 is the body.
        ausgabeBestwert->setCaption(tr("Neuer Bestwert auf %1!").arg(koerper));
    else if (gelandet && a.konsole)
        ausgabeBestwert->setCaption(tr("Mit der Konsole geflogen: zählt nicht als Bestwert."));
    else if (gelandet && a.urteil == Auswertung::Urteil::Sicher)
        ausgabeBestwert->setCaption(m_wertung.ohneBestwert);
    else
        ausgabeBestwert->setCaption(QString());
    //: The report's title in a way to play: %1 names it.
    setCaption(m_wertung.spielart.isEmpty() ? tr("Flugbericht") : tr("Flugbericht – %1").arg(m_wertung.spielart));
    ausgabeSpielart->setCaption(gelandet ? m_wertung.text : QString());
    ausgabeWeiter->setCaption(gelandet ? m_wertung.weiter : QString());
    KopierenKnopf->setVisible(gelandet && !m_wertung.zeile.isEmpty());

    // The chart.
    const auto& punkte = m_flug.punkte();
    std::vector<double> zeiten, hoehen, geschwindigkeiten, treibstoff;
    zeiten.reserve(punkte.size());
    for (const Messpunkt& p : punkte) {
        zeiten.push_back(p.zeit);
        hoehen.push_back(p.hoehe);
        geschwindigkeiten.push_back(p.velocity);
        treibstoff.push_back(p.treibstoff);
    }
    Diagramm->clear(zeiten);
    if (gelandet) {
        // The legend's names, in one line above the chart (Tahoma 11 px,
        // about 600 px for all six).
        //: The chart's legend: the altitude, on the left scale.
        Diagramm->addSeries(tr("Höhe in m (links)"), farbeHoehe, vcl::TChart::Left, std::move(hoehen));
        //: The chart's legend: the speed, on the right scale.
        Diagramm->addSeries(tr("Geschwindigkeit in m/s (rechts)"), farbeGeschwindigkeit, vcl::TChart::Right,
                            std::move(geschwindigkeiten));
        //: The chart's legend.
        Diagramm->addSeries(tr("Treibstoff"), farbeTreibstoff, vcl::TChart::Own, std::move(treibstoff));
        Diagramm->setLevel(vcl::TChart::Right, m_wertung.grenze, farbeSicher,
                           vcl::FormatFloat(QStringLiteral("0"), m_wertung.grenze) + QStringLiteral(" m/s"));
        const double schritt = lander::schrittDauer * double(m_flug.abstand());
        bool schirm = false;
        for (std::size_t i = 0; i < punkte.size(); ++i) {
            if (punkte[i].duese)
                Diagramm->addSpan(punkte[i].zeit - schritt, punkte[i].zeit, farbeSchub);
            if (punkte[i].fallschirm && !schirm)
                //: The chart's legend: the moment the parachute opened.
                Diagramm->addMarker(punkte[i].zeit, farbeFallschirm, tr("Fallschirm"));
            schirm = schirm || punkte[i].fallschirm;
        }
        //: The chart's legend: the moment of the touchdown.
        Diagramm->addMarker(punkte.back().zeit, farbeAufsetzen, tr("Aufsetzen"));
        if (m_vergleich)
            geistZeichnen(m_vergleich->geist.punkte());
    }
    const QString worte = gelandet && m_vergleich ? m_vergleich->worte(a) : QString();
    ausgabeVergleich->setCaption(worte);
    Diagramm->setAccessibleDescription(worte.isEmpty() ? ausgabeUrteil->caption()
                                                       : ausgabeUrteil->caption() + QStringLiteral(". ") + worte);

    // The figures, this flight beside the body's best.
    const std::optional<Bestwert> best = gelandet && !m_wertung.vergleichsAblage().isEmpty()
                                           ? bestwertLesen(m_koerper, m_wertung.vergleichsAblage())
                                           : std::nullopt;
    // The figures' columns are about 110 px wide (Tahoma 11 px).
    QStringList spalten{tr("Kennzahl"), tr("Dieser Flug"), tr("Bestwert")};
    if (gelandet && m_vergleich)
        //: The figures' column: this flight's less the best's. About 50 px (Tahoma 11 px).
        spalten << tr("Abstand");
    Kennzahlen->setTable(spalten, gelandet ? Note + 1 : 0, [this, best, koerper](int row, int column) -> QString {
        const Auswertung& a = m_auswertung;
        if (column == 3)
            return unterschied(row);
        static const char* const namen[] = {
            QT_TR_NOOP("Himmelskörper"),
            QT_TR_NOOP("Landezeit"),
            //: The speed at the touchdown.
            QT_TR_NOOP("Aufsetzen"),
            QT_TR_NOOP("Höchstgeschwindigkeit"),
            QT_TR_NOOP("Treibstoff verbraucht"),
            QT_TR_NOOP("Treibstoff übrig"),
            QT_TR_NOOP("Zeit am Fallschirm"),
            //: How often the engine was fired: the stretches of thrust.
            QT_TR_NOOP("Zündungen"),
            //: The grade, 1 to 5 as German schools give them.
            QT_TR_NOOP("Note"),
        };
        if (column == 0)
            return tr(namen[row]);
        if (column == 2 && !best)
            return row == Koerper ? koerper : QString();
        const bool hier = column == 1;
        switch (row) {
        case Koerper:
            return koerper;
        case Landezeit:
            return zahl(musterZeit, hier ? a.landezeit : best->landezeit, "s");
        case Aufsetzen:
            return zahl(musterGeschwindigkeit, hier ? a.aufsetzen : best->aufsetzen, "m/s");
        case Uebrig:
            return zahl(musterTreibstoff, hier ? a.uebrig : best->uebrig, "l");
        case Note: {
            const int n = hier ? a.note : best->note;
            return n ? QStringLiteral("%1 (%2)").arg(n).arg(notenwort(n)) : QStringLiteral("–");
        }
        default:
            break;
        }
        if (!hier)
            return QString();
        switch (row) {
        case Hoechstens:
            return zahl(musterGeschwindigkeit, a.hoechstens, "m/s");
        case Verbraucht:
            return zahl(musterTreibstoff, a.verbraucht, "l");
        case Fallschirmzeit:
            // Where there is no parachute, there is no time on it.
            if (!m_fallschirmDa && a.fallschirmZeit == 0)
                return QStringLiteral("–");
            return zahl(musterZeit, a.fallschirmZeit, "s");
        case Zuendungen:
            return QString::number(a.zuendungen);
        default:
            return QString();
        }
    });

    // Every kept step, as the cockpit's read-outs wrote it.
    // The readings' columns are about 55 px wide: short headings.
    Verlauf->setTable({tr("Zeit s"), tr("Höhe m"), tr("v m/s"), tr("Tank l"), tr("Schub"),
                       //: The column that tells whether the parachute is out.
                       tr("Schirm")},
                      gelandet ? int(punkte.size()) : 0, [this](int row, int column) -> QString {
                          const Messpunkt& p = m_flug.punkte()[std::size_t(row)];
                          switch (column) {
                          case 0:
                              return vcl::FormatFloat(musterZeit, p.zeit);
                          case 1:
                              return vcl::FormatFloat(musterHoehe, p.hoehe);
                          case 2:
                              return vcl::FormatFloat(musterGeschwindigkeit, p.velocity);
                          case 3:
                              return vcl::FormatFloat(musterTreibstoff, p.treibstoff);
                          case 4:
                              //: The throttle column, while the engine is off.
                              return p.duese ? QString::number(p.schub) : tr("aus");
                          default:
                              return p.fallschirm ? tr("ja") : tr("nein");
                          }
                      });
    // Beside the best, this flight's and the best's figures take what their
    // words need and the differences the rest.
    for (int spalte = 1; spalte < Kennzahlen->columnCount(); ++spalte)
        Kennzahlen->horizontalHeader()->setSectionResizeMode(spalte, Kennzahlen->columnCount() > 3 && spalte < 3
                                                                         ? QHeaderView::ResizeToContents
                                                                         : QHeaderView::Stretch);
    BildKnopf->setEnabled(gelandet);
    DatenKnopf->setEnabled(gelandet);
    WiederholungKnopf->setEnabled(gelandet && wiederholung::vorhanden(m_koerper, m_wertung.vergleichsAblage()));
}

void TForm4::geistZeichnen(const std::vector<Messpunkt>& punkte)
{
    std::vector<double> zeiten, hoehen, geschwindigkeiten;
    for (const Messpunkt& p : punkte) {
        zeiten.push_back(p.zeit);
        hoehen.push_back(p.hoehe);
        geschwindigkeiten.push_back(p.velocity);
    }
    //: The chart's legend: the best landing's altitude and speed, drawn faintly.
    Diagramm->addGhost(m_vergleich->bisherige ? tr("bisherige Bestlandung") : tr("Bestlandung"), farbeHoehe,
                       vcl::TChart::Left, zeiten, std::move(hoehen));
    Diagramm->addGhost(QString(), farbeGeschwindigkeit, vcl::TChart::Right, std::move(zeiten),
                       std::move(geschwindigkeiten));
}

QString TForm4::unterschied(int zeile) const
{
    const Auswertung& a = m_auswertung;
    const Auswertung& b = m_vergleich->best;
    switch (zeile) {
    case Landezeit:
        return Vergleich::differenz(a.landezeit - b.landezeit, musterZeit);
    case Aufsetzen:
        return Vergleich::differenz(a.aufsetzen - b.aufsetzen, musterDifferenz);
    case Hoechstens:
        return Vergleich::differenz(a.hoechstens - b.hoechstens, musterDifferenz);
    case Verbraucht:
        return Vergleich::differenz(a.verbraucht - b.verbraucht, musterTreibstoff);
    case Uebrig:
        return Vergleich::differenz(a.uebrig - b.uebrig, musterTreibstoff);
    case Fallschirmzeit:
        if (!m_fallschirmDa && a.fallschirmZeit == 0 && b.fallschirmZeit == 0)
            return QStringLiteral("–");
        return Vergleich::differenz(a.fallschirmZeit - b.fallschirmZeit, musterZeit);
    case Zuendungen:
        return Vergleich::differenz(a.zuendungen - b.zuendungen, QStringLiteral("0"));
    case Note:
        // A crash has no grade to set beside one.
        if (a.note == 0 || b.note == 0)
            return QStringLiteral("–");
        return Vergleich::differenz(a.note - b.note, QStringLiteral("0"));
    default:
        return QString();
    }
}

void TForm4::hideEvent(QHideEvent* event)
{
    TForm::hideEvent(event);
    if (m_zurueck && m_zurueck->isVisible())
        m_zurueck->activateWindow();
    m_zurueck = nullptr;
}

void TForm4::platzieren()
{
    // Beside the fireball and the verdict, not over them: right of where
    // the fireball burns in the flight window, as far as the screen allows.
    if (m_platziert || !Form1 || !Form1->isVisible())
        return;
    // Set only once a place is really chosen: a report without a visible flight window leaves the
    // next one to try again. Afterwards the window stays wherever the player moved it.
    m_platziert = true;
    const QRect form1 = Form1->frameGeometry();
    const QRect frei = Form1->screen()->availableGeometry();
    // With the flight window at x = 600, the wish is 1145; on a screen ending at 1919 a report 900
    // wide is held at 1019.
    const int x = std::min(form1.x() + 545, frei.right() - frameGeometry().width());
    // The left edge is applied last, so it wins when the report is wider than the screen.
    move(std::max(x, frei.left()), std::max(form1.y(), frei.top()));
}

bool TForm4::diagrammSpeichern(const QString& datei) const
{
    // QSaveFile replaces the target only on commit, so a failed save leaves an existing file as it
    // was.
    QSaveFile file(datei);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // At twice the size, sharp on a dense screen and in print.
    QImage bild(Diagramm->size() * 2, QImage::Format_RGB32);
    // The ratio lets the chart paint in its usual coordinates and still fill the image: a 600 by
    // 300 chart gives 1200 by 600 pixels.
    bild.setDevicePixelRatio(2);
    Diagramm->render(&bild);
    // When encoding fails, commit is not reached and the partial picture is discarded.
    return bild.save(&file, "PNG") && file.commit();
}

bool TForm4::datenSpeichern(const QString& datei) const
{
    QSaveFile file(datei);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    // The time of day of each step, to the millisecond: what else happened
    // then (what was heard, say) can be put beside it.
    //: The CSV file's header: eight column names, separated by commas, none with a comma of its own.
    QByteArray text =
        tr("Zeit (s),Höhe (m),Geschwindigkeit (m/s),Treibstoff (l),Schub,Düse,Fallschirm,Uhrzeit").toUtf8() + '\n';
    for (const Messpunkt& p : m_flug.punkte())
        text += QStringLiteral("%1,%2,%3,%4,%5,%6,%7,%8\n")
                    .arg(csvZahl(p.zeit), csvZahl(p.hoehe), csvZahl(p.velocity), csvZahl(p.treibstoff))
                    .arg(p.schub)
                    .arg(int(p.duese))
                    .arg(int(p.fallschirm))
                    .arg(QDateTime::fromMSecsSinceEpoch(p.uhrzeit).toString(QStringLiteral("HH:mm:ss.zzz")))
                    .toUtf8();
    return file.write(text) == text.size() && file.commit();
}

void TForm4::BildKnopfClick()
{
    const QString ort = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    //: The file name the save dialog offers for the chart.
    const QString datei =
        QFileDialog::getSaveFileName(this, tr("Diagramm speichern"), QDir(ort).filePath(tr("Flugbericht.png")),
                                     tr("PNG-Bild (*.png)"));
    // The keys come back to the report, whether saved or not.
    activateWindow();
    if (datei.isEmpty())
        return;
    if (!diagrammSpeichern(datei))
        //: The file's name follows on the next line.
        QMessageBox::warning(this, caption(), tr("Das Diagramm ließ sich nicht speichern:") + u'\n' + datei);
    else
        //: %1 is the name of the file saved.
        gespeichert(tr("Diagramm gespeichert: %1"), datei);
}

void TForm4::DatenKnopfClick()
{
    const QString ort = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    //: The file name the save dialog offers for the readings.
    const QString datei =
        QFileDialog::getSaveFileName(this, tr("Daten speichern"), QDir(ort).filePath(tr("Flugbericht.csv")),
                                     tr("CSV-Datei (*.csv)"));
    // The keys come back to the report, whether saved or not.
    activateWindow();
    if (datei.isEmpty())
        return;
    if (!datenSpeichern(datei))
        //: The file's name follows on the next line.
        QMessageBox::warning(this, caption(), tr("Die Daten ließen sich nicht speichern:") + u'\n' + datei);
    else
        //: %1 is the name of the file saved.
        gespeichert(tr("Daten gespeichert: %1"), datei);
}

void TForm4::gespeichert(const QString& meldung, const QString& datei)
{
    const QString text = meldung.arg(QFileInfo(datei).fileName());
    ausgabeDatei->setCaption(text);
    vcl::announce(this, text);
}

void TForm4::SchliessenKnopfClick()
{
    close();
}

int TForm4::tempo() const
{
    return 1 << std::clamp(TempoAuswahl->currentIndex(), 0, 2);
}

void TForm4::WiederholungKnopfClick()
{
    const QString& ablage = m_wertung.vergleichsAblage();
    const wiederholung::Gelesen gelesen = wiederholung::lesen(m_koerper, ablage);
    m_abgelehnt = gelesen.fehler;
    ausgabeWiederholung->setCaption(wiederholung::meldung(m_abgelehnt));
    if (!gelesen.wiederholung) {
        vcl::announce(this, wiederholung::gesprochen(gelesen.fehler));
        return;
    }
    emit wiederholungGewuenscht(m_koerper, *gelesen.wiederholung, ablage, tempo());
}

void TForm4::KopierenKnopfClick()
{
    if (KopierenKnopf->isVisible() && !m_wertung.zeile.isEmpty())
        QGuiApplication::clipboard()->setText(m_wertung.zeile);
}
