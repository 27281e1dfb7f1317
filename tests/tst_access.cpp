// A screen reader learns every window, control and instrument of the game
// with its role, name and value, is told when the landing verdict changes,
// and can do with the body picture what a click does.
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
    QTest::newRow("altitude bar") << "Form1.HoeheAnzeige" << QAccessible::Slider << "Höhe" << QVariant(0) << QVariant(0)
                                  << QVariant(50000);
    QTest::newRow("throttle") << "Form1.Schubregulierung" << QAccessible::Slider << "Schub" << QVariant(1)
                              << QVariant(1) << QVariant(20);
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

QTEST_MAIN(TestAccess)
#include "tst_access.moc"
