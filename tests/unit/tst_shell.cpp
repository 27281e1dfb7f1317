// A document is opened by its absolute path: a name is taken in the current
// directory, a path from the root as it is; on Windows the shell itself is
// handed that path. A file that is missing, or that no application of the
// desktop takes, is known as such.
#include "desktopassociations.h"
#include "vcl/Application.h"
#include "vcl/os/Shell.h"

#include <QtTest>

#include <QSettings>
#include <QTemporaryDir>

class TestShell : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { m_startDir = QDir::currentPath(); }
    void cleanup()
    {
        vcl::setShellOpener({});
        QDir::setCurrent(m_startDir);
    }

    void shellOpenResolvesAgainstTheCurrentDirectory_data();
    void shellOpenResolvesAgainstTheCurrentDirectory();
    void theWindowsShellOpensTheCurrentDirectorysFile();
    void applicationForTheFile_data();
    void applicationForTheFile();

private:
    vcl::TApplication m_app;
    QString m_startDir;
};

void TestShell::shellOpenResolvesAgainstTheCurrentDirectory_data()
{
    // The file as asked for, and as the desktop is to get it: under the
    // current directory ("%1"), or elsewhere ("%2").
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("expected");
    QTest::newRow("name") << "Programmhilfe.pdf"
                          << "%1/Programmhilfe.pdf";
    QTest::newRow("name with space and umlaut") << "Hilfe für alle.pdf"
                                                << "%1/Hilfe für alle.pdf";
    QTest::newRow("in a folder") << "doc/Programmablauf.pap"
                                 << "%1/doc/Programmablauf.pap";
    QTest::newRow("absolute") << "%2/Programmhilfe.pdf"
                              << "%2/Programmhilfe.pdf";
}

void TestShell::shellOpenResolvesAgainstTheCurrentDirectory()
{
    QFETCH(QString, asked);
    QFETCH(QString, expected);
    QTemporaryDir current, elsewhere;
    QVERIFY(current.isValid() && elsewhere.isValid());
    QVERIFY(QDir::setCurrent(current.path()));
    // Windows removes no directory that a program is in.
    const auto leave = qScopeGuard([this] { QDir::setCurrent(m_startDir); });
    // The directory as the system names it, links resolved.
    const QString here = QFileInfo(current.path()).canonicalFilePath();
    const QString there = QFileInfo(elsewhere.path()).canonicalFilePath();

    QStringList opened;
    vcl::setShellOpener([&](const QString& path) { opened << path; });
    vcl::ShellOpen(nullptr, asked.replace(QLatin1String("%2"), there));
    QCOMPARE(opened, QStringList{expected.replace(QLatin1String("%1"), here).replace(QLatin1String("%2"), there)});
}

// Given a bare name, the Windows shell looks in the program's own folder
// before the current directory: a document of the same name there must not
// be the one opened. The document's kind is opened by a command that writes
// down what it was given.
void TestShell::theWindowsShellOpensTheCurrentDirectorysFile()
{
#ifndef Q_OS_WIN
    QSKIP("the Windows shell's own search");
#endif
    const QString kind = QStringLiteral(".kraterfahrtprobe");
    const QString progId = QStringLiteral("Kraterfahrt.Probe");
    const QString name = QStringLiteral("Probe") + kind;
    QTemporaryDir current, records;
    QVERIFY(current.isValid() && records.isValid());
    const QString decoy = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
    for (const QString& file : {current.filePath(name), decoy}) {
        QFile document(file);
        QVERIFY2(document.open(QIODevice::WriteOnly), qPrintable(file));
    }
    const QString record = records.filePath(QStringLiteral("geoeffnet.txt"));
    // Each registry key's default value, as the shell reads it.
    const QString classes = QStringLiteral("HKEY_CLASSES_ROOT\\");
    const auto tidy = qScopeGuard([&] {
        QDir::setCurrent(m_startDir);
        for (const QString& key : {kind, progId})
            QSettings(classes + key, QSettings::NativeFormat).remove(QString());
        QFile::remove(decoy);
    });
    const QString command = progId + QStringLiteral("\\shell\\open\\command");
    const auto setDefault = [&](const QString& key, const QString& value) {
        QSettings registry(classes + key, QSettings::NativeFormat);
        registry.setValue(QStringLiteral("Default"), value);
        registry.sync();
        return registry.status() == QSettings::NoError;
    };
    QVERIFY(setDefault(kind, progId));
    // %1 is the shell's: the path it opens.
    QVERIFY(setDefault(command,
                       QStringLiteral("cmd.exe /c echo %1> \"") + QDir::toNativeSeparators(record) + QLatin1Char('"')));
    QVERIFY(QDir::setCurrent(current.path()));

    vcl::ShellOpen(nullptr, name);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(record).size() > 0, 20000);
    QFile written(record);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QString opened = QString::fromLocal8Bit(written.readAll()).trimmed();
    opened.remove(QLatin1Char('"'));
    QCOMPARE(QFileInfo(opened).canonicalFilePath().toLower(),
             QFileInfo(current.filePath(name)).canonicalFilePath().toLower());
}

