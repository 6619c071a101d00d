// user: the list's columns and pictures, its commands and the switch.

#include "admin/users/user_list.h"

#include <QIcon>
#include <QStyledItemDelegate>

#include "admin/users/user_rules.h"
#include "core/shell/form_registry.h"
#include "core/shell/workplace.h"
#include "framework/commands/dogr.h"
#include "framework/grids/qfgrid.h"
#include "framework/layout/tags.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::admin::users {

using values::Value;

namespace {

// The constructor uses this one right both for opening the list and for deleting rows, so deletion
// has no separate right here.
constexpr core::Right kUserList{320};
constexpr const char* kGroups = "grp";  // usern again, for the group's name
// This text and kGroup each go into a column expression and into the PictureColumn that compares
// against it. If the two spellings differed, no row would match and all would show the second
// picture.
constexpr const char* kSwitchedOff = "Отключен";
constexpr const char* kGroup = "Группа";

/// A column that shows its row's text as a picture (the text stays the
/// tooltip and what an export writes).
class PictureColumn final : public QStyledItemDelegate {
public:
    PictureColumn(QString whenText, QIcon then, QIcon otherwise, QObject* parent)
        : QStyledItemDelegate(parent),
          when_(std::move(whenText)),
          then_(std::move(then)),
          otherwise_(std::move(otherwise)) {}

protected:
    // The base call comes first because it fills option->text from the model, which the comparison
    // needs. The whole text must match: "Отключен" picks then_, and anything else, an empty text
    // included, picks otherwise_.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->icon = option->text == when_ ? then_ : otherwise_;
        option->features |= QStyleOptionViewItem::HasDecoration;
        option->decorationAlignment = Qt::AlignCenter;
        option->decorationSize = QSize(16, 16);
        // Clearing must follow the comparison. It touches only the option being painted, so the
        // cell draws the picture alone while the model keeps its text.
        option->text.clear();
    }

private:
    QString when_;
    QIcon then_, otherwise_;
};

// befor_init looks up the names "state" and "kind" to attach the pictures, so a rename must be
// made in both places. The group column reads the alias grp, which opendata opens and relates; a
// blank group_id gives twenty spaces instead of a name from that cursor.
std::vector<framework::ColumnInfo> columns() {
    return {
        {.source = std::string("IIF(us_off,\"") + kSwitchedOff + "\",\"Активен\")",
         .caption = "",
         .width = 24,
         .name = "state",
         .sortable = false},
        {.source = std::string("IIF(isgroup,\"") + kGroup + "\",\"Пользователь\")",
         .caption = "",
         .width = 24,
         .name = "kind",
         .sortable = false},
        {.source = "id", .caption = "Код", .width = 50, .name = "id"},
        {.source = "name", .caption = "Имя", .width = 150, .name = "name"},
        {.source = "full_name", .caption = "Полное имя", .width = 260, .name = "full_name"},
        {.source = std::string("IIF(EMPTY(group_id),SPACE(20),") + kGroups + ".name)",
         .caption = "Группа",
         .width = 150,
         .name = "group",
         .sortable = false},
        {.source = "profil", .caption = "Профиль", .width = 100, .name = "profil"},
    };
}

}  // namespace

user::user()
    : datagrid({.name = "user",
                .caption = "Пользователи программы",
                .table = "usern",
                .order = "id",
                .columns = columns(),
                .dblclick_as_enter = true,
                .editor = "user_new1",
                .access = kUserList,
                .deleteRight = kUserList,
                .sort_spr = "{usr,usern.id}"}) {
    // The first argument is the off flag. A missing or non-logical argument counts as false and so
    // switches the row on. The returned true does not tell whether the row was changed.
    methods({{"change_status", [this](const std::vector<Value>& a) {
                  change_status(!a.empty() && a[0].isLogical() && a[0].logical());
                  return Value(true);
              }}});
}

user::~user() = default;

