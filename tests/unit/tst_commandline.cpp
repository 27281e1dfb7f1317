// The game's options: --mode names a way to play, --challenge a real date,
// --demo a body of the catalogue, --help says what they are; every other
// argument is left to Qt. A wrong value ends the program with one line on
// standard error and exit status 2 before any window or display connection
// is opened.
#include "Befehlszeile.h"

#include <QtTest>

#include <QProcess>
#include <QTemporaryDir>

// The options are tested at two levels: reading() calls the parser directly and compares the
// fields of its result, while program() starts the built executable and looks at its exit status
// and both output streams. Each is run once per row of the table its _data() slot fills. Columns
// are fetched by name and type, so a change to one must be made in both slots.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void reading_data();
    void reading();
    void program_data();
    void program();
};

void TestCommandLine::reading_data()
{
    QTest::addColumn<QStringList>("argumente");
    // The marker relies on every Spielart having a value of 0 or more, as reading() tests art >=
    // 0.
    QTest::addColumn<int>("art");  // -1: none asked for
    QTest::addColumn<QDate>("datum");
    QTest::addColumn<bool>("hilfe");
    // Where this is not empty, reading() compares nothing else, so the other columns of such a row
    // are only fillers.
    QTest::addColumn<QString>("fehler");
    QTest::addColumn<QString>("vorfuehrung");
    // A default QDate is null, the same value reading() puts in place of a date that was not
    // given.
    const QDate kein;
    QTest::newRow("nothing") << QStringList{} << -1 << kein << false << ""
                             << "";
    // The value after -platform stands alone and must not be reported as an unknown argument
    // either.
    QTest::newRow("Qt's own") << QStringList{"-platform", "offscreen", "--style=fusion"} << -1 << kein << false << ""
                              << "";
    // Both spellings of each way come from the game's own table, so a new way gets its rows here
    // by itself. The error texts further down spell the list out and would have to be changed by
    // hand.
    for (const SpielartEintrag& e : spielarten()) {
        QTest::addRow("--mode %s", e.kennung) << QStringList{"--mode", e.kennung} << int(e.art) << kein << false << ""
                                              << "";
        QTest::addRow("--mode=%s", e.kennung)
            << QStringList{QStringLiteral("--mode=") + QLatin1String(e.kennung)} << int(e.art) << kein << false << ""
            << "";
    }
    // The date alone selects the way to play; no --mode is needed.
    QTest::newRow("--challenge alone is the day's")
        << QStringList{"--challenge", "2027-01-03"} << int(Spielart::Tagesaufgabe) << QDate(2027, 1, 3) << false << ""
        << "";
    QTest::newRow("--challenge with daily") << QStringList{"--challenge=1999-12-31", "--mode", "daily"}
                                            << int(Spielart::Tagesaufgabe) << QDate(1999, 12, 31) << false << ""
                                            << "";
    QTest::newRow("--help") << QStringList{"--help"} << -1 << kein << true << ""
                            << "";
    // Asking for help does not end the reading: the --mode after it still counts.
    QTest::newRow("-h") << QStringList{"-h", "--mode", "free"} << int(Spielart::Frei) << kein << true << ""
                        << "";
    QTest::newRow("an unknown way") << QStringList{"--mode", "hard"} << -1 << kein << false
                                    << "kraterfahrt: unbekannte Spielart „hard“ (erlaubt: free|training|campaign|daily)"
                                    << "";
    QTest::newRow("a way in German")
        << QStringList{"--mode=Übung"} << -1 << kein << false
        << "kraterfahrt: unbekannte Spielart „Übung“ (erlaubt: free|training|campaign|daily)"
        << "";
    QTest::newRow("a way in capitals")
        << QStringList{"--mode", "FREE"} << -1 << kein << false
        << "kraterfahrt: unbekannte Spielart „FREE“ (erlaubt: free|training|campaign|daily)"
        << "";
    QTest::newRow("--mode without its value")
        << QStringList{"--mode"} << -1 << kein << false << "kraterfahrt: --mode braucht einen Wert"
        << "";
    // An equals sign with nothing after it is an empty value, hence an unknown way, and not a
    // missing value as in the row above.
    QTest::newRow("--mode= empty") << QStringList{"--mode="} << -1 << kein << false
                                   << "kraterfahrt: unbekannte Spielart „“ (erlaubt: free|training|campaign|daily)"
                                   << "";
    // 2027 is no leap year, so the form is right but the day does not exist.
    QTest::newRow("no such day") << QStringList{"--challenge", "2027-02-29"} << -1 << kein << false
                                 << "kraterfahrt: „2027-02-29“ ist kein Datum der Form JJJJ-MM-TT"
                                 << "";
    QTest::newRow("the German way of a date") << QStringList{"--challenge", "03.01.2027"} << -1 << kein << false
                                              << "kraterfahrt: „03.01.2027“ ist kein Datum der Form JJJJ-MM-TT"
                                              << "";
    QTest::newRow("--challenge without its value") << QStringList{"--mode", "daily", "--challenge"} << -1 << kein
                                                   << false << "kraterfahrt: --challenge braucht einen Wert"
                                                   << "";
    // Each option is valid by itself; only the pair is refused.
    QTest::newRow("--challenge with another way")
        << QStringList{"--challenge", "2027-01-03", "--mode", "training"} << -1 << kein << false
        << "kraterfahrt: --challenge gilt nur für die Tagesaufgabe (--mode daily)"
        << "";
    QTest::newRow("--demo a body") << QStringList{"--demo", "Mars"} << -1 << kein << false << ""
                                   << "Mars";
    // The body to watch and the way to play are read independently, and both are kept.
    QTest::newRow("--demo=, with a way") << QStringList{"--demo=Kepler-452b", "--mode", "campaign"}
                                         << int(Spielart::Laufbahn) << kein << false << ""
                                         << "Kepler-452b";
    const QString koerper = "(erlaubt: Mond|Mars|Merkur|Venus|Europa|Kepler-186f|Kepler-452b)";
    QTest::newRow("--demo, no such body") << QStringList{"--demo", "Pluto"} << -1 << kein << false
                                          << "kraterfahrt: unbekannter Himmelskörper „Pluto“ " + koerper << "";
    QTest::newRow("--demo, a body in small letters")
        << QStringList{"--demo", "mars"} << -1 << kein << false
        << "kraterfahrt: unbekannter Himmelskörper „mars“ " + koerper << "";
    QTest::newRow("--demo without its value")
        << QStringList{"--demo"} << -1 << kein << false << "kraterfahrt: --demo braucht einen Wert"
        << "";
}

