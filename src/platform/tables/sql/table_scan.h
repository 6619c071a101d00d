#pragma once
// The walk of one virtual-table cursor over a table: every record in record
// order, or the records of a key range of a tag.
//
// The scan reads through a cursor of its own (DataSession::independentCursor),
// so the table's own pointer, order, range and filter stay as they are; the
// session's deletedHidden setting applies.  Fields are decoded only when
// asked for.  The scan must be dropped before its table is closed.

#include <memory>

#include "platform/tables/options.h"
#include "platform/tables/table.h"

namespace plat::tables::sql {

class TableScan {
public:
    explicit TableScan(Table& table);

    void all();
    /// The records whose key in `tag` lies in `range`.  A range the tag
    /// cannot take (a character outside its code page) gives every record.
    void range(const std::string& tag, const KeyRange& range);
    void nothing();

    bool eof() const { return done_ || cursor_->eof(); }
    void next();
    uint32_t recno() const { return cursor_->recno(); }
    const values::Value& value(size_t field) { return cursor_->value(field); }

private:
    std::unique_ptr<Table> cursor_;
    bool done_ = false;
};

}  // namespace plat::tables::sql
