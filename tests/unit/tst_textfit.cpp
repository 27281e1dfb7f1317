// Every text fits its control, in German and in English, at the pixel
// ratio the test runs at (CTest runs it at 1 and at 2): buttons, boxes and
// lists have room for their words, the gauge's caption for its plate, the
// tables' columns for their cells, the chart for its legend; a label, which
// sizes itself, stays inside its window and runs into nothing it does not
// already run into in German.
#include "Sprache.h"
#include "scenes.h"
#include "testsupport.h"
#include "vcl/Chart.h"
#include "vcl/Grid.h"
#include "vcl/Meter.h"

#include <QHeaderView>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QtTest>

using sprache::Sprache;
using testsupport::GameWindows;

namespace {

// Built from object names alone, without captions, so a widget is called the same in both
// languages and the overlap strings of the two passes can be compared.
QString nameOf(const QWidget* widget)
{
    return widget->window()->objectName() + u'.' + widget->objectName();
}

// What one pass over the windows found. Any misfit counts as a failure in either language, while
// overlaps form a set so that the German ones can be subtracted from the English ones.
struct Look {
    QStringList misfits;
    QSet<QString> overlaps;  // label / control pairs that run into each other
};

// Collects instead of failing at once, so one run names every misfit of a pass. An exact fit is
// accepted: 50 px in a room of 50 passes, 51 is reported.
void fits(Look& look, const QWidget* widget, const QString& text, int needed, int room)
{
    if (needed > room)
        look.misfits
            << QStringLiteral("%1 \"%2\": %3 px wide, room for %4").arg(nameOf(widget), text).arg(needed).arg(room);
}

// The rim's width is read from the layout of Unit1, among its direct children only. A meter not
// found there counts as having no rim, which leaves it its whole width.
int rimSides(const QString& meter)
{
    for (const vcl::LayoutObject& child : testsupport::gameLayout(QStringLiteral("Unit1")).children)
        if (child.name == meter)
            return testsupport::layoutInt(child, QStringLiteral("RimSides"), 0);
    return 0;
}

// Measured in the widget's own font and as a single line; the caller adds whatever margin the
// control draws around the words.
int advance(const QWidget* widget, const QString& text)
{
    return QFontMetrics(widget->font()).horizontalAdvance(text);
}

// A column has one width for its header and all its cells, so each of them is held against that
// same width, with the margin that belongs to its kind. An empty text still needs its margin.
void lookAtGrid(Look& look, const vcl::TStringGrid* grid)
{
    const QAbstractItemModel* model = grid->model();
    const QStyle* style = grid->style();
    // The item delegate leaves a margin of a focus frame and a pixel each
    // side; the header its own.
    const int cellMargin = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    const int headerMargin = 2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid->horizontalHeader());
    for (int column = 0; column < model->columnCount(); ++column) {
        const QString header = model->headerData(column, Qt::Horizontal).toString();
        const int width = grid->columnWidth(column);
        fits(look, grid, header,
             QFontMetrics(grid->horizontalHeader()->font()).horizontalAdvance(header) + headerMargin, width);
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString cell = model->data(model->index(row, column)).toString();
            fits(look, grid, cell, advance(grid, cell) + cellMargin, width);
        }
    }
}

