#pragma once
// The shown month's standing against the overtime agreement's limits, as the main window keeps it: the
// other months the checks need (its agreement year so far and the five months before it) are read from
// their files once and kept, and read again only when the month, the user's folder or the limits change,
// or when a save asks for it; the month on screen stands in for its own file, so that what was typed counts
// at the next recalculation without any file being read.

#include <optional>
#include <string>
#include <vector>

#include "register/OvertimeLimitRows.h"

namespace zazeri {

class MonthLimitCache {
  public:
    // The standing of month with shown as its figures; the other months from the cache, read first when
    // source or month differ from the cached ones. Nothing while the checks are off.
    std::optional<LimitRow> Standing(const LimitSource& source, const MonthOvertime& shown);
    // The next standing reads the other months' files again (another program may have written them).
    void Forget() { cached_.reset(); }
    // The months that could not be read, one line each (CP932); empty when all were.
    const std::string& Error() const { return error_; }
    // How often the month files were read: what the cache saves.
    int Reads() const { return reads_; }

  private:
    struct Cached {
        std::string dataFolder;
        LimitSettings settings;
        YearMonth month;
        std::vector<MonthOvertime> months;  // from FirstMonthNeeded up to the month before it
    };
    std::optional<Cached> cached_;
    std::string error_;
    int reads_ = 0;
};

// Whether a save took a month to a worse level than it had before: the level its file held before and the
// one it holds now. A month that stays at its level, or gets better, is said nothing about.
bool CrossedLimitLevel(LimitLevel before, LimitLevel after);

// What the notice of a crossing says (CP932): the month's standing and the check that made it so.
std::string LimitCrossingNotice(const LimitRow& row, const LimitSettings& settings);

}  // namespace zazeri