void TestShell::applicationForTheFile_data()
{
    QTest::addColumn<QString>("file");
    // Desktop entries: "path|lines", one per application; or a mimeapps.list
    // line as "mimeapps|lines".
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<bool>("application");

    QTest::newRow("no application at all") << "Programmhilfe.pdf" << QStringList{} << false;
    QTest::newRow("a viewer for PDF") << "Programmhilfe.pdf" << QStringList{"viewer.desktop|MimeType=application/pdf;"}
                                      << true;
    QTest::newRow("one among its kinds") << "Programmhilfe.pdf"
                                         << QStringList{"viewer.desktop|MimeType=image/png;application/pdf;text/plain"}
                                         << true;
    QTest::newRow("a viewer for pictures only")
        << "Programmhilfe.pdf" << QStringList{"viewer.desktop|MimeType=image/png;"} << false;
    QTest::newRow("a hidden viewer") << "Programmhilfe.pdf"
                                     << QStringList{"viewer.desktop|MimeType=application/pdf;\nHidden=true"} << false;
    QTest::newRow("a viewer whose program is gone")
        << "Programmhilfe.pdf" << QStringList{"viewer.desktop|MimeType=application/pdf;\nTryExec=/nonexistent/viewer"}
        << false;
    QTest::newRow("in a folder of its vendor")
        << "Programmhilfe.pdf" << QStringList{"vendor/viewer.desktop|MimeType=application/pdf;"} << true;
    QTest::newRow("named by mimeapps.list")
        << "Programmhilfe.pdf"
        << QStringList{"viewer.desktop|", "mimeapps|[Default Applications]\napplication/pdf=viewer.desktop"} << true;
    QTest::newRow("named, but not there")
        << "Programmhilfe.pdf" << QStringList{"mimeapps|[Default Applications]\napplication/pdf=viewer.desktop"}
        << false;
    QTest::newRow("a flow chart nothing knows")
        << "Programmablauf.pap" << QStringList{"viewer.desktop|MimeType=application/pdf;"} << false;
    QTest::newRow("a flow chart, a program for any bytes")
        << "Programmablauf.pap" << QStringList{"hex.desktop|MimeType=application/octet-stream;"} << true;
    // A viewer that names PDF by another of its names: a desktop's opener
    // finds it, xdg-open on its own does not.
    QTest::newRow("another name, on a desktop")
        << "Programmhilfe.pdf" << QStringList{"desktop|GNOME", "viewer.desktop|MimeType=image/pdf;"} << true;
    QTest::newRow("another name, no desktop")
        << "Programmhilfe.pdf" << QStringList{"viewer.desktop|MimeType=image/pdf;"} << false;
    // Without a desktop xdg-open hands what nothing takes to a browser.
    QTest::newRow("no desktop, a browser") << "Programmhilfe.pdf" << QStringList{"program|lynx"} << true;
    QTest::newRow("a desktop, a browser") << "Programmhilfe.pdf" << QStringList{"desktop|KDE", "program|lynx"} << false;
}

// Whether the desktop would open the file with anything, as its own
// associations say.
void TestShell::applicationForTheFile()
{
    QFETCH(QString, file);
    QFETCH(QStringList, desktop);
    QFETCH(bool, application);
#ifdef Q_OS_WIN
    QSKIP("the registry's associations: see theWindowsShellOpensTheCurrentDirectorysFile");
#endif
    testsupport::DesktopAssociations associations;
    for (const QString& entry : desktop) {
        const QString where = entry.section(u'|', 0, 0);
        const QByteArray lines = entry.section(u'|', 1).replace(QStringLiteral("\\n"), QStringLiteral("\n")).toUtf8();
        if (where == u"mimeapps")
            associations.write(associations.configuration() + QStringLiteral("/mimeapps.list"), lines + '\n');
        else if (where == u"desktop")
            associations.desktop(lines);
        else if (where == u"program")
            associations.program(QString::fromUtf8(lines));
        else
            associations.application(where, lines + '\n');
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(file);
    QFile document(path);
    QVERIFY(document.open(QIODevice::WriteOnly));
    // Bytes of no known kind, as a flow chart of its editor's own is.
    document.write(QByteArray("\x00\x01\x02PAP\xff", 7));
    document.close();
    QCOMPARE(vcl::hasAssociatedApplication(path), application);
}

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
