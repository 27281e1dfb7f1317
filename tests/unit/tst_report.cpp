// The report appears only after the after-landing pass, agrees with the
// cockpit's last read-outs, draws its chart where its scales say, saves what
// it shows and says so, and reads its tables to a screen reader with their
// headers.
#include "Bestwerte.h"
#include "Settings.h"
#include "accessibilityrecorder.h"
#include "flights.h"
#include "testsupport.h"

#include <QAccessible>
#include <QFileDialog>
#include <QSettings>
#include <QtTest>

using testsupport::fly;
using testsupport::GameWindows;

namespace {

// The mean colour of each cell of a grid laid over the picture: what the
// eye sees of it, whatever its pixel density.
QList<QColor> cellColors(const QImage& image, int columns, int rows)
{
    QList<QColor> colors;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const QRect cell(c * image.width() / columns, r * image.height() / rows, image.width() / columns,
                             image.height() / rows);
            double red = 0, green = 0, blue = 0;
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x) {
                    const QColor pixel = image.pixelColor(x, y);
                    red += pixel.redF();
                    green += pixel.greenF();
                    blue += pixel.blueF();
                }
            const double n = double(cell.width()) * cell.height();
            colors << QColor::fromRgbF(float(red / n), float(green / n), float(blue / n));
        }
    return colors;
}

bool hasColor(const QImage& image, int x0, int y0, int x1, int y1, QColor color)
{
    for (int y = std::max(y0, 0); y <= std::min(y1, image.height() - 1); ++y)
        for (int x = std::max(x0, 0); x <= std::min(x1, image.width() - 1); ++x)
            if (image.pixelColor(x, y) == color)
                return true;
    return false;
}

}  // namespace

class TestReport : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // A store of its own for each case.
        m_store = std::make_unique<QTemporaryDir>();
        QVERIFY(m_store->isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_store->path());
        // Where the store is the registry (Windows), no path moves it.
        settings::open()->remove(QStringLiteral("Bestwerte"));
        m_windows = std::make_unique<GameWindows>();
    }
    void cleanup()
    {
        m_windows.reset();
        m_store.reset();
    }

    void opensAfterThePassAndNotBefore();
    void keepsTheOldFlightUntilTheNextLanding();
    void keyBringsBackTheLastFlight();
    void tablesForScreenReaders();
    void tablesHaveRowAndColumnHeaders_data();
    void tablesHaveRowAndColumnHeaders();
    void stepTableBeginsAtTheStart();
    void timeOnTheParachute_data();
    void timeOnTheParachute();
    void savingIsAnswered_data();
    void savingIsAnswered();
    void tabLeavesTheTables();
    void chartProbes_data();
    void chartProbes();
    void savesPictureAndRecord();
    void savedPictureIsTheChart_data();
    void savedPictureIsTheChart();

private:
    std::unique_ptr<QTemporaryDir> m_store;
    std::unique_ptr<GameWindows> m_windows;
};

void TestReport::opensAfterThePassAndNotBefore()
{
    fly(QStringLiteral("Mars"), 3000, 80, false);
    QVERIFY(Form1->Timer3->enabled());
    // Touched down: the verdict and the fireball have the screen to themselves.
    QVERIFY(!Form4 || !Form4->isVisible());
    Form1->Timer3Timer();
    QVERIFY(Form4 && Form4->isVisible());
    const Auswertung& a = Form4->auswertung();
    QCOMPARE(a.urteil, Auswertung::Urteil::Absturz);
    QCOMPARE(a.landezeit, Form1->zeit);
    QCOMPARE(a.aufsetzen, Form1->velocity);
    QCOMPARE(a.uebrig, Form1->treibstoff);
    QVERIFY(Form4->ausgabeUrteil->caption().startsWith(QStringLiteral("Mars: ") + meldungAbsturz));
    QCOMPARE(Form4->Kennzahlen->cell(TForm4::Aufsetzen, 1),
             vcl::FormatFloat(musterGeschwindigkeit, Form1->velocity) + QStringLiteral(" m/s"));
    QCOMPARE(Form4->Kennzahlen->cell(TForm4::Uebrig, 1),
             vcl::FormatFloat(musterTreibstoff, Form1->treibstoff) + QStringLiteral(" l"));
    QCOMPARE(Form4->Kennzahlen->cell(TForm4::Note, 1), QStringLiteral("–"));
    // The window holds its size.
    QCOMPARE(Form4->size(), QSize(720, 640));
}

