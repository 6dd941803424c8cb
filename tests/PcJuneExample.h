#pragma once
// June 2025 as the PC and the register saw it: the sessions of the login records and the typed times.
//   Mon 2  PC 8:12-18:05                 typed 8:30-18:00
//   Tue 3  PC 8:00-21:40                 typed 9:00-18:00
//   Wed 4  PC 9:00-12:00 + 13:00-19:45   typed 9:00-19:00
//   Thu 5  PC 8:50-01:10                 typed 9:00-25:00
//   Sat 7  PC 10:00-12:00                nothing typed
//   Mon 9  no session                    typed 9:00-18:00

#include <string>
#include <utility>
#include <vector>

#include "LoginRecordFixture.h"

namespace zazeri::testing {

inline LoginRecordWriter JuneLoginRecords(const std::string& user) {
    auto at = [](int d, int h, int m) { return JapanTime(2025, 6, d, h, m); };
    LoginRecordWriter records;
    records.Boot(at(2, 8, 5))
        .Session(user, "tty2", at(2, 8, 12), at(2, 18, 5))
        .Shutdown(at(2, 18, 6))
        .Boot(at(3, 7, 58))
        .Session(user, "tty2", at(3, 8, 0), at(3, 21, 40))
        .Session(user, "tty2", at(4, 9, 0), at(4, 12, 0))
        .Session(user, "tty2", at(4, 13, 0), at(4, 19, 45))
        .Session(user, "tty2", at(5, 8, 50), at(6, 1, 10))
        .Shutdown(at(6, 1, 11))
        .Boot(at(7, 9, 58))
        .Session(user, "tty2", at(7, 10, 0), at(7, 12, 0))
        .Shutdown(at(7, 12, 1));
    return records;
}

// Row number (day of June) and the typed clock-in and clock-out.
inline std::vector<std::pair<int, std::pair<std::string, std::string>>> JuneTypedTimes() {
    return {{2, {" 8:30", "18:00"}},
            {3, {" 9:00", "18:00"}},
            {4, {" 9:00", "19:00"}},
            {5, {" 9:00", "25:00"}},
            {9, {" 9:00", "18:00"}}};
}

}  // namespace zazeri::testing
