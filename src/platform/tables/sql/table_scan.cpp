// Walking a table for a virtual-table cursor.

#include "platform/tables/sql/table_scan.h"

#include "platform/tables/data_session.h"
#include "platform/tables/errors.h"

namespace plat::tables::sql {

// Drives a private cursor over a table: all, range or nothing starts a walk, and next moves it on
// until eof. Both all and range also lift the end that nothing sets.
TableScan::TableScan(Table& table) : cursor_(table.session().independentCursor(table)) {}

void TableScan::all() {
    done_ = false;
    cursor_->setOrder({});
    cursor_->goTop();
}

void TableScan::range(const std::string& tag, const KeyRange& range) {
    done_ = false;
    try {
        cursor_->setOrder(tag, Direction::Ascending);
        cursor_->setRange(range);
    } catch (const TableError&) {
        // setRange may fail after setOrder took effect, so the tag order is undone here.
        cursor_->setOrder({});
    }
    cursor_->goTop();
}

void TableScan::nothing() {
    done_ = true;
}

void TableScan::next() {
    cursor_->skip();
}

}  // namespace plat::tables::sql
