// Bars clamp a position outside their range to the nearest end and draw
// where they stand; labels size themselves to their text; a button's or a
// check box's click runs however it is worked.
#include "vcl/Application.h"
#include "vcl/Bars.h"
#include "vcl/Buttons.h"
#include "vcl/Labels.h"
#include "vcl/Graphics.h"
#include "vcl/Layout.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QtTest>

#include <functional>

#include <climits>

// Tests the controls on their own, without the game's windows. The bar tests feed positions from
// row tables and read back the clamped value, and one grabs the window's pixels to see what was
// really drawn. The label test compares sizes with the measured text through showing, hiding and
// font changes. The click test binds a counting handler through the layout property and works each
// control by mouse, key and accessibility action. Each test builds its own controls on the stack,
// so only the application object is shared.
class TestControls : public QObject {
    Q_OBJECT
private slots:
    void trackBarClamps_data();
    void trackBarClamps();
    void progressBarClamps_data();
    void progressBarClamps();
    void progressBarShowsItsPosition();
    void labelSizesToItsText();
    void clickRunsHoweverWorked_data();
    void clickRunsHoweverWorked();

private:
    // Built with the test object, after QTEST_MAIN has created the QApplication, and kept until
    // the last test has run.
    vcl::TApplication m_app;
};

void TestControls::trackBarClamps_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("expected");
    QTest::newRow("inside") << 17 << 17;
    QTest::newRow("below") << -5 << 1;
    QTest::newRow("above") << 21 << 20;
    // The extreme value catches a clamp that does arithmetic before comparing: INT_MIN minus the
    // range's minimum of 1 would overflow.
    QTest::newRow("int minimum") << INT_MIN << 1;
}

void TestControls::trackBarClamps()
{
    QFETCH(int, position);
    QFETCH(int, expected);
    vcl::TTrackBar bar(nullptr);
    bar.setRange(1, 20);
    // 10 is not the expected result of any row, so a bar that ignored an outside position instead
    // of clamping it would fail.
    bar.setPosition(10);
    bar.setPosition(position);
    QCOMPARE(bar.position(), expected);
}

void TestControls::progressBarClamps_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("expected");
    QTest::newRow("inside") << 4200 << 4200;
    QTest::newRow("below") << -190 << 0;
    QTest::newRow("above") << 100000 << 10000;
    QTest::newRow("int maximum") << INT_MAX << 10000;
}

void TestControls::progressBarClamps()
{
    QFETCH(int, position);
    QFETCH(int, expected);
    vcl::TProgressBar bar(nullptr);
    bar.setRange(0, 10000);
    // As with the track bar, 5000 is no row's expected result, so an ignored position cannot pass
    // for a clamped one.
    bar.setPosition(5000);
    bar.setPosition(position);
    QCOMPARE(bar.position(), expected);
}

void TestControls::progressBarShowsItsPosition()
{
    QWidget window;
    window.resize(200, 50);
    vcl::TProgressBar bar(&window);
    bar.setGeometry(10, 10, 105, 19);
    bar.setRange(0, 10000);
    // Starts full, so that a bar which is not redrawn would still show fill at the pixel expected
    // to be empty.
    bar.setPosition(10000);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QColor fill = vcl::toQColor(vcl::clHighlight);
    // Small steps that do not reach the next pixel, then one that does: the
    // bar must end up drawn at its final position.
    for (int fuel = 10000; fuel >= 2500; fuel -= 10)
        bar.setPosition(fuel);
    // At 2500 of 10000 a quarter of the 105 pixels is filled, about 26. The pixel 20 into the bar
    // must therefore have the fill colour, and the one 40 in must not.
    QTRY_COMPARE(window.grab().toImage().pixelColor(10 + 20, 20), fill);
    QTRY_VERIFY(window.grab().toImage().pixelColor(10 + 40, 20) != fill);
}

