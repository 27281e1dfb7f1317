// A screen reader learns every window, control and instrument of the game
// with its role, name and value, is told when the landing verdict changes,
// and can do with the body picture what a click does.
#include "accessibilityrecorder.h"
#include "testsupport.h"

#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QtTest>

using testsupport::GameWindows;

namespace {

// "Form1" is a window, "Form1.Meldung" one of its elements.
QObject* find(const QString& path)
{
    const QStringList parts = path.split(QLatin1Char('.'));
    QObject* form = parts[0] == u"Form1" ? static_cast<QObject*>(Form1)
                  : parts[0] == u"Form2" ? static_cast<QObject*>(Form2)
                                         : static_cast<QObject*>(Form3);
    return parts.size() == 1 ? form : form->findChild<QObject*>(parts[1], Qt::FindDirectChildrenOnly);
}

}  // namespace

class TestAccess : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void elements_data();
    void elements();
    void gaugeDescribesTheLitLamp_data();
    void gaugeDescribesTheLitLamp();
    void verdictIsANotificationOfItsText();
    void bodyPictureActionOpensTheConsole();
    void barValueTexts_data();
    void barValueTexts();
    void instrumentsTellAtMostEveryTwoSeconds_data();
    void instrumentsTellAtMostEveryTwoSeconds();
    void consoleAnswerIsAnnounced_data();
    void consoleAnswerIsAnnounced();
    void chosenBodyIsSaid();
    void chosenBodyIsTheListsValueAndText_data();
    void chosenBodyIsTheListsValueAndText();

private:
    std::unique_ptr<GameWindows> m_windows;
};

void TestAccess::init()
{
    m_windows = std::make_unique<GameWindows>();
    // The state of a Mars landing before its first step.
    Form3->show();
    testsupport::choose(QStringLiteral("Mars"));
    QTest::mouseClick(Form3->Button2, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
}

void TestAccess::cleanup()
{
    m_windows.reset();
}

void TestAccess::elements_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    // Invalid where the element has no value.
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("minimum");
    QTest::addColumn<QVariant>("maximum");

    const QVariant none;
    QTest::newRow("main menu") << "Form3" << QAccessible::Window << "Hauptmenü" << none << none << none;
    QTest::newRow("simulation window") << "Form1" << QAccessible::Window << "Mars-landungssimulation" << none << none
                                       << none;
    QTest::newRow("console") << "Form2" << QAccessible::Window << "Konsole" << none << none << none;
    QTest::newRow("fuel bar") << "Form1.TreibstoffAnzeige" << QAccessible::ProgressBar << "Treibstoff"
                              << QVariant(10000) << QVariant(0) << QVariant(10000);
    // 1000 m/s on a scale in 100 m/s.
    QTest::newRow("speed gauge") << "Form1.GeschwindigkeitAnzeige" << QAccessible::Dial << "Geschwindigkeit"
                                 << QVariant(10.0) << QVariant(0.0) << QVariant(12.0);
    // The altitude in metres, not the bar's reversed position.
    QTest::newRow("altitude bar") << "Form1.HoeheAnzeige" << QAccessible::Slider << "Höhe" << QVariant(50000)
                                  << QVariant(0) << QVariant(50000);
    // As the labels at its ends read: 0,1 to 2.
    QTest::newRow("throttle") << "Form1.Schubregulierung" << QAccessible::Slider << "Schub" << QVariant(0.1)
                              << QVariant(0.1) << QVariant(2.0);
    QTest::newRow("thruster box, named by Label3 without its arrow")
        << "Form1.treibstoffBox" << QAccessible::CheckBox << "Düsenschub aktivieren" << none << none << none;
    QTest::newRow("body list, named before a choice too")
        << "Form3.PlanetenAuswahl" << QAccessible::ComboBox << "Himmelskörper" << none << none << none;
    QTest::newRow("command field") << "Form2.KonsoleEingabe" << QAccessible::EditableText << "Kommando" << none << none
                                   << none;
    QTest::newRow("body picture") << "Form1.PlanetAnzeige" << QAccessible::Button << "Mars" << none << none << none;
    QTest::newRow("verdict") << "Form1.Meldung" << QAccessible::Notification << meldungGlueck << none << none << none;
    QTest::newRow("read-out is a label with its text")
        << "Form1.ausgabeHoehe" << QAccessible::StaticText << "Höhe: 50.000,00 m" << none << none << none;
}

