// The game's windows tell the window system their one size, belong to the
// main menu, and come back to their size from any maximized or full-screen
// state without ever being drawn at another size while in it.
#include "testsupport.h"

#include <QWindow>
#include <QtTest>

using testsupport::GameWindows;

namespace {

vcl::TForm* form(const QString& name)
{
    return name == u"Form1" ? static_cast<vcl::TForm*>(Form1)
         : name == u"Form2" ? static_cast<vcl::TForm*>(Form2)
                            : static_cast<vcl::TForm*>(Form3);
}

// The client size a window's layout gives it: Form1's layout is Unit1.
QSize laidOutSize(const QString& name)
{
    return testsupport::layoutClientSize(QString(name).replace(QStringLiteral("Form"), QStringLiteral("Unit")));
}

}  // namespace

class TestWindowing : public QObject {
    Q_OBJECT
private slots:
    void init() { m_windows = std::make_unique<GameWindows>(); }
    void cleanup() { m_windows.reset(); }

    void secondaryWindowsBelongToTheMainMenu();
    void showingRestoresAMinimizedWindow_data();
    void showingRestoresAMinimizedWindow();
    void showingActivatesTheWindow_data();
    void showingActivatesTheWindow();
    void sizeIsGivenAsSmallestAndLargest_data();
    void sizeIsGivenAsSmallestAndLargest();
    void sizedStatesAreLeftForTheHeldSize_data();
    void sizedStatesAreLeftForTheHeldSize();

private:
    std::unique_ptr<GameWindows> m_windows;
};

void TestWindowing::secondaryWindowsBelongToTheMainMenu()
{
    for (vcl::TForm* window :
         {static_cast<vcl::TForm*>(Form3), static_cast<vcl::TForm*>(Form1), static_cast<vcl::TForm*>(Form2)})
        window->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    QCOMPARE(Form3->windowHandle()->transientParent(), nullptr);
    QCOMPARE(Form1->windowHandle()->transientParent(), Form3->windowHandle());
    QCOMPARE(Form2->windowHandle()->transientParent(), Form3->windowHandle());
    // Owned, yet windows of their own with their own captions.
    QVERIFY(Form1->isWindow());
    QCOMPARE(Form2->windowTitle(), QStringLiteral("Konsole"));
}

void TestWindowing::showingRestoresAMinimizedWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("simulation window, by Starten") << "Form1";
    QTest::newRow("console, by the body picture") << "Form2";
}

// The simulation window and the console have no taskbar entry of their own:
// what shows them must also bring them back from minimized.
void TestWindowing::showingRestoresAMinimizedWindow()
{
    QFETCH(QString, window);
    vcl::TForm* w = form(window);
    testsupport::choose(QStringLiteral("Mars"));
    Form3->show();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->showMinimized();
    QTRY_VERIFY(w->windowHandle()->windowStates() & Qt::WindowMinimized);
    QTest::mouseClick(window == u"Form1" ? static_cast<QWidget*>(Form3->Button2)
                                         : static_cast<QWidget*>(Form1->PlanetAnzeige),
                      Qt::LeftButton);
    QTRY_VERIFY(!(w->windowHandle()->windowStates() & Qt::WindowMinimized));
    QVERIFY(!w->isMinimized());
    QVERIFY(w->isVisible());
}

void TestWindowing::showingActivatesTheWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("other");  // active before
    QTest::newRow("simulation window, by Starten, over the console") << "Form1"
                                                                     << "Form2";
    QTest::newRow("console, by the body picture, over the simulation window") << "Form2"
                                                                              << "Form1";
}

// Where the window system asks for no proof of the user's wish (X11,
// Windows; here Qt's offscreen platform), Show still asks Qt to activate
// the window it shows: the Wayland path is for Wayland alone.
void TestWindowing::showingActivatesTheWindow()
{
    QFETCH(QString, window);
    QFETCH(QString, other);
    testsupport::choose(QStringLiteral("Mars"));
    Form3->show();
    form(window)->show();
    QVERIFY(QTest::qWaitForWindowExposed(form(window)));
    form(other)->show();
    QTRY_VERIFY(form(other)->isActiveWindow());
    QTest::mouseClick(window == u"Form1" ? static_cast<QWidget*>(Form3->Button2)
                                         : static_cast<QWidget*>(Form1->PlanetAnzeige),
                      Qt::LeftButton);
    QTRY_VERIFY(form(window)->isActiveWindow());
}

void TestWindowing::sizeIsGivenAsSmallestAndLargest_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("hidden");  // shown once, then hidden again
    QTest::addColumn<QSize>("asked");  // what the program then asks for
    QTest::newRow("main menu") << "Form3" << false << QSize(300, 900);
    QTest::newRow("simulation window") << "Form1" << false << QSize(640, 480);
    QTest::newRow("console") << "Form2" << false << QSize(800, 100);
    QTest::newRow("console hidden") << "Form2" << true << QSize(200, 200);
}

// ...and keep it whatever size is asked, also while hidden.
void TestWindowing::sizeIsGivenAsSmallestAndLargest()
{
    QFETCH(QString, window);
    QFETCH(bool, hidden);
    QFETCH(QSize, asked);
    const QSize size = laidOutSize(window);
    vcl::TForm* w = form(window);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->size(), size);
    QCOMPARE(w->windowHandle()->minimumSize(), size);
    QCOMPARE(w->windowHandle()->maximumSize(), size);
    if (hidden)
        w->hide();
    w->resize(asked);
    QTRY_COMPARE(w->size(), size);
}

void TestWindowing::sizedStatesAreLeftForTheHeldSize_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<Qt::WindowState>("state");
    QTest::newRow("main menu maximized") << "Form3" << Qt::WindowMaximized;
    QTest::newRow("simulation window maximized") << "Form1" << Qt::WindowMaximized;
    QTest::newRow("simulation window full screen") << "Form1" << Qt::WindowFullScreen;
    QTest::newRow("console maximized") << "Form2" << Qt::WindowMaximized;
}

// A window system sizes a window for the state at once; Qt must take that
// size as long as the state lasts (a Wayland compositor drops a client that
// draws a maximized window at its own size), and only then the held one.
void TestWindowing::sizedStatesAreLeftForTheHeldSize()
{
    QFETCH(QString, window);
    QFETCH(Qt::WindowState, state);
    const QSize size = laidOutSize(window);
    vcl::TForm* w = form(window);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));

    QList<QSize> whileInState;
    connect(w->windowHandle(), &QWindow::widthChanged, this, [&] {
        if (w->windowHandle()->windowStates() & state)
            whileInState << w->windowHandle()->size();
    });
    w->windowHandle()->setWindowStates(state);
    QVERIFY(w->windowHandle()->maximumSize().width() > size.width());
    QTRY_COMPARE(w->windowHandle()->windowStates(), Qt::WindowNoState);
    QTRY_COMPARE(w->size(), size);
    QTRY_COMPARE(w->windowHandle()->maximumSize(), size);
    QCOMPARE(w->windowHandle()->minimumSize(), size);
    QVERIFY2(!whileInState.contains(size), "drawn at the held size while still in the state");
    QVERIFY(!whileInState.isEmpty());
}

QTEST_MAIN(TestWindowing)
#include "tst_windowing.moc"
