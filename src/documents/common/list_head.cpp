/*
 * Builds the strip of controls above a list's grid and carries out the actions that the list forms
 * share. A list calls makeListHead() first and then places row(); the later actions work on the
 * row where its main table stands.
 */
#include "documents/common/list_head.h"

#include "core/shell/form_registry.h"
#include "core/shell/workplace.h"
#include "core/ui/interaction.h"
#include "framework/grids/qfgrid.h"
#include "framework/layout/tags.h"
#include "framework/lists/datagrid.h"
#include "framework/widgets/form_buttons.h"
#include "framework/widgets/pickers.h"
#include "platform/tables/table.h"

namespace plat::documents {

// Dereferences both pointers, so the head must come from makeListHead(); a default-made one holds
// null.
framework::Row ListHead::row() const {
    return framework::Row{"Печатать по шаблону", *picker, framework::Stretch{}, *exporter};
}

// These stand here because the header only declares the two control types, and unique_ptr needs
// the full type to delete one.
ListHead::ListHead() = default;
ListHead::ListHead(ListHead&&) noexcept = default;
ListHead& ListHead::operator=(ListHead&&) noexcept = default;
ListHead::~ListHead() = default;

ListHead makeListHead(framework::datagrid& list, reporting::ReportKind kind,
                      const std::string& gridTags) {
    framework::setComment(list.datalist(), gridTags);
    ListHead head;
    head.picker = std::make_unique<framework::repsel>(
        list, framework::ReportPickerOptions{.r_id = static_cast<int>(kind),
                                             .def_report = reporting::deliveredFiles(kind).file1});
    head.exporter = std::make_unique<framework::excelb>(list);
    // The command keeps a reference to the list, so the list must outlive the button.
    head.exporter->setClick(
        framework::Command("export_to_xls()", [&list] { list.export_to_xls(); }));
    // The picker stays beside its label; the export button keeps to the
    // right edge.
    framework::setComment(*head.picker, "");
    framework::setComment(*head.exporter, "h+");
    return head;
}

void selectOrSay(framework::datagrid& list, const std::string& message) {
    const core::FormRegistry* forms = core::workplace().forms;
    if (forms && forms->knows("sort")) {
        list.get_sort();
        return;
    }
    core::alert(message);
}

std::optional<int64_t> currentId(framework::datagrid& list) {
    tables::Table& table = list.mainTable();
    // The end is tested first, so no field is read where there is no row, as in an empty table.
    if (table.eof() || !table.value("id").isNumber()) return std::nullopt;
    return table.value("id").number().toInt64();
}

void printCurrent(framework::datagrid& list,
                  const std::function<void(std::optional<int64_t>)>& print) {
    print(currentId(list));
    list.datalist().my_setfocus();
}

}  // namespace plat::documents
