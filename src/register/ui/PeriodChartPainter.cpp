#include "register/ui/PeriodChartPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "core/ui/DisplayRoutines.h"
#include "core/ui/QtText.h"

namespace zazeri {
namespace {

// Colours that stay apart for colour-blind readers and in a grey print: a dark blue and a light orange
// for the bars, a vermillion dashed line for the target, the ink's colour for the take-home line.
const QColor kOvertimeColour(0, 114, 178);
const QColor kLateNightColour(230, 159, 0);
const QColor kTargetColour(213, 94, 0);
const QColor kLimitColour(136, 34, 85);  // a dark wine for the agreement's limits, apart from the target
const QColor kGridColour(210, 210, 210);
const QColor kSelectedColour(0, 114, 178, 40);  // a tint of the overtime blue behind the picked month
constexpr int kLabelGroundAlpha = 210;          // the ground behind a limit's name, over the bars it crosses

constexpr double kBarShare = 0.6;         // of a month's column
constexpr double kStepSpacing = 1.8;      // scale steps at least this many lines apart
constexpr int kThinLinesPerLine = 12;     // a thin line is this fraction of a text line
constexpr double kTargetLabelRoom = 1.5;  // lines kept free of scale labels around the target's value
constexpr double kMarkerLines = 0.22;     // a take-home marker's radius in lines, where the slots allow

// The widest label of a scale.
template <typename Label>
double WidestLabel(const QFontMetricsF& metrics, const ChartScale& scale, Label label) {
    double widest = 0;
    for (std::int64_t v = scale.first; v <= scale.last; v += scale.step)
        widest = std::max(widest, metrics.horizontalAdvance(FromCp932(label(v))));
    return widest;
}

std::string HoursTick(std::int64_t minutes) {
    return ChartHoursLabel(static_cast<MinuteCount>(minutes));
}

double ScaleY(const QRectF& plot, const std::optional<ChartScale>& scale, double value) {
    if (!scale) return plot.bottom();
    const double span = static_cast<double>(scale->last - scale->first);
    return plot.bottom() - (value - static_cast<double>(scale->first)) / span * plot.height();
}

}  // namespace

PeriodChartLayout::PeriodChartLayout(const PeriodChart& chart, const QRectF& rect, const QFont& font,
                                     const QPaintDevice* device)
    : chart_(chart), rect_(rect), font_(font), device_(device) {
    const QFontMetricsF metrics(font, device);
    const double line = metrics.height();
    const double gap = line / 2;
    thin_ = std::max(1.0, line / kThinLinesPerLine);

    legend_ = QRectF(rect.left(), rect.top(), rect.width(), line * 1.4);
    const double top = legend_.bottom() + gap;
    const double bottom = rect.bottom() - 2 * line - gap;  // month and year lines
    const int steps = std::max(1, static_cast<int>((bottom - top) / (line * kStepSpacing)));

    hours_ = ChartHoursScale(chart, steps);
    yen_ = ChartYenScale(chart, steps);
    const double right = rect.right() - gap - (yen_ ? WidestLabel(metrics, *yen_, ChartYenLabel) : 0);
    const double left = rect.left() + gap + (hours_ ? WidestLabel(metrics, *hours_, HoursTick) : 0);
    plot_ = QRectF(QPointF(left, top), QPointF(std::max(left + 1, right), std::max(top + 1, bottom)));

    const double slot = chart.months.empty() ? plot_.width() : plot_.width() / chart.months.size();
    labelInterval_ =
        ChartLabelInterval(slot, metrics.horizontalAdvance(FromCp932(ChartMonthLabel({2000, 12}))) + gap);
    // Round, outline included, within the bar's width; too small to tell from the line, none.
    const double fitting = (slot * kBarShare - TakeHomeLineWidth()) / 2;
    markerRadius_ = std::min(std::max(thin_ * 2, line * kMarkerLines), fitting);
    if (markerRadius_ < thin_) markerRadius_ = 0;
    targetLabel_ = PlaceTargetLabel();
}

QRectF PeriodChartLayout::BarRect(int index) const {
    const PeriodChartMonth& m = chart_.months[index];
    if (!m.hasData) return {};
    const QRectF slot = Slot(index);
    const double width = std::max(thin_, slot.width() * kBarShare);
    // As the bars are drawn: normal overtime from zero, late-night overtime on what lies above zero.
    const MinuteCount lateBase = m.lateNight >= 0 ? std::max(m.overtime, 0) : 0;
    const MinuteCount top = std::max({0, m.overtime, lateBase + m.lateNight});
    const MinuteCount bottom = std::min({0, m.overtime, lateBase + m.lateNight});
    if (top == bottom) return {};
    return QRectF(QPointF(slot.center().x() - width / 2, HoursY(top)),
                  QPointF(slot.center().x() + width / 2, HoursY(bottom)));
}

QRectF PeriodChartLayout::LabelRect(const QString& text, double x, double y, Qt::Alignment align) const {
    const QFontMetricsF metrics(font_, device_);
    const double width = metrics.horizontalAdvance(text);
    double left = x;
    if (align & Qt::AlignRight) left = x - width;
    if (align & Qt::AlignHCenter) left = x - width / 2;
    left = std::clamp(left, rect_.left(), std::max(rect_.left(), rect_.right() - width));
    return QRectF(left, y - metrics.height() / 2, width, metrics.height());
}

QRectF PeriodChartLayout::HoursLabelRect(std::int64_t minutes) const {
    return LabelRect(FromCp932(HoursTick(minutes)), plot_.left() - thin_ * 3,
                     HoursY(static_cast<double>(minutes)), Qt::AlignRight);
}

QRectF PeriodChartLayout::MonthLabelRect(int index) const {
    const QString text = FromCp932(ChartMonthLabel(chart_.months[index].month));
    const double line = QFontMetricsF(font_, device_).height();
    QRectF box =
        LabelRect(text, Slot(index).center().x(), plot_.bottom() + thin_ * 2 + line / 2, Qt::AlignHCenter);
    // Within the plot's width: left of it stand the hours scale's labels, its lowest level with the months.
    if (box.left() < plot_.left()) box.moveLeft(plot_.left());
    return box;
}

std::optional<double> PeriodChartLayout::TargetY() const {
    if (chart_.targetOvertime) return HoursY(*chart_.targetOvertime);
    if (chart_.targetTakeHome && yen_) return YenY(static_cast<double>(*chart_.targetTakeHome));
    return std::nullopt;
}

QRectF PeriodChartLayout::PlaceTargetLabel() const {
    const std::optional<double> y = TargetY();
    if (!y) return {};
    const QFontMetricsF metrics(font_, device_);
    const double line = metrics.height();
    const double width = metrics.horizontalAdvance(FromCp932(ChartTargetLabel(chart_))) + thin_ * 4;
    const double offset = line / 2 + thin_ * 2;
    // The hours target names itself from the plot's left end on, a take-home target from its right end.
    const bool fromLeft = chart_.targetOvertime.has_value();
    const double step = std::max(thin_ * 4, chart_.months.empty() ? plot_.width() : Slot(0).width());
    const auto free = [&](const QRectF& box) {
        if (box.top() < plot_.top() || box.bottom() > plot_.bottom() || box.left() < plot_.left() ||
            box.right() > plot_.right())
            return false;
        for (int i = 0; i < static_cast<int>(chart_.months.size()); ++i)
            if (BarRect(i).intersects(box)) return false;
        return true;
    };
    for (double shift = thin_ * 2; shift + width <= plot_.width(); shift += step)
        for (const double top : {*y - offset - line / 2, *y + offset - line / 2}) {
            const double left = fromLeft ? plot_.left() + shift : plot_.right() - shift - width;
            const QRectF box(left, top, width, line);
            if (free(box)) return box;
        }
    // The bars fill the line's whole length: the name goes on the legend's line, at its far end.
    return QRectF(rect_.right() - width, legend_.center().y() - line / 2, width, line);
}

QRectF PeriodChartLayout::Slot(int index) const {
    const double width = chart_.months.empty() ? 0 : plot_.width() / chart_.months.size();
    return QRectF(plot_.left() + index * width, plot_.top(), width, plot_.height());
}

int PeriodChartLayout::MonthAt(const QPointF& point) const {
    if (chart_.months.empty() || !plot_.contains(point)) return -1;
    const int index = static_cast<int>((point.x() - plot_.left()) / Slot(0).width());
    return std::clamp(index, 0, static_cast<int>(chart_.months.size()) - 1);
}

double PeriodChartLayout::HoursY(double minutes) const {
    return ScaleY(plot_, hours_, minutes);
}

double PeriodChartLayout::YenY(double yen) const {
    return ScaleY(plot_, yen_, yen);
}

namespace {

// The pieces of one painting, sharing the layout, the font metrics and the line width.
class ChartPainting {
  public:
    ChartPainting(QPainter& painter, const QRectF& rect, const PeriodChart& chart, const QFont& font,
                  const ChartColours& colours)
        : p_(painter),
          rect_(rect),
          chart_(chart),
          colours_(colours),
          metrics_(font, painter.device()),
          layout_(chart, rect, font, painter.device()),
          thin_(layout_.Thin()) {
        p_.setFont(font);
    }

