/*
 * The period summary window: four fields give a range of months, Calculate builds the summary from
 * the store, and ShowSummary fills the table, the chart and the limit label from it. Every route
 * to a new period ends in SetPeriod and Calculate, so the fields show the period as parsed. These
 * routes are the shift buttons and their menu items, the current year, all data, showing the
 * window, export and print. A row picked in the table is shown in the chart and the other way
 * round. A double-click in either opens the month in the main window and closes this one. On close
 * only the start month and the placement are saved.
 */
#include "summary/ui/PeriodSummaryWindow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/SettingsStore.h"
#include "core/ui/CornerTextDelegate.h"
#include "core/ui/DesktopServices.h"
#include "core/ui/DisplayRoutines.h"
#include "core/ui/FigureFit.h"
#include "core/ui/QtText.h"
#include "core/ui/WindowParts.h"
#include "register/PeriodChart.h"
#include "register/SettingsRules.h"
#include "register/ui/WindowLinks.h"
#include "summary/PeriodCsv.h"
#include "summary/ui/PeriodChartView.h"

namespace zazeri {
namespace {

// The black lines of the table: under the header-like rows and every twelfth month, right of the day
// and overtime columns.
class PeriodGridDelegate : public CornerTextDelegate {
  public:
    // Holds a pointer, not a copy, so each paint sees the summary as last calculated.
    PeriodGridDelegate(const PeriodSummary* summary, QObject* parent)
        : CornerTextDelegate(parent), summary_(summary) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // Text and ground first, so the black lines are drawn over them.
        CornerTextDelegate::paint(painter, option, index);
        QStyleOptionViewItem cell = option;
        // The option filled from the item gives ReadableInCell this cell's own data when it picks
        // the pen.
        initStyleOption(&cell, index);
        // Saved and restored, so the pen does not carry over to the next cell.
        painter->save();
        painter->setPen(ReadableInCell(Qt::black, cell));
        const QRect r = option.rect;
        // index.row() + 1 because the summary's row rules count from 1, as PeriodRowMonth does
        // elsewhere in this file.
        if (PeriodRowHasBottomLine(*summary_, index.row() + 1))
            painter->drawLine(r.bottomLeft(), r.bottomRight());
        if (PeriodColumnHasRightLine(index.column())) painter->drawLine(r.topRight(), r.bottomRight());
        painter->restore();
    }

  private:
    const PeriodSummary* summary_;
};

// The ground of a month row at a warning level and over a limit of the overtime agreement: pale tints
// under which the table's own text colours keep reading.
const QColor kWarnRowGround(255, 240, 176);
const QColor kOverRowGround(255, 214, 214);

// Other levels give no tint, so the row keeps the table's own ground.
std::optional<QColor> LevelGround(LimitLevel level) {
    if (level == LimitLevel::kWarn) return kWarnRowGround;
    if (level == LimitLevel::kOver) return kOverRowGround;
    return std::nullopt;
}

// Column widths in blanks of the table font.
const std::vector<int> kColumnWidths{7, 6, 6, 6, 6, 6, 8, 8, 8, 8};
// The window shows at least this many rows below the header.
constexpr int kFewestRows = 5;

// A right-aligned number field, as wide as five figures.
QLineEdit* Field(QWidget* parent, const char* name, const char* hint) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setToolTip(U(hint));
    field->setAlignment(Qt::AlignRight);
    FixFigureWidth(field, QStringLiteral("00000"));
    SelectAllOnEntry(field);
    return field;
}

}  // namespace

// Its width follows the columns; only the position is kept.
PeriodSummaryWindow::PeriodSummaryWindow(SettingsStore* store, QWidget* parent)
    : SecondaryWindow(store, "TYearTotal", U("期間集計"), false, parent) {
    // The fields exist before they are filled. The stored SyukeiMonth becomes the start month, and
    // CurrentYearPeriod then sets all four fields and calculates.
    BuildLayout();
    startMonthBox_->setText(QString::number(store_->record().syukeiMonth));
    CurrentYearPeriod();
    // It opens as tall as its rules allow, so that the summary rows under the months show without
    // scrolling; the stored position then keeps that size on the screen.
    resize(minimumWidth(), maximumHeight());
    RestorePlacement();
}

