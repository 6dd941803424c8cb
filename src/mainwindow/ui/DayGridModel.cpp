/*
 * Shows the session's month as a table with one row per day and a fixed set of columns. Cell
 * texts, tool tips and spoken names are derived from the day records, converted from CP932. Edits
 * reach the session through setData and TypeCell, and the session reports changes back through
 * DaysChanged, which repaints the affected rows. Two lazy caches, the rest-interval check and the
 * PC log rows, are built on first read and dropped by Reset, DaysChanged and AllChanged, so they
 * always follow the rows as they stand.
 */
#include "mainwindow/ui/DayGridModel.h"

#include <algorithm>

#include "core/TextForms.h"
#include "core/ui/QtText.h"
#include "mainwindow/CellStyle.h"
#include "register/DayEntry.h"

namespace zazeri {

DayGridModel::DayGridModel(RegisterSession& session, QObject* parent)
    : QAbstractTableModel(parent), session_(session) {
    // Registering as a watcher makes the session call DaysChanged on this model for its changes.
    session_.Watch(this);
}

int DayGridModel::DayCount() const {
    // The row count stays within 0 to kMaxMonthDays, whatever dayCount the record holds.
    return std::clamp(month().dayCount, 0, kMaxMonthDays);
}

int DayGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : DayCount();
}

int DayGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kGridColumnCount;
}

QVariant DayGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= DayCount()) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return FromCp932(CellText(month().rows[index.row()], index.column()));
    if (role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole) {
        std::string hint = GridCellHint(month().rows[index.row()], index.column());
        const auto& shortRest = RestCheck().shortRest[index.row()];
        // The short-rest note appears only on the clock-in cell of a day the check flags.
        if (index.column() == kColClockIn && shortRest)
            hint += "\n" + ShortRestHint(*shortRest, restInterval_);
        const PcLogRow* pc = index.column() == kColDate ? PcRow(index.row() + 1) : nullptr;
        // The PC hint is added only on the date cell. It gets a newline separator only when there
        // is already text before it.
        if (pc && !PcDayHint(*pc).empty()) hint += (hint.empty() ? "" : "\n") + PcDayHint(*pc);
        return FromCp932(hint);
    }
    const PcLogRow* pc = index.column() == kColDate ? PcRow(index.row() + 1) : nullptr;
    if (role == kPcFlagRole) return pc && PcFlagged(pc->check.flag);
    // A screen reader names the cell by its day and column, then what it shows, and the date cell's mark.
    if (role == Qt::AccessibleTextRole) {
        std::string name =
            GridCellName(month().rows[index.row()], index.column(), cellRules_ ? *cellRules_ : CellStyleRules{});
        if (pc && PcFlagged(pc->check.flag)) name += " " + PcFlagText(pc->check.flag);
        return FromCp932(name);
    }
    return {};
}

bool DayGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Only EditRole writes are taken, and never into the columns before kColKind.
    if (!index.isValid() || role != Qt::EditRole || index.column() < kColKind) return false;
    std::string text = ToCp932(value.toString());
    // A clock time the register's two days cannot hold is refused: the editor shows the cell as it was.
    const bool clockColumn = index.column() == kColClockIn || index.column() == kColClockOut;
    if (clockColumn && !AcceptsClockText(text)) return false;
    if (index.column() == kColMemo && memoLimit_ > 0 && int(text.size()) > memoLimit_)
        text = TrimBlanks(PadRightFixed(text, std::size_t(memoLimit_)));
    // Committing the same text again returns true without calling the session, so nothing is
    // recorded as typed.
    if (CellText(month().rows[index.row()], index.column()) == text) return true;
    // The model's 1-based day is passed to the session. The grid is updated when the session calls
    // DaysChanged back.
    session_.TypeCell(index.row() + 1, index.column(), std::move(text));
    return true;
}

QVariant DayGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // There is one header per column, in column order; any other orientation or section has no
    // header.
    static const char* const headers[kGridColumnCount] = {"日 付", "曜",    "休",    "出 社",     "退 社",
                                                          "普 通", "深 夜", "勤 務", "  メ  モ  "};
    if (orientation != Qt::Horizontal || section < 0 || section >= kGridColumnCount) return {};
    if (role == Qt::DisplayRole) return QString::fromUtf8(headers[section]);
    return {};
}

Qt::ItemFlags DayGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // Fixed columns can be seen but not selected or edited.
    if (index.column() < kFixedColumnCount) return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

void DayGridModel::SetRestInterval(const MonthRecord* previous, MinuteCount interval) {
    previousMonth_ = previous;
    restInterval_ = interval;
    restCheck_.reset();
    AllChanged();
}

const RestIntervalCheck& DayGridModel::RestCheck() const {
    // The check is made on first use after a change and then kept; mutable lets const readers fill
    // it.
    if (!restCheck_) restCheck_ = CheckRestIntervals(month(), previousMonth_, restInterval_);
    return *restCheck_;
}

void DayGridModel::SetPcRecord(PcSourceEvents events, CalendarDate first, std::int64_t now,
                               MinuteCount gapThreshold) {
    pcRecord_ = PcRecord{std::move(events), first, now, gapThreshold};
    AllChanged();
}

void DayGridModel::ClearPcRecord() {
    // Without a record there is nothing to clear and nothing to repaint.
    if (!pcRecord_) return;
    pcRecord_.reset();
    AllChanged();
}

const PcLogRow* DayGridModel::PcRow(int row) const {
    if (!pcRecord_ || row < 1 || row > DayCount()) return nullptr;
    if (!pcRows_)
        pcRows_ = PcLogRowsOf(month(), pcRecord_->first, pcRecord_->events, pcRecord_->now,
                              pcRecord_->gapThreshold);
    // The rows are built once per change of the rows. Day r maps to element r-1, and a day beyond
    // the built rows gets null.
    return row <= int(pcRows_->size()) ? &(*pcRows_)[row - 1] : nullptr;
}

void DayGridModel::Reset() {
    restCheck_.reset();
    pcRows_.reset();
    beginResetModel();
    endResetModel();
}

void DayGridModel::DaysChanged(int first, int last) {
    restCheck_.reset();
    pcRows_.reset();
    // The range is clamped to the month's days. For example, 0..40 in a 30-day month becomes
    // 1..30. An empty range sends no signal, but the caches are still dropped.
    first = std::max(first, 1);
    last = std::min(last, DayCount());
    if (first > last) return;
    emit dataChanged(index(first - 1, 0), index(last - 1, kGridColumnCount - 1));
    // A clock time moves the rest before the days after it.
    if (last < DayCount()) emit dataChanged(index(last, kColClockIn), index(DayCount() - 1, kColClockIn));
}

void DayGridModel::AllChanged() {
    restCheck_.reset();
    pcRows_.reset();
    // An empty month sends no signal, since its index range would be invalid.
    if (DayCount() == 0) return;
    emit dataChanged(index(0, 0), index(DayCount() - 1, kGridColumnCount - 1));
}

}  // namespace zazeri