    void Paint(int selected) {
        p_.fillRect(rect_, colours_.ground);
        if (selected >= 0 && selected < static_cast<int>(chart_.months.size()))
            p_.fillRect(layout_.Slot(selected), kSelectedColour);
        if (!layout_.HoursScale()) {
            // Nothing to scale: no scale is made up, the period's months stand on their axis.
            Axes();
            MonthLabels();
            TextAt(FromCp932(ChartNoDataCaption()), layout_.Plot().center().x(), layout_.Plot().center().y(),
                   Qt::AlignHCenter);
            return;
        }
        HoursScaleLines();
        Bars();
        if (layout_.YenScale()) TakeHome();
        LimitLines();
        TargetLine();
        Axes();
        MonthLabels();
        Legend();
    }

  private:
    static QPen Pen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine) {
        return QPen(colour, width, style, Qt::FlatCap);
    }

    // One of the chart's own colours as it reads on the ground it is painted on.
    QColor Readable(const QColor& colour) const { return ReadableOn(colour, colours_.ground); }

    // Behind a name that crosses bars or lines.
    QColor LabelGround() const {
        QColor ground = colours_.ground;
        ground.setAlpha(kLabelGroundAlpha);
        return ground;
    }

    // Text with its left edge at x (align left), its right edge (right) or its centre, the line's middle at
    // y.
    void TextAt(const QString& text, double x, double y, Qt::Alignment align) {
        TextAt(text, x, y, align, colours_.ink);
    }
    void TextAt(const QString& text, double x, double y, Qt::Alignment align, const QColor& colour) {
        const double width = metrics_.horizontalAdvance(text);
        double left = x;
        if (align & Qt::AlignRight) left = x - width;
        if (align & Qt::AlignHCenter) left = x - width / 2;
        left = std::clamp(left, rect_.left(), std::max(rect_.left(), rect_.right() - width));
        p_.setPen(colour);
        p_.drawText(QPointF(left, y - metrics_.height() / 2 + metrics_.ascent()), text);
    }

