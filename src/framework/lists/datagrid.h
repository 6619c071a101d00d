#pragma once
// datagrid: the form of every list screen.  One main table shown in the
// list grid `datalist`, with the standard commands: create, copy and edit
// a row through its edit form, delete it with what hangs on it, print,
// export the list, filter it through the filter dialog, continue a search,
// and save or reset the column layout.  A screen declares its table, order,
// columns, edit form and rights, and fills the hooks it needs:
//
//     class postavn final : public datagrid {
//     public:
//         postavn() : datagrid({.name = "postavn", .caption = "Партнеры",
//                               .table = "postav", .order = "name",
//                               .columns = {{"kod", "Код", 50}, {"name", "Наименование", 300}},
//                               .editor = "post_new", .deleteRight = core::Right(602)}) {}
//     };
//
// Deleting asks first and takes the row, its child, detail and companion
// rows and its event-log row in one transaction, after the period boundary,
// the rights, the row's lock (the row is read again under it), a group's
// children and the references from every profile have allowed it
// (row_deletion.h).  A filter from the filter dialog is an order of its own
// in memory (list_order.h); a find goes back to the starting order.
//
// A list serves in four roles: a list opened from a menu; the out-method
// of its edit form (show_id, or show_rn for a table without a key field:
// after a save the list stands on the saved row, also while sorted or
// filtered when the row passes the filter); a chooser for a lookup field
// (get_id, then Enter hands the key back through return_id); and the
// target of a drill-down (show_id as in-method).  Opening and positioning
// need the access right `_r_acces`; a refusal says "У вас нет прав для этой
// операции !!!" and raises the screen property `lnoshowscreen`.
//
// Every 4 seconds the grid shows what other workstations wrote and keeps
// its current row; the list then builds its filtered order again.

#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/app/rights.h"
#include "framework/forms/dataform.h"
#include "framework/grids/grid_rows.h"
#include "framework/lists/table_facts.h"
#include "platform/expr/functions.h"
#include "platform/values/date.h"

namespace plat::tables {
class Table;
}

namespace plat::framework {

class _grid;
class qfgrid;
class ListOrder;
struct ReferenceSearch;

/// How a list screen is set up.
struct ListOptions {
    std::string name;  // the form's name
    std::string caption;
    std::string table;                // the main table, opened under its name
    std::string order;                // its starting order tag; empty: record order
    std::vector<ColumnInfo> columns;  // the grid's columns
    std::string podbor_key;           // the key field rows are marked by; empty: no marks
    std::string podbor_text;          // the field that names a marked row
    std::string quickFindTag;         // ctagname: typed letters search it; empty: no quick find
    std::string quickFindNumberTag;   // numtagname: typed digits search it; empty: none
    bool dblclick_as_enter = false;   // a double click on a row runs the Enter command
    std::string editor;               // the edit form new() opens; empty: none
    core::Right access = core::Right::None;       // _r_acces: opening and positioning
    core::Right deleteRight = core::Right::None;  // _del_right
    bool journal = false;                         // is_gurnal: documents and a journal
    std::string sort_db;       // the filter dialog's tables; empty: the main table
    std::string sort_spr;      // its selection pages
    bool sort_filter = false;  // filters as the table's filter, not an order
};

/// What the filter dialog hands back to data_sort.
struct FilterAnswer {
    std::string rowsCondition;
    std::string selectionCondition;
    std::string rowsText;
    std::string selectionText;
    /// The functions both conditions may call (their typed values and
    /// marked keys); null: the language's own.
    std::shared_ptr<const expr::FunctionLibrary> functions;
    int kind = 2;  // 1 filter, 2 cancel, 3 find
    values::Date start;
    values::Date end;
    bool noMessage = false;
};

/// datagrid: the list form.
class datagrid : public dataform {
    Q_OBJECT
public:
    explicit datagrid(ListOptions options);
    ~datagrid() override;

    // --- properties ---
    core::Right _r_acces = core::Right::None;
    core::Right _del_right = core::Right::None;
    bool is_gurnal = false;
    std::string spr_type;     // the chooser's type list
    std::string callobjname;  // the lookup field that opened the chooser
    std::string sort_db, sort_spr;
    bool sort_filter = false;
    std::string filter_data1;  // the last filter's rows text
    std::string filter2_data;  // and its selection text
    values::Date filter_sdate, filter_edate;
    bool is_locate = false;  // a search may be continued
    /// The search toolbar's search in this list, when it was the last one;
    /// next_locate then continues it (true for a hit).
    std::function<bool()> continueSearch;

    /// The list grid; exists from the form's start.
    qfgrid& datalist();
    /// The grid the operations work on (datalist unless a screen says so);
    /// it empties itself when that grid goes.
    QPointer<_grid> maingrid;
    tables::Table& mainTable();
    /// The main table's metadata, read now.
    TableFacts facts();
    /// The starting, filtered and found orders of the main table.
    ListOrder& listOrder();

    // --- operations (also reached by name through the call protocol) ---
    bool show_id(const values::Value& key, const std::string& caller = {},
                 const values::Value& filter = values::Value(false));
    bool show_rn(uint32_t recno);
    bool get_id(const values::Value& key, const std::string& caller, const std::string& types = {});
    void return_id();
    bool delete_(uint32_t recno = 0);
    std::string get_relation(const std::vector<TableField>& references, const values::Value& key);
    void del_relat(const std::vector<TableField>& children, const values::Value& key);
    bool get_sort(bool keepPublished = false);
    void data_sort(const FilterAnswer& answer);
    /// The filter dialog hands the functions of its conditions here just
    /// before it answers through the call protocol, which carries only
    /// values; the next data_sort by name takes them.
    void answerFunctions(std::shared_ptr<const expr::FunctionLibrary> functions) {
        answerFunctions_ = std::move(functions);
    }
    void set_order_def();
    void next_locate();
    void export_to_xls();

protected:
    // --- hooks ---
    /// Opens the main table in its starting order; screens that open more
    /// call this first.
    bool opendata() override;
    /// Tests the access right, makes the grid and remembers the starting
    /// order; a screen that fills it calls this first.
    bool befor_init() override;
    /// A Retry of the opening lets the grid of the failed pass go before
    /// the tables it reads do.
    bool load() override;
    void commands(dogr& registry) override;
    /// Back in front with the keys on a command button (where Qt puts them
    /// when the form in front of it goes), the list gives them to its grid.
    void activated() override;
    /// The grid takes the width the button bar gave the form.
    bool afte_resiize() override;
    /// new(1), new(2), new(3): opens the edit form (ListOptions::editor).
    virtual void new_(int mode);
    virtual void print_report() {}
    /// show_id's filter argument (the partner list restricts itself to a role).
    virtual void setfilter(const values::Value& /*filter*/) {}
    /// Runs inside a deletion, just before the row is logged and deleted.
    virtual void befor_del() {}

    /// Opens `form` through the call protocol for the current row.
    void openEditor(const std::string& form, int mode);
    const ListOptions& listOptions() const { return options_; }

private:
    void registerMethods();
    void makeGrid();
    bool accessRefused();
    bool passesOrder();
    void focusGrid();
    void afterOrderChange();
    ReferenceSearch referenceSearch();
    values::Date boundary() const;

    ListOptions options_;
    // Owned here, not left to Qt: the grid reads the form's data session,
    // which goes before the form's child widgets would.
    std::unique_ptr<qfgrid> datalist_;
    std::unique_ptr<ListOrder> order_;
    std::shared_ptr<const expr::FunctionLibrary> answerFunctions_;
};

}  // namespace plat::framework