void PeriodSummaryWindow::BuildLayout() {
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QMenuBar(this);
    layout->setMenuBar(bar);

    auto* fields = new QHBoxLayout;
    startYearBox_ = Field(this, "StartYearMemo", "集計する開始年を設定してください。");
    startMonthBox_ = Field(this, "StartMonthMemo", "集計する開始月を設定してください。");
    endYearBox_ = Field(this, "EndYearMemo", "集計する終了年を設定してください。");
    endMonthBox_ = Field(this, "EndMonthMemo", "集計する終了月を設定してください。");
    // Two "年" and two "月" stand in the row; a screen reader names the boxes apart.
    const std::pair<QLineEdit*, const char*> names[] = {{startYearBox_, "開始年"},
                                                        {startMonthBox_, "開始月"},
                                                        {endYearBox_, "終了年"},
                                                        {endMonthBox_, "終了月"}};
    for (const auto& [box, name] : names) box->setAccessibleName(U(name));
    fields->addWidget(startYearBox_);
    fields->addWidget(new QLabel(U("年"), this));
    fields->addWidget(startMonthBox_);
    fields->addWidget(new QLabel(U("月"), this));
    fields->addWidget(new QLabel(U("～"), this));
    fields->addWidget(endYearBox_);
    fields->addWidget(new QLabel(U("年"), this));
    fields->addWidget(endMonthBox_);
    fields->addWidget(new QLabel(U("月"), this));
    auto* calc = HintButton(this, "期間集計", "CalcButton", "設定した期間の残業時間を集計します。");
    auto* all =
        HintButton(this, "全期間", "AllCalcButton", "ﾃﾞｰﾀが記録されている全ての期間の残業時間を集計します。");
    fields->addWidget(calc);
    fields->addWidget(all);
    fields->addStretch();
    layout->addLayout(fields);

    auto* navigation = new QHBoxLayout;
    auto* preYear = HintButton(this, "<< 前年", "PreYearButton", "前年が表示されます。");
    auto* preMonth = HintButton(this, "< 前月", "PreMonthButton", "1ヵ月前が表示されます。");
    auto* todayButton = HintButton(this, "当 年", "TodayButton", "今月が含まれる年が表示されます。");
    auto* nextMonth = HintButton(this, "次月 >", "NextMonthButton", "1ヵ月後が表示されます。");
    auto* nextYear = HintButton(this, "次年 >>", "NextYearButton", "次年が表示されます。");
    auto* jump = HintButton(this, "移動", "JumpButton", "ｶｰｿﾙのある月のﾃﾞｰﾀへ移動します。");
    auto* cancel = HintButton(this, "閉じる", "CancelButton", "ｳｨﾝﾄﾞｳを閉じて、ﾒｲﾝｳｲﾝﾄﾞｳに戻ります。");
    for (QPushButton* b : {preYear, preMonth, todayButton, nextMonth, nextYear}) navigation->addWidget(b);
    navigation->addStretch();
    navigation->addWidget(jump);
    navigation->addWidget(cancel);
    layout->addLayout(navigation);

    chart_ = new PeriodChartView(this);
    layout->addWidget(chart_);
    limitSummary_ = new QLabel(this);
    limitSummary_->setObjectName("LimitSummaryLabel");
    limitSummary_->setFrameShape(QFrame::Panel);
    limitSummary_->setFrameShadow(QFrame::Sunken);
    limitSummary_->setAutoFillBackground(true);
    limitSummary_->hide();
    layout->addWidget(limitSummary_);

    grid_ = new QTableWidget(this);
    grid_->setObjectName("MonthStringGrid");
    grid_->setAccessibleName(U("月別の残業時間"));
    grid_->setToolTip(
        U("各月の残業時間の合計一覧です。\nﾀﾞﾌﾞﾙｸﾘｯｸで、ｶｰｿﾙのある月のﾃﾞｰﾀへ移動します。\n"
          "赤色=平均以上。青色=平均計算対象外。\n"
          "黄色の行=36協定の警告。赤い行=36協定の上限を超えた月。"));
    grid_->setFont(GridFont());
    KeepGridLinesReadable(grid_);
    grid_->setColumnCount(kPeriodColumnCount);
    QStringList headers;
    for (const std::string& text : PeriodHeaderTexts()) headers << FromCp932(text);
    grid_->setHorizontalHeaderLabels(headers);
    grid_->verticalHeader()->hide();
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The delegate reads summary_ through a pointer, so its lines follow each new calculation.
    grid_->setItemDelegate(new PeriodGridDelegate(&summary_, grid_));
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without a horizontal scroll bar the columns must fit, so the minimum holds all of them and
    // five rows.
    grid_->setMinimumSize(SizeGridToColumns(grid_, kFewestRows, kColumnWidths, true));
    // The rows of buttons may make the window wider than the columns: the columns share the rest.
    KeepGridColumnsSpread(grid_, kColumnWidths);
    layout->addWidget(grid_, 1);

    QMenu* file = bar->addMenu(U("ﾌｧｲﾙ(&F)"));
    AddFileItems(
        file, [this] { Print(); }, [this] { ExportCsv(); });
    QMenu* search = bar->addMenu(U("検索(&S)"));
    QAction* preYearItem = search->addAction(U("前年(&P)"));
    QAction* preMonthItem = search->addAction(U("前月(&B)"));
    QAction* todayItem = search->addAction(U("当年(&T)"));
    QAction* nextMonthItem = search->addAction(U("次月(&F)"));
    QAction* nextYearItem = search->addAction(U("次年(&N)"));
    QMenu* view = bar->addMenu(U("表示(&V)"));
    QAction* calcItem = view->addAction(U("期間集計(&C)"));
    QAction* allItem = view->addAction(U("全期間集計(&A)"));

    // Each button and its menu item share one shift; a year is twelve months back or forward.
    const std::pair<int, std::pair<QPushButton*, QAction*>> shifts[] = {{-12, {preYear, preYearItem}},
                                                                        {-1, {preMonth, preMonthItem}},
                                                                        {1, {nextMonth, nextMonthItem}},
                                                                        {12, {nextYear, nextYearItem}}};
    for (const auto& [months, controls] : shifts) {
        // The init-capture copies the shift into each lambda, so every control keeps its own value
        // after the loop ends.
        connect(controls.first, &QPushButton::clicked, this, [this, m = months] { ShiftStart(m); });
        connect(controls.second, &QAction::triggered, this, [this, m = months] { ShiftStart(m); });
    }
    connect(todayButton, &QPushButton::clicked, this, &PeriodSummaryWindow::CurrentYearPeriod);
    connect(todayItem, &QAction::triggered, this, &PeriodSummaryWindow::CurrentYearPeriod);
    connect(calc, &QPushButton::clicked, this, &PeriodSummaryWindow::Calculate);
    connect(calcItem, &QAction::triggered, this, &PeriodSummaryWindow::Calculate);
    connect(all, &QPushButton::clicked, this, &PeriodSummaryWindow::AllPeriod);
    connect(allItem, &QAction::triggered, this, &PeriodSummaryWindow::AllPeriod);
    connect(jump, &QPushButton::clicked, this, &PeriodSummaryWindow::Jump);
    // The cell passed is ignored: Jump reads the current row, which the double-click's press has
    // already made current.
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this] { Jump(); });
    // A month's bar answers clicks as its row does; the row picked shows in the chart.
    connect(chart_, &PeriodChartView::monthClicked, this, &PeriodSummaryWindow::SelectMonthRow);
    // The row is made current first, because Jump reads the grid's current row.
    connect(chart_, &PeriodChartView::monthDoubleClicked, this, [this](int index) {
        SelectMonthRow(index);
        Jump();
    });
    // Every selection change, from either side, updates the chart's pick.
    connect(grid_, &QTableWidget::itemSelectionChanged, this, &PeriodSummaryWindow::ShowSelectedMonth);
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);
}