void TestAccess::elements()
{
    QFETCH(QString, element);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    QFETCH(QVariant, minimum);
    QFETCH(QVariant, maximum);

    QObject* object = find(element);
    QVERIFY2(object, qPrintable(element));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    QVERIFY(iface);
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QAccessibleValueInterface* values = iface->valueInterface();
    QCOMPARE(values != nullptr, value.isValid());
    if (values) {
        QCOMPARE(values->currentValue().toDouble(), value.toDouble());
        QCOMPARE(values->minimumValue().toDouble(), minimum.toDouble());
        QCOMPARE(values->maximumValue().toDouble(), maximum.toDouble());
    }
}

void TestAccess::gaugeDescribesTheLitLamp_data()
{
    QTest::addColumn<double>("velocity");
    QTest::addColumn<QString>("description");
    QTest::newRow("100 m/s lights the high lamp") << 100.0 << "Grenzwert überschritten";
    QTest::newRow("99 m/s lights none") << 99.0 << "";
    QTest::newRow("standstill lights the low lamp") << 0.0 << "Stillstand";
    QTest::newRow("climbing lights the low lamp") << -5.0 << "Stillstand";
}

void TestAccess::gaugeDescribesTheLitLamp()
{
    QFETCH(double, velocity);
    QFETCH(QString, description);

    Form1->velocity = velocity;
    ausgeben();
    QAccessibleInterface* gauge = QAccessible::queryAccessibleInterface(Form1->GeschwindigkeitAnzeige);
    QCOMPARE(gauge->text(QAccessible::Description), description);
    QCOMPARE(gauge->valueInterface()->currentValue().toDouble(), std::max(velocity / 100, 0.0));
}

// Screen readers present a notification as it appears; the label announces
// each new verdict so. Qt passes events on only while assistive technology
// listens: the test switches its platform's accessibility on, as a screen
// reader would, and listens itself.
void TestAccess::verdictIsANotificationOfItsText()
{
    QAccessibleInterface* meldung = QAccessible::queryAccessibleInterface(Form1->Meldung);
    QCOMPARE(meldung->role(), QAccessible::Notification);

    // What the verdict's label says as it tells each change.
    static QStringList announced;
    announced.clear();
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
        if (event->object() == Form1->Meldung && event->type() == QAccessible::ObjectShow)
            announced << QAccessible::queryAccessibleInterface(event->object())->text(QAccessible::Name);
    });
    QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    const auto restore = qScopeGuard([platform, previous] {
        platform->setActive(false);
        QAccessible::installUpdateHandler(previous);
    });
    QVERIFY(QAccessible::isActive());

    // The command grounds the craft; the next step judges the touchdown.
    Form2->konsoleBefehl = QStringLiteral("height");
    berechnen();
    ausgeben();
    berechnen();
    ausgeben();
    QCOMPARE(Form1->Meldung->caption(), meldungAbsturz);
    QCOMPARE(meldung->text(QAccessible::Name), Form1->Meldung->caption());
    QCOMPARE(meldung->role(), QAccessible::Notification);
    // Told once, with its new text; the same verdict shown again is not
    // told again.
    QCOMPARE(announced, QStringList{meldungAbsturz});
    ausgeben();
    QCOMPARE(announced, QStringList{meldungAbsturz});
}

void TestAccess::bodyPictureActionOpensTheConsole()
{
    QVERIFY(!Form2->isVisible());
    QAccessibleActionInterface* actions =
        QAccessible::queryAccessibleInterface(Form1->PlanetAnzeige)->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    actions->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(Form2->isVisible());

    // A picture that nothing reacts to offers nothing to do.
    QAccessibleInterface* cockpit = QAccessible::queryAccessibleInterface(Form1->Image1);
    QCOMPARE(cockpit->role(), QAccessible::Graphic);
    QVERIFY(cockpit->actionInterface()->actionNames().isEmpty());
}

void TestAccess::barValueTexts_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("throttle at 5") << "Form1.Schubregulierung" << 5 << 0.5 << "0,5";
    QTest::newRow("throttle at 20") << "Form1.Schubregulierung" << 20 << 2.0 << "2,0";
    QTest::newRow("altitude bar low down") << "Form1.HoeheAnzeige" << 45574 << 4426.0 << "4.426 m";
    QTest::newRow("altitude bar on the ground") << "Form1.HoeheAnzeige" << 50000 << 0.0 << "0 m";
}