    void HoursScaleLines() {
        const ChartScale& s = *layout_.HoursScale();
        const QRectF& plot = layout_.Plot();
        for (std::int64_t v = s.first; v <= s.last; v += s.step) {
            const double y = layout_.HoursY(static_cast<double>(v));
            p_.setPen(Pen(colours_.grid, thin_));
            p_.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
            if (!NearHourLine(y)) TextAt(FromCp932(HoursTick(v)), plot.left() - thin_ * 3, y, Qt::AlignRight);
        }
    }

    void Bars() {
        for (int i = 0; i < static_cast<int>(chart_.months.size()); ++i) {
            const PeriodChartMonth& m = chart_.months[i];
            if (!m.hasData) continue;
            const QRectF slot = layout_.Slot(i);
            const double width = std::max(thin_, slot.width() * kBarShare);
            const double left = slot.center().x() - width / 2;
            // Normal overtime from zero (downwards when a flexible month falls short), late-night overtime
            // on top of what lies above zero.
            const double base = std::max(m.overtime, 0);
            Block(left, width, 0, m.overtime, Readable(kOvertimeColour));
            Block(left, width, m.lateNight >= 0 ? base : 0, (m.lateNight >= 0 ? base : 0) + m.lateNight,
                  Readable(kLateNightColour));
        }
    }

