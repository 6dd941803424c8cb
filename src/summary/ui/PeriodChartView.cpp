#include "summary/ui/PeriodChartView.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "core/ui/QtText.h"
#include "register/ui/PeriodChartPainter.h"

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

QRectF PeriodChartView::ChartRect() const {
    return QRectF(rect()).adjusted(1, 1, -1, -1);
}

int PeriodChartView::MonthAt(const QPoint& point) const {
    return PeriodChartLayout(chart_, ChartRect(), font(), this).MonthAt(point);
}

QRect PeriodChartView::MonthRect(int index) const {
    return PeriodChartLayout(chart_, ChartRect(), font(), this).Slot(index).toRect();
}

QString PeriodChartView::TipAt(const QPoint& point) const {
    const int index = MonthAt(point);
    return index < 0 ? QString() : FromCp932(ChartMonthTip(chart_, index));
}

void PeriodChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintPeriodChart(painter, ChartRect(), chart_, font());
    painter.setPen(palette().color(QPalette::Mid));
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
        return true;
    }
    return QWidget::event(event);
}

void PeriodChartView::mouseReleaseEvent(QMouseEvent* event) {
    const int index = MonthAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index >= 0 && chart_.months[index].hasData && monthClicked)
        monthClicked(index);
    QWidget::mouseReleaseEvent(event);
}

}  // namespace zazeri