void TestControls::labelSizesToItsText()
{
    QWidget window;
    vcl::TLabel label(&window);
    label.setFont(vcl::makeFont(QStringLiteral("Arial Narrow"), 16));
    label.setCaption(QStringLiteral("Höhe: 0,00 m"));
    // A window nobody has opened yet sizes its labels when it opens.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(label.size(), vcl::textExtent(label.font(), label.caption()));
    // Kept as a copy, because the next caption resizes the label.
    const QSize shortSize = label.size();
    label.setCaption(QStringLiteral("Höhe: 50.000,00 m"));
    QVERIFY(label.width() > shortSize.width());
    QCOMPARE(label.size(), vcl::textExtent(label.font(), label.caption()));
    // Checks against Qt's own metrics as well, since the label and textExtent could agree with
    // each other and still cut the text off.
    QVERIFY(label.width() >= QFontMetrics(label.font()).boundingRect(label.caption()).width());
    // So does a change made while the window was closed.
    window.hide();
    label.setCaption(QStringLiteral("Höhe: 0 m"));
    window.show();
    // Compared without waiting, so the new size must be in place by the time show() returns.
    QCOMPARE(label.size(), vcl::textExtent(label.font(), label.caption()));
    label.setFont(vcl::makeFont(QStringLiteral("Arial Narrow"), 30));
    QCOMPARE(label.size(), vcl::textExtent(label.font(), label.caption()));
    label.setFontColor(vcl::clGreen);
    // clGreen is the dark green 0, 128, 0, not Qt::green, which is 0, 255, 0.
    QCOMPARE(label.palette().color(QPalette::WindowText), QColor(0, 128, 0));
    QCOMPARE(label.fontColor(), vcl::clGreen);
}

// The test functions defined further down still belong to this run: main and the moc code need
// only their declarations in the class.
QTEST_MAIN(TestControls)
#include "tst_controls.moc"

namespace {

// Knows one handler, the one the test counts with.
struct OneHandler : vcl::HandlerResolver {
    // Must be set before a control's OnClick is assigned, because resolveHandler returns whatever
    // is stored here, whatever name it is asked for.
    std::function<void()> handler;
    vcl::Handler resolveHandler(const QString&) override { return handler; }
};

}  // namespace

// Crosses two controls with three ways of working them, giving six rows with names such as "check
// box, Space".
void TestControls::clickRunsHoweverWorked_data()
{
    QTest::addColumn<bool>("checkBox");
    QTest::addColumn<QString>("way");
    for (bool checkBox : {false, true}) {
        const char* control = checkBox ? "check box" : "button";
        for (const char* way : {"mouse", "Space", "accessibility action"})
            QTest::addRow("%s, %s", control, way) << checkBox << QString::fromLatin1(way);
    }
}

// What a mouse does, a keyboard and assistive technology do too: a check
// box's toggle action clicks nothing, so its OnClick must follow its state.
void TestControls::clickRunsHoweverWorked()
{
    QFETCH(bool, checkBox);
    QFETCH(QString, way);
    QWidget window;
    window.resize(200, 100);
    vcl::TButton button(&window);
    vcl::TCheckBox box(&window);
    // The two pointer types have no common type of their own, so one side is cast to the shared
    // base class for the conditional to compile.
    QAbstractButton* control = checkBox ? static_cast<QAbstractButton*>(&box) : &button;
    int clicks = 0;
    OneHandler handlers;
    handlers.handler = [&clicks] { ++clicks; };
    vcl::LayoutValue value;
    // Stands for a layout entry that names a handler. The name itself does not matter here, as
    // OneHandler ignores it.
    value.kind = vcl::LayoutValue::Kind::Identifier;
    value.text = QStringLiteral("Click");
    QVERIFY(checkBox ? box.setLayoutProperty(QStringLiteral("OnClick"), value, handlers)
                     : button.setLayoutProperty(QStringLiteral("OnClick"), value, handlers));
    control->setGeometry(10, 10, 120, 24);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    control->setFocus();

    // Two rounds take the check box on and then off again, and the handler must run for both
    // changes, not only for checking.
    for (int n = 1; n <= 2; ++n) {
        if (way == u"mouse") {
            // The point lies near the left edge at half the height of 24, where a check box has
            // its indicator.
            QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(8, 12));
        } else if (way == u"Space") {
            QTest::keyClick(control, Qt::Key_Space);
        } else {
            QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(control)->actionInterface();
            QVERIFY(actions);
            const QString action =
                checkBox ? QAccessibleActionInterface::toggleAction() : QAccessibleActionInterface::pressAction();
            // doAction returns nothing, so a missing action would otherwise show only as a count
            // that never rises. On failure the message lists the actions on offer.
            QVERIFY2(actions->actionNames().contains(action), qPrintable(actions->actionNames().join(u' ')));
            actions->doAction(action);
        }
        // Polled because an accessibility press may finish only later, in the event loop. A
        // handler run twice for one action would miss the exact count.
        QTRY_COMPARE(clicks, n);
        if (checkBox)
            QCOMPARE(box.isChecked(), n % 2 == 1);
    }
}
