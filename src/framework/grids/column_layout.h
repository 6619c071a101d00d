#pragma once
// A grid's column layout as the table grd_data keeps it, and the spreading
// of a width change over a grid's columns.  No widget here: the grid reads
// its columns into ColumnState and applies what comes back.
//
// column_dat holds one entry per column, in the order of the grid's column
// collection (creation order, not display order):
//     "{" name "," width "," position "," (".t." | ".f.") ",,,,} "
// The position is the display position, 1 = leftmost.  A column is saved
// visible only when it is shown and wider than 0.
//
// Reading stops at the first empty entry.  An entry whose width or position
// is not plain digits keeps that part of the column as designed; an entry
// whose visibility is neither ".t." nor ".f." is skipped.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat::framework {

/// One column as the grid has it.
struct ColumnState {
    std::string name;
    int width = 0;
    int position = 1;  // display position, 1 = leftmost
    bool visible = true;
};

/// One column as a saved layout gives it.
struct ColumnEntry {
    std::string name;
    std::optional<int> width;
    std::optional<int> position;
    bool visible = true;
};

/// The text of column_dat for the columns, in collection order.
std::string formatColumnData(const std::vector<ColumnState>& columns);
/// The entries of a column_dat text.
std::vector<ColumnEntry> parseColumnData(std::string_view text);

/// How a grid's tags (its Comment text) let its columns take a width change.
struct WidthTags {
    bool stretches = false;      // "H:"
    bool never = false;          // "N:"
    bool limited = false;        // some "C" in the tags
    std::vector<int> positions;  // display positions named as "C<n>:"
};
WidthTags readWidthTags(std::string_view comment);

/// _resize: the new widths of the columns (collection order) after a width
/// change `delta` of the grid.  `positions` are the columns' display
/// positions, `visible` whether each is shown.  Each qualifying column takes
/// delta / n (truncated), the last one walked also the remainder; no width
/// goes below 0.  Nothing changes unless the tags stretch or `rewidth` is
/// set, and never when they hold "N:".
std::vector<int> spreadWidth(const std::vector<int>& widths, const std::vector<int>& positions,
                             const std::vector<bool>& visible, const WidthTags& tags, int delta,
                             bool rewidth);

}  // namespace plat::framework
