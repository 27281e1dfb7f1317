// Read-outs format numbers exactly, with the user's separators, whatever the
// C library's locale.
#include "vcl/Format.h"

#include <QtTest>

#include <clocale>
#include <climits>
#include <cmath>
#include <limits>

// Checks the number formatter against tables of expected strings and the double-to-int conversion
// against the edges of the int range. Each slot ending in _data fills a table, and Qt Test then
// runs the slot of the same name once per row, fetching the columns by name. Separators are passed
// in explicitly, except where the system's own are under test. The C locale belongs to the whole
// process, so the slot that switches it saves it first and sets it back at its end.
class TestFormat : public QObject {
    Q_OBJECT
private slots:
    void formatFloat_data();
    void formatFloat();
    void groupingUsesTheGivenSeparators();
    void cLocaleDoesNotMatter();
    void systemSeparatorsFollowTheUser();
    void truncClamped_data();
    void truncClamped();
};

void TestFormat::formatFloat_data()
{
    // Rows must stream their values in this column order and with these types, because Qt Test
    // checks both at run time.
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("time 2.44") << "##0.0" << 2.44 << "2,4";
    // Without a comma in the pattern the thousands stay ungrouped, however large the value.
    QTest::newRow("time 1000 has no grouping") << "##0.0" << 1000.0 << "1000,0";
    // The pattern's comma and point are only markers: the output takes its separators from the
    // settings, here German ones.
    QTest::newRow("altitude 50000") << "##,##0.00" << 50000.0 << "50.000,00";
    QTest::newRow("speed 1000") << "#,##0.00" << 1000.0 << "1.000,00";
    QTest::newRow("speed -3.5") << "#,##0.00" << -3.5 << "-3,50";
    QTest::newRow("fuel 10000") << "##,##0" << 10000.0 << "10.000";
    QTest::newRow("fuel -190") << "##,##0" << -190.0 << "-190";
    QTest::newRow("fuel after the command") << "##,##0" << 100000.0 << "100.000";
    QTest::newRow("zero") << "##,##0" << 0.0 << "0";
    QTest::newRow("below one keeps a zero") << "#,##0.00" << 0.5 << "0,50";
    // The sign depends on the rounded result: -0.004 becomes 0.00 at two places, so no minus may
    // remain.
    QTest::newRow("-4 mm/s shows no sign") << "#,##0.00" << -0.004 << "0,00";
    QTest::newRow("negative zero shows no sign") << "#,##0.00" << -0.0 << "0,00";
    // 0.125 is exact in binary, so this is a true tie; rounding half to even would give 0,12
    // instead.
    QTest::newRow("125 mm/s rounds up") << "#,##0.00" << 0.125 << "0,13";
    QTest::newRow("-125 mm/s rounds away from zero") << "#,##0.00" << -0.125 << "-0,13";
    QTest::newRow("half of the last place") << "#,##0.00" << 0.005 << "0,01";
    QTest::newRow("just under half") << "#,##0.00" << 0.0049999 << "0,00";
    // 2.675 is stored as 2.67499999999999982..., and 18 digits keep that.
    QTest::newRow("binary just below a half") << "#,##0.00" << 2.675 << "2,67";
    // 0.05 is stored as 0.05000000000000000277...
    QTest::newRow("binary just above a half") << "##0.0" << 0.05 << "0,1";
    // The sum is stored as 0.30000000000000004, and the excess must not show.
    QTest::newRow("accumulated time 0.1+0.1+0.1") << "##0.0" << (0.1 + 0.1 + 0.1) << "0,3";
    // Rounding must come before grouping: 999.995 turns into 1000.00, which only then needs a
    // separator.
    QTest::newRow("carry into a new group") << "#,##0.00" << 999.995 << "1.000,00";
    QTest::newRow("carry into a new digit") << "##0.0" << 99.95 << "100,0";
    // Groups are three digits wide all the way up, although the pattern holds a single comma.
    QTest::newRow("millions group twice") << "##,##0.00" << 1234567.891 << "1.234.567,89";
    QTest::newRow("negative grouped") << "##,##0.00" << -12345.678 << "-12.345,68";
    // 1e20 has 21 integer digits, more than a 64-bit integer can hold.
    QTest::newRow("beyond 18 digits") << "##,##0" << 1e20 << "100.000.000.000.000.000.000";
    QTest::newRow("tiny value") << "##0.0" << 1e-300 << "0,0";
}

