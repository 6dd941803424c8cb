#pragma once
// The one painting of the period chart, for the period window and the period report alike: a legend line,
// each month's normal and late-night overtime as a stacked bar against an hours scale on the left, and
// with a take-home target each month's take-home estimate as a line of markers against a yen scale on the
// right. The target is a dashed line on its own scale, named with its amount on the line itself; the
// overtime agreement's monthly and average limits, while their checks are on, are dash-dotted lines named
// at the plot's other end. Month
// labels run along the bottom, thinned out for long periods, with the year under the first label and where
// it changes. A period without data shows its axes, month labels and ﾃﾞｰﾀなし only. Every size follows
// the font as it measures on the painter's device, so the same chart reads on a screen and on paper.

#include <QFont>
#include <QRectF>
#include <optional>
#include <vector>

#include "register/PeriodChart.h"

class QPainter;
class QPaintDevice;

namespace zazeri {

// Where the parts of a chart go in a rectangle; also what a pointer position points at.
class PeriodChartLayout {
  public:
    PeriodChartLayout(const PeriodChart& chart, const QRectF& rect, const QFont& font,
                      const QPaintDevice* device);

    const QRectF& Plot() const { return plot_; }
    // The full-height column of month index in the plot.
    QRectF Slot(int index) const;
    // The month whose column holds point, or -1.
    int MonthAt(const QPointF& point) const;

    // Vertical positions of a time (minutes) and of an amount (yen); the plot's bottom without the scale.
    double HoursY(double minutes) const;
    double YenY(double yen) const;

    // The scales: none without data, the yen scale only with a take-home target.
    const std::optional<ChartScale>& HoursScale() const { return hours_; }
    const std::optional<ChartScale>& YenScale() const { return yen_; }
    int LabelInterval() const { return labelInterval_; }
    const QRectF& Legend() const { return legend_; }

    // A thin line's width; the take-home line's width; the take-home markers' radius, which keeps a marker
    // with its outline no wider than a bar (0 where the slots are too narrow for any: the line alone).
    double Thin() const { return thin_; }
    double TakeHomeLineWidth() const { return thin_ * 1.5; }
    double MarkerRadius() const { return markerRadius_; }

  private:
    const PeriodChart& chart_;
    QRectF plot_;
    QRectF legend_;
    std::optional<ChartScale> hours_;
    std::optional<ChartScale> yen_;
    int labelInterval_ = 1;
    double thin_ = 1;
    double markerRadius_ = 0;
};

// Paints chart into rect with texts in font (point or pixel size as the device takes it); the month of
// index selected, when there is one, stands on a tinted column.
void PaintPeriodChart(QPainter& painter, const QRectF& rect, const PeriodChart& chart, const QFont& font,
                      int selected = -1);

}  // namespace zazeri
