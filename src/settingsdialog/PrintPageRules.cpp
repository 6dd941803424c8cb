/*
 * Tidies the memo width and margin boxes of the printing page when they are left.
 */
#include "settingsdialog/PrintPageRules.h"

#include "core/TextForms.h"

namespace zazeri {

std::string MemoWidthOnExit(std::string_view text) {
    // Unreadable text parses as 0 and so also becomes the narrowest width.
    if (ParseIntDef(text, 0) < kMinPrintMemo) return std::to_string(kMinPrintMemo);
    return std::string(text);
}

int StoredMemoWidth(std::string_view text) {
    return ParseIntDef(text, kMinPrintMemo);
}

std::string MarginOnExit(std::string_view text) {
    return FormatDecimal(0, 1, AsMargin(ParseDecimalDef(text, 1, 0)));
}

}  // namespace zazeri
