// Every element and every handler a layout names resolves, in both
// directions, and the game's three layouts build their windows completely.
#include "testsupport.h"
#include "vcl/Graphics.h"

#include <QtTest>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QTemporaryFile>

namespace {

class TestForm : public vcl::TForm {
public:
    explicit TestForm(const QString& path) : TForm(QStringLiteral("TTestForm"), path)
    {
        field(QStringLiteral("Knopf"), Knopf);
        field(QStringLiteral("Bild"), Bild);
        handler(QStringLiteral("KnopfClick"), &TestForm::KnopfClick);
    }
    void KnopfClick() { ++clicks; }

    vcl::TButton* Knopf = nullptr;
    vcl::TImage* Bild = nullptr;
    int clicks = 0;
};

const char* const kGood = R"(object Test: TTestForm
  Caption = 'Prüfung ''eins'''
  ClientWidth = 200
  ClientHeight = 100
  object Bild: TImage
    Left = -5
    Top = 0
    Width = 50
    Height = 50
  end
  object Knopf: TButton
    Left = 10
    Top = 20
    Width = 80
    Height = 25
    Caption = 'Los'
    OnClick = KnopfClick
  end
end
)";

}  // namespace

class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void goodLayoutBinds();
    void brokenLayouts_data();
    void brokenLayouts();
    void gameWindows();
    void simulationWindowStacking();
    void faces_data();
    void faces();
};

static QString writeLayout(QTemporaryFile& file, const QByteArray& text)
{
    if (!file.open())
        return {};
    file.write(text);
    file.close();
    return file.fileName();
}

void TestLayout::goodLayoutBinds()
{
    QTemporaryFile file;
    TestForm form(writeLayout(file, kGood));
    form.create();
    QCOMPARE(form.caption(), QStringLiteral("Prüfung 'eins'"));
    QCOMPARE(form.size(), QSize(200, 100));
    QCOMPARE(form.Knopf->geometry(), QRect(10, 20, 80, 25));
    QCOMPARE(form.Bild->pos(), QPoint(-5, 0));
    QTest::mouseClick(form.Knopf, Qt::LeftButton);
    QCOMPARE(form.clicks, 1);
}

void TestLayout::brokenLayouts_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<QString>("complaint");
    QTest::newRow("unknown handler") << QByteArray("OnClick = KnopfClick") << QByteArray("OnClick = KnopfKlick")
                                     << "no handler KnopfKlick";
    QTest::newRow("handler bound nowhere")
        << QByteArray("    OnClick = KnopfClick\n") << QByteArray() << "handler KnopfClick is bound to no event";
    QTest::newRow("element missing") << QByteArray("object Bild: TImage") << QByteArray("object Bild2: TImage")
                                     << "no element Bild";
    QTest::newRow("element without a field")
        << QByteArray("  end\nend\n") << QByteArray("  end\n  object Extra: TLabel\n  end\nend\n")
        << "element Extra has no field in TTestForm";
    QTest::newRow("element of the wrong class")
        << QByteArray("object Bild: TImage") << QByteArray("object Bild: TLabel") << "wrong class";
    QTest::newRow("unknown class") << QByteArray("TImage") << QByteArray("TPicture") << "unknown element class";
    QTest::newRow("unknown property") << QByteArray("Caption = 'Los'") << QByteArray("Capton = 'Los'")
                                      << "has no property Capton";
    QTest::newRow("wrong value type") << QByteArray("Left = 10") << QByteArray("Left = 'zehn'")
                                      << "a number was expected";
    QTest::newRow("window class") << QByteArray("TTestForm") << QByteArray("TOtherForm") << "is a TTestForm";
    QTest::newRow("unterminated string") << QByteArray("'Los'") << QByteArray("'Los") << "unterminated";
    QTest::newRow("missing end") << QByteArray("  end\nend\n") << QByteArray("  end\n") << "name was expected";
}

void TestLayout::brokenLayouts()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QString, complaint);
    QByteArray text(kGood);
    QVERIFY(text.contains(from));
    text.replace(text.lastIndexOf(from), from.size(), to);
    QTemporaryFile file;
    TestForm form(writeLayout(file, text));
    try {
        form.create();
        QFAIL("the layout was accepted");
    } catch (const vcl::LayoutError& error) {
        QVERIFY2(QString::fromUtf8(error.what()).contains(complaint), error.what());
    }
}