CalendarDate PeriodSummaryWindow::Today() const {
    return Desktop().clock.Now().date;
}

void PeriodSummaryWindow::SetPeriod(const Period& period) {
    startYearBox_->setText(QString::number(period.start.year));
    startMonthBox_->setText(QString::number(period.start.month));
    endYearBox_->setText(QString::number(period.end.year));
    endMonthBox_->setText(QString::number(period.end.month));
}

bool PeriodSummaryWindow::Calculate() {
    const Period period = PeriodFromFields(ToCp932(startYearBox_->text()), ToCp932(startMonthBox_->text()),
                                           ToCp932(endYearBox_->text()), ToCp932(endMonthBox_->text()));
    // The period as parsed goes back into the fields, even when the order check below fails, so an
    // unreadable entry shows what was used.
    SetPeriod(period);
    if (!IsPeriodInOrder(period)) {
        Desktop().Message(this, QMessageBox::Critical, U("集計期間ｴﾗｰ"), U("集計期間の設定が異常です。"));
        // summary_ and the table stay as they were.
        return false;
    }
    summary_ = BuildPeriodSummary(PeriodSourceOf(*store_), period);
    ShowSummary();
    // The row count may have changed, so the height limits are worked out again.
    ApplySizeLimits();
    return true;
}

void PeriodSummaryWindow::ShowSummary() {
    // The chart comes from the same summary and the store's record, and gives each month's limit
    // level for the row tints.
    const PeriodChart chart = PeriodChartOf(PeriodSourceOf(*store_), store_->record(), summary_);
    // Items are made anew on each call; clearContents drops the old ones before the row count
    // changes.
    grid_->clearContents();
    grid_->setRowCount(static_cast<int>(summary_.rows.size()));
    for (int row = 0; row < grid_->rowCount(); ++row) {
        for (int column = 0; column < kPeriodColumnCount; ++column) {
            auto* item = new QTableWidgetItem(FromCp932(summary_.rows[row].cells[column]));
            const std::optional<QColor> ground =
                row < summary_.monthCount ? LevelGround(chart.LevelOf(row)) : std::nullopt;
            // row + 1: the colour rules count rows from 1.
            switch (PeriodCellColourOf(summary_, row + 1, column)) {
                case PeriodCellColour::kAboveAverage:
                    // On a tinted row a darker red keeps reading.
                    item->setForeground(ground ? QColor(176, 0, 0) : QColor(Qt::red));
                    break;
                case PeriodCellColour::kNotCounted:
                    item->setForeground(Qt::blue);
                    break;
                case PeriodCellColour::kNormal:
                    // The tint is fixed; the theme's text colour may be a light one.
                    if (ground) item->setForeground(Qt::black);
                    break;
            }
            if (ground) item->setBackground(*ground);
            // The label cell of each summary row takes the button colour, so these rows read as
            // headings.
            if (column == 0 && row >= summary_.monthCount) item->setBackground(palette().button());
            grid_->setItem(row, column, item);
        }
    }
    ShowLimitSummary(chart);
    chart_->SetChart(chart);
    // Last, so that the pick is checked against the new summary's month count.
    ShowSelectedMonth();
}

