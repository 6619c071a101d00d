// datagrid: opening over the main table, positioning and the chooser.

#include "framework/lists/datagrid.h"

#include <QApplication>
#include <QPointer>
#include <QStyle>
#include <QTimer>
#include <algorithm>

#include "core/app/application.h"
#include "core/ui/interaction.h"
#include "framework/grids/qfgrid.h"
#include "framework/lists/list_order.h"
#include "platform/expr/expression.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::framework {

using values::Value;

namespace {

/// The list's designed size: every column and the scroll bar, fifteen rows,
/// within what a 1280 x 720 screen leaves for a window.
QSize designedSize(const qfgrid& grid, const std::vector<ColumnInfo>& columns) {
    int width = 2 * grid.frameWidth() + grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (const ColumnInfo& column : columns) width += column.width;
    const int height = 2 * grid.frameWidth() + 22 + 15 * grid.rowHeightPixels();
    return {std::clamp(width, 320, 960), std::min(height, 440)};
}

}  // namespace

datagrid::datagrid(ListOptions options)
    : dataform({.name = options.name, .caption = options.caption, .childWindow = true}),
      _r_acces(options.access),
      _del_right(options.deleteRight),
      is_gurnal(options.journal),
      sort_db(options.sort_db),
      sort_spr(options.sort_spr),
      sort_filter(options.sort_filter),
      options_(std::move(options)) {
    registerMethods();
}

datagrid::~datagrid() = default;

qfgrid& datagrid::datalist() {
    return *datalist_;
}

tables::Table& datagrid::mainTable() {
    return session().table(mainAlias());
}

TableFacts datagrid::facts() {
    return readTableFacts(app(), mainAlias());
}

ListOrder& datagrid::listOrder() {
    return *order_;
}

bool datagrid::opendata() {
    tables::Table& table = session().open(options_.table);
    if (!options_.order.empty()) table.setOrder(options_.order);
    table.goTop();
    setMainAlias(table.alias());
    return true;
}

void datagrid::makeGrid() {
    // The layout is keyed by the designed name: the opening may rename the form.
    QfgridOptions grid{.grid = {.name = "datalist",
                                .columns = options_.columns,
                                .path = options_.name + ".datalist"},
                       .podbor_key = options_.podbor_key,
                       .podbor_text = options_.podbor_text,
                       .lqfenable = !options_.quickFindTag.empty(),
                       .ctagname = options_.quickFindTag,
                       .numtagname = options_.quickFindNumberTag,
                       .lnonum = options_.quickFindNumberTag.empty(),
                       .dblclick_as_enter = options_.dblclick_as_enter};
    datalist_ = std::make_unique<qfgrid>(mainTable(), std::move(grid), this);
    datalist_->onFilesChanged = [this] {
        if (order_) order_->rebuild();
    };
    // The list's name: the status text of its grid and the title of the
    // questions of Ctrl+K and Ctrl+R.
    datalist_->setStatusTip(QString::fromStdString(options_.caption));
    datalist_->setMinimumSize(designedSize(*datalist_, options_.columns));
    arrange(Column{*datalist_});
}

bool datagrid::load() {
    order_.reset();
    datalist_.reset();  // maingrid and start_control forget it
    return dataform::load();
}

bool datagrid::befor_init() {
    if (accessRefused()) return false;
    makeGrid();
    if (!maingrid) maingrid = datalist_.get();
    if (!start_control) start_control = maingrid;  // the first key goes to the list
    order_ = std::make_unique<ListOrder>(mainTable(), sort_filter);
    return true;
}

bool datagrid::afte_resiize() {
    if (!datalist_) return true;
    const int margin = ArrangeOptions{}.margin;
    const int spare = width() - margin - datalist_->geometry().right() - 1;
    if (spare > 0 && datalist_->x() == margin)
        datalist_->resize(datalist_->width() + spare, datalist_->height());
    return true;
}

bool datagrid::accessRefused() {
    if (!deniedRight(static_cast<int>(_r_acces))) return false;
    app().store_var("lnoshowscreen", true);
    return true;
}

void datagrid::focusGrid() {
    if (isVisible() && maingrid) maingrid->my_setfocus();
}

void datagrid::activated() {
    myform::activated();
    // Once the window has settled: Qt restores a form's focus after telling
    // of its activation.  Enter on a button there would press it.
    QTimer::singleShot(0, this, [self = QPointer<datagrid>(this)] {
        if (!self) return;
        QWidget* focus = QApplication::focusWidget();
        if (focus && self->Dogroup().isAncestorOf(focus)) self->focusGrid();
    });
}

bool datagrid::passesOrder() {
    tables::Table& table = mainTable();
    auto holds = [&table](const std::string& condition,
                          const std::shared_ptr<const expr::FunctionLibrary>& functions = {}) {
        if (condition.empty()) return true;
        expr::Program test =
            table.compile(condition, functions ? *functions : expr::FunctionLibrary::builtins());
        const Value& result = test.evaluate();
        return result.isLogical() && result.logical();
    };
    if (!holds(table.filter())) return false;
    if (!table.order().empty())
        if (const auto tag = table.tag(table.order())) return holds(tag->filter, tag->functions);
    return true;
}

bool datagrid::show_id(const Value& key, const std::string& caller, const Value& filter) {
    if (accessRefused()) return false;
    if (!caller.empty()) callobjname = caller;
    if (!filter.isLogical() && !filter.isNull()) setfilter(filter);
    tables::Table& table = mainTable();
    if (maingrid) maingrid->catchUp();  // another form may just have saved the row
    const std::string idField = facts().idField;
    const bool onRow = !table.eof();
    const uint32_t before = table.recno();
    if (!idField.empty() && table.seek(key, idField)) {
        if (!passesOrder()) {  // the row is outside the filter: stay where the list was
            onRow ? (void)table.go(before) : table.goTop();
        }
        if (maingrid) maingrid->refresh();
        focusGrid();
    } else {
        table.goTop();
        if (maingrid) maingrid->refresh();
    }
    if (maingrid) maingrid->showCurrent();
    return true;
}

bool datagrid::show_rn(uint32_t recno) {
    if (accessRefused()) return false;
    tables::Table& table = mainTable();
    if (maingrid) maingrid->catchUp();
    table.go(recno);
    if (maingrid) {
        maingrid->refresh();
        maingrid->showCurrent();
    }
    focusGrid();
    return true;
}

bool datagrid::get_id(const Value& key, const std::string& caller, const std::string& types) {
    spr_type = types;
    if (!show_id(key, caller, Value(types))) return false;
    dogr& registry = Dogroup();
    registry.clearkey();
    registry.setkey({.pad = "Выбор",
                     .key = "Enter",
                     .message = "Выбор",
                     .command = Command("return_id()", [this] { return_id(); }),
                     .button = true,
                     .buttonCaption = "Выбор"});
    registry.setkey({.pad = "-"});
    commands(registry);
    rebuildButtons();  // while opening, the first layout places them
    return true;
}

void datagrid::return_id() {
    tables::Table& table = mainTable();
    const std::string idField = facts().idField;
    const Value key =
        idField.empty() ? Value(static_cast<int64_t>(table.recno())) : table.value(idField);
    returntoform({key, Value(callobjname)});
}

}  // namespace plat::framework
