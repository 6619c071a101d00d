/*
 * Supplies the commands and row handling shared by lists in which one row can be the default. The
 * F5 command reads the key of the current row and passes it to the subclass's set_def, while the
 * workbook button goes through print_report to the export inherited from datagrid.
 */
#include "framework/lists/default_list.h"

#include <utility>

#include "framework/commands/dogr.h"
#include "framework/grids/qfgrid.h"
#include "platform/tables/table.h"

namespace plat::framework {

default_list::default_list(ListOptions options, std::string defaultMessage)
    : datagrid(std::move(options)), defaultMessage_(std::move(defaultMessage)) {}

bool default_list::befor_init() {
    // The base goes first, and when it refuses, the settings of the list are not touched.
    if (!datagrid::befor_init()) return false;
    datalist().settings().dblclick_as_enter = true;
    return true;
}

// Replaces the command set of datagrid, whose version is not called. The F5 lambda asks for
// currentId() when it runs, so it acts on the row current at that moment.
void default_list::commands(dogr& registry) {
    registry.setkey({.pad = "По умолчанию",
                     .key = "F5",
                     .keyInfo = "F5",
                     .message = defaultMessage_,
                     .tooltip = "F5",
                     .command = Command("set_def()", [this] { set_def(currentId()); }),
                     .button = true,
                     .buttonCaption = "По умолч"});
    registry.setkey({.pad = "-"});
    for (StdKey key : {StdKey::New, StdKey::Copy, StdKey::Edit, StdKey::Del})
        registry.setstdkey(key, true);
    registry.setkey({.pad = "-"});
    registry.setstdkey(StdKey::Close, true);
    // The print button, with the workbook's picture: the export of the list.
    KeyData& excel = registry.setstdkey(StdKey::Excel, true);
    excel.ibutton = true;
    excel.ibname = "В Excel";
    excel.ikommand = Command("print_report()", [this] { print_report(); });
}

void default_list::print_report() {
    // At the end of the table, as in an empty list, the command does nothing.
    if (!mainTable().eof()) export_to_xls();
}

values::Value default_list::currentId() {
    tables::Table& table = mainTable();
    return table.eof() ? values::Value() : table.value("id");
}

}  // namespace plat::framework
