// An exception from a handler is reported without ending the loop, and a
// window's size is given as its outer size.
#include "testsupport.h"
#include "vcl/Forms.h"

#include <QtTest>

using testsupport::MessageBoxCatcher;

class TestForms : public QObject {
    Q_OBJECT
private slots:
    void exceptionIsReportedAndTheLoopGoesOn();
    void formSizesAreOuterSizes();

private:
    vcl::TApplication m_app;
};

void TestForms::exceptionIsReportedAndTheLoopGoesOn()
{
    MessageBoxCatcher boxes;
    vcl::dispatch([] { throw std::runtime_error("Datei „x.png“ fehlt"); });
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("Datei „x.png“ fehlt")});
    QCOMPARE(boxes.icons.first(), QMessageBox::Critical);
    // Timers still tick after the report.
    int ticks = 0;
    QTimer::singleShot(1, [&] { ++ticks; });
    QTRY_COMPARE(ticks, 1);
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