void TestReport::keepsTheOldFlightUntilTheNextLanding()
{
    fly(QStringLiteral("Mond"), 2000, 20, false);
    Form1->Timer3Timer();
    const double landezeit = Form4->auswertung().landezeit;
    const std::size_t punkte = Form4->flug().punkte().size();

    Form1->resetKnopfClick();
    Form1->startKnopfClick();
    for (int i = 0; i < 10; ++i)
        Form1->Timer1Timer();
    QCOMPARE(Form4->auswertung().landezeit, landezeit);
    QCOMPARE(Form4->flug().punkte().size(), punkte);
    QCOMPARE(Form4->Verlauf->rowCount(), int(punkte));
}

void TestReport::keyBringsBackTheLastFlight()
{
    fly(QStringLiteral("Mond"), 500, 20, false);
    Form1->Timer3Timer();
    Form4->close();
    QVERIFY(!Form4->isVisible());
    Form1->show();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QTest::keyClick(Form1, Qt::Key_B);
    QVERIFY(Form4->isVisible());
    QCOMPARE(Form4->auswertung().aufsetzen, Form1->velocity);
}

void TestReport::tablesForScreenReaders()
{
    fly(QStringLiteral("Mars"), 1500, 90, true);
    Form1->Timer3Timer();
    // The chart is a named picture; the tables hold what it draws.
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(Form4->Diagramm);
    QCOMPARE(chart->role(), QAccessible::Chart);
    QVERIFY(!chart->text(QAccessible::Name).isEmpty());
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(Form4->Verlauf);
    QCOMPARE(table->role(), QAccessible::Table);
    QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Messwerte je Schritt"));
    QVERIFY(table->tableInterface());
    QCOMPARE(table->tableInterface()->rowCount(), int(Form4->flug().punkte().size()));
    const int last = table->tableInterface()->rowCount() - 1;
    QCOMPARE(table->tableInterface()->cellAt(last, 1)->text(QAccessible::Name),
             vcl::FormatFloat(musterHoehe, Form1->hoehe));
    QCOMPARE(table->tableInterface()->cellAt(last, 5)->text(QAccessible::Name), QStringLiteral("ja"));
}

void TestReport::tablesHaveRowAndColumnHeaders_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("rowHeader");
    QTest::addColumn<QString>("columnHeader");
    QTest::newRow("figures: the touchdown of this flight") << "Kennzahlen" << int(TForm4::Aufsetzen) << 1 << "Aufsetzen"
                                                           << "Dieser Flug";
    QTest::newRow("figures: the best grade") << "Kennzahlen" << int(TForm4::Note) << 2 << "Note"
                                             << "Bestwert";
    QTest::newRow("steps: the altitude at the start") << "Verlauf" << 0 << 1 << "0,0"
                                                      << "Höhe m";
    QTest::newRow("steps: the parachute a second in") << "Verlauf" << 10 << 5 << "1,0"
                                                      << "Schirm";
}

// A screen reader moving through a table names each number's row and column.
void TestReport::tablesHaveRowAndColumnHeaders()
{
    QFETCH(QString, table);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, rowHeader);
    QFETCH(QString, columnHeader);
    fly(QStringLiteral("Mars"), 1500, 90, true);
    Form1->Timer3Timer();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(Form4->findChild<QObject*>(table));
    QVERIFY(iface && iface->tableInterface());
    QAccessibleInterface* cell = iface->tableInterface()->cellAt(row, column);
    QVERIFY(cell && cell->tableCellInterface());
    const QList<QAccessibleInterface*> rows = cell->tableCellInterface()->rowHeaderCells();
    const QList<QAccessibleInterface*> columns = cell->tableCellInterface()->columnHeaderCells();
    // Qt hands the header cells over new: kept as a screen reader's bridge
    // keeps them, they go with the table.
    for (QAccessibleInterface* header : rows + columns)
        QAccessible::registerAccessibleInterface(header);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(columns.size(), 1);
    QCOMPARE(rows[0]->text(QAccessible::Name), rowHeader);
    QCOMPARE(columns[0]->text(QAccessible::Name), columnHeader);
}

// The first row is what the cockpit showed before the first step.
void TestReport::stepTableBeginsAtTheStart()
{
    fly(QStringLiteral("Mars"), 1500, 90, true);
    Form1->Timer3Timer();
    QCOMPARE(Form4->Verlauf->cell(0, 0), QStringLiteral("0,0"));
    QCOMPARE(Form4->Verlauf->cell(0, 1), vcl::FormatFloat(musterHoehe, 1500));
    QCOMPARE(Form4->Verlauf->cell(0, 2), vcl::FormatFloat(musterGeschwindigkeit, 90));
    QCOMPARE(Form4->Verlauf->cell(0, 4), QStringLiteral("aus"));
    QCOMPARE(Form4->Verlauf->cell(1, 0), QStringLiteral("0,1"));
}

