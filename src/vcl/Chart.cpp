/*
 * Keeps the lines, spans, markers and level of a chart over time and paints them into one plot.
 * clear() begins a new picture and has to come first, because it drops the stored series and
 * resets both scales; the add methods then store their data, widen the scales where needed and ask
 * for a repaint. paintEvent draws from back to front and places everything through xOf and yOf,
 * which turn times and values into pixels of plotArea(). No pixel position is stored, so a new
 * size or font needs no recalculation. The plot's top depends on the legend's rows, so adding a
 * name can push the curves down.
 */
#include "Chart.h"

#include "Format.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace vcl {

namespace {

// Room around the plot for the scales' numbers, the legend and the times.
constexpr int marginSide = 58;
// Holds a single legend row; topMargin() adds the height of a second one.
constexpr int marginTop = 24;
constexpr int marginBottom = 22;
// The curves keep clear of the frame, so a line at a scale's end shows.
constexpr int inset = 3;
// A legend entry: a stroke of the line, then its name, then a gap.
constexpr int legendStroke = 20;
constexpr int legendGap = 14;
// How much of a ghost's colour shows: faint beside the flight's own lines.
constexpr int ghostAlpha = 110;

// A step of 1, 2 or 5 times a power of ten that cuts the span into at most
// `parts` pieces.
double niceStep(double span, int parts)
{
    // Negated so that a span that is not a number ends here as well as zero and negative ones: the
    // logarithm below needs a positive value.
    if (!(span > 0))
        return 1;
    // A span of 120 in 5 parts gives raw 24 and power 10; 10 and 20 are too small, so the step is
    // 50 and the span takes three pieces.
    const double raw = span / parts;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= raw)
            return factor * power;
    // The factor 10 normally matches already; this catches a logarithm that rounding left a shade
    // too low.
    return 10 * power;
}

// With a decimal where the scale's steps are finer than one.
QString number(double value, double step)
{
    // The step decides, not the value, so the numbers along one scale all have the same decimals.
    return FormatFloat(step < 1 ? QStringLiteral("#,##0.0") : QStringLiteral("#,##0"), value);
}

}  // namespace

