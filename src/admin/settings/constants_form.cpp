// konst_s: the constants list, its pickers and the reload at its close.
#include "admin/settings/constants_form.h"

#include <QClipboard>
#include <QGuiApplication>

#include "admin/common/list_dialog.h"
#include "admin/settings/cell_editing.h"
#include "admin/settings/constant_cells.h"
#include "admin/settings/desktop_pickers.h"
#include "core/app/application.h"
#include "core/ui/interaction.h"
#include "framework/controls/field_boxes.h"
#include "framework/grids/qfgrid.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::admin {

using values::Value;

// Lists the constants beside their related value rows, lets a value be typed into its cell and
// fills a cell from a dialog. opendata has to come before befor_init, which builds the cells on
// the open `konst` table. F5 and F6 take one path: takeSelection makes sure a box is open and
// reads its selection, the dialog starts from that text, and typeIn puts the choice into the box
// and finishes it. Closing the list ends in unload, where the program reads its constants again.
konst_s::konst_s()
    : datagrid({.name = "konst_s",
                .caption = "Константы",
                .table = "kons_lst",
                .order = "id",
                .columns = constantColumns("konst")}) {
    // Makes the two pickers callable by name as well as by key. The result is true even when the
    // dialog was cancelled or the cell could not be entered.
    methods({{"get_color",
              [this](const std::vector<Value>&) {
                  get_color();
                  return Value(true);
              }},
             {"get_dir", [this](const std::vector<Value>&) {
                  get_dir();
                  return Value(true);
              }}});
}

konst_s::~konst_s() = default;

bool konst_s::opendata() {
    tables::DataSession& s = session();
    tables::Table& catalogue = s.open("kons_lst", {.readOnly = true});
    catalogue.setOrder("id");
    catalogue.setFilter(".NOT. noshow");
    // A `konst` that is already open in the session is used as it is; the column expressions name
    // this alias.
    tables::Table& values = s.find("konst") ? s.table("konst") : s.open("konst");
    values.setOrder("id");
    catalogue.setRelation("id", values);
    // Done after the filter and the relation are set, so that the list starts on a constant that
    // is not hidden, with its value row beside it.
    catalogue.goTop();
    setMainAlias(catalogue.alias());
    return true;
}

bool konst_s::befor_init() {
    // A denied right stops the form before the base class prepares anything. `cells_` is null
    // until this method has passed, so neither cells() nor the pickers may be used earlier.
    if (deniedRight(725) || !datagrid::befor_init()) return false;
    framework::qfgrid& grid = datalist();
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    cells_ = constantCells(grid, session().table("konst"));
    cells_->followSteer();
    return true;
}

void konst_s::commands(framework::dogr& registry) {
    addExcelPrintKey(registry, [this] { print_report(); });
    registry.setkey({.pad = "Выбрать цвет",
                     .key = "F5",
                     .keyInfo = "F5",
                     .message = "Выбрать цвет",
                     .command = framework::Command("get_color()", [this] { get_color(); })});
    registry.setkey({.pad = "Выбрать каталог",
                     .key = "F6",
                     .keyInfo = "F6",
                     .message = "Выбрать каталог",
                     .command = framework::Command("get_dir()", [this] { get_dir(); })});
    addListCloseKey(registry, [this] { release(); });
}

void konst_s::print_report() {
    export_to_xls();
}

bool konst_s::takeSelection(QString& text, bool& opened) {
    // Tells a box opened here from one the user was already typing in; the callers need this to
    // know whether a cancelled dialog may close it.
    opened = !cells_->editor();
    if (opened && !cells_->begin()) return false;  // begun with all of it selected
    text = cells_->editor()->selectedText();
    QGuiApplication::clipboard()->setText(text);
    return true;
}

// Needs an open box, so takeSelection must have returned true before. If finish refuses the value,
// the box stays open with the new text in it.
void konst_s::typeIn(const QString& text) {
    framework::FieldBox& box = *cells_->editor();
    box.insert(text);
    box.setModified(true);
    cells_->finish();
}

void konst_s::get_color() {
    QString selected;
    bool opened = false;
    if (!takeSelection(selected, opened)) return;
    // A selected "255" starts the dialog at pure red, and text without a leading number starts it
    // at 0, black. Choosing pure green writes 65280, which is 256 * 255.
    const std::optional<long long> colour =
        chooseColour(this, colourOfText(selected.toStdString()));
    if (!colour) {
        if (opened) cells_->cancel();
        return;
    }
    typeIn(QString::number(*colour));
}

void konst_s::get_dir() {
    QString selected;
    bool opened = false;
    if (!takeSelection(selected, opened)) return;
    const std::optional<std::string> folder =
        chooseFolder(this, values::trimBlanks(selected.toStdString()));
    if (!folder) {
        // Only a box that was opened for the dialog is closed; one that was open before keeps its
        // unfinished text.
        if (opened) cells_->cancel();
        return;
    }
    typeIn(QString::fromStdString(*folder));
}

void konst_s::unload() {
    datagrid::unload();
    // The mirrored constants take the values written while the list was open.
    core::aplication& program = app();
    program.setProfilname(program.profilname());
    program.read_konst();
}

}  // namespace plat::admin
