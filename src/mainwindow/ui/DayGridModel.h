#pragma once
// The day grid's view of the session's month: one table row per day, the nine cell texts as columns.
// An edit is handed to the session, converted to CP932 when committed; the session tells the model of
// every change, whoever made it.

#include <QAbstractTableModel>
#include <optional>

#include "core/MonthRecord.h"
#include "register/PcLog.h"
#include "register/RegisterSession.h"
#include "rules/RestInterval.h"

namespace zazeri {

struct CellStyleRules;

class DayGridModel : public QAbstractTableModel, private MonthWatcher {
    Q_OBJECT

  public:
    explicit DayGridModel(RegisterSession& session, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Day row r (1-based) of the month.
    const DayRecord& Day(int row) const { return month().rows[row - 1]; }
    int DayCount() const;

    // A new month (or new row count) was written into the record.
    void Reset();
    // Every text may have changed (after a recalculation).
    void AllChanged();

    // The rest between days is checked against interval (0: not at all), the month before, when given,
    // holding the clock-out before the first day. previous must outlive its use here.
    void SetRestInterval(const MonthRecord* previous, MinuteCount interval);
    MinuteCount RestInterval() const { return restInterval_; }
    // The check of the month as its rows stand now.
    const RestIntervalCheck& RestCheck() const;
    bool ShortRest(int row) const { return RestCheck().shortRest[row - 1].has_value(); }

    // The longest memo a day may hold so that its stored line stays readable (bytes).
    void SetMemoLimit(int bytes) { memoLimit_ = bytes; }
    int MemoLimit() const { return memoLimit_; }
    // The drawing rules a cell's spoken name follows (a late clock-in is said as it is shown); rules must
    // outlive the model.
    void SetCellRules(const CellStyleRules* rules) { cellRules_ = rules; }

    // The PC's record beside the typed times: the events read for the month shown (rows from first), the
    // time they were read and the gap that flags a day. The rows follow the typing; without a record the
    // grid shows no marks.
    void SetPcRecord(PcSourceEvents events, CalendarDate first, std::int64_t now, MinuteCount gapThreshold);
    void ClearPcRecord();
    // Day row r's (1-based) PC times and flag, or null without a record.
    const PcLogRow* PcRow(int row) const;
    // The data role that is true on a day whose flag asks for a look (the date cell shows a mark).
    static constexpr int kPcFlagRole = Qt::UserRole + 1;

  private:
    const MonthRecord& month() const { return session_.Month(); }
    void DaysChanged(int first, int last) override;

    RegisterSession& session_;
    int memoLimit_ = 0;  // 0: no bound
    const CellStyleRules* cellRules_ = nullptr;
    const MonthRecord* previousMonth_ = nullptr;
    MinuteCount restInterval_ = 0;
    mutable std::optional<RestIntervalCheck> restCheck_;  // made again after any change of the rows
    struct PcRecord {
        PcSourceEvents events;
        CalendarDate first;
        std::int64_t now = 0;
        MinuteCount gapThreshold = 0;
    };
    std::optional<PcRecord> pcRecord_;
    mutable std::optional<std::vector<PcLogRow>> pcRows_;  // made again after any change of the rows
};

}  // namespace zazeri
