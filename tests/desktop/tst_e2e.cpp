// The built program, played through real X input, shows a touchdown's true outcome, survives a missing picture, hands its help to the desktop's opener and quits cleanly; in the desktop's language, German or English.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "Sprache.h"
#include "Unit1.h"
#include "testsupport.h"
#include "vcl/Graphics.h"

#include <memory>

namespace {

// An element's client rectangle, as the game's layouts place it. Under Xvfb
// there is no window manager, so a window's client area is the whole X window.
QRect placed(const char* unit, const char* element)
{
    return testsupport::layoutRect(QString::fromLatin1(unit), QString::fromLatin1(element));
}

// Where Meldung's text can be: from where the layout puts it, one line of
// 27 px type, and left of the panel lamps whose amber would pass for olive.
QRect meldungArea()
{
    return {placed("Unit1", "Meldung").topLeft(), QSize(693, 36)};
}

constexpr int toolTimeoutMs = 20000;
constexpr int windowTimeoutMs = 20000;
constexpr int settleMs = 400;

struct ToolResult {
    bool ok = false;
    QByteArray out;
    QString error;
};

// Runs a helper program to its end; a hung helper is killed, never waited
// for without bound (xdotool's --sync waits forever for what never comes).
ToolResult runTool(const QString& program, const QStringList& arguments, int timeoutMs = toolTimeoutMs)
{
    ToolResult result;
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(timeoutMs)) {
        result.error = program + QStringLiteral(" did not start: ") + process.errorString();
        return result;
    }
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(2000);
        result.error = program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) + QStringLiteral(" timed out");
        return result;
    }
    result.out = process.readAllStandardOutput();
    result.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!result.ok)
        result.error = program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) + QStringLiteral(" failed: ")
                     + QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

QString xdotool(const QStringList& arguments)
{
    const ToolResult result = runTool(QStringLiteral("xdotool"), arguments);
    return result.ok ? QString() : result.error;
}

// The terminal face draws the olive exactly; only its edge pixels blend with
// the dark cockpit. The lamps' amber and green differ in red against green.
bool isOlive(QRgb pixel)
{
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    return qAbs(r - 0x80) <= 16 && qAbs(g - 0x80) <= 16 && qAbs(r - g) <= 8 && b <= 24;
}

// The rightmost column of olive text in the area, or -1 if there is none.
int oliveRightEdge(const QImage& image, const QRect& area)
{
    const QRect inside = area.intersected(image.rect());
    for (int x = inside.right(); x >= inside.left(); --x)
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            if (isOlive(image.pixel(x, y)))
                return x;
    return -1;
}

QString fileSafe(QString text)
{
    for (QChar& c : text)
        if (!c.isLetterOrNumber())
            c = QLatin1Char('_');
    return text;
}

}  // namespace

class E2eTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void touchdownVerdictIsShown_data();
    void touchdownVerdictIsShown();
    void missingPictureIsReportedAndPlayGoesOn();
    void helpOpensWithTheDesktopsPdfHandler();

private:
    QString startGame(const QString& workingDirectory, const QProcessEnvironment& environment);
    QString waitForWindow(const QString& titlePattern, const QString& windowType = QString());
    bool waitForNoWindow(const QString& titlePattern);
    QString click(const QString& window, const QPoint& at);
    QString choose(const QString& menu, const QString& body);
    QImage screenshot(const QString& window);
    QString waitForMeldung(const QString& window, const QString& expected);
    QString quitGame(const QString& menu);
    QString artefact(const QString& what) const;
    // The game's words in the desktop's language.
    QString words(const QString& german, const char* english) const
    {
        return m_english ? QString::fromUtf8(english) : german;
    }

    bool m_english = false;
    QString m_program;
    QString m_runDir;
    QFont m_meldungFont;
    std::unique_ptr<QProcess> m_game;
};

void E2eTest::initTestCase()
{
    m_program = qEnvironmentVariable("KRATERFAHRT_PROGRAM");
    m_runDir = qEnvironmentVariable("KRATERFAHRT_RUN_DIR");
    QVERIFY2(QFileInfo(m_program).isExecutable(), qPrintable(QStringLiteral("no program at '%1'").arg(m_program)));
    QVERIFY2(QFileInfo::exists(m_runDir + QStringLiteral("/Mars.png")),
             qPrintable(QStringLiteral("no run directory at '%1'").arg(m_runDir)));
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    for (const char* tool : {"xdotool", "import", "xprop", "xdg-open"})
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(), tool);

    // Meldung's face as its layout asks for it (Fixedsys, 27 px, bold). Only
    // a monospaced face makes a message's width tell which message it is.
    m_meldungFont = vcl::makeFont(QStringLiteral("Fixedsys"), 27, true);
    QVERIFY2(QFontInfo(m_meldungFont).fixedPitch(), qPrintable(QFontInfo(m_meldungFont).family()));
    m_english = sprache::ausSystem(QLocale::system().uiLanguages()) == sprache::Sprache::Englisch;
}