    void Block(double left, double width, double from, double to, const QColor& colour) {
        if (from == to) return;
        const double y1 = layout_.HoursY(from);
        const double y2 = layout_.HoursY(to);
        p_.fillRect(QRectF(QPointF(left, std::min(y1, y2)), QPointF(left + width, std::max(y1, y2))), colour);
    }

    void Marker(const QPointF& centre, double radius) {
        if (radius <= 0) return;
        p_.setPen(Pen(colours_.ink, layout_.TakeHomeLineWidth()));
        p_.setBrush(colours_.ground);
        p_.drawEllipse(centre, radius, radius);
        p_.setBrush(Qt::NoBrush);
    }

    void TakeHome() {
        QPainterPath line;
        bool drawing = false;
        std::vector<QPointF> points;
        for (int i = 0; i < static_cast<int>(chart_.months.size()); ++i) {
            const PeriodChartMonth& m = chart_.months[i];
            if (!m.takeHome) {
                drawing = false;  // a month without an estimate breaks the line
                continue;
            }
            const QPointF point(layout_.Slot(i).center().x(), layout_.YenY(static_cast<double>(*m.takeHome)));
            drawing ? line.lineTo(point) : line.moveTo(point);
            drawing = true;
            points.push_back(point);
        }
        p_.setPen(Pen(colours_.ink, layout_.TakeHomeLineWidth()));
        p_.setBrush(Qt::NoBrush);
        p_.drawPath(line);
        for (const QPointF& point : points) Marker(point, layout_.MarkerRadius());

        const ChartScale& s = *layout_.YenScale();
        const QRectF& plot = layout_.Plot();
        for (std::int64_t v = s.first; v <= s.last; v += s.step) {
            const double y = layout_.YenY(static_cast<double>(v));
            p_.setPen(Pen(colours_.ink, thin_));
            p_.drawLine(QPointF(plot.right(), y), QPointF(plot.right() + thin_ * 3, y));
            if (!NearTarget(y))
                TextAt(FromCp932(ChartYenLabel(v)), plot.right() + thin_ * 4, y, Qt::AlignLeft);
        }
    }

    // A scale label this close to the target's own would run into it; the target's wins.
    bool NearTarget(double y) const {
        const std::optional<double> target = layout_.TargetY();
        return target && std::abs(*target - y) < metrics_.height() * kTargetLabelRoom;
    }

    // A scale label this close to a line of the hours scale would run into the line's own label.
    bool NearHourLine(double y) const {
        for (const MinuteCount line : ChartHourLines(chart_))
            if (std::abs(layout_.HoursY(line) - y) < metrics_.height() * kTargetLabelRoom) return true;
        return false;
    }

