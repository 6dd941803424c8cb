#include "register/ui/PeriodChartPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "core/ui/QtText.h"

namespace zazeri {
namespace {

// Colours that stay apart for colour-blind readers and in a grey print: a dark blue and a light orange
// for the bars, a vermillion dashed line for the target, black for the take-home line.
const QColor kOvertimeColour(0, 114, 178);
const QColor kLateNightColour(230, 159, 0);
const QColor kTargetColour(213, 94, 0);
const QColor kLimitColour(136, 34, 85);  // a dark wine for the agreement's limits, apart from the target
const QColor kTakeHomeColour(0, 0, 0);
const QColor kGridColour(210, 210, 210);
const QColor kSelectedColour(0, 114, 178, 40);  // a tint of the overtime blue behind the picked month
const QColor kLabelGround(255, 255, 255, 210);  // behind the target's name, over the bars it crosses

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
    : chart_(chart) {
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
    ChartPainting(QPainter& painter, const QRectF& rect, const PeriodChart& chart, const QFont& font)
        : p_(painter),
          rect_(rect),
          chart_(chart),
          metrics_(font, painter.device()),
          layout_(chart, rect, font, painter.device()),
          thin_(layout_.Thin()) {
        p_.setFont(font);
    }

    void Paint(int selected) {
        p_.fillRect(rect_, Qt::white);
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

    // Text with its left edge at x (align left), its right edge (right) or its centre, the line's middle at
    // y.
    void TextAt(const QString& text, double x, double y, Qt::Alignment align,
                const QColor& colour = Qt::black) {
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
            p_.setPen(Pen(kGridColour, thin_));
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
            Block(left, width, 0, m.overtime, kOvertimeColour);
            Block(left, width, m.lateNight >= 0 ? base : 0, (m.lateNight >= 0 ? base : 0) + m.lateNight,
                  kLateNightColour);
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
        p_.setPen(Pen(kTakeHomeColour, layout_.TakeHomeLineWidth()));
        p_.setBrush(Qt::white);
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
        p_.setPen(Pen(kTakeHomeColour, layout_.TakeHomeLineWidth()));
        p_.setBrush(Qt::NoBrush);
        p_.drawPath(line);
        for (const QPointF& point : points) Marker(point, layout_.MarkerRadius());

        const ChartScale& s = *layout_.YenScale();
        const QRectF& plot = layout_.Plot();
        for (std::int64_t v = s.first; v <= s.last; v += s.step) {
            const double y = layout_.YenY(static_cast<double>(v));
            p_.setPen(Pen(Qt::black, thin_));
            p_.drawLine(QPointF(plot.right(), y), QPointF(plot.right() + thin_ * 3, y));
            if (!NearTarget(y))
                TextAt(FromCp932(ChartYenLabel(v)), plot.right() + thin_ * 4, y, Qt::AlignLeft);
        }
    }

    // Where the target line runs, when there is one.
    std::optional<double> TargetY() const {
        if (chart_.targetOvertime) return layout_.HoursY(*chart_.targetOvertime);
        if (chart_.targetTakeHome && layout_.YenScale())
            return layout_.YenY(static_cast<double>(*chart_.targetTakeHome));
        return std::nullopt;
    }

    // A scale label this close to the target's own would run into it; the target's wins.
    bool NearTarget(double y) const {
        const std::optional<double> target = TargetY();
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
            p_.setPen(Pen(kLimitColour, thin_ * 2, Qt::DashDotLine));
            p_.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
            const bool targetNear =
                chart_.targetOvertime && std::abs(layout_.HoursY(*chart_.targetOvertime) - y) < line;
            if (!targetNear)
                TextAt(FromCp932(ChartHoursLabel(minutes)), plot.left() - thin_ * 3, y, Qt::AlignRight,
                       kLimitColour);
            const QString name = FromCp932(label);
            const double width = metrics_.horizontalAdvance(name);
            const double offset = line / 2 + thin_ * 2;
            // Above the line where the plot's top and the other limit's name leave room, else below it; at
            // the plot's end where the target does not name itself.
            const double x = atLeft ? plot.left() + thin_ * 4 : plot.right() - thin_ * 4;
            QRectF box(atLeft ? x - thin_ * 2 : x - width - thin_ * 2, y - offset - line / 2,
                       width + thin_ * 4, line);
            const bool crowded = box.top() < plot.top() ||
                                 std::any_of(names.begin(), names.end(),
                                             [&](const QRectF& other) { return other.intersects(box); });
            if (crowded) box.moveTop(y + offset - line / 2);
            names.push_back(box);
            p_.fillRect(box, kLabelGround);
            TextAt(name, x, box.center().y(), atLeft ? Qt::AlignLeft : Qt::AlignRight, kLimitColour);
        };
        draw(chart_.limits->monthLimit, ChartMonthLimitLabel(chart_.limits->monthLimit));
        if (chart_.limits->averageLimit)
            draw(*chart_.limits->averageLimit, ChartAverageLimitLabel(*chart_.limits->averageLimit));
    }

    // The dashed line across the plot, its value written on its own scale in its colour, and its name and
    // amount on the line at that scale's side: a take-home line crossing the hour bars is not read as
    // hours.
    void TargetLine() {
        const std::optional<double> y = TargetY();
        if (!y) return;
        const QRectF& plot = layout_.Plot();
        p_.setPen(Pen(kTargetColour, thin_ * 2, Qt::DashLine));
        p_.drawLine(QPointF(plot.left(), *y), QPointF(plot.right(), *y));
        const bool hours = chart_.targetOvertime.has_value();
        if (hours)
            TextAt(FromCp932(ChartHoursLabel(*chart_.targetOvertime)), plot.left() - thin_ * 3, *y,
                   Qt::AlignRight, kTargetColour);
        else
            TextAt(FromCp932(ChartYenLabel(*chart_.targetTakeHome)), plot.right() + thin_ * 4, *y,
                   Qt::AlignLeft, kTargetColour);

        // Above the line, or below it where the plot's top leaves no room.
        const QString name = FromCp932(ChartTargetLabel(chart_));
        const double line = metrics_.height();
        const double offset = line / 2 + thin_ * 2;
        const double nameY = *y - offset >= plot.top() + line / 2 ? *y - offset : *y + offset;
        const double x = hours ? plot.left() + thin_ * 4 : plot.right() - thin_ * 4;
        const double width = metrics_.horizontalAdvance(name);
        const double left = hours ? x : x - width;
        p_.fillRect(QRectF(left - thin_ * 2, nameY - line / 2, width + thin_ * 4, line), kLabelGround);
        TextAt(name, x, nameY, hours ? Qt::AlignLeft : Qt::AlignRight, kTargetColour);
    }

    void Axes() {
        const QRectF& plot = layout_.Plot();
        p_.setPen(Pen(Qt::black, thin_));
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
                p_.setPen(Pen(Qt::black, thin_));
                p_.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + thin_ * 2));
                TextAt(FromCp932(ChartMonthLabel(month)), x, monthY, Qt::AlignHCenter);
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
        x = LegendEntry(x, FromCp932(ChartOvertimeCaption()), fill(kOvertimeColour));
        x = LegendEntry(x, FromCp932(ChartLateNightCaption()), fill(kLateNightColour));
        if (layout_.YenScale()) {
            LegendEntry(x, FromCp932(ChartTakeHomeCaption()), [this](const QRectF& box) {
                p_.setPen(Pen(kTakeHomeColour, layout_.TakeHomeLineWidth()));
                p_.drawLine(QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y()));
                Marker(box.center(), std::max(thin_ * 2, metrics_.height() * kMarkerLines));
            });
        }
    }

    QPainter& p_;
    QRectF rect_;
    const PeriodChart& chart_;
    QFontMetricsF metrics_;
    PeriodChartLayout layout_;
    double thin_;
};

}  // namespace

void PaintPeriodChart(QPainter& painter, const QRectF& rect, const PeriodChart& chart, const QFont& font,
                      int selected) {
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, true);
    ChartPainting(painter, rect, chart, font).Paint(selected);
    painter.restore();
}

}  // namespace zazeri
