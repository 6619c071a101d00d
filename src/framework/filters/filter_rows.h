#pragma once
// The rows of a filter as the filter builder edits them, and their text.
//
// One row is one comparison on one field, joined to the rows before it by
// "И" or "ИЛИ", perhaps negated and bracketed.  The rows text holds one line
// per row in the order of the row numbers, the fields in the order of the
// table `filter` separated by blanks; the two character fields stand in
// double quotes, with \" \\ \n \r \t inside, so that a value may hold
// quotes, brackets, braces and line breaks:
//
//     1 1 2 "pp_pol" 1 3 "Ромашка \"Юг\"" 1
//
// The list form keeps this text between two openings of its filter, and the
// saved filters store it.

#include <string>
#include <string_view>
#include <vector>

namespace plat::framework {

/// Codes of the filter row fields.
enum Connector { kAnd = 1, kOr = 2 };
inline constexpr int kMarked = 2;  // a bracket or negation code that is set

struct FilterRow {
    int npp = 0;
    int and_fld = kAnd;  // 1 "И", 2 "ИЛИ"
    int skobka = 1;      // 2: an opening bracket
    std::string id_fld;  // the field's id in the field dictionary
    int not_fld = 1;     // 2: negated
    int condit_fld = 1;  // the chosen row of the field's condition list
    std::string value_fld;
    int skobka2 = 0;  // 2: a closing bracket

    friend bool operator==(const FilterRow&, const FilterRow&) = default;
};

/// The longest value a row keeps, in characters.
inline constexpr size_t kMaxValue = 200;

/// The rows text, rows in `npp` order.
std::string rowsText(const std::vector<FilterRow>& rows);
/// The rows of a rows text, in `npp` order; lines that are not rows are
/// passed over.
std::vector<FilterRow> readRowsText(std::string_view text);
/// Puts the rows in `npp` order (rows of one number keep their order).
void sortRows(std::vector<FilterRow>& rows);
/// The number of a new row: one more than the largest (1 for the first).
int nextNpp(const std::vector<FilterRow>& rows);

}  // namespace plat::framework
