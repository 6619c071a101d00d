// user_new: the pages, the rights cursor and tree, and the checks of a save.

#include "admin/users/user_editor.h"

#include <QFontMetrics>
#include <algorithm>

#include "admin/users/user_rules.h"
#include "core/app/application.h"
#include "core/dictionary/password_checksum.h"
#include "core/ui/interaction.h"
#include "framework/commands/dogr.h"
#include "framework/controls/base_controls.h"
#include "framework/grids/qfgrid.h"
#include "framework/grids/selection.h"
#include "framework/layout/tags.h"
#include "framework/trees/cttree.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::admin::users {

using framework::Column;
using framework::Row;
using tables::dbf::FieldType;
using values::Value;

namespace {

constexpr const char* kRights = "righttmp";
constexpr core::Right kUserList{320};

// Anything that is not a number, or does not fit 64 bits, becomes 0, so callers cannot tell it
// from a stored 0.
int64_t numberOf(const Value& value) {
    return value.isNumber() && value.number().fitsInt64() ? value.number().toInt64() : 0;
}

// Blanks are trimmed because character fields are padded to their width; a value that is not text
// gives an empty string, so an empty result covers both cases.
std::string textOf(const Value& value) {
    return value.isText() ? values::trimBlanks(value.text()) : std::string();
}

}  // namespace

// The order matters: page(1) and page(2) elsewhere count from one, while currentIndex() and
// setCurrentIndex() count from zero.
user_new::Pages::Pages(QWidget* form) : _pagefr(form) {
    setObjectName(QStringLiteral("pages"));
    addPage("Пользователи");
    addPage("Права");
}

user_new::user_new()
    : dataedit(
          {.name = "user_new1", .table = "usern", .caption = "пользователя", .access = kUserList}) {
    id_.setSizePolicy(QSizePolicy::Fixed, id_.sizePolicy().verticalPolicy());
    framework::_mypage& first = pages_.page(1);
    auto label = [&first](const char* text) { return new framework::_label(text, &first); };
    std::vector<QWidget*> lead;
    // Each leading label is remembered as it is made, so that all of them can get the width of the
    // widest and the boxes line up.
    auto leading = [&](const char* text) {
        QWidget* l = label(text);
        lead.push_back(l);
        return l;
    };
    const framework::Item layout = Column{
        Row{leading("Код"), id_},
        Row{leading("Имя"), name_},
        Row{leading("Фамилия"), full_name_},
        Row{leading("Группа"), group_, isgroup_},
        Row{leading("Профиль"), profil_},
    };
    int widest = 0;
    for (QWidget* l : lead) widest = std::max(widest, l->sizeHint().width());
    for (QWidget* l : lead) l->setMinimumWidth(widest);
    name_.setMinimumWidth(fontMetrics().averageCharWidth() * 24);
    full_name_.setMinimumWidth(fontMetrics().averageCharWidth() * 40);
    // The lists show a whole group's or profile's name.
    group_.setMinimumWidth(fontMetrics().averageCharWidth() * 24);
    profil_.setMinimumWidth(fontMetrics().averageCharWidth() * 16);
    // The page keeps the size its layout asks for as its minimum; befor_init() later uses it as
    // the lower bound for the rights tree.
    first.setMinimumSize(framework::arrange(first, layout));
    start_control = &name_;
}

user_new::~user_new() {
    tree_.reset();  // before the cursor it reads goes with the session
}

// The base class goes first, and a failure there stops the rest. The two tables are opened only
// when the session does not have them yet, and the rights cursor comes last because it is copied
// from `right`.
bool user_new::opendata() {
    if (!dataedit::opendata()) return false;
    tables::DataSession& s = session();
    if (!s.find("right")) s.open("right", {.readOnly = true});
    if (!s.find("setuplst")) s.open("setuplst", {.readOnly = true});
    makeRightsCursor();
    return true;
}

