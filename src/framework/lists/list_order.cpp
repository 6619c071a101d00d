/*
 * Switches a table between its starting order, a filtered order and a search, and reports the
 * outcome. The constructor records the starting state, to which every later operation returns. A
 * filter becomes either a temporary tag or, in table-filter mode, the filter of the table itself.
 * The request for the tag is kept so that rebuild() can create it again, and dropping the order
 * also drops the request.
 */
#include "framework/lists/list_order.h"

#include <memory>

#include "core/ui/interaction.h"
#include "platform/expr/expression.h"
#include "platform/tables/data_session.h"
#include "platform/tables/errors.h"
#include "platform/tables/table.h"

namespace plat::framework {

namespace {

// Each term begins with a connector and needs something to its left: " and x=1" and " and y=2"
// give ".T. and x=1 and y=2".
std::string joined(const FilterConditions& conditions) {
    return ".T." + conditions.rows + conditions.selection;
}

tables::Direction directionOf(bool descending) {
    return descending ? tables::Direction::Descending : tables::Direction::Ascending;
}

/// Rows the current order shows (for the message of a filter).
size_t visibleRows(tables::Table& table) {
    // Counting on a separate cursor leaves the current row of the table where it is. The walk
    // visits every row of the order, so its cost grows with the result.
    std::unique_ptr<tables::Table> cursor = table.session().independentCursor(table);
    cursor->setOrder(table.order(), directionOf(table.isDescending()));
    size_t count = 0;
    for (cursor->goTop(); !cursor->eof(); cursor->skip()) ++count;
    return count;
}

}  // namespace

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): "Дата" takes 8 bytes and
// gives 4.
size_t characterCount(const std::string& text) {
    size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

ListOrder::ListOrder(tables::Table& table, bool tableFilterMode)
    : table_(table),
      start_{table.order(), table.isDescending(), table.filter()},
      tableFilterMode_(tableFilterMode) {}

void ListOrder::set_order_def() {
    const bool onRow = !table_.eof();
    const uint32_t recno = table_.recno();
    // The filtered order is left before its tag is deleted. Only a temporary tag is removed, so a
    // permanent one of the same name would stay.
    table_.setOrder("");
    if (const auto tag = table_.tag(kFilterTag); tag && tag->temporary)
        table_.deleteTag(kFilterTag);
    filterTag_.reset();
    // The starting tag may no longer exist; the table then stays in record order.
    if (!start_.tag.empty() && table_.tag(start_.tag))
        table_.setOrder(start_.tag, directionOf(start_.descending));
    if (onRow) table_.go(recno);
}

void ListOrder::reset() {
    filtered_ = false;
    note_.clear();
    if (tableFilterMode_)
        table_.setFilter(start_.filter);
    else
        set_order_def();
}

bool ListOrder::applyFilter(const FilterConditions& conditions, bool noMessage) {
    note_.clear();
    if (conditions.rows.empty() && conditions.selection.empty()) {
        reset();
        table_.goTop();
        return true;
    }
    // Each condition is measured alone: 255 characters pass, 256 are refused before the table is
    // touched.
    if (characterCount(conditions.rows) > kMaxCondition ||
        characterCount(conditions.selection) > kMaxCondition) {
        core::alert("Слишком длинное условие сортировки !!!");
        return false;
    }
    if (tableFilterMode_) {
        std::string filter = joined(conditions);
        // The parentheses keep an "or" inside the starting filter from combining with the new
        // terms: ".T. and x=1 and (a or b)".
        if (!start_.filter.empty()) filter += " and (" + start_.filter + ")";
        table_.setFilter(filter, functionsOf(conditions));
        filtered_ = true;
        table_.goTop();
        return true;
    }
    std::string key = ".F.";  // record order: every key equal, rows by number
    // The key has to be read before set_order_def() drops the order in force. That order may be
    // the previous filter tag, whose key is then carried over to the new one.
    if (!table_.order().empty())
        if (const auto tag = table_.tag(table_.order())) key = tag->key;
    set_order_def();
    filterTag_ = tables::TagRequest{.name = kFilterTag,
                                    .key = key,
                                    .filter = joined(conditions),
                                    .descending = start_.descending,
                                    .temporary = true,
                                    .functions = conditions.functions};
    try {
        build();
    } catch (const tables::TableError&) {  // locked data
        failed();
        // True although the filter failed: the order has changed back to the starting one, and the
        // caller must refresh.
        return true;
    } catch (const expr::ExprError&) {  // a condition the engine refuses
        failed();
        return true;
    }
    filtered_ = true;
    table_.goTop();
    if (!noMessage) tell("отобранно " + std::to_string(visibleRows(table_)) + " документов ...");
    return true;
}

const expr::FunctionLibrary& ListOrder::functionsOf(const FilterConditions& conditions) const {
    return conditions.functions ? *conditions.functions : expr::FunctionLibrary::builtins();
}

// Needs filterTag_ to be set. It throws when the tag cannot be built; applyFilter catches the
// table and expression errors, rebuild lets them through.
void ListOrder::build() {
    table_.addTag(*filterTag_);
    table_.setOrder(kFilterTag);
}

void ListOrder::tell(std::string note) {
    note_ = std::move(note);
    core::interaction().status(note_);
}

void ListOrder::failed() {
    tell("");
    core::alert("Невозможно выполнить отбор\nиз за блокировки данных !!!");
    set_order_def();
    table_.goTop();
}

void ListOrder::rebuild() {
    if (!filterTag_ || tableFilterMode_) return;
    // Order, direction and record are read first because build() switches the table to the filter
    // tag.
    const std::string order = table_.order();
    const bool descending = table_.isDescending();
    const bool onRow = !table_.eof();
    const uint32_t recno = table_.recno();
    build();
    if (!order.empty() && order != kFilterTag) table_.setOrder(order, directionOf(descending));
    if (onRow) table_.go(recno);
}

bool ListOrder::find(const FilterConditions& conditions) {
    note_.clear();
    // An earlier filter is removed first, so the search also covers the rows it had hidden.
    reset();
    bool found = false;
    try {
        found = table_.locate(joined(conditions), functionsOf(conditions));
    } catch (const expr::ExprError& error) {
        core::alert(std::string("Условие поиска не может быть выполнено:\n") + error.what());
        return false;
    }
    tell(found ? "найдено" : "не найдено");
    return found;
}

// Continues the locate of the last find(), so one must have run before.
bool ListOrder::findNext() {
    const bool found = table_.continueLocate();
    tell(found ? "Найдено ..." : "Не найдено ...");
    return found;
}

}  // namespace plat::framework
