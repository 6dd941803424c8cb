#pragma once
// A month file as a user's month looks after a save: 31 days, working days with overtime, weekends, a
// leave day, memos.

#include <filesystem>
#include <string>

#include "core/AtomicFile.h"
#include "core/Cp932.h"
#include "core/MonthFile.h"
#include "core/RegisterMonth.h"
#include "register/MonthStore.h"

namespace zazeri {

inline std::string SavedMonthBytes(int year, int month) {
    MonthRecord m;
    FillMonthDates(m, year, month, 31);
    for (int i = 0; i < m.dayCount; ++i) {
        DayRecord& r = m.rows[i];
        if (i % 7 >= 5) {
            r.mark = Cp932Literal("○");
            continue;
        }
        r.mark = "  ";
        r.clockIn = PadNumber(8, 2) + ":" + PadNumber(40 + i % 20, 2, '0');
        r.clockOut = PadNumber(18 + i % 5, 2) + ":" + PadNumber(i % 60, 2, '0');
        if (i % 9 == 0) r.memo = Cp932Literal("打ち合わせ、資料作成");
    }
    m.rows[9].mark = Cp932Literal("有");
    RecalculateMonth(m, WorkRulesOf(NewUserSettings()), PaySettings{});
    SectionedFile file;
    WriteMonthFile(m, file);
    return file.Serialise();
}

// The month of SavedMonthBytes as a window holds it after loading.
inline MonthRecord SavedMonth(int year, int month) {
    MonthRecord m;
    ReadMonthFile(SectionedFile::FromBytes(SavedMonthBytes(year, month)), m);
    m.year = year;
    m.month = month;
    m.TakeSnapshot();
    return m;
}

// A folder of SavedMonthBytes files for the months first … last, removed at the end.
class SavedMonthFolder {
  public:
    SavedMonthFolder(const char* name, YearMonth first, YearMonth last) {
        path_ = (std::filesystem::temp_directory_path() / name).string();
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        for (YearMonth m = first; MonthsBetween(m, last) >= 0; m = AddMonths(m, 1))
            WriteFileAtomic(path_ + "/" + MonthFileName(m.year, m.month), SavedMonthBytes(m.year, m.month),
                            nullptr);
    }
    ~SavedMonthFolder() { std::filesystem::remove_all(path_); }
    SavedMonthFolder(const SavedMonthFolder&) = delete;
    SavedMonthFolder& operator=(const SavedMonthFolder&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

}  // namespace zazeri
