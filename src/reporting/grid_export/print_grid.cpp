/*
 * Turns a list grid into a workbook: the shown columns and their rows are read into memory, copied
 * into a cursor in the grid's own data session, and handed to the report engine, which builds and
 * shows the sheet. Cheap refusals come first, so an empty or oversized list ends before a cursor
 * is made. From the cursor on, a guard object undoes the cursor and the status text on whichever
 * path the function leaves.
 */
#include "reporting/grid_export/print_grid.h"

#include "core/app/application.h"
#include "core/ui/interaction.h"
#include "framework/forms/myform.h"
#include "framework/grids/grid_base.h"
#include "platform/tables/data_session.h"
#include "platform/tables/errors.h"
#include "platform/tables/table.h"
#include "reporting/grid_export/grid_reading.h"
#include "reporting/registry/report_files.h"
#include "reporting/workbook/e_report.h"

namespace plat::reporting::grid_export {

namespace {

/// Closes tmpgrid, and the status text with it, however the export ends.
struct CursorClosed {
    tables::DataSession& session;
    ~CursorClosed() {
        core::interaction().status({});
        if (session.find(kCursor)) session.close(kCursor);
    }
};

}  // namespace

void print_grid(framework::myform& form, framework::_grid& grid, const std::string& title) {
    const std::vector<ExportColumn> columns = exportColumns(grid);
    if (columns.empty()) return;

    core::interaction().status(messages::kReading);
    const std::vector<std::vector<values::Value>> rows = exportRows(grid, columns, kRowLimit);
    core::interaction().status({});
    if (rows.empty()) {
        core::alert(messages::kEmpty);
        return;
    }
    // exportRows stops one row past the limit, so 50 001 rows here stand for any longer list,
    // while exactly 50 000 still pass.
    if (rows.size() > static_cast<size_t>(kRowLimit)) {
        core::alert(messages::kTooMany);
        return;
    }

    const std::string caption = form.windowTitle().toStdString();
    tables::DataSession& session = grid.table().session();
    core::interaction().status(messages::kBuilding);
    // Stands before makeCursor so that a cursor left behind by a FieldError is closed as well; the
    // destructor looks it up first because it may not exist.
    CursorClosed closing{session};
    tables::Table* cursor = nullptr;
    try {
        cursor = &makeCursor(session, columns, rows);
    } catch (const tables::FieldError& e) {
        core::alert(std::string("Список не выгружен в Excel: ") + e.what());
        return;
    }
    std::vector<values::Type> types;
    for (size_t i = 0; i < columns.size(); ++i) types.push_back(columnType(rows, i));

    std::shared_ptr<workbook::e_report> report = workbook::e_report::Init(
        reportRequest(*cursor, sheetName(caption), title.empty() ? caption : title));
    if (!report) return;
    // Without its base workbook the export still comes out, on a plain one.
    report->shablon = registeredFilePath(session, form.app().programFolder(), kBaseWorkbook);
    describeReport(*report, columns, types);
    report->make_report();
}

}  // namespace plat::reporting::grid_export