void E2eTest::cleanup()
{
    if (QTest::currentTestFailed()) {
        const ToolResult root = runTool(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                                   artefact(QStringLiteral("screen"))});
        qInfo().noquote() << "screen saved as" << artefact(QStringLiteral("screen")) << root.error;
        const ToolResult windows =
            runTool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                QStringLiteral("--name"), QStringLiteral(".")});
        for (const QByteArray& id : windows.out.split('\n')) {
            if (id.isEmpty())
                continue;
            const ToolResult name =
                runTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), QString::fromLatin1(id)});
            qInfo().noquote() << "visible window" << id << QString::fromUtf8(name.out).trimmed();
        }
    }
    if (m_game) {
        if (m_game->state() != QProcess::NotRunning) {
            m_game->kill();
            m_game->waitForFinished(5000);
        }
        m_game.reset();
    }
}

QString E2eTest::startGame(const QString& workingDirectory, const QProcessEnvironment& environment)
{
    m_game = std::make_unique<QProcess>();
    m_game->setProgram(m_program);
    m_game->setWorkingDirectory(workingDirectory);
    m_game->setProcessEnvironment(environment);
    // The sanitizers' reports and Qt's warnings belong in the test's output.
    m_game->setProcessChannelMode(QProcess::ForwardedChannels);
    m_game->start();
    return m_game->waitForStarted(10000) ? QString() : m_game->errorString();
}

// The first visible window whose title matches, optionally only of one
// _NET_WM_WINDOW_TYPE; empty if none came in time.
QString E2eTest::waitForWindow(const QString& titlePattern, const QString& windowType)
{
    QElapsedTimer waited;
    waited.start();
    do {
        const ToolResult found =
            runTool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                QStringLiteral("--name"), titlePattern});
        for (const QByteArray& line : found.out.split('\n')) {
            const QString id = QString::fromLatin1(line.trimmed());
            if (id.isEmpty())
                continue;
            if (windowType.isEmpty())
                return id;
            const ToolResult type =
                runTool(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_WM_WINDOW_TYPE")});
            if (type.ok && type.out.contains(windowType.toLatin1()))
                return id;
        }
        if (m_game && m_game->state() == QProcess::NotRunning)
            return QString();
        QTest::qWait(200);
    } while (waited.elapsed() < windowTimeoutMs);
    return QString();
}

bool E2eTest::waitForNoWindow(const QString& titlePattern)
{
    QElapsedTimer waited;
    waited.start();
    do {
        const ToolResult found =
            runTool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                QStringLiteral("--name"), titlePattern});
        if (found.out.trimmed().isEmpty())
            return true;
        QTest::qWait(200);
    } while (waited.elapsed() < windowTimeoutMs);
    return false;
}

// Windows stack at the screen's corner, so the target is raised before the
// pointer goes to it.
QString E2eTest::click(const QString& window, const QPoint& at)
{
    const QString error =
        xdotool({QStringLiteral("windowraise"), window, QStringLiteral("mousemove"), QStringLiteral("--window"), window,
                 QStringLiteral("--sync"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
                 QStringLiteral("1")});
    QTest::qWait(settleMs);
    return error;
}

// Opens the body list and picks the body by typing its name, as a player
// with a keyboard does.
QString E2eTest::choose(const QString& menu, const QString& body)
{
    QString error = click(menu, placed("Unit3", "PlanetenAuswahl").center());
    if (error.isEmpty())
        error = xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), body});
    QTest::qWait(settleMs);
    if (error.isEmpty())
        error = xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    QTest::qWait(settleMs);
    return error;
}

QImage E2eTest::screenshot(const QString& window)
{
    const ToolResult shot =
        runTool(QStringLiteral("import"), {QStringLiteral("-window"), window, QStringLiteral("png:-")});
    return shot.ok ? QImage::fromData(shot.out, "PNG") : QImage();
}

