#pragma once
// ListOrder: the orders of a list's main table.  It keeps the starting
// order and filter of the table (taken when the list starts), builds the
// filtered order from the filter dialog's conditions, runs the search that
// the dialog's "Поиск" starts and Ctrl+N continues, and puts the starting
// order back.
//
// A filter is a tag of its own kept in memory with this opening of the
// table (never a file), built on the key of the order in force and in the
// starting order's direction, over the rows for which the conditions hold:
// the list then scrolls, counts and seeks only those rows at index speed.
// Such a tag follows this session's writes only; rebuild() builds it again
// after other sessions wrote, keeping whatever order is in force (a column
// sort built over it) and the current record.  In table-filter mode the
// conditions become the table's filter instead.
//
// Conditions are texts whose terms begin with a connector (" and x=1"), as
// the filter dialog writes them; each may hold at most 255 characters.
// Messages go through the message-box and status-bar seam.  The table must
// outlive the object.

#include <memory>
#include <optional>
#include <string>

#include "platform/expr/functions.h"
#include "platform/tables/options.h"

namespace plat::tables {
class Table;
}

namespace plat::framework {

/// The main table's order and filter when the list started.
struct StartingOrder {
    std::string tag;          // tagdefault; empty: record order
    bool descending = false;  // tagorder
    std::string filter;       // filtdefa
};

/// The two conditions of one filter-dialog answer.
struct FilterConditions {
    std::string rows;       // from the filter rows
    std::string selection;  // from the marked keys of the selection pages
    /// The functions both may call: the typed values and the marked keys
    /// travel in them, never in the texts; null: the language's own.
    std::shared_ptr<const expr::FunctionLibrary> functions;
};

/// The name of the filtered order's tag.
inline constexpr const char* kFilterTag = "LISTFILTER";
/// The longest condition a filter takes, in characters.
inline constexpr size_t kMaxCondition = 255;

class ListOrder {
public:
    /// Remembers the table's present order and filter as the starting ones.
    ListOrder(tables::Table& table, bool tableFilterMode);

    const StartingOrder& start() const { return start_; }
    bool tableFilterMode() const { return tableFilterMode_; }
    /// A filtered order (or filter) is in force.
    bool filtered() const { return filtered_; }

    /// set_order_def: drops the filtered order and puts the starting one
    /// back; the current record stays.
    void set_order_def();
    /// Back to the starting order, or the starting filter in table-filter
    /// mode.
    void reset();
    /// A filter (kind 1), then the first row.  False when nothing changed
    /// because a condition was too long; when the build fails the list is
    /// back in its starting order, after the message.  Empty conditions
    /// mean the starting order.
    bool applyFilter(const FilterConditions& conditions, bool noMessage = false);
    /// A find (kind 3): back to the starting order, then the first row for
    /// which both conditions hold; "найдено" or "не найдено".
    bool find(const FilterConditions& conditions);
    /// next_locate: the next row of the last find, "Найдено ..." or "Не
    /// найдено ...".
    bool findNext();
    /// Builds the filtered order again from the files.
    void rebuild();
    /// The status-bar note of the last filter or find ("отобранно ...",
    /// "найдено"); empty when it had none.
    const std::string& note() const { return note_; }

private:
    void build();
    void failed();
    void tell(std::string note);
    const expr::FunctionLibrary& functionsOf(const FilterConditions& conditions) const;

    tables::Table& table_;
    StartingOrder start_;
    bool tableFilterMode_;
    bool filtered_ = false;
    std::optional<tables::TagRequest> filterTag_;
    std::string note_;
};

/// Characters (not bytes) of a UTF-8 text.
size_t characterCount(const std::string& text);

}  // namespace plat::framework
