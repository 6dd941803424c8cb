#pragma once
// The comma-closed field lists of the data files ("a,b,c,": every field followed by ","). A field never
// holds a comma of its own: the writer turns it into ".".

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace zazeri {

// Splits a stored value into count fields: each field is the text before the next ","; when no ","
// remains, the field takes the whole rest (an unclosed last field is kept) and later fields are empty.
std::vector<std::string> SplitStoredFields(std::string_view value, int count);

// Every field with its "," written as "." and a line break as a blank, followed by ","; leading blanks and
// tabs of the whole value removed.
std::string JoinStoredFields(std::initializer_list<std::string_view> fields);

// The number n of a key written as std::to_string(n), 1 ≤ n ≤ last ("7", not "07" or "+7"); 0 for any other
// key. The ledger's and the holiday table's entries are keyed so.
int NumberedKey(std::string_view key, int last);

}  // namespace zazeri
