// Qt's own texts, in the dialogs the game opens, speak the player's
// language: German where the desktop names none, as under C or POSIX.
#include "Uebersetzung.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

class TestUebersetzung : public QObject {
    Q_OBJECT
private slots:
    void language_data();
    void language();
    void dialogsSpeakGerman_data();
    void dialogsSpeakGerman();
};

void TestUebersetzung::language_data()
{
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<QString>("language");
    QTest::newRow("none named") << QStringList{} << "de";
    QTest::newRow("the C locale") << QStringList{"C"} << "de";
    QTest::newRow("POSIX") << QStringList{"POSIX"} << "de";
    QTest::newRow("German in Germany") << QStringList{"de-DE", "de-Latn-DE", "de"} << "de";
    QTest::newRow("German in Austria") << QStringList{"de-AT"} << "de";
    QTest::newRow("French first, then German") << QStringList{"fr", "fr-FR", "de"} << "fr";
    QTest::newRow("C, then a language") << QStringList{"C", "en-US"} << "en";
}

void TestUebersetzung::language()
{
    QFETCH(QStringList, desktop);
    QFETCH(QString, language);
    QCOMPARE(uebersetzung::sprache(desktop), language);
}

void TestUebersetzung::dialogsSpeakGerman_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("a question") << "question" << QStringList{"Ja", "Nein", "Abbrechen"};
    QTest::newRow("saving a file") << "save" << QStringList{"Speichern", "Abbrechen", "Dateiname:"};
}

// Run under C and under German: both times the buttons and labels a player
// reads are German (on Windows, where the desktop's language is German).
void TestUebersetzung::dialogsSpeakGerman()
{
    QFETCH(QString, dialog);
    QFETCH(QStringList, texts);
    // Windows always names a language of its own, whatever the C library's.
    if (uebersetzung::sprache(QLocale::system().uiLanguages()) != u"de")
        QSKIP("the desktop names another language than German");
    static const bool geladen = uebersetzung::laden(*QCoreApplication::instance());
    QVERIFY2(geladen, "no catalogue of Qt's texts for German");
    std::unique_ptr<QWidget> window;
    if (dialog == u"question") {
        window =
            std::make_unique<QMessageBox>(QMessageBox::Question, QStringLiteral("Kraterfahrt"), QStringLiteral("?"),
                                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    } else {
        auto file = std::make_unique<QFileDialog>();
        file->setOption(QFileDialog::DontUseNativeDialog);
        file->setAcceptMode(QFileDialog::AcceptSave);
        window = std::move(file);
    }
    window->show();
    // As read, without the marks of the keyboard accelerators.
    QStringList shown;
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        shown << button->text().remove(u'&');
    for (const QLabel* label : window->findChildren<QLabel*>())
        shown << label->text().remove(u'&');
    for (const QString& text : texts)
        QVERIFY2(shown.contains(text), qPrintable(text + u" not among: "_qs + shown.join(u" | ")));
}

QTEST_MAIN(TestUebersetzung)
#include "tst_uebersetzung.moc"
