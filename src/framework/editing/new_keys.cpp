/*
 * Computes the key for a record about to be added: a generated unique key, or the largest numeric
 * key plus one. The largest key is read from the end of a plain index tag where the table has one,
 * and otherwise found by a scan of the records.
 */
#include "framework/editing/new_keys.h"

#include "core/services/value_utilities.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"
#include "platform/values/codepage.h"

namespace plat::framework {

namespace {

using values::Decimal;
using values::Value;

bool isNumeric(tables::dbf::FieldType type) {
    using T = tables::dbf::FieldType;
    return type == T::Numeric || type == T::Float || type == T::Integer || type == T::Currency ||
           type == T::Double;
}

/// The tag on the bare key field, usable for "the largest key".
bool hasPlainTag(tables::Table& table, std::string_view keyField) {
    // A filtered tag leaves records out and an expression may sort differently from the field, so
    // the last entry of such a tag need not hold the largest key.
    const std::optional<tables::TagInfo> tag = table.tag(keyField);
    return tag && tag->filter.empty() && values::toLower(tag->key) == values::toLower(keyField);
}

}  // namespace

Value getnewid(tables::Table& table, std::string_view keyField, bool isNewId) {
    if (isNewId) return Value(core::NewId());
    const std::optional<size_t> field = table.fieldIndex(keyField);
    if (!field || !isNumeric(table.field(*field).type())) return Value(false);

    std::unique_ptr<tables::Table> cursor = table.session().independentCursor(table);
    // A range or filter left on the cursor could hide the largest key, which would then be issued
    // twice.
    cursor->clearRange();
    cursor->setFilter("");
    Decimal largest;
    bool any = false;
    if (hasPlainTag(table, keyField)) {
        cursor->setOrder(keyField, tables::Direction::Ascending);
        cursor->goBottom();
        if (!cursor->eof()) {
            largest = cursor->value(*field).number();
            any = true;
        }
    } else {
        cursor->setOrder("");
        const tables::Table::ReadHold hold = cursor->holdRead();
        for (cursor->goTop(); !cursor->eof(); cursor->skip()) {
            const Decimal key = cursor->value(*field).number();
            // The first key is taken whatever its sign: keys -5 and -3 give -3, and so the new key
            // -2.
            if (!any || key > largest) largest = key;
            any = true;
        }
    }
    return Value(any ? largest + Decimal(1) : Decimal(1));
}

}  // namespace plat::framework
