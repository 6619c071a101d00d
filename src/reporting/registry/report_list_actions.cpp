// reports: what the list's commands and cells do: new variants, the default
// switch, the files opened for editing, the user's mark.
#include <QKeyEvent>
#include <QMouseEvent>

#include "core/app/application.h"
#include "core/shell/form_registry.h"
#include "core/shell/workplace.h"
#include "core/ui/interaction.h"
#include "framework/grids/qfgrid.h"
#include "platform/tables/storage/transaction.h"
#include "platform/tables/table.h"
#include "reporting/registry/default_switch.h"
#include "reporting/registry/report_editing.h"
#include "reporting/registry/report_list.h"

namespace plat::reporting {

using values::Value;

namespace {

// Carries out what the user starts from the list, working on the current row of the main table. A
// click comes to pressCell from the grid's signal and Space comes through eventFilter; pressCell
// then opens a file or switches the mark, according to the column. Changes go straight to the
// table, so the grid is refreshed afterwards to show them. isTrue reads a logical field as a bool
// and takes any value that is not logical as false.
bool isTrue(const Value& v) {
    return v.isLogical() && v.logical();
}

}  // namespace

// On an empty list the form gets id 0, the list's own kind (0 when unrestricted) and no label
// flag. The four values stand in the order in which rpts_new takes them, and show_id is named as
// the method for the answer.
void reports::new_(int mode) {
    tables::Table& table = mainTable();
    const bool onRow = !table.eof();
    const Value id = onRow ? table.value("id") : Value(0);
    const Value kind = onRow ? table.value("r_id") : Value(kind_);
    const Value label = onRow && isTrue(table.value("islabel"));
    core::workplace().forms->CallMetod({.inMethod = "new",
                                        .outMethod = "show_id",
                                        .formName = "rpts_new",
                                        .values = {Value(mode), id, kind, label},
                                        .caller = this});
}

void reports::set_def(const Value& id) {
    const Value number = app().get_dict("reports", "lock_num");
    // A lock_num that is zero or not a number means no locking, passed on as an empty text.
    const bool locks = number.isNumber() && !number.number().isZero();
    const DefaultSwitch outcome = switchDefault(
        {.reports = &mainTable(), .lockNumbers = locks ? number.toDisplay() : "", .id = id});
    // Only these two outcomes are reported; the redraw below runs for every outcome.
    if (outcome == DefaultSwitch::Locked) core::alert("Данные блокированны для изменения !!!");
    if (outcome == DefaultSwitch::Held) core::alert("Запись блокирована другим пользователем...");
    datalist().refresh();
    datalist().showCurrent();
    datalist().my_setfocus();
}

void reports::modi_report(int file) {
    tables::Table& table = mainTable();
    if (table.eof()) return;
    // Any number other than 2 or 3 selects the first file.
    const char* field = file == 3 ? "r_file3" : file == 2 ? "r_file2" : "r_file";
    // The qualified name is needed: inside the class, plain modi_report finds the member, which
    // takes only a number.
    reporting::modi_report(app(), values::trimmedText(table.value(field)),
                           isTrue(table.value("islabel")));
}

void reports::switchAddFlag() {
    tables::Table& table = mainTable();
    if (table.eof()) return;
    const uint32_t recno = table.recno();
    // Remembers whether the record was locked before this call, so that an earlier lock is neither
    // taken again nor released below.
    const bool held = table.isRecordLocked(recno);
    if (!held && !table.lockRecord(recno)) {
        core::alert("Данные заблокированы ...");
        return;
    }
    {
        // The inner block ends the transaction before the record is unlocked, so the new mark is
        // committed while the lock still holds.
        tables::Transaction tx;
        table.replace("add_flag", Value(!isTrue(table.value("add_flag"))));
        tx.commit();
    }
    if (!held) table.unlockRecord(recno);
    datalist().refresh();
}

// Must name the same columns as pressCell, since eventFilter uses it to keep double clicks on them
// from editing the row.
bool reports::isCell(int column) {
    framework::qfgrid& grid = datalist();
    for (const char* name : {"edit1", "edit2", "edit3", "add_flag"})
        if (column == grid.columnIndex(name)) return true;
    return false;
}

// The result tells eventFilter whether Space was used up; false lets the key go on to the base
// class.
bool reports::pressCell(int column) {
    framework::qfgrid& grid = datalist();
    if (column == grid.columnIndex("edit1"))
        modi_report(1);
    else if (column == grid.columnIndex("edit2"))
        modi_report(2);
    else if (column == grid.columnIndex("edit3"))
        modi_report(3);
    else if (column == grid.columnIndex("add_flag"))
        switchAddFlag();
    else
        return false;
    return true;
}

void reports::print_report() {
    export_to_xls();
}

bool reports::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watch_ && watch_->isGrid(watched)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier &&
            pressCell(datalist().currentIndex().column()))
            return true;
    }
    // A double click on a button or the mark is two clicks, not Enter.
    if (event->type() == QEvent::MouseButtonDblClick && watch_ && watch_->isViewport(watched)) {
        // The mouse position is relative to the viewport, as indexAt expects, so only viewport
        // events are taken here.
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (isCell(datalist().indexAt(mouse->position().toPoint()).column())) return true;
    }
    return datagrid::eventFilter(watched, event);
}

}  // namespace plat::reporting
