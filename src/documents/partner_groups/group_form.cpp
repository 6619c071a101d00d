/*
 * Edits a partner group as a name plus a set of marked partners. The marks live in the selection
 * of the grid over postav: afte_new loads them from the record's id_p text and save_befor writes
 * them back as text. afte_new also keeps the plain window title, from which show_caption builds
 * the one with the count. opendata has to come before befor_init, which takes the opened table
 * from the session, and the grid exists only once befor_init has built it.
 */
#include "documents/partner_groups/group_form.h"

#include "core/shell/form_registry.h"
#include "core/shell/workplace.h"
#include "core/ui/interaction.h"
#include "documents/partner_groups/group_rights.h"
#include "framework/grids/qfgrid.h"
#include "framework/layout/tags.h"
#include "framework/lists/grid_export.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::documents {

using values::Value;

namespace {

// The first column is an expression, so that id 0 shows as six blanks and id 42 as "42" padded on
// the left to six characters. The marker column has the same blank in every row, which leaves
// nothing to sort by.
std::vector<framework::ColumnInfo> memberColumns() {
    return {
        {.source = "IIF(id=0,SPACE(6),STR(id,6))",
         .caption = "Код",
         .width = 50,
         .name = "id",
         .alignment = Qt::AlignRight},
        {.source = "name", .caption = "Имя", .width = 220, .name = "name"},
        {.source = "adres", .caption = "Адрес", .width = 200, .name = "adres"},
        {.source = "fone", .caption = "Телефон", .width = 110, .name = "fone"},
        {.source = "SPACE(1)", .caption = "", .width = 24, .name = "marker", .sortable = false},
    };
}

}  // namespace

pgr_new::pgr_new()
    : dataedit({.name = "pgr_new",
                .table = "partn",
                .caption = "группу партнеров",
                .access = rights::kGroups,
                .add = rights::kAddGroup,
                .edit = rights::kEditGroup}) {
    // Within this form only afte_new calls show_caption directly. Other callers reach it by this
    // name, so renaming the entry would cut them off; their arguments are ignored.
    methods({{"show_caption", [this](const std::vector<Value>&) {
                  show_caption();
                  return Value(true);
              }}});
    start_control = &name_;
}

pgr_new::~pgr_new() = default;

bool pgr_new::opendata() {
    if (!dataedit::opendata()) return false;
    // Read-only is enough, because the marks are stored in the group's record and not in the
    // partners' table.
    session().open("postav", {.readOnly = true}).setOrder("name");
    return true;
}

bool pgr_new::befor_init() {
    if (!dataedit::befor_init()) return false;
    tables::Table& partners = session().table("postav");
    partners.goTop();
    // The selection's key is kod, while the first column shows id. openPartners passes kod as
    // well, so the two must not be interchanged.
    post_lst_ = std::make_unique<framework::qfgrid>(
        partners,
        framework::QfgridOptions{
            .grid = {.name = "post_lst", .columns = memberColumns(), .path = "pgr_new.post_lst"},
            .podbor_key = "kod",
            .podbor_text = "name",
            .lqfenable = true,
            .ctagname = "name",
            .numtagname = "kod_f",
            .lnonum = false,
            .mark_on_dbclick = true,
            .drag_sprname = "par"},
        this);
    post_lst_->setMinimumSize(640, 360);
    framework::setComment(*post_lst_, "v:h:c2:c3:");
    framework::setComment(name_, "h:");
    arrange(framework::Column{framework::Row{"Имя", name_}, *post_lst_});
    return true;
}

