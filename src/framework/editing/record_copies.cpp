// The record copies: one value per field of a table's row, by lower-case
// field name.

#include "framework/editing/record_editor.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"
#include "platform/values/codepage.h"

namespace plat::framework {

using values::Value;

// Texts match without their padding, so "AB  " and "AB" are one key; a text against a number goes
// to compareValues().
bool RecordEditor::sameKey(const Value& a, const Value& b) {
    if (a.isText() && b.isText())
        return values::trimBlanks(a.text()) == values::trimBlanks(b.text());
    return compareValues(a, b) == 0;
}

RecordCopy copyOf(tables::Table& table) {
    RecordCopy copy;
    for (size_t i = 0; i < table.fieldCount(); ++i)
        copy[values::toLower(table.field(i).name())] = table.value(i);
    return copy;
}

RecordCopy blankCopy(tables::Table& table) {
    std::unique_ptr<tables::Table> cursor = table.session().independentCursor(table);
    cursor->setOrder("");
    // Stepping past the last record reaches the end of file, where fields read blank. An empty
    // table is there already, so the skip is left out.
    cursor->goBottom();
    if (!cursor->eof()) cursor->skip();
    return copyOf(*cursor);
}

}  // namespace plat::framework