void TestReport::timeOnTheParachute_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("schirm");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Mond, which has none") << "Mond" << false << "–";
    QTest::newRow("Europa, which has none") << "Europa" << false << "–";
    QTest::newRow("Mars, left in") << "Mars" << false << "0,0 s";
    QTest::newRow("Mars, pulled") << "Mars" << true << "";
}

void TestReport::timeOnTheParachute()
{
    QFETCH(QString, body);
    QFETCH(bool, schirm);
    QFETCH(QString, shown);
    fly(body, 300, 20, schirm);
    Form1->Timer3Timer();
    if (shown.isEmpty())
        shown = vcl::FormatFloat(musterZeit, Form4->auswertung().fallschirmZeit) + QStringLiteral(" s");
    QCOMPARE(Form4->Kennzahlen->cell(TForm4::Fallschirmzeit, 1), shown);
    QVERIFY(shown != QStringLiteral("0,0 s") || !schirm);
}

void TestReport::savingIsAnswered_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("answer");
    QTest::newRow("the chart") << "BildKnopf"
                               << "landung.png"
                               << "Diagramm gespeichert: landung.png";
    QTest::newRow("the data") << "DatenKnopf"
                              << "landung.csv"
                              << "Daten gespeichert: landung.csv";
}

// A file saved from the report is confirmed by its name: said, and shown.
void TestReport::savingIsAnswered()
{
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(QString, answer);
    fly(QStringLiteral("Mars"), 1500, 90, true);
    Form1->Timer3Timer();
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    // The player types the name into the file dialog and takes it.
    QTimer dialog;
    dialog.setInterval(5);
    QObject::connect(&dialog, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            d->selectFile(path);
            QMetaObject::invokeMethod(d, "accept");
        }
    });
    dialog.start();
    testsupport::AccessibilityRecorder recorder;
    QTest::mouseClick(Form4->findChild<QPushButton*>(button), Qt::LeftButton);
    QVERIFY(QFileInfo::exists(path));
    QCOMPARE(recorder.announcements, QStringList{answer});
    QCOMPARE(Form4->ausgabeDatei->caption(), answer);
}

void TestReport::tabLeavesTheTables()
{
    fly(QStringLiteral("Mars"), 1500, 90, true);
    Form1->Timer3Timer();
    QVERIFY(QTest::qWaitForWindowActive(Form4));
    // From either table, Tab goes on to the next control, not the next cell.
    Form4->Kennzahlen->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form4->Verlauf));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != Form4->Verlauf);
    QVERIFY(QApplication::focusWidget() != Form4->Kennzahlen);
}

void TestReport::chartProbes_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::newRow("1x") << qreal(1);
    QTest::newRow("2x") << qreal(2);
}

