// An exception from a handler is reported without ending the loop, and a
// window's size is given as its outer size.
#include "testsupport.h"
#include "vcl/Application.h"
#include "vcl/Timer.h"

#include <QtTest>

using testsupport::MessageBoxCatcher;

class TestForms : public QObject {
    Q_OBJECT
private slots:
    void exceptionIsReportedAndTheLoopGoesOn_data();
    void exceptionIsReportedAndTheLoopGoesOn();
    void formSizesAreOuterSizes();

private:
    vcl::TApplication m_app;
};

void TestForms::exceptionIsReportedAndTheLoopGoesOn_data()
{
    QTest::addColumn<bool>("standard");
    QTest::addColumn<QString>("report");
    QTest::newRow("std::exception") << true << QStringLiteral("Datei „x.png“ fehlt");
    QTest::newRow("anything else") << false << QStringLiteral("Unbekannter Fehler");
}

// A timer's handler that throws, bound as a layout binds it, is reported in
// a message box each time, and the timer ticks on in the running loop.
void TestForms::exceptionIsReportedAndTheLoopGoesOn()
{
    QFETCH(bool, standard);
    QFETCH(QString, report);

    struct Throwing : vcl::HandlerResolver {
        bool standard = true;
        int ticks = 0;
        vcl::Handler resolveHandler(const QString&) override
        {
            return [this] {
                ++ticks;
                if (standard)
                    throw std::runtime_error("Datei „x.png“ fehlt");
                throw 42;
            };
        }
    } handlers;
    handlers.standard = standard;

    MessageBoxCatcher boxes;
    vcl::TTimer timer(nullptr);
    timer.setInterval(10);
    vcl::LayoutValue name;
    name.kind = vcl::LayoutValue::Kind::Identifier;
    name.text = QStringLiteral("Timer1Timer");
    QVERIFY(timer.setLayoutProperty(QStringLiteral("OnTimer"), name, handlers));

    QTRY_VERIFY(handlers.ticks >= 3);
    // Each tick's box was closed before the loop went on to the next.
    timer.setEnabled(false);
    QCOMPARE(boxes.texts.size(), handlers.ticks);
    QCOMPARE(boxes.texts.first(), report);
    QCOMPARE(boxes.icons.first(), QMessageBox::Critical);
}

void TestForms::formSizesAreOuterSizes()
{
    struct Window : vcl::TForm {
        Window() : TForm(QStringLiteral("TWindow"), QString()) {}
    } window;
    window.setWidth(417);
    window.setHeight(279);
    QCOMPARE(window.size(), QSize(401, 241));
    QCOMPARE(window.outerWidth(), 417);
    QCOMPARE(window.outerHeight(), 279);
}

QTEST_MAIN(TestForms)
#include "tst_forms.moc"
