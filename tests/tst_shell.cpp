// A document is opened by its path in the current directory.
#include "vcl/Forms.h"
#include "vcl/Shell.h"

#include <QtTest>

// Lets a recording opener stand in and compares the path it receives for a bare file name with the
// absolute one.
class TestShell : public QObject {
    Q_OBJECT
private slots:
    void shellOpenResolvesAgainstTheCurrentDirectory();

private:
    vcl::TApplication m_app;
};

void TestShell::shellOpenResolvesAgainstTheCurrentDirectory()
{
    QStringList opened;
    vcl::setShellOpener([&](const QString& path) { opened << path; });
    vcl::ShellOpen(nullptr, QStringLiteral("Programmhilfe.pdf"));
    // Removed before the check can return, since the opener refers to the local list.
    vcl::setShellOpener({});
    QCOMPARE(opened, QStringList{QDir::current().absoluteFilePath(QStringLiteral("Programmhilfe.pdf"))});
}

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