void TestReport::chartProbes()
{
    QFETCH(qreal, scale);
    fly(QStringLiteral("Mars"), 1500, 90, true);
    Form1->Timer3Timer();
    vcl::TChart* chart = Form4->Diagramm;
    QImage image(chart->size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    chart->render(&image);
    auto px = [&](double v) { return int(std::floor(v * scale)); };
    const int s = int(scale);

    // The safe-speed line at 15 m/s on the speed scale, across the plot.
    const QRect area = chart->plotArea();
    const QPointF safe = chart->toPixel(vcl::TChart::Right, 0, lander::sichereGeschwindigkeit);
    const QColor lime = vcl::toQColor(vcl::clLime);
    for (double f : {0.25, 0.5, 0.75}) {
        const int x = px(area.left() + f * area.width());
        QVERIFY2(hasColor(image, x - 6 * s, px(safe.y()), x + 6 * s, px(safe.y()) + s - 1, lime),
                 qPrintable(QStringLiteral("no safe line at x %1").arg(x)));
    }
    QVERIFY(!hasColor(image, px(area.left()) + 2 * s, px(safe.y()) - 3 * s, px(area.right()) - 2 * s,
                      px(safe.y()) - 2 * s, lime));

    // Every point of every curve lies inside its scale and the plot.
    const auto& punkte = Form4->flug().punkte();
    for (const Messpunkt& p : punkte) {
        QVERIFY(area.contains(chart->toPixel(vcl::TChart::Left, p.zeit, p.hoehe).toPoint()));
        QVERIFY(area.contains(chart->toPixel(vcl::TChart::Right, p.zeit, p.velocity).toPoint()));
        QVERIFY(area.contains(chart->toPixel(vcl::TChart::Own, p.zeit, p.treibstoff, 2).toPoint()));
    }
    // The altitude curve passes where its middle point is.
    const Messpunkt& mitte = punkte[punkte.size() / 2];
    const QPointF middle = chart->toPixel(vcl::TChart::Left, mitte.zeit, mitte.hoehe);
    QVERIFY(hasColor(image, px(middle.x()) - s, px(middle.y()) - s, px(middle.x()) + s, px(middle.y()) + s,
                     vcl::toQColor(vcl::clAqua)));

    // The touchdown marker stands at the last step, and nowhere else.
    const int touchdown = px(std::round(chart->toPixel(vcl::TChart::Left, punkte.back().zeit, 0).x()));
    const QColor fuchsia = vcl::toQColor(vcl::clFuchsia);
    QVERIFY(hasColor(image, touchdown, px(area.top() + area.height() / 2), touchdown + s - 1,
                     px(area.top() + area.height() / 2) + 4 * s, fuchsia));
    QVERIFY(!hasColor(image, px(area.left()) + 2 * s, px(area.top()) + 2 * s, touchdown - 2 * s,
                      px(area.bottom()) - 2 * s, fuchsia));
}

void TestReport::savesPictureAndRecord()
{
    fly(QStringLiteral("Mars"), 1500, 90, true);
    Form1->Timer3Timer();
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("bericht.png"));
    const QString csv = dir.filePath(QStringLiteral("bericht.csv"));
    QVERIFY(Form4->diagrammSpeichern(png));
    QVERIFY(Form4->datenSpeichern(csv));

    const QImage picture(png);
    QCOMPARE(picture.size(), Form4->Diagramm->size() * 2);

    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    const auto& punkte = Form4->flug().punkte();
    QCOMPARE(lines.size(), qsizetype(punkte.size() + 1));
    QVERIFY(lines.front().startsWith(QStringLiteral("Zeit (s),Höhe (m)")));
    // The last line gives back the touchdown exactly.
    const QStringList last = lines.back().split(u',');
    QCOMPARE(last.size(), 8);
    QCOMPARE(last[0].toDouble(), Form1->zeit);
    QCOMPARE(last[1].toDouble(), Form1->hoehe);
    QCOMPARE(last[2].toDouble(), Form1->velocity);
    QCOMPARE(last[3].toDouble(), Form1->treibstoff);
    QCOMPARE(last[6], QStringLiteral("1"));
    // Each step at the time of day it was computed: in order, and just now.
    QTime vorher;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QTime uhrzeit = QTime::fromString(lines[i].section(u',', 7), QStringLiteral("HH:mm:ss.zzz"));
        QVERIFY2(uhrzeit.isValid(), qPrintable(lines[i]));
        QVERIFY(!vorher.isValid() || vorher <= uhrzeit);
        vorher = uhrzeit;
    }
    QVERIFY(std::abs(vorher.msecsTo(QTime::currentTime())) < 60000);

    // A place that cannot be written to is reported, not written.
    const QString nowhere = dir.filePath(QStringLiteral("fehlt/bericht.csv"));
    QVERIFY(!Form4->datenSpeichern(nowhere));
    QVERIFY(!Form4->diagrammSpeichern(nowhere));
}

void TestReport::savedPictureIsTheChart_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::newRow("1x") << qreal(1);
    QTest::newRow("2x") << qreal(2);
}

// The PNG saved from the report, opened, looks as the chart in the window
// does on a screen of either density: the same colours in each part of it,
// the whole picture filled.
void TestReport::savedPictureIsTheChart()
{
    QFETCH(qreal, scale);
    fly(QStringLiteral("Mars"), 1500, 90, true);
    Form1->Timer3Timer();
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("bericht.png"));
    QVERIFY(Form4->diagrammSpeichern(png));
    const QImage saved = QImage(png).convertToFormat(QImage::Format_RGB32);

    vcl::TChart* chart = Form4->Diagramm;
    QImage shown(chart->size() * scale, QImage::Format_RGB32);
    shown.setDevicePixelRatio(scale);
    chart->render(&shown);

    // Cells of about 40 by 40 logical pixels: small enough that a quarter
    // left empty or a curve out of place changes some of them by a fifth or
    // more, large enough that the finer drawing of text and lines at twice
    // the size changes none by more than a hundredth.
    const int columns = chart->width() / 40, rows = chart->height() / 40;
    const QList<QColor> expected = cellColors(shown, columns, rows);
    const QList<QColor> actual = cellColors(saved, columns, rows);
    for (int i = 0; i < expected.size(); ++i) {
        const QColor a = actual[i], e = expected[i];
        const double off = std::max(
            {std::abs(a.redF() - e.redF()), std::abs(a.greenF() - e.greenF()), std::abs(a.blueF() - e.blueF())});
        QVERIFY2(off < 0.06, qPrintable(QStringLiteral("cell %1,%2 of the saved picture is %3, the chart shows %4")
                                            .arg(i % columns)
                                            .arg(i / columns)
                                            .arg(a.name(), e.name())));
    }
}

QTEST_MAIN(TestReport)
#include "tst_report.moc"
