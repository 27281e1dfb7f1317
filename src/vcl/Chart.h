// A painted line chart over time: up to two value scales (left and right),
// further lines on scales of their own, shaded spans, a level line and
// marked moments. Drawn with QPainter in logical pixels, so it stays sharp at
// every device pixel ratio.
#pragma once

#include "Control.h"

#include <vector>

namespace vcl {

class TChart : public Control<QWidget> {
public:
    enum Scale { Left = 0, Right = 1, Own = 2 };

    explicit TChart(QWidget* parent);
    bool setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers) override;

    // Forgets everything and takes the time of every point, in seconds.
    void clear(std::vector<double> times);
    // A line over the times given to clear(). A Left or Right series sets
    // that side's scale from its values; an Own one is drawn on a scale of
    // its own from 0 to its highest value, named only in the legend.
    void addSeries(const QString& name, TColor color, Scale scale, std::vector<double> values);
    // A faint line over times of its own, on a side's scale, behind the
    // others: another flight beside this one. Named in the legend only when
    // `name` is not empty; the time axis reaches to its end too.
    void addGhost(const QString& name, TColor color, Scale scale, std::vector<double> times,
                  std::vector<double> values);
    // A horizontal line at a value of a side's scale.
    void setLevel(Scale scale, double value, TColor color, const QString& name);
    // Times from..to shaded in the colour, half transparent.
    void addSpan(double from, double to, TColor color);
    // A vertical line at a moment.
    void addMarker(double time, TColor color, const QString& name);

    // Where the curves are drawn, in logical pixels.
    QRect plotArea() const;
    // How wide the legend above the plot is drawn, its widest row: it has
    // the plot's width.
    int legendWidth() const;
    // The pixel of a value at a time on one scale; for Own, of series n.
    QPointF toPixel(Scale scale, double time, double value, int series = -1) const;
    double scaleMin(Scale scale) const { return m_axes[scale].min; }
    double scaleMax(Scale scale) const { return m_axes[scale].max; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Series {
        QString name;
        TColor color;
        Scale scale;
        std::vector<double> values;
        double max = 1;
        std::vector<double> times;  // a ghost's own; empty: the chart's
        bool ghost = false;
    };
    struct Axis {
        QString title;
        double min = 0, max = 1, step = 1;
        bool used = false;
    };
    struct Marker {
        double time;
        TColor color;
        QString name;
    };

    double yOf(double value, double min, double max) const;
    double xOf(double time) const;
    void fitAxis(Axis& axis, double low, double high);
    void drawAxes(class QPainter& p, const QRect& area) const;
    void drawLegend(QPainter& p, const QRect& area) const;
    struct LegendEntry {
        QColor color;
        QString name;
        Qt::PenStyle style;
    };
    // The legend's rows of named lines, level and moments: one, or a second
    // for another flight's lines.
    std::vector<std::vector<LegendEntry>> legendRows() const;
    int legendRowHeight() const;
    int topMargin() const;
    void drawSeries(QPainter& p, const Series& s, int n) const;

    std::vector<double> m_times;
    double m_endTime = 1;
    std::vector<Series> m_series;
    Axis m_axes[2];
    struct {
        Scale scale = Left;
        double value = 0;
        TColor color = clNone;
        QString name;
    } m_level;
    std::vector<std::pair<double, double>> m_spans;
    TColor m_spanColor = clNone;
    std::vector<Marker> m_markers;
    TColor m_background = clBlack;
    QString m_timeTitle;
};

}  // namespace vcl
