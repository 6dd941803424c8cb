#include "core/StoredFields.h"

#include <algorithm>

#include "core/TextForms.h"

namespace zazeri {

std::vector<std::string> SplitStoredFields(std::string_view value, int count) {
    std::vector<std::string> fields(count > 0 ? count : 0);
    for (auto& field : fields) {
        const auto comma = value.find(',');
        if (value.empty() || comma == std::string_view::npos) {
            field = std::string(value);
            value = {};
        } else {
            field = std::string(value.substr(0, comma));
            value.remove_prefix(comma + 1);
        }
    }
    return fields;
}

std::string JoinStoredFields(std::initializer_list<std::string_view> fields) {
    std::string line;
    std::size_t size = 0;
    for (auto field : fields) size += field.size() + 1;
    line.reserve(size);
    for (auto field : fields) {
        const std::size_t start = line.size();
        line.append(field);
        // "," is never the trail byte of a CP932 pair.
        std::replace(line.begin() + static_cast<std::ptrdiff_t>(start), line.end(), ',', '.');
        line += ',';
    }
    // A line break cannot be stored (the file writes it as a blank), and the reader drops the blanks and
    // tabs that start a value: done here already, the line reads back exactly as it is written.
    for (char& c : line) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    line.erase(0, std::min(line.find_first_not_of(" \t"), line.size()));
    return line;
}

int NumberedKey(std::string_view key, int last) {
    if (key.empty() || key.size() > 9 || key.front() == '0') return 0;
    int n = 0;
    for (const char c : key) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n <= last ? n : 0;
}

}  // namespace zazeri
