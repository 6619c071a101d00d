#pragma once
// reports: the registry list "Отчеты", every variant of every report kind
// with its kind's name, its three files and its default mark.
//
// Opened from the service menu ("Настройка отчетов") it shows every kind;
// from the "..." of a printing form's report picker it is opened with
// set_key(kind, id) and the caption "Отчеты -" + that form's caption, and
// shows that kind only, standing on the picker's variant; a variant saved
// there under another kind leaves the list on its kind.
//
// Commands, in order: "По умолчанию" (F5, button "По умолч", set_def),
// then the list's own: new, copy, edit, delete, the export to a workbook
// (Ctrl+F7 and the print button "В Excel"; it says so while the program has
// no workbook export installed), close, the filter dialog (by report kind),
// next find and the column layout.  A new variant starts with the kind of
// the row the list stands on (the list's kind when it is empty); a copy
// takes the row's kind too and never its default mark; the edit form
// rpts_new keeps an edited variant's kind.
//
// Columns: "Код", "Тип", "Имя", "Файл1", "Файл2", "Файл 3", each file with
// a "..." button ("Редактировать отчет") that opens that file for editing
// (report_editing.h), then the default mark (read only) and the user's
// mark add_flag, which a click or Space on its cell switches.  Space on a
// "..." cell presses it; a double click on any other cell edits the row.

#include <memory>

#include "framework/grids/grid_watch.h"
#include "framework/lists/datagrid.h"

namespace plat::reporting {

/// The registry list (given name).
class reports final : public framework::datagrid {
    Q_OBJECT
public:
    reports();
    ~reports() override;

    /// set_key: only the variants of `kind`, standing on variant `id` when
    /// given (the first of the kind otherwise).
    bool set_key(const values::Value& kind, const values::Value& id = {});
    /// set_def: switches the default of variant `id`'s kind (default_switch.h).
    void set_def(const values::Value& id);
    /// modi_report: opens file 1, 2 or 3 of the current variant for editing.
    void modi_report(int file);
    /// Switches the current variant's add_flag.
    void switchAddFlag();
    /// The kind the list is restricted to; 0: every kind.
    int kind() const { return kind_; }

protected:
    bool opendata() override;
    bool befor_init() override;
    void commands(framework::dogr& registry) override;
    void new_(int mode) override;
    /// The list's export to a workbook.
    void print_report() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void registerMethods();
    /// Whether the column is a "..." button's or the user's mark.
    bool isCell(int column);
    /// What a click or Space on a cell of that column does; false: nothing.
    bool pressCell(int column);
    /// show_id that keeps to the list's kind.
    bool showVariant(const values::Value& id, const std::string& caller,
                     const values::Value& filter);
    values::Value currentId();

    int kind_ = 0;
    std::unique_ptr<framework::GridWatch> watch_;  // off the grid before it goes
};

}  // namespace plat::reporting