void TestAccess::barValueTexts()
{
    QFETCH(QString, element);
    QFETCH(int, position);
    QFETCH(double, value);
    QFETCH(QString, text);

    auto* bar = dynamic_cast<vcl::TTrackBar*>(find(element));
    bar->setPosition(position);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(bar);
    QCOMPARE(iface->valueInterface()->currentValue().toDouble(), value);
    QCOMPARE(iface->text(QAccessible::Value), text);
}

void TestAccess::instrumentsTellAtMostEveryTwoSeconds_data()
{
    QTest::addColumn<QString>("element");
    QTest::newRow("altitude bar") << "Form1.HoeheAnzeige";
    QTest::newRow("speed dial") << "Form1.GeschwindigkeitAnzeige";
    QTest::newRow("fuel bar") << "Form1.TreibstoffAnzeige";
}

// Altitude, speed and fuel change every step of a burn. Each instrument
// tells the first new value at once, holds the flood of the following
// ones, and tells the latest when two seconds are up.
void TestAccess::instrumentsTellAtMostEveryTwoSeconds()
{
    QFETCH(QString, element);
    QObject* instrument = find(element);
    QVERIFY(instrument);
    Form1->treibstoffBox->setChecked(true);
    testsupport::AccessibilityRecorder recorder;
    for (int i = 0; i < 50; ++i)
        Form1->Timer1Timer();
    QCOMPARE(recorder.values.value(instrument).size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.values.value(instrument).size(), 2, 4000);
    QCOMPARE(recorder.values.value(instrument).last(),
             QAccessible::queryAccessibleInterface(instrument)->valueInterface()->currentValue());
}

void TestAccess::consoleAnswerIsAnnounced_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("answer");
    QTest::newRow("accepted") << "fuel"
                              << "Kommando akzeptiert!";
    QTest::newRow("unknown") << "WIN"
                             << "Kommando unbekannt!";
}

void TestAccess::consoleAnswerIsAnnounced()
{
    QFETCH(QString, command);
    QFETCH(QString, answer);
    Form1->PlanetAnzeigeClick();
    testsupport::AccessibilityRecorder recorder;
    Form2->KonsoleEingabe->setText(command);
    QTest::mouseClick(Form2->Button1, Qt::LeftButton);
    QCOMPARE(recorder.announcements, QStringList{answer});
}

// With its list closed, the arrow keys change the body in place.
void TestAccess::chosenBodyIsSaid()
{
    Form3->show();
    Form3->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(Form3));
    Form3->PlanetenAuswahl->setFocus();
    testsupport::AccessibilityRecorder recorder;
    QTest::keyClick(Form3->PlanetenAuswahl, Qt::Key_Down);
    QTest::keyClick(Form3->PlanetenAuswahl, Qt::Key_Up);
    QCOMPARE(recorder.announcements, (QStringList{"Merkur", "Mars"}));
    QCOMPARE(Form1->caption(), QStringLiteral("Mars-landungssimulation"));
}

void TestAccess::chosenBodyIsTheListsValueAndText_data()
{
    QTest::addColumn<QString>("body");
    QTest::newRow("Mars") << "Mars";
    QTest::newRow("Kepler-452b") << "Kepler-452b";
}

// Asked where it is, or reviewed on screen, the closed list says its name
// and the body chosen in it: its value, and its text where it is drawn.
void TestAccess::chosenBodyIsTheListsValueAndText()
{
    QFETCH(QString, body);
    Form3->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form3));
    testsupport::choose(body);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Form3->PlanetenAuswahl);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Himmelskörper"));
    QCOMPARE(list->text(QAccessible::Value), body);
    QAccessibleTextInterface* text = list->textInterface();
    QVERIFY2(text, "the list has no text");
    QCOMPARE(text->characterCount(), int(body.size()));
    QCOMPARE(text->text(0, -1), body);
    const QRect onScreen(Form3->PlanetenAuswahl->mapToGlobal(QPoint(0, 0)), Form3->PlanetenAuswahl->size());
    const QRect first = text->characterRect(0), last = text->characterRect(int(body.size()) - 1);
    QVERIFY(onScreen.contains(first) && onScreen.contains(last));
    QVERIFY(first.right() < last.left());
    QCOMPARE(text->offsetAtPoint(last.center()), int(body.size()) - 1);
}

QTEST_MAIN(TestAccess)
#include "tst_access.moc"
