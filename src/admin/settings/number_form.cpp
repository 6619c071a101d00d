// number: the counters list, its order by firm and its editable cells.
#include "admin/settings/number_form.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "admin/common/list_dialog.h"
#include "admin/settings/cell_editing.h"
#include "framework/grids/qfgrid.h"
#include "framework/grids/row_walker.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"
#include "platform/values/codepage.h"

namespace plat::admin {

using values::Value;

namespace {

// Lists the document counters by firm name and lets their number and prefix be typed in place. The
// order is kept outside the table: orderByFirm reads the counters through cursors of its own,
// sorts their record numbers and gives them to a FirmWalker, which the grid then moves by.
// opendata relates the tables that supply the names, befor_init adds the cells and the first
// order, and each call of the grid's onFilesChanged builds the order again. What the parts share
// is the pointer of the counters table, which marks the current row.
constexpr const char* kKindTag = "KINDNO";  // doclst by the number of its kind

// The names "nom" and "pref" are looked up again by the cells, and "nom" by init2. No column can
// be sorted by the user, so the order made by orderByFirm is the one that stays.
framework::ListOptions listSetup() {
    return {
        .name = "number",
        .caption = "Номера документов",
        .table = "nom_doc",
        .columns =
            {{.source = "postav.name",
              .caption = "Фирма",
              .width = 220,
              .name = "firm",
              .sortable = false},
             {.source = "doclst.name",
              .caption = "Документ",
              .width = 200,
              .name = "kind",
              .sortable = false},
             {.source = "nom", .caption = "Номер", .width = 90, .name = "nom", .sortable = false},
             {.source = "pref",
              .caption = "Префикс",
              .width = 80,
              .name = "pref",
              .sortable = false}},
        .podbor_key = "npp"};
}

/// The counters in the firms' order.  The list's own code moves the
/// table's pointer as well (a seek, a write to the row), so each step starts
/// from the record the table stands on.
class FirmWalker final : public framework::RowWalker {
public:
    FirmWalker(tables::Table& table, std::vector<uint32_t> order, std::function<bool()> passes)
        : table_(table), walk_(table, std::move(order), std::move(passes)) {}
    void goTop() override { walk_.goTop(); }
    void goBottom() override { walk_.goBottom(); }
    void skip(int64_t rows) override {
        // If the walker last stood on record 7 and a seek has since moved the table to record 12,
        // skip(1) must give the row after 12 in the firms' order, not the one after 7. At the
        // table's end there is no record to start from, and the walker goes on from its own place.
        if (!table_.eof()) walk_.go(table_.recno());
        walk_.skip(rows);
    }
    bool go(uint32_t recno) override { return walk_.go(recno); }
    // Asked of the table and not of the walker, since the table may have been moved without it.
    bool eof() const override { return table_.eof(); }
    bool bof() const override { return walk_.bof(); }
    std::optional<int> position(uint32_t recno) const override { return walk_.position(recno); }
    std::optional<int> size() const override { return walk_.size(); }
    uint32_t recnoAt(int position) const override { return walk_.recnoAt(position); }

private:
    tables::Table& table_;
    framework::SortedWalker walk_;
};

}  // namespace

number::number() : datagrid(listSetup()) {
    options().modal = true;
    options().childWindow = false;
    // Qt applies a change of modality only to a window that is not visible, so this has to be done
    // before the form is shown.
    setWindowModality(Qt::ApplicationModal);
}

number::~number() = default;

bool number::opendata() {
    tables::DataSession& s = session();
    // The system tables' copy of nom_doc, if any, gives way to the list's.
    if (s.find("nom_doc")) s.close("nom_doc");
    tables::Table& firms =
        s.find("postav") ? s.table("postav") : s.open("postav", {.readOnly = true});
    firms.setOrder("kod");
    tables::Table& kinds =
        s.find("doclst") ? s.table("doclst") : s.open("doclst", {.readOnly = true});
    kinds.addTag({.name = kKindTag, .key = "VAL(kod)", .temporary = true});
    tables::Table& counters = s.open("nom_doc");
    // The table itself stays in record order; the order seen in the list comes from the walker
    // alone.
    counters.setOrder("");
    counters.setRelation("npp", kinds);
    counters.setRelation("kodf", firms);
    counters.goTop();
    setMainAlias(counters.alias());
    return true;
}

bool number::befor_init() {
    // As the menu bar: the counters, and the partners whose counters they are.
    if (deniedRight(615) || deniedRight(614) || !datagrid::befor_init()) return false;
    withoutMaximise(*this);
    tables::Table& counters = mainTable();
    // Neither column has a test of its own, so both can be entered on whatever row the counters
    // table stands on. The cells keep a pointer to that table.
    cells_ = std::make_unique<CellEditing>(datalist(),
                                           std::vector<EditableColumn>{{.column = "nom",
                                                                        .table = &counters,
                                                                        .field = "nom",
                                                                        .kind = CellKind::Number,
                                                                        .label = "Номер"},
                                                                       {.column = "pref",
                                                                        .table = &counters,
                                                                        .field = "pref",
                                                                        .kind = CellKind::Text,
                                                                        .label = "Префикс"}});
    framework::qfgrid& grid = datalist();
    // The handler already installed is kept and runs first, so the order is built on the state it
    // leaves behind. Dropping it would lose the grid's earlier reaction to changed files.
    auto before = grid.onFilesChanged;
    grid.onFilesChanged = [this, before] {
        if (before) before();
        orderByFirm();
    };
    orderByFirm();
    // orderByFirm keeps the record the table stands on, which need not be first by firm; this
    // moves to the top of the new order.
    grid.rows().goTop();
    return true;
}

bool number::init2() {
    // Shown by now: the list stands in the number of its first counter.
    framework::qfgrid& grid = datalist();
    // A grid without a current row reports a number below 0, which is raised to the first row.
    const int row = std::max(grid.rows().currentRow(), 0);
    grid.setCurrentIndex(grid.model()->index(row, grid.columnIndex("nom")));
    return datagrid::init2();
}

void number::orderByFirm() {
    tables::Table& counters = mainTable();
    tables::Table& firms = session().table("postav");
    // 0 stands for "no current record" and makes the list start at the top after sorting.
    const uint32_t at = counters.eof() ? 0 : counters.recno();
    // (firm's name in upper case as bytes of the code page, kind, record)
    std::vector<std::tuple<std::string, int64_t, uint32_t>> rows;
    {
        // Separate cursors leave the pointers and orders of the shown tables alone while the
        // records are read. The block ends their life before the list is moved again.
        std::unique_ptr<tables::Table> walk = session().independentCursor(counters);
        walk->setOrder("");
        std::unique_ptr<tables::Table> names = session().independentCursor(firms);
        names->setOrder("kod");
        for (walk->goTop(); !walk->eof(); walk->skip()) {
            const Value firm = walk->value("kodf");
            std::string name;
            // A firm code that is no number, is zero or is not found leaves the name empty, which
            // puts the counter ahead of those with a named firm. Upper case makes the order ignore
            // case, and comparing Windows-1251 bytes puts Latin letters before Cyrillic ones, and
            // "Ё" (A8) before "А" (C0).
            if (firm.isNumber() && !firm.number().isZero() && names->seek(firm))
                name = values::encode(values::toUpper(values::trimmedText(names->value("name"))),
                                      values::CodePage::Windows1251)
                           .bytes;
            const Value kind = walk->value("npp");
            rows.emplace_back(std::move(name), kind.isNumber() ? kind.number().toInt64() : 0,
                              walk->recno());
        }
    }
    // Sorts by name, then kind, then record: ("АЛЬФА", 2, 5), ("АЛЬФА", 1, 9) and ("", 3, 7) give
    // the records 7, 9, 5. Record numbers differ, so no two rows tie and the result is the same
    // each time.
    std::sort(rows.begin(), rows.end());
    std::vector<uint32_t> order;
    order.reserve(rows.size());
    for (const auto& row : rows) order.push_back(std::get<2>(row));
    framework::GridRows& shown = datalist().rows();
    // The walker gets the record numbers of all rows read, and `passes` decides during moves which
    // of them are shown. The function refers to `shown`, which takes over the walker that holds
    // it.
    shown.setWalker(std::make_unique<FirmWalker>(counters, std::move(order),
                                                 [&shown] { return shown.passes(); }));
    // Returns to the record that was current before the sort, so rebuilding the order does not
    // throw the user back to the top.
    at ? (void)shown.walker().go(at) : shown.goTop();
    shown.showCurrent();
}

void number::commands(framework::dogr& registry) {
    // The method is delete_ because `delete` is a C++ keyword; the command keeps the plain name
    // "delete()".
    registry.setkey({.pad = "Удалить",
                     .key = "Ctrl+Del",
                     .keyInfo = "Ctrl+Del",
                     .message = "Удалить",
                     .tooltip = "Удалить (Ctrl+Del)",
                     .command = framework::Command("delete()", [this] { delete_(); }),
                     .button = true,
                     .icon = "delete.bmp"});
    registry.setkey({.pad = "-"});
    addExcelPrintKey(registry, [this] { print_report(); });
    addListCloseKey(registry, [this] { release(); });
}

void number::print_report() {
    export_to_xls();
}

}  // namespace plat::admin
