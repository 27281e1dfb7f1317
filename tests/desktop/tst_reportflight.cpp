// A real flight on the real timers in a real X server: the report comes
// only after the after-landing pass, and its figures say what the cockpit's
// read-outs said at the touchdown.
#include "testsupport.h"

#include <QDir>
#include <QtTest>

using testsupport::GameWindows;

class TestReportFlight : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_store.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_store.path());
    }

    void flight_data();
    void flight();

private:
    QTemporaryDir m_store;
};

void TestReportFlight::flight_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<double>("hoehe");
    QTest::addColumn<double>("velocity");
    QTest::addColumn<bool>("schirm");
    QTest::addColumn<QString>("verdict");

    QTest::newRow("parachute on Mars") << "Mars" << 120.0 << 40.0 << true << meldungSicher;
    QTest::newRow("crash on Venus") << "Venus" << 150.0 << 60.0 << false << meldungAbsturz;
}

void TestReportFlight::flight()
{
    QFETCH(QString, body);
    QFETCH(double, hoehe);
    QFETCH(double, velocity);
    QFETCH(bool, schirm);
    QFETCH(QString, verdict);

    GameWindows windows;
    Form3->show();
    testsupport::choose(body);
    Form3->Button2Click();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    Form1->hoehe = hoehe;
    Form1->velocity = velocity;
    if (schirm)
        Form1->FallschirmKnopfClick();
    Form1->startKnopfClick();

    QTRY_COMPARE_WITH_TIMEOUT(Form1->Meldung->caption(), verdict, 20000);
    // Until the pass the verdict and the fireball have the screen.
    QVERIFY(!Form4 || !Form4->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(Form1->durchlauf, 8000);
    QTRY_VERIFY_WITH_TIMEOUT(Form4 && Form4->isVisible(), 2000);
    QVERIFY(QTest::qWaitForWindowExposed(Form4));

    // The figures against the read-outs of the last step.
    auto readout = [](vcl::TLabel* label) { return label->caption().section(u": "_qs, 1); };
    vcl::TStringGrid* figures = Form4->Kennzahlen;
    QCOMPARE(figures->cell(TForm4::Landezeit, 1), readout(Form1->ausgabeZeit));
    QCOMPARE(figures->cell(TForm4::Aufsetzen, 1), readout(Form1->ausgabeGeschwindigkeit));
    QCOMPARE(figures->cell(TForm4::Uebrig, 1), readout(Form1->ausgabeTreibstoff));
    QCOMPARE(figures->cell(TForm4::Koerper, 1), body);
    QVERIFY(Form4->ausgabeUrteil->caption().contains(verdict));
    const int last = Form4->Verlauf->rowCount() - 1;
    QCOMPARE(Form4->Verlauf->cell(last, 1) + u" m"_qs, readout(Form1->ausgabeHoehe));

    // Pictures of what the player sees, where asked for.
    const QString shots = qEnvironmentVariable("KRATERFAHRT_SHOTS");
    if (!shots.isEmpty()) {
        QTest::qWait(600);
        const QString tag = QString::fromUtf8(QTest::currentDataTag()).replace(u' ', u'-');
        const QString scale = QString::number(Form4->devicePixelRatio());
        Form4->grab().save(QDir(shots).filePath(u"report-"_qs + tag + u"@"_qs + scale + u"x.png"_qs));
        Form1->grab().save(QDir(shots).filePath(u"cockpit-"_qs + tag + u"@"_qs + scale + u"x.png"_qs));
    }
}

QTEST_MAIN(TestReportFlight)
#include "tst_reportflight.moc"
