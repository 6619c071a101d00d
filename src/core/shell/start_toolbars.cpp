// Reading the toolbar list.
#include "core/shell/start_toolbars.h"

#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::core {
namespace {

std::string text(tables::Table& table, const char* field) {
    const values::Value& v = table.value(field);
    // A field that holds no text gives an empty string instead of an error.
    return v.isText() ? values::trimBlanks(v.text()) : std::string();
}

}  // namespace

std::vector<ToolbarRow> toolbarRows(tables::Table& list) {
    std::vector<ToolbarRow> rows;
    // The loop moves the table's own record pointer, so the caller's position is kept here and put
    // back after the last row.
    const uint32_t was = list.recno();
    for (list.goTop(); !list.eof(); list.skip()) {
        ToolbarRow row;
        row.tbname = text(list, "tbname");
        row.name = text(list, "name");
        row.tbvar = text(list, "tbvar");
        const values::Value& edge = list.value("doc_pos");
        row.doc_pos = edge.isNumber() ? static_cast<int>(edge.number().toInt64()) : 0;
        const values::Value& tick = list.value("tbsel");
        // The type is tested first, so logical() is read only from a logical value; anything else
        // counts as not ticked.
        row.tbsel = tick.isLogical() && tick.logical();
        rows.push_back(std::move(row));
    }
    list.go(was);
    return rows;
}

std::vector<ToolbarRow> readToolbarList(tables::DataSession& session) {
    tables::Table& list = session.open("tblist", {.alias = "_tblist_read", .readOnly = true});
    std::vector<ToolbarRow> rows;
    try {
        rows = toolbarRows(list);
    } catch (...) {
        // A failed read closes the table too, and the bare throw passes the same exception on to
        // the caller.
        session.close(list);
        throw;
    }
    session.close(list);
    return rows;
}

}  // namespace plat::core