// Waits until Meldung's text is as wide as `expected`: the face is
// monospaced, so the width tells the messages apart.
QString E2eTest::waitForMeldung(const QString& window, const QString& expected)
{
    const QFontMetrics metrics(m_meldungFont);
    const int tolerance = metrics.horizontalAdvance(QLatin1Char('M'));
    const int wanted = metrics.horizontalAdvance(expected);
    QImage last;
    int measured = -1;
    QElapsedTimer waited;
    waited.start();
    do {
        last = screenshot(window);
        const int right = last.isNull() ? -1 : oliveRightEdge(last, meldungArea());
        measured = right < 0 ? -1 : right - meldungArea().left() + 1;
        if (measured >= 0 && qAbs(measured - wanted) <= tolerance)
            return QString();
        QTest::qWait(250);
    } while (waited.elapsed() < windowTimeoutMs);

    const QString file = artefact(QStringLiteral("meldung"));
    if (!last.isNull())
        last.save(file);
    return QStringLiteral("Meldung's olive text is %1 px wide (-1: none found), '%2' would be %3 ± %4 px; "
                          "'%5' %6, '%7' %8, '%9' %10 px. Window saved as %11")
        .arg(measured)
        .arg(expected)
        .arg(wanted)
        .arg(tolerance)
        .arg(meldungGlueck)
        .arg(metrics.horizontalAdvance(meldungGlueck))
        .arg(meldungAbsturz)
        .arg(metrics.horizontalAdvance(meldungAbsturz))
        .arg(meldungSicher)
        .arg(metrics.horizontalAdvance(meldungSicher))
        .arg(file);
}

QString E2eTest::quitGame(const QString& menu)
{
    if (const QString error = click(menu, placed("Unit3", "Button1").center()); !error.isEmpty())
        return error;
    // The settling wait after the click may already have seen it end.
    if (m_game->state() != QProcess::NotRunning && !m_game->waitForFinished(10000))
        return QStringLiteral("the game still runs 10 s after Beenden");
    if (m_game->exitStatus() != QProcess::NormalExit)
        return QStringLiteral("the game crashed on Beenden");
    if (m_game->exitCode() != 0)
        return QStringLiteral("the game ended with exit code %1").arg(m_game->exitCode());
    return QString();
}

QString E2eTest::artefact(const QString& what) const
{
    QString name = QStringLiteral("e2e_%1_%2")
                       .arg(fileSafe(qEnvironmentVariable("LANG")), QString::fromLatin1(QTest::currentTestFunction()));
    if (const char* tag = QTest::currentDataTag())
        name += QLatin1Char('_') + fileSafe(QString::fromUtf8(tag));
    return QDir::current().absoluteFilePath(name + QLatin1Char('_') + what + QStringLiteral(".png"));
}

void E2eTest::touchdownVerdictIsShown_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("thruster");
    QTest::addColumn<QString>("verdict");

    // "height" drops the craft to the ground at its full descent speed.
    QTest::newRow("height at 1000 m/s with thruster on crashes")
        << QStringLiteral("height") << true << words(meldungAbsturz, "The lander crashed.");
    // "win" stops the craft on the ground; the next step's touchdown comes
    // at one step of gravity, far below the 15 m/s limit. A running thruster
    // would lift it off again.
    QTest::newRow("win from standstill with thruster off lands")
        << QStringLiteral("win") << false << words(meldungSicher, "The lander landed safely.");
}

void E2eTest::touchdownVerdictIsShown()
{
    QFETCH(QString, command);
    QFETCH(bool, thruster);
    QFETCH(QString, verdict);

    QCOMPARE(startGame(m_runDir, QProcessEnvironment::systemEnvironment()), QString());
    const QString menu = waitForWindow(words(QStringLiteral("^Hauptmenü$"), "^Main menu$"));
    QVERIFY2(!menu.isEmpty(), "no main menu");
    QCOMPARE(choose(menu, QStringLiteral("Mars")), QString());
    QCOMPARE(click(menu, placed("Unit3", "Button2").center()), QString());

    const QString simulation =
        waitForWindow(words(QStringLiteral("^Mars-landungssimulation$"), "^Mars landing simulation$"));
    QVERIFY2(!simulation.isEmpty(), "no Mars simulation window");
    // Before the flight the greeting shows; this also proves the measurement.
    if (const QString error = waitForMeldung(simulation, words(meldungGlueck, "Good luck!")); !error.isEmpty())
        QFAIL(qPrintable(error));

    QCOMPARE(click(simulation, placed("Unit1", "startKnopf").center()), QString());
    // The check box's box, not its caption-less rest.
    if (const QRect box = placed("Unit1", "treibstoffBox"); thruster)
        QCOMPARE(click(simulation, QPoint(box.left() + 7, box.center().y())), QString());
    QCOMPARE(click(simulation, placed("Unit1", "PlanetAnzeige").center()), QString());

    const QString konsole = waitForWindow(words(QStringLiteral("^Konsole$"), "^Console$"));
    QVERIFY2(!konsole.isEmpty(), "the body picture did not open the console");
    QCOMPARE(click(konsole, placed("Unit2", "KonsoleEingabe").center()), QString());
    QCOMPARE(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), command}), QString());
    QCOMPARE(click(konsole, placed("Unit2", "Button1").center()), QString());

    if (const QString error = waitForMeldung(simulation, verdict); !error.isEmpty())
        QFAIL(qPrintable(error));

    QCOMPARE(quitGame(menu), QString());
}

