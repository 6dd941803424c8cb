#pragma once
// The one painting of the period chart, for the period window and the period report alike: a legend line,
// each month's normal and late-night overtime as a stacked bar against an hours scale on the left, and
// with a take-home target each month's take-home estimate as a line of markers against a yen scale on the
// right. The target is a dashed line on its own scale with its amount, named on the line where no bar stands
// in the way (on the legend's line where the bars leave no room); the overtime agreement's monthly and
// average limits, while their checks are on, are dash-dotted lines named at the plot's other end. Month
// labels run along the bottom within the plot's width, apart from the hours scale's labels, thinned out for
// long periods, with the year under the first label and where it changes. A period without data shows its
// axes, month labels and ﾃﾞｰﾀなし only. Every size follows the font as it measures on the painter's device,
// so the same chart reads on a screen and on paper.

#include <QColor>
#include <QFont>
#include <QRectF>
#include <optional>
#include <vector>

#include "register/PeriodChart.h"

class QPainter;
class QPaintDevice;
class QPalette;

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

    // Where the target's line runs, when there is one.
    std::optional<double> TargetY() const;
    // The bar of month index, both blocks (empty without data).
    QRectF BarRect(int index) const;
    // Where the label of a value of the hours scale is written, and the month label of month index.
    QRectF HoursLabelRect(std::int64_t minutes) const;
    QRectF MonthLabelRect(int index) const;
    // Where the target's name goes (empty without a target): on its line where no bar stands in the way
    // above or below it, else on the legend's line, past its entries.
    const QRectF& TargetLabelRect() const { return targetLabel_; }

    // A thin line's width; the take-home line's width; the take-home markers' radius, which keeps a marker
    // with its outline no wider than a bar (0 where the slots are too narrow for any: the line alone).
    double Thin() const { return thin_; }
    double TakeHomeLineWidth() const { return thin_ * 1.5; }
    double MarkerRadius() const { return markerRadius_; }

  private:
    QRectF LabelRect(const QString& text, double x, double y, Qt::Alignment align) const;
    QRectF PlaceTargetLabel() const;

    const PeriodChart& chart_;
    QRectF rect_;
    QFont font_;
    const QPaintDevice* device_;
    QRectF plot_;
    QRectF legend_;
    std::optional<ChartScale> hours_;
    std::optional<ChartScale> yen_;
    int labelInterval_ = 1;
    double thin_ = 1;
    double markerRadius_ = 0;
    QRectF targetLabel_;
};

// The colours a chart is painted in. On paper it is paper-white with black ink; in a window it takes the
// window's own ground and text, and its colours are kept readable on that ground.
struct ChartColours {
    QColor ground;
    QColor ink;
    QColor grid;
};
ChartColours PaperColours();
ChartColours ScreenColours(const QPalette& palette);

// Paints chart into rect with texts in font (point or pixel size as the device takes it), in colours; the
// month of index selected, when there is one, stands on a tinted column.
void PaintPeriodChart(QPainter& painter, const QRectF& rect, const PeriodChart& chart, const QFont& font,
                      int selected = -1, const ChartColours& colours = PaperColours());

}  // namespace zazeri
