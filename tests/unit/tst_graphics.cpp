// Colours keep red in the low byte, as the layouts write them, and an unknown
// colour name is an error.
#include "vcl/Application.h"
#include "vcl/Graphics.h"

#include <QtTest>

// Checks the conversion from the layouts' colour numbers to QColor, and the lookup of colours by
// name or hex text. The conversion is driven by a table, one run per row, while the names are
// checked directly in a single slot.
class TestGraphics : public QObject {
    Q_OBJECT
private slots:
    void colors_data();
    void colors();
    void colorNames();

private:
    // QTEST_MAIN creates the QApplication before the test object, so one already exists when this
    // member is constructed.
    vcl::TApplication m_app;
};

void TestGraphics::colors_data()
{
    QTest::addColumn<uint>("color");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("clRed") << uint(vcl::clRed) << QColor(255, 0, 0);
    QTest::newRow("clNavy") << uint(vcl::clNavy) << QColor(0, 0, 128);
    QTest::newRow("clOlive") << uint(vcl::clOlive) << QColor(128, 128, 0);
    QTest::newRow("clAqua") << uint(vcl::clAqua) << QColor(0, 255, 255);
    // Read from the low byte up: FF is red 255, 80 is green 128 and 00 is blue 0.
    QTest::newRow("orange $0080FF") << 0x0080FFu << QColor(255, 128, 0);
    // No colour maps to an invalid QColor, which differs from black.
    QTest::newRow("clNone") << uint(vcl::clNone) << QColor();
    // Taken from the palette at run time, since this colour depends on the desktop's theme.
    QTest::newRow("clWindowText") << uint(vcl::clWindowText) << QApplication::palette().color(QPalette::WindowText);
}

void TestGraphics::colors()
{
    QFETCH(uint, color);
    QFETCH(QColor, expected);
    QCOMPARE(vcl::toQColor(color), expected);
}

void TestGraphics::colorNames()
{
    QCOMPARE(vcl::colorFromName(QStringLiteral("clGreen")), vcl::TColor(0x008000));
    // The digits after the dollar sign are taken as they stand, with no swapping of red and blue.
    QCOMPARE(vcl::colorFromName(QStringLiteral("$0080FF")), vcl::TColor(0x0080FF));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, vcl::colorFromName(QStringLiteral("clPurpleish")));
}

QTEST_MAIN(TestGraphics)
#include "tst_graphics.moc"