void E2eTest::missingPictureIsReportedAndPlayGoesOn()
{
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    QCOMPARE(startGame(empty.path(), QProcessEnvironment::systemEnvironment()), QString());
    const QString menu = waitForWindow(words(QStringLiteral("^Hauptmenü$"), "^Main menu$"));
    QVERIFY2(!menu.isEmpty(), "no main menu");
    QCOMPARE(choose(menu, QStringLiteral("Mars")), QString());

    // The body list's popup carries the application's name too; the report
    // is the dialog.
    const QString box = waitForWindow(QStringLiteral("^Kraterfahrt$"), QStringLiteral("_NET_WM_WINDOW_TYPE_DIALOG"));
    QVERIFY2(!box.isEmpty(), "no error message box titled Kraterfahrt");

    // A critical report shows the red stop sign at its left.
    const QImage shot = screenshot(box);
    QVERIFY(!shot.isNull());
    int red = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < qMin(shot.width(), 64); ++x) {
            const QRgb p = shot.pixel(x, y);
            red += qRed(p) > 180 && qGreen(p) < 90 && qBlue(p) < 90;
        }
    if (red < 100)
        shot.save(artefact(QStringLiteral("box")));
    QVERIFY2(red >= 100, qPrintable(QStringLiteral("only %1 red pixels where the critical icon belongs").arg(red)));

    QCOMPARE(xdotool({QStringLiteral("windowraise"), box, QStringLiteral("windowfocus"), box}), QString());
    QTest::qWait(settleMs);
    QCOMPARE(xdotool({QStringLiteral("key"), QStringLiteral("Return")}), QString());
    QVERIFY2(waitForNoWindow(QStringLiteral("^Kraterfahrt$")), "the message box did not close on Return");
    QCOMPARE(m_game->state(), QProcess::Running);

    QCOMPARE(quitGame(menu), QString());
}

void E2eTest::helpOpensWithTheDesktopsPdfHandler()
{
    QTemporaryDir xdg;
    QVERIFY(xdg.isValid());
    const QDir base(xdg.path());
    QVERIFY(base.mkpath(QStringLiteral("data/applications")));
    QVERIFY(base.mkpath(QStringLiteral("config")));
    const QString received = base.absoluteFilePath(QStringLiteral("received"));
    const QString recorder = base.absoluteFilePath(QStringLiteral("record.sh"));

    const auto write = [](const QString& path, const QString& text) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
    };
    // Renamed into place so that a half-written argument is never read.
    QVERIFY(write(recorder,
                  QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" > '%1.part' && mv '%1.part' '%1'\n").arg(received)));
    QVERIFY(QFile::setPermissions(recorder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(write(base.absoluteFilePath(QStringLiteral("data/applications/kraterfahrt-recorder.desktop")),
                  QStringLiteral(
                      "[Desktop Entry]\nType=Application\nName=Recorder\nExec=%1 %f\nMimeType=application/pdf;\n")
                      .arg(recorder)));
    QVERIFY(write(base.absoluteFilePath(QStringLiteral("config/mimeapps.list")),
                  QStringLiteral("[Default Applications]\napplication/pdf=kraterfahrt-recorder.desktop\n")));

    // A desktop xdg-open knows only generically, so it asks the MIME defaults
    // rather than a desktop's own opener.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), base.absoluteFilePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), base.absoluteFilePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("X-Generic"));
    for (const char* name : {"DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID", "BROWSER"})
        environment.remove(QString::fromLatin1(name));

    QCOMPARE(startGame(m_runDir, environment), QString());
    const QString menu = waitForWindow(words(QStringLiteral("^Hauptmenü$"), "^Main menu$"));
    QVERIFY2(!menu.isEmpty(), "no main menu");
    QCOMPARE(click(menu, placed("Unit3", "Button3").center()), QString());

    QElapsedTimer waited;
    waited.start();
    while (!QFileInfo::exists(received) && waited.elapsed() < windowTimeoutMs)
        QTest::qWait(200);
    QFile file(received);
    QVERIFY2(file.open(QIODevice::ReadOnly), "the PDF handler was not started");
    const QString opened = QString::fromLocal8Bit(file.readAll()).trimmed();
    QVERIFY2(QFileInfo(opened).isAbsolute(), qPrintable(opened));
    QCOMPARE(QFileInfo(opened).canonicalFilePath(),
             QFileInfo(QDir(m_runDir).absoluteFilePath(words(QStringLiteral("Programmhilfe.pdf"), "ProgramHelp.pdf")))
                 .canonicalFilePath());

    QCOMPARE(quitGame(menu), QString());
}

QTEST_MAIN(E2eTest)
#include "tst_e2e.moc"