    // The limits of the overtime agreement: dash-dotted lines across the plot in their own colour, each
    // value written on the hours scale (unless the target's is there) and named on the line at the end of
    // the plot away from the target's name.
    void LimitLines() {
        if (!chart_.limits) return;
        const QRectF& plot = layout_.Plot();
        const double line = metrics_.height();
        std::vector<QRectF> names;
        // The hours target names itself at the plot's left end, a take-home target at its right end.
        const bool atLeft = chart_.targetTakeHome.has_value();
        const auto draw = [&](MinuteCount minutes, const std::string& label) {
            const double y = layout_.HoursY(minutes);
            p_.setPen(Pen(Readable(kLimitColour), thin_ * 2, Qt::DashDotLine));
            p_.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
            const bool targetNear =
                chart_.targetOvertime && std::abs(layout_.HoursY(*chart_.targetOvertime) - y) < line;
            if (!targetNear)
                TextAt(FromCp932(ChartHoursLabel(minutes)), plot.left() - thin_ * 3, y, Qt::AlignRight,
                       Readable(kLimitColour));
            const QString name = FromCp932(label);
            const double width = metrics_.horizontalAdvance(name);
            const double offset = line / 2 + thin_ * 2;
            // Above the line where the plot's top and the other limit's name leave room, else below it; at
            // the plot's end where the target does not name itself.
            const double x = atLeft ? plot.left() + thin_ * 4 : plot.right() - thin_ * 4;
            QRectF box(atLeft ? x - thin_ * 2 : x - width - thin_ * 2, y - offset - line / 2,
                       width + thin_ * 4, line);
            const bool crowded = box.top() < plot.top() || box.intersects(layout_.TargetLabelRect()) ||
                                 std::any_of(names.begin(), names.end(),
                                             [&](const QRectF& other) { return other.intersects(box); });
            if (crowded) box.moveTop(y + offset - line / 2);
            names.push_back(box);
            p_.fillRect(box, LabelGround());
            TextAt(name, x, box.center().y(), atLeft ? Qt::AlignLeft : Qt::AlignRight,
                   Readable(kLimitColour));
        };
        draw(chart_.limits->monthLimit, ChartMonthLimitLabel(chart_.limits->monthLimit));
        if (chart_.limits->averageLimit)
            draw(*chart_.limits->averageLimit, ChartAverageLimitLabel(*chart_.limits->averageLimit));
    }

    // The dashed line across the plot, its value written on its own scale in its colour, and its name and
    // amount on the line at that scale's side: a take-home line crossing the hour bars is not read as
    // hours.
    void TargetLine() {
        const std::optional<double> y = layout_.TargetY();
        if (!y) return;
        const QRectF& plot = layout_.Plot();
        const QColor colour = Readable(kTargetColour);
        p_.setPen(Pen(colour, thin_ * 2, Qt::DashLine));
        p_.drawLine(QPointF(plot.left(), *y), QPointF(plot.right(), *y));
        if (chart_.targetOvertime)
            TextAt(FromCp932(ChartHoursLabel(*chart_.targetOvertime)), plot.left() - thin_ * 3, *y,
                   Qt::AlignRight, colour);
        else
            TextAt(FromCp932(ChartYenLabel(*chart_.targetTakeHome)), plot.right() + thin_ * 4, *y,
                   Qt::AlignLeft, colour);
        // Its name where no bar stands (the layout finds the place).
        const QRectF& box = layout_.TargetLabelRect();
        TextAt(FromCp932(ChartTargetLabel(chart_)), box.left() + thin_ * 2, box.center().y(), Qt::AlignLeft,
               colour);
    }

    void Axes() {
        const QRectF& plot = layout_.Plot();
        p_.setPen(Pen(colours_.ink, thin_));
        p_.drawLine(plot.topLeft(), plot.bottomLeft());
        if (layout_.YenScale()) p_.drawLine(plot.topRight(), plot.bottomRight());
        const double zero = layout_.HoursY(0);
        p_.drawLine(QPointF(plot.left(), zero), QPointF(plot.right(), zero));
        p_.drawLine(plot.bottomLeft(), plot.bottomRight());
    }