void TestLayout::gameWindows()
{
    testsupport::GameWindows windows;
    QCOMPARE(Form1->size(), testsupport::layoutClientSize(QStringLiteral("Unit1")));
    QCOMPARE(Form2->size(), testsupport::layoutClientSize(QStringLiteral("Unit2")));
    QCOMPARE(Form3->size(), testsupport::layoutClientSize(QStringLiteral("Unit3")));
    QCOMPARE(Form1->caption(), QStringLiteral("Kraterfahrtssimulation"));
    QCOMPARE(Form2->caption(), QStringLiteral("Konsole"));
    QCOMPARE(Form3->caption(), QStringLiteral("Hauptmenü"));
    // The described 27 elements, then the two read-outs of the other ways
    // to play and the demonstration's, hidden in the free flight.
    QCOMPARE(Form1->elements().size(), 30);
    QCOMPARE(Form1->elements()[26], Form1->Timer2);
    QCOMPARE(Form1->elements()[27], Form1->ausgabeVorhersage);
    QCOMPARE(Form1->elements()[28], Form1->ausgabeGrenze);
    QCOMPARE(Form1->elements()[29], Form1->ausgabeVorfuehrung);
    QVERIFY(Form1->ausgabeVorhersage->isHidden() && Form1->ausgabeGrenze->isHidden()
            && Form1->ausgabeVorfuehrung->isHidden());
    QCOMPARE(Form3->PlanetenAuswahl->count(), 7);
    QCOMPARE(Form3->PlanetenAuswahl->currentIndex(), -1);
    QVERIFY(Form1->Timer2->enabled());
    QVERIFY(!Form1->Timer1->enabled());
    QVERIFY(!Form1->Timer3->enabled());
    QCOMPARE(Form1->Timer1->interval(), 100);
    QCOMPARE(Form1->Timer3->interval(), 5000);
    QCOMPARE(Form1->Timer2->interval(), 10);
    QCOMPARE(Form1->Schubregulierung->position(), 1);
    QCOMPARE(Form1->HoeheAnzeige->position(), 0);  // the first refresh moved it from 50000
    QCOMPARE(Form1->Image1->pictureSize(), QSize(1138, 642));

    // Keyboard focus follows the tab orders, not the creation order. (The
    // fuel bar and the percentage take no focus, so they have no place.)
    // The body picture, which opens the console, comes after the last.
    const QList<QWidget*> chain = {Form1->resetKnopf,       Form1->startKnopf,   Form1->treibstoffBox,
                                   Form1->abbrechenKnopf,   Form1->HoeheAnzeige, Form1->FallschirmKnopf,
                                   Form1->Schubregulierung, Form1->PlanetAnzeige};
    QCOMPARE(testsupport::focusOrder(chain), chain);
}

void TestLayout::simulationWindowStacking()
{
    testsupport::GameWindows windows;
    // Pictures, labels and the gauge lie beneath every windowed control.
    const QObjectList children = Form1->children();
    auto stack = [&](QObject* o) { return children.indexOf(o); };
    QVERIFY(stack(Form1->Image1) < stack(Form1->Label1));
    QVERIFY(stack(Form1->CrashBild) < stack(Form1->startKnopf));
    QVERIFY(stack(Form1->FallschirmNutzbarkeit) < stack(Form1->startKnopf));
    QVERIFY(stack(Form1->Label3) < stack(Form1->treibstoffBox));
    QVERIFY(stack(Form1->TreibstoffAnzeige) < stack(Form1->ProzentText));
    // So a click on the start of Label3 toggles the box above it.
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    const QPoint onLabel = Form1->Label3->geometry().topLeft() + QPoint(20, 6);
    QCOMPARE(Form1->childAt(onLabel), static_cast<QWidget*>(Form1->treibstoffBox));
    QTest::mouseClick(Form1->treibstoffBox, Qt::LeftButton, {}, Form1->treibstoffBox->mapFrom(Form1, onLabel));
    QVERIFY(Form1->treibstoffBox->checked());
}

void TestLayout::faces_data()
{
    // Each face the layouts name, at the sizes they ask for, and the family
    // that draws it here.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("family");
    const QString tahoma = QStringLiteral("Tahoma");
    const QString narrow = QStringLiteral("Liberation Sans Narrow");
    const QString terminus = QStringLiteral("Terminus (TTF)");
    QTest::newRow("Tahoma, the windows' face") << tahoma << 11 << false << tahoma;
    QTest::newRow("Tahoma, the menu's labels") << tahoma << 21 << false << tahoma;
    QTest::newRow("Arial Narrow, the read-outs") << QStringLiteral("Arial Narrow") << 16 << false << narrow;
    QTest::newRow("Arial Narrow, the small print") << QStringLiteral("Arial Narrow") << 9 << false << narrow;
    QTest::newRow("Forte, the parachute warning")
        << QStringLiteral("Forte") << 11 << false << QStringLiteral("Kaushan Script");
    QTest::newRow("Fixedsys, the throttle's scale") << QStringLiteral("Fixedsys") << 11 << false << terminus;
    QTest::newRow("Fixedsys, the messages") << QStringLiteral("Fixedsys") << 27 << true << terminus;
    QTest::newRow("Fixedsys, the title") << QStringLiteral("Fixedsys") << 48 << false << terminus;
}

void TestLayout::faces()
{
    // Every text draws in the face its layout names, or in the one that
    // stands in for it, at the size asked for and as wide as the face was
    // designed: the layouts were made for those widths. A renderer that
    // rounds each glyph's advance to whole pixels (Windows' own does) made a
    // long caption a few percent wider and pushed it past its element.
    QFETCH(QString, name);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(QString, family);
    const QFont font = vcl::makeFont(name, pixels, bold);
    const QFontInfo drawn(font);
    QCOMPARE(drawn.family(), family);
    QCOMPARE(drawn.pixelSize(), pixels);
    QCOMPARE(drawn.bold(), bold);

    const QString caption = QStringLiteral("Programmablauf - benötigt PAPDesigner - WIP");
    QFont designed = font;
    designed.setHintingPreference(QFont::PreferNoHinting);
    const qreal width = QFontMetricsF(font).horizontalAdvance(caption);
    const qreal designedWidth = QFontMetricsF(designed).horizontalAdvance(caption);
    QVERIFY2(qAbs(width - designedWidth) < 1.0,
             qPrintable(QStringLiteral("%1 px wide, designed %2 px").arg(width).arg(designedWidth)));
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