void TestCommandLine::reading()
{
    QFETCH(QStringList, argumente);
    QFETCH(int, art);
    QFETCH(QDate, datum);
    QFETCH(bool, hilfe);
    QFETCH(QString, fehler);
    QFETCH(QString, vorfuehrung);
    const Aufruf aufruf = befehlszeileLesen(argumente);
    QCOMPARE(aufruf.fehler, fehler);
    // After an error the remaining fields are left unchecked.
    if (!fehler.isEmpty())
        return;
    QCOMPARE(aufruf.hilfe, hilfe);
    // QCOMPARE leaves the function on a mismatch, so the dereference below is reached only when a
    // way is present.
    QCOMPARE(aufruf.vorgabe.spielart.has_value(), art >= 0);
    if (art >= 0)
        QCOMPARE(int(*aufruf.vorgabe.spielart), art);
    QCOMPARE(aufruf.vorgabe.aufgabe.value_or(QDate()), datum);
    QCOMPARE(aufruf.vorfuehrung, vorfuehrung);
}

void TestCommandLine::program_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<int>("status");
    // Empty means that stdout must stay empty, not that anything will do.
    QTest::addColumn<QString>("ausgabe");  // what stdout begins with
    QTest::addColumn<int>("fehlerzeilen");
    // The desktop's language: the answers are the game's, before Qt is up.
    QTest::addColumn<QString>("sprache");
    QTest::newRow("an unknown way") << QStringList{"--mode", "hard"} << 2 << "" << 1 << "de_DE";
    QTest::newRow("no such day") << QStringList{"--challenge", "2027-13-01"} << 2 << "" << 1 << "de_DE";
    QTest::newRow("a value missing") << QStringList{"--mode"} << 2 << "" << 1 << "de_DE";
    QTest::newRow("no such body to watch") << QStringList{"--demo", "Pluto"} << 2 << "" << 1 << "de_DE";
    QTest::newRow("no such body, in English") << QStringList{"--demo", "Pluto"} << 2 << "" << 1 << "en_US";
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "Aufruf: kraterfahrt [--mode" << 0 << "de_DE";
    QTest::newRow("--help in English") << QStringList{"--help"} << 0 << "Usage: kraterfahrt [--mode" << 0 << "en_US";
}

// Runs the real program in a prepared environment, since exit status and output before Qt starts
// cannot be seen from within this process.
void TestCommandLine::program()
{
    QFETCH(QStringList, argumente);
    QFETCH(int, status);
    QFETCH(QString, ausgabe);
    QFETCH(int, fehlerzeilen);
    QFETCH(QString, sprache);
    QProcess spiel;
    // No display at all: a program that got as far as Qt would stop with
    // Qt's complaint instead, and a window could not open.
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        umgebung.remove(QString::fromLatin1(name));
    // This also replaces a platform inherited from the test run, such as offscreen, which would
    // let a window open without a display.
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // And a store of its own, in which no language is chosen.
    QTemporaryDir einstellungen;
    umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), einstellungen.path());
    // For de_DE this gives LANGUAGE "de" and, below, LANG and LC_ALL "de_DE.UTF-8", so that no
    // language setting of the machine running the test shows through.
    umgebung.insert(QStringLiteral("LANGUAGE"), sprache.left(2));
    for (const char* name : {"LANG", "LC_ALL"})
        umgebung.insert(QString::fromLatin1(name), sprache + QStringLiteral(".UTF-8"));
    spiel.setProcessEnvironment(umgebung);
    spiel.start(QStringLiteral(KRATERFAHRT_PROGRAM), argumente);
    // False also when the program could not be started at all; the error string tells that from a
    // timeout.
    QVERIFY2(spiel.waitForFinished(30000), qPrintable(spiel.errorString()));
    // Comes before the exit code, which means something only after a normal exit.
    QCOMPARE(spiel.exitStatus(), QProcess::NormalExit);
    QCOMPARE(spiel.exitCode(), status);
    const QString fehler = QString::fromLocal8Bit(spiel.readAllStandardError());
    // Counts line ends, so a row with 0 also demands that --help writes no line to stderr.
    QCOMPARE(fehler.count(u'\n'), fehlerzeilen);
    // One line end in all, and that at the very end, makes the message exactly one complete line.
    if (fehlerzeilen)
        QVERIFY2(fehler.startsWith(QStringLiteral("kraterfahrt: ")) && fehler.endsWith(u'\n'), qPrintable(fehler));
    const QString gesagt = QString::fromLocal8Bit(spiel.readAllStandardOutput());
    // The empty case is tested separately because every string starts with an empty one, and the
    // check would pass whatever was printed.
    QVERIFY2(ausgabe.isEmpty() ? gesagt.isEmpty() : gesagt.startsWith(ausgabe), qPrintable(gesagt));
}

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