void pgr_new::commands(framework::dogr& registry) {
    dataedit::commands(registry);
    // The editor's own status texts of its two standard commands.
    for (framework::KeyData* record : registry.KeyInfo()->ordered()) {
        // The records are found by their captions, so this has to follow the base call that
        // registers them. If a caption changes there, the text here is silently no longer applied.
        if (record->ipadname == "Сохранить") record->imessage = "Выбор";
        if (record->ipadname == "Закрыть") record->imessage = "Закрыть форму";
    }
    using framework::Command;
    registry.setkey({.pad = "-", .keyInfo = "30"});
    // F5 and F4 share showMarked with opposite flags, so each undoes the other's filter.
    registry.setkey({.pad = "Выбранные",
                     .key = "F5",
                     .keyInfo = "F5",
                     .message = "Показать выбранных партнеров",
                     .command = Command("show_marked()", [this] { showMarked(true); }),
                     .button = true});
    registry.setkey({.pad = "Все",
                     .key = "F4",
                     .keyInfo = "F4",
                     .message = "Показать всех партнеров",
                     .command = Command("show_all()", [this] { showMarked(false); }),
                     .button = true});
    registry.setkey({.pad = "-"});
    registry.setkey({.pad = "Печать",
                     .key = "F6",
                     .keyInfo = "F6",
                     .message = "Вывести список в Excel",
                     .command = Command("print_members()", [this] { printMembers(); }),
                     .button = true,
                     .icon = "excel.bmp"});
    registry.setkey({.pad = "-", .keyInfo = "30"});
    registry.setkey({.pad = "Партнеры",
                     .key = "F8",
                     .keyInfo = "F8",
                     .message = "В список партнеров",
                     .command = Command("open_partners()", [this] { openPartners(); }),
                     .button = true});
}

bool pgr_new::afte_new(int mode, const Value&, const Value&, const Value&) {
    // The title is kept before any count is added. Taken later, it would already contain one, and
    // the counts would pile up as " ,Выбрано : 2 ,Выбрано : 3".
    caption_ = windowTitle().toStdString();
    // Modes 2 and 3 are a copy and an edit, which bring a member list with them; a new group has
    // none to load.
    if (mode == 2 || mode == 3) {
        const Value& members = record()["id_p"];
        // A null id_p is passed over, and the selection stays as it was.
        if (members.isText() && post_lst_ && post_lst_->selection())
            post_lst_->selection()->readKeyText(members.text());
        show_caption();
    }
    return true;
}

// Builds the title afresh from the kept caption on each call: three marks append " ,Выбрано : 3",
// none leaves the bare caption. The grid is refreshed as well, so that its rows agree with the
// count.
void pgr_new::show_caption() {
    const int marked = post_lst_ ? post_lst_->podbor_cnt() : 0;
    std::string caption = caption_;
    if (marked > 0) caption += " ,Выбрано : " + std::to_string(marked);
    setWindowTitle(QString::fromStdString(caption));
    if (post_lst_) post_lst_->refresh();
}

bool pgr_new::save_befor() {
    // The text is replaced as a whole, not merged with the old one. Without a grid or a selection
    // it becomes empty, which stores a group with no members.
    framework::Selection* marks = post_lst_ ? post_lst_->selection() : nullptr;
    record()["id_p"] = Value(marks ? marks->keyText() : std::string());
    return true;
}

void pgr_new::showMarked(bool marked) {
    if (!post_lst_) return;
    post_lst_->filter_mark(marked);
    // Focus returns to the list, so that the user can go on with the keyboard there after pressing
    // a button.
    post_lst_->my_setfocus();
}

void pgr_new::printMembers() {
    // The filter comes first because the exporter is given the grid as it stands. It is not lifted
    // afterwards: the list keeps showing the marked partners until F4.
    showMarked(true);
    framework::GridExport* exporter = framework::gridExport();
    // A null exporter means that this installation has no Excel export, which is told to the user
    // instead of being treated as an error.
    if (!exporter) {
        core::alert("Экспорт списка в Excel в этой установке программы недоступен");
        return;
    }
    const Value& name = record()["name"];
    exporter->print_grid(*this, *post_lst_, "Группа партнеров : " + values::trimmedText(name));
}

void pgr_new::openPartners() {
    if (!post_lst_) return;
    tables::Table& partners = post_lst_->table();
    // At the end of the file there is no current partner to take a key from, so 0 is sent in its
    // place.
    const Value key = partners.eof() ? Value(0) : partners.value("kod");
    // The partners' form is addressed by form and method name, so it needs no include here, but a
    // change of either name goes unnoticed by the compiler.
    core::workplace().forms->CallMetod(
        {.inMethod = "show_id", .formName = "postavn", .values = {key}});
}

}  // namespace plat::documents
