// Positions on a scale: the track bar the player moves and the progress bar
// the game fills.
#pragma once

#include "Control.h"
#include "ValueEvents.h"

#include <QElapsedTimer>
#include <QSlider>
#include <QTimer>

namespace vcl {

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