// Goes over each window twice: first the controls, whose size is given and must hold their words,
// then the labels, whose words are held against the window and its other widgets. Null and hidden
// windows are skipped, so only what the scene shows is judged.
Look lookAt(const QList<vcl::TForm*>& windows)
{
    Look look;
    for (vcl::TForm* window : windows) {
        if (!window || !window->isVisible())
            continue;
        // Direct children only: the parts Qt builds inside a control stay out, and every pos() and
        // geometry() below is in the window's own coordinates, which the intersection test relies
        // on.
        const QList<QWidget*> widgets = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* widget : widgets) {
            if (!widget->isVisible())
                continue;
            if (auto* button = qobject_cast<QPushButton*>(widget)) {
                QStyleOptionButton option;
                // initFrom() takes the state, rectangle and font metrics from the widget but not
                // its text, which is therefore set by hand. The style then tells what its frame
                // leaves for the contents.
                option.initFrom(button);
                option.text = button->text();
                fits(look, button, button->text(), advance(button, button->text()),
                     button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width());
            } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
                QStyleOptionButton option;
                option.initFrom(box);
                option.text = box->text();
                fits(look, box, box->text(), advance(box, box->text()),
                     box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width());
            } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
                QStyleOptionComboBox option;
                option.initFrom(list);
                // The edit field is what remains beside the arrow. All items are measured against
                // it, not just the chosen one, since any may be chosen later.
                const int room = list->style()
                                     ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
                                     .width();
                // Each item is drawn 2 px from the edge.
                for (int i = 0; i < list->count(); ++i)
                    fits(look, list, list->itemText(i), advance(list, list->itemText(i)) + 2, room);
            } else if (auto* meter = dynamic_cast<vcl::TMeter*>(widget)) {
                // The caption's plate, 8 px wider than the words, between the rims.
                fits(look, meter, meter->caption(), advance(meter, meter->caption()) + 8,
                     meter->width() - 2 * rimSides(meter->objectName()));
            } else if (auto* grid = dynamic_cast<vcl::TStringGrid*>(widget)) {
                lookAtGrid(look, grid);
            } else if (auto* chart = dynamic_cast<vcl::TChart*>(widget)) {
                // A legend has no single text to quote, so a fixed word stands for it in the
                // message.
                fits(look, chart, QStringLiteral("(legend)"), chart->legendWidth(), chart->plotArea().width());
            }
        }
        // Labels take the room their words need, from where they stand.
        for (QWidget* widget : widgets) {
            auto* label = dynamic_cast<vcl::TCustomLabel*>(widget);
            if (!label || !label->isVisible() || label->caption().isEmpty())
                continue;
            // The rectangle is made from the words, not from the label's geometry. QRect::right()
            // is the last pixel inside, hence the 1 added: words 50 px wide starting at 10 end at
            // 59 and need a window 60 wide.
            const QRect words(label->pos(), vcl::textExtent(label->font(), label->caption()));
            fits(look, label, label->caption(), words.right() + 1, window->width());
            // Pictures are left out, as words may stand on them. Two labels can give two entries,
            // one for each one's words running into the other.
            for (QWidget* other : widgets)
                if (other != label && other->isVisible() && !dynamic_cast<vcl::TImage*>(other)
                    && words.intersects(other->geometry()))
                    look.overlaps << nameOf(label) + QStringLiteral(" runs into ") + nameOf(other);
        }
    }
    return look;
}

}  // namespace

class TestTextFit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyTextFits_data();
    void everyTextFits();

private:
    Look play(Sprache sprache, const QString& scene);
    QTemporaryDir m_store;
};

// Has to run before any QSettings object is made, because setPath() does not reach existing ones.
// It keeps the test's settings in the temporary directory.
void TestTextFit::initTestCase()
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_store.path());
}

// The language is set before the windows are made, and the scene runs once the main menu is shown.
// Pending events are handled before measuring, and German comes back only after that, so the look
// is taken in the language asked for and the next pass starts from German.
Look TestTextFit::play(Sprache sprache, const QString& scene)
{
    sprache::einstellen(sprache);
    GameWindows windows;
    Form3->show();
    testsupport::scenes().at(scene)();
    QCoreApplication::processEvents();
    Look look = lookAt({Form3, Form1, Form2, Form4});
    sprache::einstellen(Sprache::Deutsch);
    return look;
}

// A row carries the scene's name alone; play() looks the scene itself up by it.
void TestTextFit::everyTextFits_data()
{
    QTest::addColumn<QString>("scene");
    for (const auto& [name, scene] : testsupport::scenes())
        QTest::newRow(qPrintable(name)) << name;
}

void TestTextFit::everyTextFits()
{
    QFETCH(QString, scene);
    const Look german = play(Sprache::Deutsch, scene);
    const Look english = play(Sprache::Englisch, scene);
    QVERIFY2(german.misfits.isEmpty(), qPrintable(german.misfits.join(u'\n')));
    QVERIFY2(english.misfits.isEmpty(), qPrintable(english.misfits.join(u'\n')));
    // German is the measure here: if a label runs into one control in both languages and into a
    // second only in English, just the second pair is left and fails.
    const QSet<QString> newOverlaps = english.overlaps - german.overlaps;
    QVERIFY2(newOverlaps.isEmpty(), qPrintable(QStringList(newOverlaps.begin(), newOverlaps.end()).join(u'\n')));
}

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
