#include "print/ui/PeriodReport.h"

#include <QFontMetricsF>
#include <QPainter>

#include "core/Cp932.h"
#include "core/SettingsStore.h"
#include "core/ui/QtText.h"
#include "print/ui/ReportPreview.h"
#include "register/ui/PeriodChartPainter.h"

namespace zazeri {
namespace {

// The chart's height on the paper, and at most this share of the length between the margins, so that a
// small or landscape page keeps room for the table.
constexpr double kChartHeight = 70.0;
constexpr double kChartShareOfPage = 0.4;
// Space around the chart inside its band (the sides as the table labels keep them).
constexpr double kChartTopSpace = 1.5;
constexpr double kChartBottomSpace = 3.0;

}  // namespace

PeriodReport::PeriodReport(const SettingsRecord& settings, std::function<PeriodSummary()> calculate,
                           ChartOf chartOf)
    : ListReport(settings, true), calculate_(std::move(calculate)), chartOf_(std::move(chartOf)) {
    const SettingsRecord& s = Settings();
    options_ = {s.hankyu05, s.printTime};
    orientationSetting = s.yearPrintMuki;
    // The name line keeps its place in the header when it is not printed; and as the table has no memo
    // column, a table wider than the paper is not shortened.
    nameHeightWhenHidden = true;
    cutWideTable = false;
    // Without the switch the report has no band of its own: its pages stay exactly as they always were.
    if (s.yearPrintGraph && chartOf_) {
        chartBand_ = &Engine().AddTitleBand();
        chartBand_->paint = [this](QPainter& painter, const QRectF& rect) { PaintChart(painter, rect); };
    }
}

std::string PeriodReport::RowLine(int row) const {
    return PeriodReportLine(summary_, row, options_);
}

void PeriodReport::ShadeDetail(int row, int rowsOnPage) {
    static constexpr ReportRgb kShades[] = {kReportWhite, kReportLightGrey, kReportSilver};
    const PeriodRowShade shade = PeriodReportRowShade(PrintForm(), row, RowCount(), rowsOnPage);
    if (PrintForm() == kMidToneForm || PrintForm() == kRuledForm)
        SetRowBackground(kShades[static_cast<int>(shade)]);
}

QRectF PeriodReport::ChartArea(const QRectF& rect) const {
    const double dotsPerMm = chartBand_ ? rect.height() / chartBand_->height : 1;
    return rect.adjusted(kTableLabelLeft * dotsPerMm, kChartTopSpace * dotsPerMm,
                         -kTableLabelLeft * dotsPerMm, -kChartBottomSpace * dotsPerMm);
}

void PeriodReport::PaintChart(QPainter& painter, const QRectF& rect) const {
    const QRectF area = ChartArea(rect);
    const QString summary = chart_.limits ? FromCp932(chart_.limits->summary) : QString();
    if (summary.isEmpty()) {
        PaintPeriodChart(painter, area, chart_, ListFont());
        return;
    }
    // The agreement year's summary in the lines under the chart, as the period window shows it there.
    const QStringList lines = summary.split('\n');
    const QFontMetricsF metrics(ListFont(), painter.device());
    const double line = metrics.height() * 1.2;
    const double top = area.bottom() - line * lines.size();
    PaintPeriodChart(painter, area.adjusted(0, 0, 0, -line * lines.size()), chart_, ListFont());
    painter.save();
    painter.setFont(ListFont());
    painter.setPen(Qt::black);
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(QRectF(area.left(), top + i * line, area.width(), line),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         metrics.elidedText(lines[i], Qt::ElideRight, area.width()));
    painter.restore();
}

void PeriodReport::Prepare() {
    static const std::string kNameIndent = "   ";
    summary_ = calculate_();
    const SettingsRecord& s = Settings();
    SetTexts({s.yearTitle, kNameIndent + s.nameTitle, PeriodReportPeriodText(summary_.period),
              PeriodReportColumnHeader(), PeriodReportJobTitle(summary_.period)});
    SetRowCount(static_cast<int>(summary_.rows.size()));
    if (chartBand_) {
        chart_ = chartOf_(summary_);
        const ReportEngine& e = Engine();
        chartBand_->height =
            std::min(kChartHeight, kChartShareOfPage * (e.PageLength() - e.margins.top - e.margins.bottom));
    }
}

PeriodReport::ChartOf PeriodChartSource(const SettingsStore& store) {
    return [source = PeriodSourceOf(store), settings = store.record()](const PeriodSummary& summary) {
        return PeriodChartOf(source, settings, summary);
    };
}

void PreviewPeriodReport(SettingsStore* store, QWidget* callingWindow,
                         std::function<PeriodSummary()> calculate, std::function<void()> escAction) {
    PreviewListReport(
        store,
        std::make_shared<PeriodReport>(store->record(), std::move(calculate), PeriodChartSource(*store)),
        callingWindow, std::move(escAction));
}

bool WritePeriodReportPdf(const SettingsStore& store, const Period& period, const QString& path,
                          QString* error) {
    const PeriodSource source = PeriodSourceOf(store);
    PeriodReport form(
        store.record(), [&] { return BuildPeriodSummary(source, period); }, PeriodChartSource(store));
    return form.WritePdf(path, error);
}

}  // namespace zazeri
