// The month file: whatever a month file holds, recalculating and saving it twice writes the same bytes
// as doing it once, and the pay figures shown for it read back as the amounts computed.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "FuzzRules.h"
#include "MonthSave.h"

using namespace zazeri;
using namespace zazeri::fuzz;
using zazeri::testing::SaveMonthFile;

namespace {

PaySettings PayFrom(FuzzInput& in) {
    PaySettings pay;
    for (std::int32_t& kin : pay.kin) {
        switch (in.Byte() % 4) {
            case 0:
                kin = in.Between(-2147483647 - 1, 2147483647);
                break;
            case 1:
                kin = 0;
                break;
            default:
                kin = in.Between(0, 5000);
        }
    }
    pay.targetIsTime = in.Flag();
    pay.targetTime = TimeText(in);
    return pay;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const SettingsRecord texts = RuleTexts(in);
    const WorkRules rules = WorkRulesOf(texts);
    PaySettings pay = PayFrom(in);
    pay.halfDayLeaveAsHalf = texts.hankyu05;
    pay.flexTime = texts.flexTime;
    const std::string file = in.Rest();

    const auto once = SaveMonthFile(file, rules, pay);
    const auto twice = SaveMonthFile(once.bytes, rules, pay);
    FUZZ_REQUIRE(once.bytes == twice.bytes);

    // The amounts shown are the amounts computed, however large.
    const PayFigures& figures = twice.recalculation.pay;
    for (const PayField& field : PayFieldTexts(twice.recalculation.totals, figures, pay)) {
        const std::string amount = RemoveCommas(field.text);
        if (field.name == "ZanKinMemo") FUZZ_REQUIRE(amount == std::to_string(figures.overtimePayTotal));
        if (field.name == "SikyuMemo") FUZZ_REQUIRE(amount == std::to_string(figures.gross));
        if (field.name == "TedoriMemo") FUZZ_REQUIRE(amount == std::to_string(figures.takeHome));
    }
    return 0;
}
