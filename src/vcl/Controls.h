// The controls the windows are made of, each thin over its Qt widget.
#pragma once

#include "Colors.h"
#include "Fonts.h"
#include "Layout.h"
#include "ValueEvents.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QStaticText>
#include <QTimer>
#include <QWidget>

namespace vcl {

// Properties every control shares: place, size, visibility, font, colour,
// tab order. Left/Top/Width/Height are in the window's client pixels.
class ControlState {
public:
    bool applyCommon(QWidget* widget, const QString& key, const LayoutValue& value);

    int tabOrder = -1;
    TColor color = clNone;
    TColor fontColor = clNone;
};

template <class QtBase>
class Control : public QtBase, public Persistent {
public:
    explicit Control(QWidget* parent) : QtBase(parent) {}

    bool setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver&) override
    {
        if (key == u"Color") {
            setColor(colorFromName(value.toIdentifier()));
            return true;
        }
        if (key == u"Font.Color") {
            setFontColor(colorFromName(value.toIdentifier()));
            return true;
        }
        return m_state.applyCommon(this, key, value);
    }

    int tabOrder() const override { return m_state.tabOrder; }
    TColor color() const { return m_state.color; }
    TColor fontColor() const { return m_state.fontColor; }

    virtual void setColor(TColor color) { m_state.color = color; }
    void setFontColor(TColor color)
    {
        if (m_state.fontColor == color)
            return;
        m_state.fontColor = color;
        QPalette palette = QtBase::palette();
        const QColor c = toQColor(color);
        for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(role, c);
        QtBase::setPalette(palette);
    }

protected:
    ControlState m_state;
};

// A label: transparent over what lies beneath, sized to its text.
// The size of a single line of text in a font; labels size themselves to it.
QSize textExtent(const QFont& font, const QString& text);

// Text that sizes itself to its caption. The sizing waits until the text is
// on screen: it loads the font, and the read-outs of a window nobody has
// opened yet may change many times before anyone sees them.
class TCustomLabel : public Control<QLabel> {
public:
    explicit TCustomLabel(QWidget* parent);
    bool setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers) override;

    QString caption() const { return text(); }
    void setCaption(const QString& caption);
    // Shows a text of the program's own: `source` untranslated, as tr() in
    // the class `context` finds it (a string that lives as long as the
    // program). It is shown anew in every new language, until another
    // caption replaces it.
    void setTranslatedCaption(const char* context, const QString& source);
    // A label whose every new text is presented to assistive technology as
    // a notification (layout: Announce).
    bool announces() const { return m_announce; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showCaption(const QString& caption);
    void fitToText();
    const char* m_context = nullptr;
    QString m_source;
    bool m_autoSize = true;
    bool m_announce = false;
    bool m_fitPending = false;
};

// A label: transparent over what lies beneath.
class TLabel : public TCustomLabel {
public:
    explicit TLabel(QWidget* parent);
    bool setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers) override;
    bool isWindowed() const override { return false; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Laid out once per caption or font: labels over the cockpit are
    // repainted whenever a neighbouring read-out changes.
    QStaticText m_layout;
};

// Text on an opaque background of its own colour.
class TStaticText : public TCustomLabel {
public:
    explicit TStaticText(QWidget* parent);
    void setColor(TColor color) override;
};

class TButton : public Control<QPushButton> {
public:
    explicit TButton(QWidget* parent);
    bool setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers) override;

    QString caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
};

class TCheckBox : public Control<QCheckBox> {
public:
    explicit TCheckBox(QWidget* parent);
    bool setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers) override;

    bool checked() const { return isChecked(); }

protected:
    // The whole rectangle toggles the box, caption or not.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

class TEdit : public Control<QLineEdit> {
public:
    explicit TEdit(QWidget* parent);
    bool setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers) override;
    void setColor(TColor color) override;
};

// A drop-down list from which an item can only be chosen, not typed.
class TComboBox : public Control<QComboBox> {
public:
    explicit TComboBox(QWidget* parent);
    bool setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers) override;

    // The chosen item's text; empty while nothing is chosen.
    QString text() const { return currentText(); }
};

// A slider whose position is clamped into its range.
class TTrackBar : public Control<QSlider> {
public:
    explicit TTrackBar(QWidget* parent);
    bool setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers) override;

    int position() const { return m_position; }
    void setPosition(int position);

    // What assistive technology reads as the bar's value: offset + factor *
    // position, written by the pattern (vcl::FormatFloat) and followed by
    // the unit. Without it the value is the bare position.
    void setAccessibleScale(double offset, double factor, const QString& pattern, const QString& unit);
    double accessibleValue(int position) const { return m_scaleOffset + m_scaleFactor * position; }
    double accessibleStep() const { return m_scaleFactor < 0 ? -m_scaleFactor : m_scaleFactor; }
    QString accessibleText() const;

    // Tells assistive technology of a new position set by the program at
    // most once in this many milliseconds (0: every time); the thumb still
    // moves at once, and the latest position is told when the time is up.
    // The player's own moves are told at once.
    void setValueEventInterval(int milliseconds);
    // Tells nothing for a whole interval from now, for when something else
    // is being spoken.
    void holdValueEvents();
    // Milliseconds since a position was last told; -1 if never.
    qint64 sinceValueEvent() const;

protected:
    void sliderChange(SliderChange change) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateTickInterval();
    int pixelFor(int position) const;
    void tellValue();
    qint64 valueEventWait() const;
    int m_frequency = 1;
    int m_paintedPixel = -1;
    int m_position = 0;
    double m_scaleOffset = 0;
    double m_scaleFactor = 1;
    QString m_scalePattern;
    QString m_scaleUnit;
    int m_eventInterval = 0;
    QElapsedTimer m_sinceTold;
    QElapsedTimer m_sinceHeld;
    QTimer m_pendingEvent;
};

// A progress bar that clamps a position outside its range to the nearest
// end. Drawn by hand: QProgressBar ignores such a value, and repaints itself
// synchronously on every change, a second paint pass per step.
class TProgressBar : public Control<QWidget> {
public:
    explicit TProgressBar(QWidget* parent);
    bool setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers) override;

    int minimum() const { return m_min; }
    int maximum() const { return m_max; }
    void setRange(int minimum, int maximum);
    int position() const { return m_position; }
    void setPosition(int position);

    // Tells assistive technology of a new position at most once in this
    // many milliseconds (0: every time); the bar itself follows at once.
    void setValueEventInterval(int milliseconds) { m_valueEvents.setInterval(milliseconds); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int filledWidth() const;
    ValueEventPacer m_valueEvents{this};
    int m_min = 0;
    int m_max = 100;
    int m_position = 0;
    TColor m_barColor = clHighlight;
    TColor m_backgroundColor = clBtnFace;
};

}  // namespace vcl
