#pragma once
// The day grid's view of the shown MonthRecord: one table row per day, the nine cell texts as columns.
// The record is the working copy; edits go straight into it, converted to CP932 when committed.

#include <QAbstractTableModel>

#include "core/MonthRecord.h"

namespace zazeri {

class DayGridModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    explicit DayGridModel(MonthRecord& month, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    MonthRecord& Month() { return month_; }
    // Day row r (1-based) of the month.
    const DayRecord& Day(int row) const { return month_.rows[row - 1]; }
    DayRecord& Day(int row) { return month_.rows[row - 1]; }
    int DayCount() const;

    // A new month (or new row count) was written into the record.
    void Reset();
    // Texts of day row r (1-based) changed.
    void RowChanged(int row);
    // Every text may have changed (after a recalculation).
    void AllChanged();

    // The longest memo a day may hold so that its stored line stays readable (bytes).
    void SetMemoLimit(int bytes) { memoLimit_ = bytes; }
    int MemoLimit() const { return memoLimit_; }

  private:
    MonthRecord& month_;
    int memoLimit_ = 0;  // 0: no bound
};

}  // namespace zazeri
