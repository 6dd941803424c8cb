/*
 * A widget that paints a period chart and maps pointer positions to months. Each query builds a
 * PeriodChartLayout afresh from the current chart, the inner rectangle and the font. Hit tests,
 * tooltips and painting therefore agree after any resize or SetChart. Left-button clicks and
 * double-clicks on a month become signals that carry the month index. The selected index only
 * changes how the chart is painted.
 */
#include "summary/ui/PeriodChartView.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "core/ui/QtText.h"

namespace zazeri {
namespace {

// Lines of the widget's font the chart is high: legend, about eight lines of bars, month and year.
constexpr int kChartLines = 13;

}  // namespace

PeriodChartView::PeriodChartView(QWidget* parent) : QWidget(parent) {
    setObjectName("PeriodChart");
    setMouseTracking(true);
    // The table below takes what the window grows by; the chart keeps its height.
    setFixedHeight(fontMetrics().height() * kChartLines);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void PeriodChartView::SetChart(PeriodChart chart) {
    chart_ = std::move(chart);
    update();
}

void PeriodChartView::SetSelectedMonth(int index) {
    // An unchanged pick causes no repaint.
    if (index == selected_) return;
    selected_ = index;
    update();
}

QRectF PeriodChartView::ChartRect() const {
    // One pixel in on each side, inside the frame that paintEvent draws on the outermost pixels.
    return QRectF(rect()).adjusted(1, 1, -1, -1);
}

PeriodChartLayout PeriodChartView::Layout() const {
    return PeriodChartLayout(chart_, ChartRect(), font(), this);
}

int PeriodChartView::MonthAt(const QPoint& point) const {
    return Layout().MonthAt(point);
}

QRect PeriodChartView::MonthRect(int index) const {
    return Layout().Slot(index).toRect();
}

QString PeriodChartView::TipAt(const QPoint& point) const {
    const int index = MonthAt(point);
    return index < 0 ? QString() : FromCp932(ChartMonthTip(chart_, index));
}

void PeriodChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintPeriodChart(painter, ChartRect(), chart_, font(), selected_, ScreenColours(palette()));
    painter.setPen(palette().color(QPalette::Mid));
    // The half-pixel inset puts the one-pixel line on the outermost row and column of pixels
    // instead of across two.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

bool PeriodChartView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = TipAt(help->pos());
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this);
        // Handled even when there is no tip, so the default tooltip handling never runs for this
        // widget.
        return true;
    }
    return QWidget::event(event);
}

int PeriodChartView::LeftButtonMonth(const QMouseEvent* event) const {
    // Other buttons give -1, as do points outside every month.
    return event->button() == Qt::LeftButton ? MonthAt(event->position().toPoint()) : -1;
}

void PeriodChartView::mousePressEvent(QMouseEvent* event) {
    const int index = LeftButtonMonth(event);
    if (index >= 0) emit monthClicked(index);
    QWidget::mousePressEvent(event);
}

void PeriodChartView::mouseDoubleClickEvent(QMouseEvent* event) {
    const int index = LeftButtonMonth(event);
    // Not passed on: the default would take it for a second press.
    if (index >= 0) emit monthDoubleClicked(index);
    event->accept();
}

}  // namespace zazeri
