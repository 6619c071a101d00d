#pragma once
// out_report: the list "Отчеты" of user-defined report definitions, over the
// table that `data_alias` names, with the editor `edit_form`.
//
// The grid "Список отчетов" shows a "..." cell (the definition's template in
// its editor), the report name and the switched-on mark; a double click is
// Enter.  Opening gives ids to the definitions when the first one has none
// (those without one take the numbers after the largest, in record order).
// Commands: new, copy, edit and delete ("Создать отчет" ... "Удалить отчет",
// delete right 637), "Закрыть журнал", "Смена статуса" (F3, the switched-on
// mark under a record lock), "Вставить" (F5, import of a definition file)
// and "Копировать" (F7, export of the current definition with its
// template), definition_exchange.h.  The print button exports the list to a
// workbook.

#include <memory>
#include <string>

#include "framework/grids/grid_watch.h"
#include "framework/lists/datagrid.h"

namespace plat::reporting {

/// What a subclass or an instance names.
struct DefinitionListSetup {
    std::string data_alias = "out_rep";
    std::string edit_form = "myrep_new";
};

/// The definitions list (given name).
class out_report : public framework::datagrid {
    Q_OBJECT
public:
    explicit out_report(DefinitionListSetup setup = {});
    ~out_report() override;

    const std::string& data_alias() const { return setup_.data_alias; }
    const std::string& edit_form() const { return setup_.edit_form; }

    /// edit_stat: switches the current definition on or off.
    void edit_stat();
    /// import: a definition file appended to the list.
    void import_();
    /// export: the current definition into a file, with its template.
    void export_();
    /// modi_report: the current definition's template in its editor.
    void modi_report();

protected:
    bool opendata() override;
    bool befor_init() override;
    void commands(framework::dogr& registry) override;
    void print_report() override { export_to_xls(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void giveIds();
    std::string templatePath();

    DefinitionListSetup setup_;
    std::unique_ptr<framework::GridWatch> watch_;  // off the grid before it goes
};

}  // namespace plat::reporting