    void MonthLabels() {
        const QRectF& plot = layout_.Plot();
        const double line = metrics_.height();
        const double monthY = plot.bottom() + thin_ * 2 + line / 2;
        struct YearLabel {
            QString text;
            double x, width;
        };
        std::vector<YearLabel> years;
        for (int i = 0; i < static_cast<int>(chart_.months.size()); ++i) {
            const YearMonth month = chart_.months[i].month;
            const bool labelled = ChartMonthLabelled(month, layout_.LabelInterval());
            // The first month tells its year even without a month label of its own.
            if (!labelled && i > 0) continue;
            const double x = layout_.Slot(i).center().x();
            if (labelled) {
                p_.setPen(Pen(colours_.ink, thin_));
                p_.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + thin_ * 2));
                const QRectF label = layout_.MonthLabelRect(i);
                TextAt(FromCp932(ChartMonthLabel(month)), label.left(), monthY, Qt::AlignLeft);
            }
            const QString year = FromCp932(ChartYearLabel(month));
            if (!years.empty() && years.back().text == year) continue;
            const double width = metrics_.horizontalAdvance(year);
            // A year that would run into the one before it replaces it: the change of year matters more.
            if (!years.empty() && x - width / 2 < years.back().x + years.back().width / 2 + line / 2)
                years.pop_back();
            years.push_back({year, x, width});
        }
        for (const YearLabel& year : years) TextAt(year.text, year.x, monthY + line, Qt::AlignHCenter);
    }

    // A swatch and its caption, from x on; returns where the next entry starts.
    double LegendEntry(double x, const QString& caption, const std::function<void(const QRectF&)>& swatch) {
        const QRectF& legend = layout_.Legend();
        const double line = metrics_.height();
        const QRectF box(x, legend.center().y() - line * 0.35, line * 1.4, line * 0.7);
        swatch(box);
        TextAt(caption, box.right() + thin_ * 3, legend.center().y(), Qt::AlignLeft);
        return box.right() + thin_ * 3 + metrics_.horizontalAdvance(caption) + line;
    }

    // The bars and the take-home line; the target names itself on its line.
    void Legend() {
        double x = layout_.Plot().left();
        const auto fill = [this](const QColor& colour) {
            return [this, colour](const QRectF& box) { p_.fillRect(box, colour); };
        };
        x = LegendEntry(x, FromCp932(ChartOvertimeCaption()), fill(Readable(kOvertimeColour)));
        x = LegendEntry(x, FromCp932(ChartLateNightCaption()), fill(Readable(kLateNightColour)));
        if (layout_.YenScale()) {
            LegendEntry(x, FromCp932(ChartTakeHomeCaption()), [this](const QRectF& box) {
                p_.setPen(Pen(colours_.ink, layout_.TakeHomeLineWidth()));
                p_.drawLine(QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y()));
                Marker(box.center(), std::max(thin_ * 2, metrics_.height() * kMarkerLines));
            });
        }
    }

    QPainter& p_;
    QRectF rect_;
    const PeriodChart& chart_;
    ChartColours colours_;
    QFontMetricsF metrics_;
    PeriodChartLayout layout_;
    double thin_;
};

}  // namespace

ChartColours PaperColours() {
    return {Qt::white, Qt::black, kGridColour};
}

ChartColours ScreenColours(const QPalette& palette) {
    ChartColours colours{palette.color(QPalette::Base), palette.color(QPalette::Text), kGridColour};
    // On a dark ground the scale's lines are a shade lighter than the ground, as the light grey is a shade
    // darker than paper.
    if (colours.ground.lightnessF() < 0.5) {
        const QColor& g = colours.ground;
        const QColor& i = colours.ink;
        colours.grid =
            QColor::fromRgbF(g.redF() * 0.75f + i.redF() * 0.25f, g.greenF() * 0.75f + i.greenF() * 0.25f,
                             g.blueF() * 0.75f + i.blueF() * 0.25f);
    }
    return colours;
}

void PaintPeriodChart(QPainter& painter, const QRectF& rect, const PeriodChart& chart, const QFont& font,
                      int selected, const ChartColours& colours) {
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, true);
    ChartPainting(painter, rect, chart, font, colours).Paint(selected);
    painter.restore();
}

}  // namespace zazeri