void TestFormat::formatFloat()
{
    QFETCH(QString, pattern);
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(vcl::FormatFloat(pattern, value, vcl::TFormatSettings::german()), expected);
}

void TestFormat::groupingUsesTheGivenSeparators()
{
    // The decimal separator comes first, the thousand separator second.
    const vcl::TFormatSettings english{u'.', u','};
    QCOMPARE(vcl::FormatFloat("##,##0.00", 50000.0, english), QStringLiteral("50,000.00"));
    const vcl::TFormatSettings swiss{u'.', u'\''};
    QCOMPARE(vcl::FormatFloat("#,##0.00", -1234.5, swiss), QStringLiteral("-1'234.50"));
}

void TestFormat::cLocaleDoesNotMatter()
{
    // QApplication switches the C locale to the user's; after that, printf
    // would write a decimal comma. The formatter must not care.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // A copy is needed because later setlocale calls may overwrite the string behind the returned
    // pointer.
    const QByteArray saved = previous ? QByteArray(previous) : QByteArray("C");
    for (const char* name : {"de_DE.UTF-8", "C.UTF-8", "C"}) {
        // A locale that isn't installed makes setlocale return null and change nothing, so that
        // name is passed over.
        if (!std::setlocale(LC_ALL, name))
            continue;
        QCOMPARE(vcl::FormatFloat("##,##0.00", 1234.5, vcl::TFormatSettings::german()), QStringLiteral("1.234,50"));
        // Another exact tie: 0.25 must give 0,3, where printf in glibc would round to even and
        // give 0.2.
        QCOMPARE(vcl::FormatFloat("##0.0", 0.25, vcl::TFormatSettings::german()), QStringLiteral("0,3"));
    }
    std::setlocale(LC_ALL, saved.constData());
}

void TestFormat::systemSeparatorsFollowTheUser()
{
    // The suite runs under a C and a German user locale. Windows has no C
    // locale: Wine makes a C user an American one.
    const QLocale user = QLocale::system();
    const vcl::TFormatSettings settings = vcl::TFormatSettings::system();
    if (user.language() == QLocale::German) {
        QCOMPARE(settings.decimalSeparator, QChar(u','));
        QCOMPARE(settings.thousandSeparator, QChar(u'.'));
    } else if (user.language() == QLocale::C || user.name() == u"en_US") {
        QCOMPARE(settings.decimalSeparator, QChar(u'.'));
        QCOMPARE(settings.thousandSeparator, QChar(u','));
    } else {
        // QSKIP leaves the function, so the comparison below runs only for the locales handled
        // above.
        QSKIP("neither a C nor a German user locale");
    }
    // Leaving out the settings must give the same text as passing the system's.
    QCOMPARE(vcl::FormatFloat("##,##0.00", 50000.0), vcl::FormatFloat("##,##0.00", 50000.0, settings));
}

void TestFormat::truncClamped_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("positive truncates") << 2.9 << 2;
    QTest::newRow("negative truncates towards zero") << -2.9 << -2;
    // Converting an out-of-range double to int is undefined in C++, so the limits have to be
    // applied before the cast.
    QTest::newRow("huge") << 1e300 << INT_MAX;
    QTest::newRow("hugely negative") << -1e300 << INT_MIN;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << INT_MAX;
    // NaN compares false with every number, so range checks alone would not catch it.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0;
    QTest::newRow("just past the int range") << 2147483648.5 << INT_MAX;
}

void TestFormat::truncClamped()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    QCOMPARE(vcl::TruncClamped(value), expected);
}

// Runs with a QCoreApplication only, so no display is needed.
QTEST_GUILESS_MAIN(TestFormat)
#include "tst_format.moc"