void PeriodSummaryWindow::ShowLimitSummary(const PeriodChart& chart) {
    // Hidden when the chart has no limits or the summary text is empty.
    const bool shown = chart.limits && !chart.limits->summary.empty();
    limitSummary_->setVisible(shown);
    if (!shown) return;
    limitSummary_->setText(FromCp932(chart.limits->summary));
    QPalette palette = limitSummary_->palette();
    const std::optional<QColor> ground = LevelGround(chart.limits->summaryLevel);
    // White when the level calls for no tint. The text is black because the ground does not follow
    // the theme.
    palette.setColor(QPalette::Window, ground.value_or(QColor(255, 255, 255)));
    palette.setColor(QPalette::WindowText, Qt::black);
    limitSummary_->setPalette(palette);
}

void PeriodSummaryWindow::SelectMonthRow(int index) {
    // With whole-row selection this picks the row, which fires itemSelectionChanged and so sets
    // the chart's pick as well.
    grid_->setCurrentCell(index, 0);
    grid_->scrollToItem(grid_->item(index, 0));
}

void PeriodSummaryWindow::ShowSelectedMonth() {
    const QModelIndexList rows = grid_->selectionModel()->selectedRows();
    const int row = rows.isEmpty() ? -1 : rows.front().row();
    // Summary rows have no bar, so they clear the chart's pick, as does no selection.
    chart_->SetSelectedMonth(row < summary_.monthCount ? row : -1);
}