// Copies the rights catalogue into a temporary cursor with an added tick, SEL. The tree shows this
// copy, so ticking changes nothing in `right`; the ticks reach the user's row only through
// rightsToStore().
void user_new::makeRightsCursor() {
    tables::DataSession& s = session();
    tables::Table& rights =
        s.createCursor(kRights, {.fields = {{"ID", FieldType::Numeric, 4, 0},
                                            {"PID", FieldType::Numeric, 4, 0},
                                            {"NAME", FieldType::Character, 80, 0},
                                            {"SEL", FieldType::Logical, 1, 0}},
                                 .tags = {{.name = "ID", .key = "id"},
                                          {.name = "PID", .key = "pid"},
                                          {.name = "NAME", .key = "name"}}});
    // A cursor of its own walks the catalogue, so the position and order of the session's `right`
    // stay as they are. Without an order the rows come as they are stored.
    std::unique_ptr<tables::Table> catalogue = s.independentCursor(s.table("right"));
    catalogue->setOrder("");
    for (catalogue->goTop(); !catalogue->eof(); catalogue->skip())
        rights.append(std::vector<tables::Assignment>{{"id", catalogue->value("id")},
                                                      {"pid", catalogue->value("pid")},
                                                      {"name", catalogue->value("name")},
                                                      {"sel", Value(false)}});
    rights.setOrder("name");
    rights.goTop();
}

// Groups are kept in `usern` beside the users, marked by isgroup. The walk uses an independent
// cursor because the session's `usern` is the table being edited and must not move.
std::vector<GroupEntry> user_new::readGroups() {
    std::vector<GroupEntry> groups;
    std::unique_ptr<tables::Table> rows = session().independentCursor(session().table("usern"));
    rows->setOrder("name");
    for (rows->goTop(); !rows->eof(); rows->skip()) {
        const Value& flag = rows->value("isgroup");
        const std::string name = textOf(rows->value("name"));
        // Rows whose flag is not a logical true, and groups without a name, are left out.
        if (!flag.isLogical() || !flag.logical() || name.empty()) continue;
        groups.push_back({name, groupIdText(numberOf(rows->value("id")))});
    }
    groups.push_back({"Нет", {}});
    return groups;
}

std::vector<std::string> user_new::readProfiles() {
    std::vector<std::string> names;
    std::unique_ptr<tables::Table> rows = session().independentCursor(session().table("setuplst"));
    rows->setOrder("");
    for (rows->goTop(); !rows->eof(); rows->skip())
        if (const std::string name = textOf(rows->value("setupname")); !name.empty())
            names.push_back(name);
    names.push_back("?");
    return names;
}

bool user_new::befor_init() {
    if (!dataedit::befor_init()) return false;
    group_.setGroups(readGroups());
    for (const std::string& name : readProfiles()) profil_.addItem(QString::fromStdString(name));
    // Qt selects the first entry as soon as an empty list gets one; this undoes it, so that the
    // first profile does not look chosen.
    profil_.setCurrentIndex(-1);

    framework::_mypage& second = pages_.page(2);
    // The tree is built without data (noloaddata): the ticks depend on the record, so afte_new()
    // loads it once they are set. It must not be built before opendata() has made the cursor named
    // in the alias.
    tree_ = std::make_unique<framework::cttree>(
        *this,
        framework::TreeSettings{.alias = kRights,
                                .node_id = "id",
                                .node_parent_id = "pid",
                                .node_text = "name",
                                .node_add_txt = "ALLTRIM(STR(id))",
                                .node_check_field = "sel",
                                .root_text = "Права пользователей",
                                .update_new = false,
                                .update_edit = false,
                                .noloaddata = true,
                                .find_enabled = true,
                                .find_char_index = "name",
                                .printtitle = "Права пользователей"},
        &second);
    // Room for the longest names of the catalogue (some 55 letters, three
    // levels in, beside the number column) and a screen of rights.
    const QFontMetrics metrics = fontMetrics();
    tree_->setMinimumSize(pages_.page(1).minimumSize().expandedTo(
        QSize(metrics.averageCharWidth() * 90, metrics.height() * 20)));
    framework::setComment(*tree_, "v:h:");
    second.setMinimumSize(framework::arrange(second, Column{*tree_}));
    framework::setComment(pages_, "v:h:");
    arrange(Column{pages_});
    return true;
}