TChart::TChart(QWidget* parent) : Control<QWidget>(parent)
{
    // paintEvent fills the whole rectangle before it draws, so Qt need not clear it first. Without
    // that fill, old pixels would stay.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool TChart::setLayoutProperty(const QString& key, const LayoutValue& value, HandlerResolver& handlers)
{
    // Taken here and not passed on: paintEvent fills with m_background, not with the colour the
    // base class keeps.
    if (key == u"Color") {
        m_background = colorFromName(value.toIdentifier());
        return true;
    }
    if (key == u"TimeTitle") {
        m_timeTitle = value.toString();
        return true;
    }
    return Control<QWidget>::setLayoutProperty(key, value, handlers);
}

void TChart::clear(std::vector<double> times)
{
    m_times = std::move(times);
    // xOf divides by the end time, so it stays above zero: no times give 1, a lone time of 0 gives
    // 0.1. The last time counts as the end, so the times must ascend.
    m_endTime = m_times.empty() ? 1 : std::max(m_times.back(), 0.1);
    m_series.clear();
    m_axes[Left] = Axis{};
    m_axes[Right] = Axis{};
    m_level = {};
    m_spans.clear();
    m_markers.clear();
    update();
}

void TChart::fitAxis(Axis& axis, double low, double high)
{
    // A used scale only grows until clear(). An unused one holds a placeholder of 0 to 1, which
    // must not be merged in, or values up to 0.2 would get a scale up to 1.
    if (axis.used) {
        low = std::min(low, axis.min);
        high = std::max(high, axis.max);
    }
    low = std::min(low, 0.0);
    // A series of nothing but zeros gets the range 0 to 1, since yOf divides by the difference.
    if (high <= low)
        high = low + 1;
    // Values from -3 to 42 span 45, which gives a step of 10; the ends are rounded outwards to -10
    // and 50. That rounding can make one piece more than the five asked for, as here.
    axis.step = niceStep(high - low, 5);
    axis.min = std::floor(low / axis.step) * axis.step;
    axis.max = std::ceil(high / axis.step) * axis.step;
    axis.used = true;
}

void TChart::addSeries(const QString& name, TColor color, Scale scale, std::vector<double> values)
{
    Series s{name, color, scale, std::move(values)};
    // Starting both at 0 keeps zero within the range and lets an empty list through.
    double low = 0, high = 0;
    for (double v : s.values) {
        low = std::min(low, v);
        high = std::max(high, v);
    }
    // An Own line is drawn from 0 to this maximum, which is a divisor in yOf, so it must be
    // positive.
    s.max = high > 0 ? high : 1;
    // m_axes has entries for Left and Right only; Own must not be used as an index.
    if (scale != Own)
        fitAxis(m_axes[scale], low, high);
    m_series.push_back(std::move(s));
    update();
}

void TChart::addGhost(const QString& name, TColor color, Scale scale, std::vector<double> times,
                      std::vector<double> values)
{
    // Read now, because times is moved away below.
    const double end = times.empty() ? 0 : times.back();
    // A ghost is measured on a side's scale, so Own becomes Left. Its values widen that scale like
    // any other series.
    addSeries(name, color, scale == Own ? Left : scale, std::move(values));
    // addSeries has just appended the ghost, so back() is the right entry to complete.
    m_series.back().times = std::move(times);
    m_series.back().ghost = true;
    m_endTime = std::max(m_endTime, end);
}

void TChart::setLevel(Scale scale, double value, TColor color, const QString& name)
{
    // There is one level, so a second call replaces the first. The scale must be Left or Right, as
    // paintEvent indexes m_axes with it, and the value does not widen that scale.
    m_level.scale = scale;
    m_level.value = value;
    m_level.color = color;
    m_level.name = name;
    update();
}

void TChart::addSpan(double from, double to, TColor color)
{
    m_spans.emplace_back(from, to);
    // One colour serves all spans: the latest call recolours the earlier ones too.
    m_spanColor = color;
    update();
}

void TChart::addMarker(double time, TColor color, const QString& name)
{
    m_markers.push_back({time, color, name});
    update();
}

QRect TChart::plotArea() const
{
    const int top = topMargin();
    // With one legend row, a widget of 600 by 200 leaves a plot of 484 by 154. A very small widget
    // gives negative sizes, which paintEvent checks for.
    return QRect(marginSide, top, width() - 2 * marginSide, height() - top - marginBottom);
}

double TChart::xOf(double time) const
{
    const QRect a = plotArea();
    // Time 0 falls on the left edge plus the inset, the end time on the right edge minus it: for a
    // plot 484 wide starting at 58, pixels 61 and 538.
    return a.left() + inset + time / m_endTime * (a.width() - 1 - 2 * inset);
}

double TChart::yOf(double value, double min, double max) const
{
    const QRect a = plotArea();
    // Pixels count downwards, so the value's share of the height is taken off the bottom. max must
    // differ from min, which fitAxis and addSeries see to.
    return a.bottom() - inset - (value - min) / (max - min) * (a.height() - 1 - 2 * inset);
}

QPointF TChart::toPixel(Scale scale, double time, double value, int series) const
{
    // An Own value has no shared axis and needs the number of its series to find the maximum it is
    // scaled by.
    if (scale == Own && series >= 0 && series < int(m_series.size()))
        return {xOf(time), yOf(value, 0, m_series[series].max)};
    return {xOf(time), yOf(value, m_axes[scale].min, m_axes[scale].max)};
}

void TChart::drawAxes(QPainter& p, const QRect& area) const
{
    const QFontMetrics fm(font());
    p.setPen(toQColor(clGray));
    // QPainter outlines a rectangle one pixel beyond its width and height, hence the cut at the
    // right and bottom.
    p.drawRect(area.adjusted(0, 0, -1, -1));
    // Times: whole steps of a nice size along the bottom.
    const double tStep = niceStep(m_endTime, 8);
    // The small allowance keeps the last mark when repeated adding overshoots the end by a
    // rounding error. An end of 60 gives a step of 10 and seven marks, 0 to 60.
    for (double t = 0; t <= m_endTime + 1e-9; t += tStep) {
        const int x = int(std::lround(xOf(t)));
        p.setPen(QColor(255, 255, 255, 40));
        p.drawLine(x, area.top() + 1, x, area.bottom() - 1);
        p.setPen(toQColor(clSilver));
        const QString text = number(t, tStep);
        p.drawText(QRect(x - 30, area.bottom() + 2, 60, fm.height()), Qt::AlignHCenter | Qt::AlignTop, text);
    }
    // Written with the silver pen the loop leaves behind, which runs at least for time 0. The box
    // reaches into the right margin, so the title ends near the widget's edge.
    if (!m_timeTitle.isEmpty())
        p.drawText(QRect(area.right() - 200, area.bottom() + 2, 200 + marginSide - 4, fm.height()),
                   Qt::AlignRight | Qt::AlignTop, m_timeTitle);
    // Each side's numbers in the colour of its first line.
    for (Scale side : {Left, Right}) {
        const Axis& axis = m_axes[side];
        if (!axis.used)
            continue;
        // The first in order of adding, and a ghost counts too.
        const auto owner =
            std::find_if(m_series.begin(), m_series.end(), [&](const Series& s) { return s.scale == side; });
        const QColor color = owner != m_series.end() ? toQColor(owner->color) : toQColor(clSilver);
        // Half a step of allowance keeps the number at the top despite rounding, yet lets none
        // through beyond it.
        for (double v = axis.min; v <= axis.max + axis.step / 2; v += axis.step) {
            const int y = int(std::lround(yOf(v, axis.min, axis.max)));
            // Only the left scale draws lines across the plot; those of the right one could fall
            // at other heights and confuse the grid.
            if (side == Left) {
                p.setPen(QColor(255, 255, 255, 40));
                p.drawLine(area.left() + 1, y, area.right() - 1, y);
            }
            p.setPen(color);
            const QRect box = side == Left ? QRect(0, y - fm.height() / 2, marginSide - 4, fm.height())
                                           : QRect(area.right() + 4, y - fm.height() / 2, marginSide - 4, fm.height());
            p.drawText(box, (side == Left ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, number(v, axis.step));
        }
    }
}

std::vector<std::vector<TChart::LegendEntry>> TChart::legendRows() const
{
    std::vector<LegendEntry> flight, ghosts;
    for (const Series& s : m_series) {
        if (s.name.isEmpty())
            continue;
        QColor color = toQColor(s.color);
        if (s.ghost)
            color.setAlpha(ghostAlpha);
        (s.ghost ? ghosts : flight).push_back({color, s.name, s.ghost ? Qt::DashLine : Qt::SolidLine});
    }
    if (m_level.color != clNone && !m_level.name.isEmpty())
        flight.push_back({toQColor(m_level.color), m_level.name, Qt::DashLine});
    for (const Marker& m : m_markers)
        if (!m.name.isEmpty())
            flight.push_back({toQColor(m.color), m.name, Qt::DotLine});
    // What of the flight's own does not fit the first row goes to a second
    // (a face a little wider than ours, as on Windows, already needs it);
    // another flight's lines are named there too, after them.
    const QFontMetrics fm(font());
    // The plot's width, worked out here again because plotArea() asks topMargin(), which calls
    // this method: using it would never end.
    const int room = width() - 2 * marginSide;
    // There is at least one row even with nothing to name, which topMargin() relies on when it
    // subtracts one.
    std::vector<std::vector<LegendEntry>> rows(1);
    int x = 0;
    for (const LegendEntry& e : flight) {
        x += legendStroke + fm.horizontalAdvance(e.name);
        // With room for 484 and three names of 150 pixels, the entries end at 170, 354 and 538, so
        // the third opens the second row. Only the first row is ever broken: later entries follow
        // into the second whatever their width, so x need not start again.
        if (rows.size() == 1 && !rows[0].empty() && x > room)
            rows.emplace_back();
        rows.back().push_back(e);
        x += legendGap;
    }
    if (!ghosts.empty()) {
        // Keeps a second row that is already there, or adds an empty one, so the ghosts never make
        // a third.
        rows.resize(2);
        rows[1].insert(rows[1].end(), ghosts.begin(), ghosts.end());
    }
    return rows;
}

int TChart::legendRowHeight() const
{
    return QFontMetrics(font()).height() + 3;
}

int TChart::topMargin() const
{
    return marginTop + (int(legendRows().size()) - 1) * legendRowHeight();
}

void TChart::drawLegend(QPainter& p, const QRect& area) const
{
    const QFontMetrics fm(font());
    int y = (marginTop - fm.height()) / 2;
    for (const auto& row : legendRows()) {
        int x = area.left();
        for (const LegendEntry& e : row) {
            p.setPen(QPen(e.color, 2, e.style));
            p.drawLine(x, y + fm.height() / 2, x + legendStroke - 4, y + fm.height() / 2);
            x += legendStroke;
            p.setPen(toQColor(clSilver));
            p.drawText(QRect(x, y, fm.horizontalAdvance(e.name) + 2, fm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                       e.name);
            x += fm.horizontalAdvance(e.name) + legendGap;
        }
        y += legendRowHeight();
    }
}

int TChart::legendWidth() const
{
    const QFontMetrics fm(font());
    int widest = 0;
    for (const auto& row : legendRows()) {
        int width = 0;
        for (const LegendEntry& e : row)
            width += legendStroke + fm.horizontalAdvance(e.name) + legendGap;
        // The gap after the last entry is not drawn and is taken off; an empty row counts as 0.
        // The sums must match the advances in drawLegend.
        widest = std::max(widest, width > 0 ? width - legendGap : 0);
    }
    return widest;
}

void TChart::drawSeries(QPainter& p, const Series& s, int n) const
{
    const std::vector<double>& times = s.ghost ? s.times : m_times;
    // Surplus values or times are ignored: five values over three times draw three points. A ghost
    // without times draws nothing.
    const std::size_t count = std::min(s.values.size(), times.size());
    if (count == 0)
        return;
    QPainterPath path;
    for (std::size_t i = 0; i < count; ++i) {
        const QPointF point = toPixel(s.scale, times[i], s.values[i], n);
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    QColor color = toQColor(s.color);
    if (s.ghost)
        color.setAlpha(ghostAlpha);
    p.setPen(QPen(color, s.ghost ? 1.5 : 2, s.ghost ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

void TChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), toQColor(m_background));
    const QRect area = plotArea();
    // The background is already painted, so a widget too small for a plot shows plain colour.
    if (area.width() < 2 || area.height() < 2)
        return;

    // Shading first, everything else above it.
    if (m_spanColor != clNone) {
        QColor shade = toQColor(m_spanColor);
        shade.setAlpha(70);
        for (const auto& [from, to] : m_spans) {
            const double left = xOf(from), right = xOf(to);
            // At least one pixel wide, so that a very short span can still be seen.
            p.fillRect(QRectF(left, area.top() + 1, std::max(right - left, 1.0), area.height() - 2), shade);
        }
    }
    drawAxes(p, area);

    // Lines are whole pixels wide and sit on pixel centres, so that they
    // stay sharp at every device pixel ratio.
    if (m_level.color != clNone) {
        const Axis& axis = m_axes[m_level.scale];
        const double y = std::round(yOf(m_level.value, axis.min, axis.max)) + 0.5;
        p.setPen(QPen(toQColor(m_level.color), 1, Qt::DashLine));
        p.drawLine(QPointF(area.left() + 1, y), QPointF(area.right() - 1, y));
    }

    // The clip and the smoothing are for the curves alone: the legend lies above the plot and
    // would be cut away. The two passes leave m_series in its order, because toPixel finds an Own
    // line's scale by its index.
    p.save();
    p.setClipRect(area.adjusted(1, 1, -1, -1));
    p.setRenderHint(QPainter::Antialiasing);
    // Another flight's faint lines first, this flight's above them.
    for (bool ghosts : {true, false})
        for (std::size_t n = 0; n < m_series.size(); ++n)
            if (m_series[n].ghost == ghosts)
                drawSeries(p, m_series[n], int(n));
    p.restore();

    for (const Marker& m : m_markers) {
        const double x = std::round(xOf(m.time)) + 0.5;
        p.setPen(QPen(toQColor(m.color), 1, Qt::DotLine));
        p.drawLine(QPointF(x, area.top() + 1), QPointF(x, area.bottom() - 1));
    }
    drawLegend(p, area);
}

}  // namespace vcl