void PeriodSummaryWindow::ApplySizeLimits() {
    // As wide as the columns (or the rows of fields and buttons); from the header and five rows to the header
    // and every row. A window taller than that shrinks; it never grows here.
    const QSize smallest = layout()->totalMinimumSize();
    // around is the height of everything except the grid's minimum. For example, a 20-row table
    // gives a tallest window of around plus the grid's height for 20 rows; a 3-row table still
    // allows 5 rows.
    const int around = smallest.height() - grid_->minimumHeight();
    const int tallest =
        around +
        SizeGridToColumns(grid_, std::max(grid_->rowCount(), kFewestRows), kColumnWidths, true).height();
    LimitWindowSize(this, smallest, QSize(smallest.width(), tallest));
    // The width may have changed, so the spare width is shared out among the columns again.
    SpreadGridColumns(grid_, kColumnWidths);
}

void PeriodSummaryWindow::ShiftStart(int months) {
    // Only the start is read; the end fields are given as "0" because YearFrom sets a new end. For
    // example, start 2024/4 shifted by -1 gives 2024/3 to 2025/2.
    const Period fields =
        PeriodFromFields(ToCp932(startYearBox_->text()), ToCp932(startMonthBox_->text()), "0", "0");
    SetPeriod(YearFrom(AddMonths(fields.start, months)));
    Calculate();
}

void PeriodSummaryWindow::CurrentYearPeriod() {
    // For example, start month 4 with today in 2025/2 gives 2024/4 to 2025/3.
    SetPeriod(CurrentYear(ClampMonth(ToCp932(startMonthBox_->text())), Today()));
    Calculate();
}

void PeriodSummaryWindow::AllPeriod() {
    const std::optional<Period> period = AllDataPeriod(PeriodSourceOf(*store_));
    // Without any data the fields and the table stay as they were.
    if (!period) return;
    SetPeriod(*period);
    Calculate();
}

void PeriodSummaryWindow::Jump() {
    // Rows with no month, such as the summary rows, make this do nothing.
    const std::optional<YearMonth> month = PeriodRowMonth(summary_, grid_->currentRow() + 1);
    if (!month) return;
    // The window stays open when the user keeps the main window's unsaved changes.
    if (!ShowInMainWindow(*month)) return;
    close();
}

bool PeriodSummaryWindow::ShowInMainWindow(YearMonth month) {
    // Without links there is nothing to show the month in; true lets Jump close the window.
    if (!links) return true;
    if (!links->UnsavedChangesCheck(Desktop().ShiftHeld())) return false;
    links->LoadMonthShown(month.year, month.month, false);
    return true;
}

void PeriodSummaryWindow::ExportCsv() {
    // Calculated again first, so the file matches the fields; an out-of-order period writes
    // nothing.
    if (!Calculate()) return;
    const SettingsRecord& record = store_->record();
    ExportCsvFile(this, *store_, PeriodCsvFileName(summary_.period, record.csvNameAdd, record.csvFileName),
                  [&] { return PeriodCsvText(summary_, MonthCsvOptionsOf(record), record.hankyu05); });
}

void PeriodSummaryWindow::Print() {
    // The report prints the table as the calculation leaves it (unchanged when the period is out of order).
    Calculate();
    // The callback reads summary_ when it is called; it does not take a copy here.
    if (links) links->PreviewPeriodReport(this, [this] { return summary_; });
}

void PeriodSummaryWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Every show recalculates, so data changed in other windows shows here.
    Calculate();
}

void PeriodSummaryWindow::closeEvent(QCloseEvent* event) {
    // The start month is the one setting this window keeps.
    std::string error;
    // An unreadable field saves 1. The in-memory record is set as well, so a window built later
    // starts from the same month.
    store_->SaveSyukeiMonth(ParseIntDef(ToCp932(startMonthBox_->text()), 1), &error);
    store_->record().syukeiMonth = ParseIntDef(ToCp932(startMonthBox_->text()), 1);
    SavePlacement();
    QDialog::closeEvent(event);
}

void ShowPeriodSummary(WindowLinks& links, QWidget* owner, SettingsStore* store) {
    if (!store) return;
    // One window per owner: later calls reuse the child found here, which keeps the links and the
    // Escape connection made below.
    auto* window = owner->findChild<PeriodSummaryWindow*>();
    if (!window) {
        window = new PeriodSummaryWindow(store, owner);
        window->links = &links;
        // Escape in this window runs the main window's Escape action.
        QObject::connect(window, &SecondaryWindow::escapePressed, window, [&links] { links.EscAction(); });
    }
    // A hidden window recalculates through showEvent; raise and activateWindow bring a window that
    // is already visible to the front.
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace zazeri