void user_new::commands(framework::dogr& registry) {
    dataedit::commands(registry);
    using framework::Command;
    registry.setkey({.pad = "-"});
    registry.setkey({.pad = "Печать дерева прав",
                     .key = "F7",
                     .keyInfo = "F7",
                     .message = "Печать дерева прав",
                     .command = Command("tree.PrintTree()", [this] {
                         // The tree exists only from befor_init() on, so the command checks for
                         // it.
                         if (tree_) tree_->PrintTree();
                     })});
    registry.setkey({.pad = "-"});
    registry.setkey({.pad = "<+> Все",
                     .key = "F3",
                     .keyInfo = "F3",
                     .message = "Выбрать все права (меню)",
                     .command = Command("right_all(.T.)", [this] { right_all(true); }),
                     .button = true});
    registry.setkey({.pad = "<-> Все",
                     .key = "F4",
                     .keyInfo = "F4",
                     .message = "Отменить все права (меню)",
                     .command = Command("right_all(.F.)", [this] { right_all(false); }),
                     .button = true});
    registry.setkey({.pad = "Развернуть Все",
                     .key = "Ctrl+F3",
                     .keyInfo = "Ctrl+F3",
                     .message = "Развернуть дерево прав",
                     .command = Command("all_expand(.F.)", [this] { all_expand(false); })});
    registry.setkey({.pad = "Свернуть Все",
                     .key = "Ctrl+F4",
                     .keyInfo = "Ctrl+F4",
                     .message = "Свернуть дерево прав",
                     .command = Command("all_expand(.T.)", [this] { all_expand(true); })});
    registry.setkey({.pad = "-", .keyInfo = "30"});
    registry.setkey({.pad = "(-) Все",
                     .key = "F5",
                     .keyInfo = "F5",
                     .message = "Сбросить выбор по всем справочникам",
                     .command = Command("clear_spr(.T.)", [this] { clear_spr(true); }),
                     .button = true});
    registry.setkey({.pad = "(-) Текущий",
                     .key = "F6",
                     .keyInfo = "F6",
                     .message = "Сбросить выбор по текущему справочнику",
                     .command = Command("clear_spr(.F.)", [this] { clear_spr(false); }),
                     .button = true});
}

// A tick stands for a right that is denied. Codes the catalogue does not know are kept in
// unlisted_ and written back on saving: with 5 and 9999 denied and only 5 in the catalogue, row 5
// is ticked and 9999 is remembered. Ticks are only added here, so the rows must start unticked.
void user_new::tickDenied(const std::string& rightsText) {
    const std::vector<int64_t> denied = deniedCodes(rightsText);
    tables::Table& rights = session().table(kRights);
    unlisted_.clear();
    for (int64_t code : denied) {
        if (rights.seek(Value(code), "id"))
            rights.replace("sel", Value(true));
        else
            unlisted_.push_back(code);
    }
    // The lookups went by id; the order by name and the first row are set again for the tree.
    rights.setOrder("name");
    rights.goTop();
}

// Prepares the form once the record copy exists. Edit keeps the row's id and New starts with no
// ticks; a mode that is neither gets both a new id and the rights of the row it started from. The
// old id and name are kept for the check in rowAllowed().
bool user_new::afte_new(int mode, const Value& /*id*/, const Value& id2, const Value& id3) {
    oldId_ = numberOf(id2);
    oldName_ = textOf(id3);
    framework::RecordCopy& row = record();
    const auto editing = static_cast<framework::EditMode>(mode);
    if (editing != framework::EditMode::Edit)
        row["id"] = Value(nextUserId(session().table(mainAlias())));
    if (editing != framework::EditMode::New) tickDenied(textOf(row["user_right"]));
    if (editing == framework::EditMode::New) row["us_off"] = Value(false);
    // Must follow tickDenied(): the tree takes its check marks from the SEL field as it loads.
    tree_->load_data(false);
    tree_->expand_tree(false);
    if (editing != framework::EditMode::New) load_spr();
    // An existing row without a name has its name box disabled, so the name cannot be filled in
    // here.
    if (editing == framework::EditMode::Edit && textOf(row["name"]).empty())
        name_.setEnabled(false);
    return true;
}

// Writes through an independent cursor without an order, so each right is reached once and the
// tree's own cursor keeps its row. The tree is then loaded again, as the writes went past it.
// Since a tick denies, true denies every right in the catalogue.
void user_new::right_all(bool lacces) {
    tables::Table& rights = session().table(kRights);
    std::unique_ptr<tables::Table> cursor = session().independentCursor(rights);
    cursor->setOrder("");
    for (cursor->goTop(); !cursor->eof(); cursor->skip()) cursor->replace("sel", Value(lacces));
    if (tree_) tree_->load_data(true);
}

// Mind the direction: true collapses the tree and false expands it, as the Ctrl+F4 and Ctrl+F3
// commands pass it.
void user_new::all_expand(bool lcollapce) {
    if (tree_) tree_->_expand(lcollapce);
}

// Ties a grid of marks to the record field that stores them and to its page, counted from one. The
// grid is only pointed to, so it must live as long as the editor uses the list.
void user_new::addSelectionPage(framework::qfgrid& grid, std::string field, int page) {
    selectionPages_.push_back({&grid, std::move(field), page});
}

