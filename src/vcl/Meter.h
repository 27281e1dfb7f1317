// The dial gauge: a needle over a 90 degree scale, with two limit lamps.
#pragma once

#include "Control.h"
#include "ValueEvents.h"

#include <QFont>
#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QRectF>

namespace vcl {

class TMeter : public Control<QWidget> {
public:
    explicit TMeter(QWidget* parent);
    bool setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers) override;
    bool isWindowed() const override { return false; }

    double value() const { return m_value; }
    // A value equal to the one shown changes nothing; any other is clamped to
    // the range, and the lamps follow it.
    void setValue(double value);
    // Tells assistive technology of a new value at most once in this many
    // milliseconds (0: every time); the needle follows at once.
    void setValueEventInterval(int milliseconds) { m_valueEvents.setInterval(milliseconds); }

    double minimum() const { return m_min; }
    double maximum() const { return m_max; }
    // The high lamp is lit at or above the high threshold, the low lamp at or
    // below the low threshold.
    bool highLampLit() const { return m_highLamp; }
    bool lowLampLit() const { return m_lowLamp; }

    QString caption() const { return m_caption; }
    // What the lit lamp means, for those who cannot see it; empty while
    // neither is lit.
    QString lampDescription() const;
    // Distance between labelled ticks: the range divided by the tick setting,
    // rounded down to 1, 2 or 5 times a power of ten.
    double majorStep() const;
    // Short ticks between two labelled ones: four for a step of 2, else five.
    int minorDivisions() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Where the parts of the dial go, worked out from the size, rims and fonts
    // whenever the scale is rendered, so the live needle always matches it.
    struct Dial {
        QRectF face;        // inside the frame
        QPointF anchor;     // the needle's pivot
        double radius = 0;  // of the scale line, where the needle ends
        QRectF plate;       // the caption's name plate; empty without caption
        QPointF highLamp;
        QPointF lowLamp;
        double lampRadius = 0;
    };
    struct Label {
        QString text;
        double angle = 0;  // degrees clockwise from pointing left
        QRectF ink;        // tight bounds of the text at the origin
    };

    void updateLamps();
    void invalidateScale();
    void renderScale(qreal ratio);  // draws the static parts into m_scaleCache
    void paintNeedle(QPainter& painter) const;
    void paintCap(QPainter& painter, QPointF centre, double radius) const;

    double angleOf(double value) const;
    QList<Label> scaleLabels() const;
    Dial layoutDial(const QList<Label>& labels) const;
    static QPointF labelCentre(const Dial& dial, const Label& label);
    void paintFrame(QPainter& painter) const;
    void paintScale(QPainter& painter, const QList<Label>& labels) const;
    void paintCaption(QPainter& painter) const;
    void paintLamp(QPainter& painter, QPointF centre, bool lit) const;

    ValueEventPacer m_valueEvents{this};
    double m_min = 0.0;
    double m_max = 100.0;
    double m_value = 0.0;
    double m_lowThreshold = 0.0;
    double m_highThreshold = 100.0;
    bool m_lowLamp = true;
    bool m_highLamp = false;
    int m_ticks = 5;

    QString m_caption;
    QString m_highLampText;
    QString m_lowLampText;
    TColor m_scaleColor = clNavy;
    TColor m_lampActive = clRed;
    TColor m_lampPassive = clGray;
    TColor m_needleColor = clRed;
    TColor m_needleOutline = clRed;
    TColor m_coverColor = clWindowText;
    TColor m_background = clNone;
    int m_anchorSize = 24;
    bool m_anchorCovered = true;
    int m_needleHeadSize = 20;
    int m_needleHeadAngle = 5;
    int m_rimTop = 8;
    int m_rimBottom = 10;
    int m_rimSides = 10;
    bool m_scaleLine = true;
    bool m_raisedFrame = true;
    QFont m_scaleFont;
    TColor m_scaleFontColor = clWhite;

    QPixmap m_scaleCache;        // frame, scale, labels, caption and lamps
    mutable QPixmap m_capCache;  // the cover over the needle's pivot
    Dial m_dial;
    double m_paintedValue = 0.0;  // where the needle was last drawn
};

}  // namespace vcl
