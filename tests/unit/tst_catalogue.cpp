// A body choice finds its entry exactly and applies picture, gravity and
// parachute button in that order; a picture that will not load changes nothing.
#include "testsupport.h"

#include <QtTest>

#include <QTemporaryDir>

using testsupport::choose;
using testsupport::GameWindows;
using testsupport::MessageBoxCatcher;

class TestCatalogue : public QObject {
    Q_OBJECT
private slots:
    void init() { m_windows = std::make_unique<GameWindows>(); }
    void cleanup()
    {
        m_windows.reset();
        QDir::setCurrent(m_runDir);
    }
    void initTestCase() { m_runDir = QDir::currentPath(); }

    void lookup_data();
    void lookup();
    void choosing_data();
    void choosing();
    void parachuteButtonFollowsTheChoice();
    void choiceDuringAFlightChangesGravityOnly();
    void brokenPicture_data();
    void brokenPicture();

private:
    std::unique_ptr<GameWindows> m_windows;
    QString m_runDir;
};

void TestCatalogue::lookup_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");
    QTest::addColumn<double>("g");
    QTest::newRow("Mond") << "Mond" << true << 1.62;
    QTest::newRow("Kepler-452b") << "Kepler-452b" << true << 18.5;
    QTest::newRow("Kepler-186f") << "Kepler-186f" << true << 11.98;
    QTest::newRow("lower case") << "mond" << false << 0.0;
    QTest::newRow("trailing space") << "Mond " << false << 0.0;
    QTest::newRow("file name is no key") << "186f" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
}

void TestCatalogue::lookup()
{
    QFETCH(QString, text);
    QFETCH(bool, found);
    QFETCH(double, g);
    const Himmelskoerper* eintrag = katalogSuchen(text);
    QCOMPARE(eintrag != nullptr, found);
    if (eintrag)
        QCOMPARE(eintrag->g, g);
}

// What a picture element draws, on a transparent ground.
static QImage drawn(QWidget* element)
{
    QImage image(element->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    element->render(&image, QPoint(), QRegion(), {});
    return image;
}

void TestCatalogue::choosing_data()
{
    // The catalogue as the game must offer it, written out here rather than
    // read back from the game, so that a wrong entry cannot agree with itself.
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("g");
    QTest::addColumn<QString>("bild");
    QTest::addColumn<bool>("fallschirmKnopf");
    QTest::newRow("Mond") << "Mond" << 1.62 << "Mond.png" << false;
    QTest::newRow("Mars") << "Mars" << 3.69 << "Mars.png" << true;
    QTest::newRow("Merkur") << "Merkur" << 3.7 << "Merkur.png" << true;
    QTest::newRow("Venus") << "Venus" << 8.87 << "Venus.png" << true;
    // Europa has no air to brake in: the button goes, whatever came before.
    QTest::newRow("Europa") << "Europa" << 1.32 << "Europa.png" << false;
    QTest::newRow("Kepler-186f") << "Kepler-186f" << 11.98 << "186f.png" << true;
    QTest::newRow("Kepler-452b") << "Kepler-452b" << 18.5 << "452b.png" << true;
}

void TestCatalogue::choosing()
{
    QFETCH(QString, name);
    QFETCH(double, g);
    QFETCH(QString, bild);
    QFETCH(bool, fallschirmKnopf);
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    choose(name);

    // The body's own picture, pixel for pixel, not merely one of its size.
    const QImage file(bild);
    QVERIFY2(!file.isNull(), qPrintable(bild));
    QCOMPARE(Form1->PlanetAnzeige->pictureSize(), file.size());
    QVERIFY2(drawn(Form1->PlanetAnzeige) == file.convertToFormat(QImage::Format_ARGB32_Premultiplied),
             qPrintable(QStringLiteral("the picture shown is not %1").arg(bild)));

    // The gravity the next step falls by.
    QCOMPARE(Form1->g, g);
    Form1->velocity = 100;
    berechnen();
    QCOMPARE(Form1->velocity, 100 + g / 10);

    // Shown on screen, not merely clickable: a test click reaches a hidden button.
    QCOMPARE(Form1->FallschirmKnopf->isVisible(), fallschirmKnopf);
    QVERIFY(Form1->startKnopf->isVisible());
    QVERIFY(Form1->abbrechenKnopf->isVisible());
    QVERIFY(Form1->resetKnopf->isVisible());
    QCOMPARE(Form1->caption(), name + QStringLiteral("-landungssimulation"));
    QCOMPARE(Form1->Label1->caption(), name + QStringLiteral("-landung"));
}

void TestCatalogue::parachuteButtonFollowsTheChoice()
{
    QVERIFY(!Form1->FallschirmKnopf->isVisibleTo(Form1));
    const std::pair<const char*, bool> sequence[] = {{"Mars", true},    {"Mond", false}, {"Mars", true},
                                                     {"Europa", false}, {"Venus", true}, {"Europa", false}};
    for (const auto& [name, shown] : sequence) {
        choose(QString::fromLatin1(name));
        QCOMPARE(Form1->FallschirmKnopf->isVisibleTo(Form1), shown);
    }
}

void TestCatalogue::choiceDuringAFlightChangesGravityOnly()
{
    choose(QStringLiteral("Mars"));
    Form1->hoehe = 30000;
    Form1->velocity = 300;
    Form1->fallschirm = true;
    Form1->Timer1->setEnabled(true);
    choose(QStringLiteral("Venus"));
    QCOMPARE(Form1->g, 8.87);
    QCOMPARE(Form1->hoehe, 30000.0);
    QCOMPARE(Form1->velocity, 300.0);
    QVERIFY(Form1->fallschirm);
    QVERIFY(Form1->Timer1->enabled());
    Form1->fallschirm = false;
    berechnen();
    QCOMPARE(Form1->velocity, 300 + 8.87 / 10);
}

void TestCatalogue::brokenPicture_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("exists");
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("not a picture") << QByteArray("this is no picture") << true;
    QTest::newRow("truncated PNG") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << true;
}

void TestCatalogue::brokenPicture()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);
    choose(QStringLiteral("Mars"));
    const quint64 marsPicture = Form1->PlanetAnzeige->pictureKey();

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir::setCurrent(dir.path()));
    if (exists) {
        QFile file(QStringLiteral("Mond.png"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    MessageBoxCatcher boxes;
    Form1->Timer1->setEnabled(false);
    choose(QStringLiteral("Mond"));
    QCOMPARE(boxes.texts.size(), 1);
    QCOMPARE(boxes.icons.first(), QMessageBox::Critical);
    QVERIFY(boxes.texts.first().contains(QStringLiteral("Mond.png")));
    // The rest of the handler did not run, and the old choice stands.
    QCOMPARE(Form1->g, 3.69);
    QVERIFY(Form1->FallschirmKnopf->isVisibleTo(Form1));
    QCOMPARE(Form1->PlanetAnzeige->pictureKey(), marsPicture);
    QCOMPARE(Form1->caption(), QStringLiteral("Mars-landungssimulation"));

    // The event loop carries on.
    Form1->resize(300, 200);
    QTRY_COMPARE(Form1->size(), testsupport::layoutClientSize(QStringLiteral("Unit1")));
}

QTEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
