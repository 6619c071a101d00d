// The sorting cycle: descending, ascending, the list's own order.

#include <QSignalBlocker>

#include "core/ui/interaction.h"
#include "framework/grids/grid_base.h"
#include "framework/grids/sorted_order.h"

namespace plat::framework {

namespace {

/// A bound of the key range as a constant of the expression language;
/// nullopt for a text that no quote can hold.
std::optional<std::string> literal(const values::Value& v) {
    if (v.isNumber()) return v.number().toString();
    if (v.isDate()) {
        // The date comes as eight characters, year first: 20240315 becomes {^2024-03-15}, and an
        // all-blank date becomes the empty literal {}.
        std::string d = v.date().toDbf();
        if (d.find_first_not_of(' ') == std::string::npos) return "{}";
        return "{^" + d.substr(0, 4) + "-" + d.substr(4, 2) + "-" + d.substr(6, 2) + "}";
    }
    if (v.isLogical()) return v.logical() ? ".T." : ".F.";
    if (!v.isText()) return std::nullopt;
    const std::string& t = v.text();
    // The text is not escaped but wrapped in the first delimiter it does not contain, so a text
    // with a double quote in it goes into single quotes.
    if (t.find('"') == std::string::npos) return "\"" + t + "\"";
    if (t.find('\'') == std::string::npos) return "'" + t + "'";
    if (t.find(']') == std::string::npos) return "[" + t + "]";
    return std::nullopt;
}

// Joins two conditions, either of which may be empty. The parentheses keep an .or. inside one side
// from regrouping: a .or. b joined with c gives (a .or. b) .and. (c).
std::string joined(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return "(" + a + ") .and. (" + b + ")";
}

}  // namespace

bool _grid::columnSortable(int column) const {
    if (column < 0 || column >= static_cast<int>(options_.columns.size())) return false;
    const ColumnInfo& c = options_.columns[column];
    return is_sorted && c.sortable && !values::trimBlanks(c.source).empty();
}

// Turns the key range kept by sort_save() into a condition, because a sorted walk does not run
// along the tag the range belongs to. Key kod with bounds 10 and 20 gives ((kod) >= 10) .and.
// ((kod) <= 20).
std::string _grid::rangeCondition() const {
    if (!savedRange_ || sort_save_exp.empty()) return {};
    std::string c;
    if (savedRange_->low)
        if (auto l = literal(*savedRange_->low)) c = "(" + sort_save_exp + ") >= " + *l;
    if (savedRange_->high)
        if (auto h = literal(*savedRange_->high)) c = joined(c, "(" + sort_save_exp + ") <= " + *h);
    return c;
}

// Reads the order now in force rather than the saved one, and also takes in the tag's own filter;
// without an order the condition is empty.
std::string _grid::orderCondition() {
    tables::Table& t = table();
    if (t.order().empty()) return {};
    auto tag = t.tag(t.order());
    if (!tag) return {};
    std::string c = values::trimBlanks(tag->filter);
    if (const auto range = keyRange()) {
        if (range->low)
            if (auto l = literal(*range->low)) c = joined(c, "(" + tag->key + ") >= " + *l);
        if (range->high)
            if (auto h = literal(*range->high)) c = joined(c, "(" + tag->key + ") <= " + *h);
    }
    return c;
}

void _grid::sort_save(bool clearHeader) {
    tables::Table& t = table();
    sort_save_index = t.order();
    sort_save_asc = t.isDescending() ? "descen" : "ascend";
    sort_save_for.clear();
    sort_save_exp.clear();
    if (!sort_save_index.empty())
        if (auto tag = t.tag(sort_save_index)) {
            sort_save_for = tag->filter;
            sort_save_exp = tag->key;
        }
    savedRange_ = sort_save_index.empty() ? std::nullopt : keyRange();
    sort_save_key.clear();
    if (savedRange_) {
        auto bound = [](const std::optional<values::Value>& v) {
            if (!v) return std::string();
            return v->isText() ? "\"" + v->text() + "\"" : values::trimBlanks(v->toDisplay());
        };
        // An open side stays empty: a low bound of 10 alone gives "10,".
        sort_save_key = bound(savedRange_->low) + "," + bound(savedRange_->high);
    }
    if (clearHeader) {
        // The list changed its order or filter: the cycle starts from it.
        rows_->setWalker(nullptr);
        sortKey_.reset();
        sort_status = 0;
        sort_clear();
    }
}

// Removes the mark only; sort_status and the walker are the caller's to reset.
void _grid::sort_clear() {
    sortColumn_ = -1;
    rows_->setHeaderMark(-1, 0);
}

void _grid::markHeader() {
    rows_->setHeaderMark(sortColumn_, sort_status);
}

bool _grid::buildSort(const SortKey& key) {
    std::vector<uint32_t> order;
    try {
        // Sorting comes before any change of state, so when it throws, the previous walker and
        // sortKey_ stay in force.
        order = sortedRecords(table(), key.expression, key.descending, key.condition);
    } catch (const std::exception&) {
        return false;
    }
    rows_->setWalker(std::make_unique<SortedWalker>(table(), std::move(order),
                                                    [this] { return rows_->passes(); }));
    sortKey_ = key;
    return true;
}

bool _grid::sortbycolumn(int column) {
    if (!columnSortable(column)) return false;
    tables::Table& t = table();
    const uint32_t remembered = t.eof() ? 0 : t.recno();
    // Saved only on leaving the list's own order, and before rangeCondition() below needs the
    // saved range.
    if (sort_status == 0) sort_save(false);
    // 0 goes to 1 (descending), 1 to 2 (ascending), and 2 back to 0, the list's own order.
    const int next = (sort_status + 1) % 3;
    if (next == 0) {
        rows_->setWalker(nullptr);
        sortKey_.reset();
        sort_status = 0;
        sort_clear();
    } else {
        core::interaction().status("Сортировка ...");
        const bool built = buildSort(
            {values::trimBlanks(options_.columns[column].source), next == 1, rangeCondition()});
        core::interaction().status("");
        if (!built) {
            core::alert("Невозможно выполнить сортировку \nиз за блокировки данных !!!");
        } else {
            sort_status = next;
            sortColumn_ = column;
            markHeader();
        }
    }
    my_setfocus();
    // The table goes back to the remembered record before showCurrent() reads its position; 0
    // stands for the end of the table.
    remembered ? (void)t.go(remembered) : (void)t.go(0);
    rows_->showCurrent();
    // False here means the sort failed, as sort_status then keeps its old value.
    return sort_status == next;
}

}  // namespace plat::framework
