// datagrid: the filter dialog, the list's orders, next find and export.

#include <QTimer>

#include "core/app/application.h"
#include "core/shell/form_registry.h"
#include "core/shell/workplace.h"
#include "core/ui/interaction.h"
#include "framework/grids/qfgrid.h"
#include "framework/lists/datagrid.h"
#include "framework/lists/grid_export.h"
#include "framework/lists/list_order.h"

namespace plat::framework {

using values::Value;

namespace {
GridExport* installedExport = nullptr;
}  // namespace

GridExport* gridExport() {
    return installedExport;
}
void setGridExport(GridExport* exporter) {
    installedExport = exporter;
}

bool datagrid::get_sort(bool keepPublished) {
    // True as soon as either saved filter text is non-empty.
    app().store_var("sort_nodef", !filter_data1.empty() || !filter2_data.empty());
    std::string caption;
    // With keepPublished the sort_db and sort_spr stored earlier stay in force and the caption
    // goes out empty. Otherwise both are stored afresh, and sort_db falls back to mainAlias() when
    // the list has none of its own.
    if (!keepPublished) {
        caption = "Отбор : " + windowTitle().toStdString();
        app().store_var("sort_db", sort_db.empty() ? mainAlias() : sort_db);
        app().store_var("sort_spr", sort_spr);
    }
    // The answer arrives later through the method registered as "data_sort", so true means only
    // that the call returned something, not that a filter was applied.
    return core::workplace().forms->CallMetod({.inMethod = "restfromvar",
                                               .outMethod = "data_sort",
                                               .formName = "sort",
                                               .caption = caption,
                                               .values = {Value(filter_data1), Value(filter2_data),
                                                          Value(filter_sdate), Value(filter_edate)},
                                               .caller = this}) != nullptr;
}

// Called after the order of the main table has changed. Without a grid there is nothing to save or
// redraw.
void datagrid::afterOrderChange() {
    if (!maingrid) return;
    maingrid->sort_save(true);
    maingrid->refresh();
    maingrid->showCurrent();
}

void datagrid::data_sort(const FilterAnswer& answer) {
    // The texts and dates are kept before the answer is acted on, so the next get_sort hands them
    // to the dialog again even when the filter was refused.
    filter_data1 = answer.rowsText;
    filter2_data = answer.selectionText;
    filter_sdate = answer.start;
    filter_edate = answer.end;
    const FilterConditions conditions{answer.rowsCondition, answer.selectionCondition,
                                      answer.functions};
    switch (answer.kind) {
        case 3:
            is_locate = true;
            // With no continuation of its own set, next_locate goes on with order_->findNext(),
            // which continues the search started on the next line.
            continueSearch = nullptr;
            order_->find(conditions);
            break;
        case 1:
            // False means a condition was too long and the order in force is unchanged, so the
            // grid is left alone. A failed build returns true, because the list is then back in
            // its starting order and must be redrawn.
            if (!order_->applyFilter(conditions, answer.noMessage)) break;
            afterOrderChange();
            break;
        default:
            order_->reset();
            break;
    }
    if (answer.kind != 1) afterOrderChange();
    if (maingrid) maingrid->my_setfocus();
    // The dialog that answered clears the status bar as it closes: the note
    // comes after that.
    if (const std::string note = order_->note(); !note.empty())
        QTimer::singleShot(0, this, [note] { core::interaction().status(note); });
}

void datagrid::set_order_def() {
    order_->set_order_def();
    afterOrderChange();
}

// Does nothing until a find has set is_locate. The result of continueSearch is reported here,
// while findNext() writes its own status text.
void datagrid::next_locate() {
    if (!is_locate) return;
    if (continueSearch) {
        core::interaction().status(continueSearch() ? "Найдено ..." : "Не найдено ...");
    } else {
        order_->findNext();
    }
    if (maingrid) {
        maingrid->refresh();
        maingrid->showCurrent();
    }
}

void datagrid::export_to_xls() {
    if (GridExport* exporter = gridExport()) {
        exporter->print_grid(*this, datalist(), {});
        return;
    }
    core::alert("Экспорт списка в Excel в этой установке программы недоступен");
}

}  // namespace plat::framework