void user_new::clear_spr(bool all) {
    // Turned into a number counted from one to match SelectionPage: index 2 is page 3. When the
    // current page has no entry, clearing only the current one does nothing.
    const int current = pages_.currentIndex() + 1;
    for (const SelectionPage& page : selectionPages_) {
        if (!all && page.page != current) continue;
        page.grid->podbor(2);  // all_unmark
        // The caption is set again after the marks change, here and in load_spr(), so that it
        // follows the grid.
        pages_.set_captionex(page.page, *page.grid);
    }
}

// Puts the marks of each page into the record copy as key text, the form load_spr() reads back. A
// grid without a selection is skipped, and its field keeps what it held.
void user_new::save_spr() {
    for (const SelectionPage& page : selectionPages_)
        if (framework::Selection* marks = page.grid->selection())
            record()[page.field] = Value(marks->keyText());
}

void user_new::load_spr() {
    for (const SelectionPage& page : selectionPages_) {
        framework::Selection* marks = page.grid->selection();
        if (!marks) continue;
        // Old marks go first, or those of an earlier load would mix with the ones read now.
        marks->clear();
        marks->readKeyText(textOf(record()[page.field]));
        page.grid->refresh();
        pages_.set_captionex(page.page, *page.grid);
    }
}

// Gathers the ticked codes in order of name, then the unlisted ones not yet among them. With 12
// and 7 ticked and 9999 unlisted, rightsText() gets 12, 7, 9999. Leaving out the second loop would
// silently drop denials the catalogue does not show.
std::string user_new::rightsToStore() {
    std::vector<int64_t> codes;
    std::unique_ptr<tables::Table> rights = session().independentCursor(session().table(kRights));
    rights->setOrder("name");
    for (rights->goTop(); !rights->eof(); rights->skip()) {
        const Value& denied = rights->value("sel");
        if (denied.isLogical() && denied.logical()) codes.push_back(numberOf(rights->value("id")));
    }
    for (int64_t code : unlisted_)
        if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
    return rightsText(codes);
}

// Runs twice in a save, from save_befor() and again from save_locked(), so it reads the record
// copy afresh and changes no data. The old id and name and the record number go along so that the
// check can tell the edited row from others.
bool user_new::rowAllowed() {
    framework::RecordCopy& row = record();
    const RowCheck check{.mode = static_cast<int>(nmode()),
                         .id = numberOf(row["id"]),
                         .name = textOf(row["name"]),
                         .old_id = oldId_,
                         .old_name = oldName_,
                         .recno = edit_rn()};
    const std::optional<Refusal> refused = refusal(session().table(mainAlias()), check);
    if (!refused) return true;
    QWidget* box = refused->nameField ? static_cast<QWidget*>(&name_) : &id_;
    // Both boxes a refusal can point at stand on the first page, index 0 here, so that page is
    // brought forward before one gets the focus.
    pages_.setCurrentIndex(0);
    core::alert({.text = refused->message, .icon = core::AlertIcon::Exclamation});
    // The box gives the keyboard back to the main window: the editor takes it.
    raise();
    activateWindow();
    box->setFocus(Qt::OtherFocusReason);
    return false;
}

// The order counts: the row is checked before anything is filled in, the rights text is made
// before the checksum that covers it, and the marks go into the record last. Returning false stops
// the save and leaves the editor open.
bool user_new::save_befor() {
    if (!rowAllowed()) return false;
    framework::RecordCopy& row = record();
    const std::string rights = rightsToStore();
    row["user_right"] = Value(rights);
    // Only a row that is not being edited in place gets the default password; editing leaves the
    // stored one alone. Without a default the save is refused, so no new row is written with an
    // unset password.
    if (nmode() != framework::EditMode::Edit) {
        const std::optional<std::string> password = defaultPasswordChecksum(session());
        if (!password)
            return refuse("Не задан пароль новых пользователей (константа " +
                              std::to_string(kDefaultPasswordConstant) + ") !!!",
                          name_);
        row["password"] = Value(*password);
    }
    // Covers the rights text just stored, the trimmed name and the id. Changing one of these in
    // the record after this line would leave a crc that no longer matches the row.
    row["crc"] = Value(
        core::userRowChecksum(rights, textOf(row["name"]), static_cast<long>(numberOf(row["id"]))));
    save_spr();
    return true;
}

bool user_new::save_locked() {
    // Another workstation may have written a row since the user saved.
    return rowAllowed();
}

user_new1::user_new1() = default;

}  // namespace plat::admin::users
