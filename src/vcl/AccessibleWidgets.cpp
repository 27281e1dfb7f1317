#include "AccessibleWidgets.h"

#include "Accessible.h"
#include "Bars.h"
#include "Chart.h"
#include "Image.h"
#include "Inputs.h"
#include "Labels.h"
#include "Meter.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace vcl {

namespace {

// A widget with a value, whose text is that value as the player reads it.
class ValueAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    using QAccessibleWidget::QAccessibleWidget;

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return valueText();
        return QAccessibleWidget::text(t);
    }

protected:
    virtual QString valueText() const { return QString::number(currentValue().toDouble()); }
};

// A read-only instrument or bar: the player reads it, only the game sets it.
class Gauge : public ValueAccessible {
public:
    using ValueAccessible::ValueAccessible;

    void setCurrentValue(const QVariant&) override {}
    QVariant minimumStepSize() const override { return 0; }
};

class MeterAccessible : public Gauge {
public:
    explicit MeterAccessible(TMeter* meter) : Gauge(meter, QAccessible::Dial) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return meter()->caption();
        if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty())
            return meter()->lampDescription();
        return Gauge::text(t);
    }

    QVariant currentValue() const override { return meter()->value(); }
    QVariant minimumValue() const override { return meter()->minimum(); }
    QVariant maximumValue() const override { return meter()->maximum(); }

private:
    TMeter* meter() const { return static_cast<TMeter*>(widget()); }
};

class ProgressBarAccessible : public Gauge {
public:
    explicit ProgressBarAccessible(TProgressBar* bar) : Gauge(bar, QAccessible::ProgressBar) {}

    QVariant currentValue() const override { return bar()->position(); }
    QVariant minimumValue() const override { return bar()->minimum(); }
    QVariant maximumValue() const override { return bar()->maximum(); }

private:
    TProgressBar* bar() const { return static_cast<TProgressBar*>(widget()); }
};

// A track bar read on the scale the player knows (the throttle as 0,1 to 2,
// the altitude bar in metres), not as the slider's bare positions.
class TrackBarAccessible : public ValueAccessible {
public:
    explicit TrackBarAccessible(TTrackBar* bar) : ValueAccessible(bar, QAccessible::Slider) {}

    QVariant currentValue() const override { return bar()->accessibleValue(bar()->position()); }
    QVariant minimumValue() const override { return std::min(ends().first, ends().second); }
    QVariant maximumValue() const override { return std::max(ends().first, ends().second); }
    QVariant minimumStepSize() const override { return bar()->accessibleStep(); }
    void setCurrentValue(const QVariant& value) override
    {
        const double offset = bar()->accessibleValue(0);
        const double factor = bar()->accessibleValue(1) - offset;
        if (factor != 0)
            bar()->setValue(qRound((value.toDouble() - offset) / factor));
    }

protected:
    QString valueText() const override { return bar()->accessibleText(); }

private:
    TTrackBar* bar() const { return static_cast<TTrackBar*>(widget()); }
    std::pair<double, double> ends() const
    {
        return {bar()->accessibleValue(bar()->minimum()), bar()->accessibleValue(bar()->maximum())};
    }
};

class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer* announcer) : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<Announcer*>(widget())->text;
        return QAccessibleWidget::text(t);
    }
};

// A picture; one that reacts to a click is a button whose one action does
// what the click does.
class ImageAccessible : public QAccessibleWidget {
public:
    explicit ImageAccessible(TImage* image) : QAccessibleWidget(image) {}

    QAccessible::Role role() const override
    {
        return image()->clickable() ? QAccessible::Button : QAccessible::Graphic;
    }

    QStringList actionNames() const override
    {
        return image()->clickable() ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString& name) override
    {
        if (name == pressAction() && image()->clickable() && image()->isEnabled())
            image()->click();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    TImage* image() const { return static_cast<TImage*>(widget()); }
};

// A label is read as its text; one that announces is a notification, which
// screen readers present as it appears.
class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(TCustomLabel* label) : QAccessibleWidget(label) {}

    QAccessible::Role role() const override
    {
        return label()->announces() ? QAccessible::Notification : QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return label()->caption();
        return QAccessibleWidget::text(t);
    }

private:
    TCustomLabel* label() const { return static_cast<TCustomLabel*>(widget()); }
};

// Qt's own drop-down list is named after its chosen item on Linux and leaves
// the list's purpose to a label beside it, which ours does not have. Its
// chosen item is its value, and its text: a screen reader reads a closed
// list's value from its text, and its flat review shows that text where it
// is drawn.
class ComboBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ComboBoxAccessible(TComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == list()->view() ? 0 : -1;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return list()->currentText();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == showMenuAction() || name == pressAction())
            list()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // The chosen item's text, read only: no caret, no selection.
    QString text(int start, int end) const override
    {
        const QString all = list()->currentText();
        if (end < 0 || end > all.size())
            end = int(all.size());
        start = std::clamp(start, 0, end);
        return all.mid(start, end - start);
    }
    int characterCount() const override { return int(list()->currentText().size()); }
    QRect characterRect(int offset) const override
    {
        const QString all = list()->currentText();
        if (offset < 0 || offset >= all.size())
            return {};
        const QFontMetrics metrics(list()->font());
        const QRect field = textField();
        const int left = field.left() + metrics.horizontalAdvance(all.left(offset));
        const QRect rect(left, field.center().y() - metrics.height() / 2, metrics.horizontalAdvance(all.at(offset)),
                         metrics.height());
        return QRect(list()->mapToGlobal(rect.topLeft()), rect.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        for (int i = 0; i < characterCount(); ++i)
            if (characterRect(i).contains(point))
                return i;
        return -1;
    }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    TComboBox* list() const { return static_cast<TComboBox*>(widget()); }
    // Where the style draws the chosen item's text, in the list's pixels.
    QRect textField() const
    {
        QStyleOptionComboBox option;
        option.initFrom(list());
        option.editable = false;
        return list()->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list());
    }
};

}  // namespace

QAccessibleInterface* accessibleWidget(QObject* object)
{
    if (auto* meter = dynamic_cast<TMeter*>(object))
        return new MeterAccessible(meter);
    if (auto* bar = dynamic_cast<TProgressBar*>(object))
        return new ProgressBarAccessible(bar);
    if (auto* image = dynamic_cast<TImage*>(object))
        return new ImageAccessible(image);
    if (auto* label = dynamic_cast<TCustomLabel*>(object))
        return new LabelAccessible(label);
    if (auto* list = dynamic_cast<TComboBox*>(object))
        return new ComboBoxAccessible(list);
    // A painted chart is a picture to assistive technology; its name says
    // what it shows, and a table beside it holds the same data.
    if (auto* chart = dynamic_cast<TChart*>(object))
        return new QAccessibleWidget(chart, QAccessible::Chart);
    if (auto* bar = dynamic_cast<TTrackBar*>(object))
        return new TrackBarAccessible(bar);
    if (auto* announcer = dynamic_cast<Announcer*>(object))
        return new AnnouncerAccessible(announcer);
    return nullptr;
}

}  // namespace vcl
