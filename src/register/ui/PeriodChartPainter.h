#pragma once
// The one painting of the period chart, for the period window and the period report alike: a legend line,
// each month's normal and late-night overtime as a stacked bar against an hours scale on the left, the
// overtime target as a dashed line, and with a take-home target each month's take-home estimate as a line
// of markers against a yen scale on the right. Month labels run along the bottom, thinned out for long
// periods, with the year under the first label and where it changes. Every size follows the font as it
// measures on the painter's device, so the same chart reads on a screen and on paper.

#include <QFont>
#include <QRectF>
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

    // Vertical positions of a time (minutes) and of an amount (yen).
    double HoursY(double minutes) const;
    double YenY(double yen) const;

    const ChartScale& HoursScale() const { return hours_; }
    const ChartScale& YenScale() const { return yen_; }
    int LabelInterval() const { return labelInterval_; }
    const QRectF& Legend() const { return legend_; }

  private:
    const PeriodChart& chart_;
    QRectF plot_;
    QRectF legend_;
    ChartScale hours_;
    ChartScale yen_;
    int labelInterval_ = 1;
};

// Paints chart into rect with texts in font (point or pixel size as the device takes it).
void PaintPeriodChart(QPainter& painter, const QRectF& rect, const PeriodChart& chart, const QFont& font);

}  // namespace zazeri
