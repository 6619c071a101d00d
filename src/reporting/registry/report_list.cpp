// reports: the registry list, its columns, its commands and its kind.
#include "reporting/registry/report_list.h"

#include "framework/grids/qfgrid.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"
#include "reporting/registry/cell_buttons.h"

namespace plat::reporting {

using values::Value;

namespace {

// Describes the grid of report variants, joins each variant to its kind and binds the commands,
// cell buttons and callable methods. The constructor passes the column description to the base
// class and registers the methods; opendata prepares the tables, and befor_init fits the buttons
// and the event watch to the grid. The column names given here are looked up again in befor_init
// and by the cell actions, so they must agree. kind_ is the shared state: set_key restricts the
// grid to it, and showVariant uses it to bring the list back after a variant has changed kind.
framework::ListOptions listSetup() {
    auto button = [](const char* name) {
        return framework::ColumnInfo{.caption = "", .width = 25, .name = name, .sortable = false};
    };
    auto mark = [](const char* field) {
        return framework::ColumnInfo{.source = field, .caption = "", .width = 25, .name = field};
    };
    // The kind's name comes through the relation, which a sort of the list
    // does not follow: the list stands in the order of kinds instead.
    return {.name = "reports",
            .caption = "Отчеты",
            .table = "reports",
            .order = "r_id",
            .columns = {{.source = "id", .caption = "Код", .width = 45, .name = "id"},
                        {.source = "rpt_id.r_name",
                         .caption = "Тип",
                         .width = 215,
                         .name = "kind",
                         .sortable = false},
                        {.source = "r_name", .caption = "Имя", .width = 150, .name = "r_name"},
                        {.source = "r_file", .caption = "Файл1", .width = 95, .name = "r_file"},
                        button("edit1"),
                        {.source = "r_file2", .caption = "Файл2", .width = 95, .name = "r_file2"},
                        button("edit2"),
                        {.source = "r_file3", .caption = "Файл 3", .width = 95, .name = "r_file3"},
                        button("edit3"),
                        mark("r_default"),
                        mark("add_flag")},
            .sort_spr = "{rep,reports.r_id}"};
}

}  // namespace

reports::reports() : datagrid(listSetup()) {
    registerMethods();
}

reports::~reports() = default;

void reports::registerMethods() {
    using Args = std::vector<Value>;
    // A missing argument becomes an empty Value, so callers may leave out trailing ones: set_key
    // with a kind alone gets an empty id, which selects no variant.
    auto at = [](const Args& a, size_t i) { return i < a.size() ? a[i] : Value(); };
    methods({
        {"set_key", [this, at](const Args& a) { return Value(set_key(at(a, 0), at(a, 1))); }},
        {"set_def",
         [this, at](const Args& a) {
             set_def(at(a, 0));
             return Value(true);
         }},
        {"modi_report",
         [this, at](const Args& a) {
             const Value file = at(a, 0);
             // Anything but a number, a missing argument included, opens the first file.
             modi_report(file.isNumber() ? static_cast<int>(file.number().toInt64()) : 1);
             return Value(true);
         }},
        {"show_id",
         [this, at](const Args& a) {
             const Value caller = at(a, 1);
             // A missing filter must arrive as logical false, not as the empty Value that at()
             // would give.
             return Value(showVariant(at(a, 0), caller.isText() ? caller.text() : std::string(),
                                      a.size() > 2 ? a[2] : Value(false)));
         }},
    });
}

bool reports::opendata() {
    tables::DataSession& s = session();
    // The form's system tables hold `reports` already (the report picker's).
    tables::Table& variants = s.find("reports") ? s.table("reports") : s.open("reports");
    // set_key states its range in kind numbers, which are the keys of this order; it also keeps
    // the variants of one kind together.
    variants.setOrder("r_id");
    tables::Table& kinds =
        s.find("rpt_id") ? s.table("rpt_id") : s.open("rpt_id", {.readOnly = true});
    // The relation looks up a variant's r_id in the current order of the kinds, so this order is
    // set before the relation. The "rpt_id.r_name" column reads its text through it.
    kinds.setOrder("r_id");
    variants.setRelation("r_id", kinds);
    variants.goTop();
    setMainAlias(variants.alias());
    return true;
}

bool reports::befor_init() {
    if (!datagrid::befor_init()) return false;
    framework::qfgrid& grid = datalist();
    grid.settings().dblclick_as_enter = true;
    // A Qt view does not take ownership of its delegates, so each one gets the grid as its parent
    // and is deleted with it.
    for (const char* name : {"edit1", "edit2", "edit3"})
        grid.setItemDelegateForColumn(grid.columnIndex(name),
                                      new CellButtons("...", "Редактировать отчет", &grid));
    // Every click arrives here, but pressCell acts only on the button and add_flag columns, so a
    // click on any other cell does nothing more.
    connect(&grid, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { pressCell(index.column()); });
    // Until this line watch_ is null, which is why eventFilter tests it before use.
    watch_ = std::make_unique<framework::GridWatch>(grid, *this);
    return true;
}

void reports::commands(framework::dogr& registry) {
    using framework::StdKey;
    registry.setkey({.pad = "По умолчанию",
                     .key = "F5",
                     .keyInfo = "F5",
                     .message = "Установить отчет по умолчанию",
                     .tooltip = "F5",
                     .command = framework::Command("set_def()", [this] { set_def(currentId()); }),
                     .button = true,
                     .buttonCaption = "По умолч"});
    registry.setkey({.pad = "-"});
    for (StdKey key : {StdKey::New, StdKey::Copy, StdKey::Edit, StdKey::Del})
        registry.setstdkey(key);
    registry.setkey({.pad = "-"});
    // The print button of the list, with the workbook's picture: the export.
    framework::KeyData& excel = registry.setstdkey(StdKey::Excel);
    // setstdkey returns a reference to the entry it registered, so these lines add a button to the
    // standard export command instead of registering a second one.
    excel.ibutton = true;
    excel.ibname = "В Excel";
    excel.ikommand = framework::Command("print_report()", [this] { print_report(); });
    registry.setstdkey(StdKey::Close);
    registry.setkey({.pad = "-", .keyInfo = "30"});
    registry.setcolumnkeys();
}

// Past the end of the table there is no row to name, so the result is an empty Value.
Value reports::currentId() {
    tables::Table& table = mainTable();
    return table.eof() ? Value() : table.value("id");
}

// Zero, or a kind that is not a number, means every kind. With a non-zero id the work passes to
// showVariant, whose result is returned; otherwise the grid is redrawn where the table stands.
bool reports::set_key(const Value& kind, const Value& id) {
    kind_ = kind.isNumber() ? static_cast<int>(kind.number().toInt64()) : 0;
    // Equal ends narrow the range to one kind: 15 gives the range 15 to 15. Zero removes the range
    // left by an earlier call.
    if (kind_ != 0)
        datalist().setKeyRange(tables::KeyRange{Value(kind_), Value(kind_)});
    else
        datalist().setKeyRange(std::nullopt);
    if (id.isNumber() && !id.number().isZero()) return showVariant(id, {}, Value(false));
    datalist().refresh();
    datalist().showCurrent();
    return true;
}

// Runs show_id, then checks that the row it reached still belongs here. With kind_ at 15 and a
// variant just saved under 16, the values differ and the list returns to its top row. With kind_
// at 0 every kind belongs, so the row is kept.
bool reports::showVariant(const Value& id, const std::string& caller, const Value& filter) {
    if (!show_id(id, caller, filter)) return false;
    tables::Table& table = mainTable();
    // A variant moved to another kind is saved, but this list shows its kind only.
    if (kind_ != 0 && !table.eof() && table.value("r_id") != Value(kind_)) {
        table.goTop();
        datalist().refresh();
        datalist().showCurrent();
    }
    return true;
}

}  // namespace plat::reporting
