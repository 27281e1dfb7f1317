// A real flight on the real timers in a real X server: the report comes
// only after the after-landing pass, and its figures say what the cockpit's
// read-outs said at the touchdown. It never takes the keys from the window
// the player is in: it says it is ready, and comes when asked for.
#include "accessibilityrecorder.h"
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
    void reportLeavesTheKeys_data();
    void reportLeavesTheKeys();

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

void TestReportFlight::reportLeavesTheKeys_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("heard");
    QTest::newRow("the flight window") << "Form1"
                                       << "Flugbericht bereit, B öffnet ihn";
    QTest::newRow("the main menu") << "Form3"
                                   << "Flugbericht bereit, B öffnet ihn";
    QTest::newRow("the console") << "Form2"
                                 << "Flugbericht bereit";
}

// The player is in a window of the game when the report comes: that window
// keeps the keyboard, the report is said to be ready; B fetches it with the
// keyboard on its figures, and Escape puts it away again.
void TestReportFlight::reportLeavesTheKeys()
{
    QFETCH(QString, window);
    QFETCH(QString, heard);
    GameWindows windows;
    Form3->show();
    testsupport::choose(QStringLiteral("Mond"));
    Form3->Button2Click();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    Form1->hoehe = 1;
    Form1->velocity = 5;
    Form1->startKnopfClick();
    QTRY_VERIFY(!Form1->Timer1->enabled());
    vcl::TForm* where = window == u"Form1" ? static_cast<vcl::TForm*>(Form1)
                      : window == u"Form2" ? static_cast<vcl::TForm*>(Form2)
                                           : static_cast<vcl::TForm*>(Form3);
    where->show();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(where));
    QWidget* focus = QApplication::focusWidget();

    testsupport::AccessibilityRecorder recorder;
    Form1->Timer3Timer();
    QVERIFY(Form4 && Form4->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(Form4));
    // Long enough for a window system to hand over the keys, if it would.
    QTest::qWait(300);
    QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(where));
    QCOMPARE(QApplication::focusWidget(), focus);
    QVERIFY2(recorder.announcements.contains(heard), qPrintable(recorder.announcements.join(u" | ")));

    if (where == Form2)
        return;
    QTest::keyClick(where, Qt::Key_B);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(Form4));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form4->Kennzahlen));
    QCOMPARE(Form4->Kennzahlen->currentIndex().row(), int(TForm4::Koerper));
    QCOMPARE(Form4->Kennzahlen->currentIndex().column(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!Form4->isVisible());
    // The keys go back where B was pressed.
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(where));
}

QTEST_MAIN(TestReportFlight)
#include "tst_reportflight.moc"