// The second cursor on usern follows the main one. group_id is text and id a number, so VAL turns
// "    7" into 7, which is then sought in the id order. goTop comes after setRelation so that the
// first row shown already has its group beside it.
bool user::opendata() {
    if (!datagrid::opendata()) return false;
    tables::DataSession& s = session();
    tables::Table& groups = s.open("usern", {.alias = kGroups, .readOnly = true, .again = true});
    groups.setOrder("id");
    mainTable().setRelation("VAL(group_id)", groups);
    mainTable().goTop();
    return true;
}

bool user::befor_init() {
    if (!datagrid::befor_init()) return false;
    framework::qfgrid& grid = datalist();
    grid.rows().setForeground("IIF(isgroup,16711680,0)");  // groups in blue
    // Qt's setItemDelegateForColumn does not take ownership of a delegate; the grid passed as
    // parent deletes both of them.
    grid.setItemDelegateForColumn(
        grid.columnIndex("state"),
        new PictureColumn(QString::fromUtf8(kSwitchedOff), QIcon::fromTheme("user-offline"),
                          QIcon::fromTheme("user-online"), &grid));
    grid.setItemDelegateForColumn(
        grid.columnIndex("kind"),
        new PictureColumn(QString::fromUtf8(kGroup), QIcon::fromTheme("system-users"),
                          QIcon::fromTheme("im-user"), &grid));
    framework::setComment(grid, "v:h:c5:");
    grid.refresh();
    return true;
}

void user::commands(framework::dogr& registry) {
    using framework::Command;
    using framework::StdKey;
    for (StdKey key : {StdKey::New, StdKey::Copy, StdKey::Edit, StdKey::Del})
        registry.setstdkey(key);
    registry.setkey({.pad = "-"});
    // The export is the list's print: it has the print button.
    framework::KeyData& excel = registry.setstdkey(StdKey::Excel);
    excel.ibutton = true;
    excel.ibname = "Печать";
    registry.setstdkey(StdKey::Close);
    registry.setkey({.pad = "-"});
    registry.setkey({.pad = "Отключить",
                     .key = "F5",
                     .keyInfo = "F5",
                     .message = "Отключить пользователя",
                     .command = Command("change_status(.T.)", [this] { change_status(true); }),
                     .button = true,
                     .icon = "lock.bmp"});
    registry.setkey({.pad = "Подключить",
                     .key = "F6",
                     .keyInfo = "F6",
                     .message = "Подключить пользователя",
                     .command = Command("change_status(.F.)", [this] { change_status(false); }),
                     .button = true});
    registry.setkey({.pad = "-", .keyInfo = "30"});
    for (StdKey key : {StdKey::Sort, StdKey::NextFind, StdKey::SaveColumn, StdKey::DefColumn})
        registry.setstdkey(key);
}

// The mode is passed on unchanged. At end of file, as in an empty list, no field is read and the
// editor gets record number 0, id 0 and an empty name.
void user::new_(int mode) {
    tables::Table& table = mainTable();
    Value recno(0), id(0), name{std::string()};
    if (!table.eof()) {
        recno = Value(static_cast<int64_t>(table.recno()));
        id = table.value("id");
        name = Value(values::trimmedText(table.value("name")));
    }
    core::workplace().forms->CallMetod({.inMethod = "new",
                                        .outMethod = "show_rn",
                                        .formName = "user_new1",
                                        .values = {Value(mode), recno, id, name},
                                        .caller = this});
}

void user::print_report() {
    export_to_xls();
}

void user::change_status(bool lotkl) {
    tables::Table& table = mainTable();
    if (table.eof()) return;
    // The qualified name is needed: inside this class a plain change_status finds the
    // one-parameter member, which hides the free function. The result is not used because a locked
    // record has already been reported there by an alert.
    users::change_status(app(), table, lotkl);
    datalist().refresh();
    datalist().showCurrent();
}

}  // namespace plat::admin::users
