/*
 * Shows the error log as a read-only list and opens a row's long texts in a viewer. One table of
 * four entries drives the button columns, their cell delegates, the click test, the field to read
 * and the caption prefix, so an entry's position is also the number that showText takes. opendata
 * places the log on its last row before befor_init sets up the grid, and showText and textCaption
 * both work on the table's current row.
 */
#include "admin/journals/error_journal.h"

#include <QHeaderView>
#include <array>

#include "admin/journals/journal_keys.h"
#include "admin/journals/text_viewer.h"
#include "core/shell/form_registry.h"
#include "core/shell/workplace.h"
#include "framework/grids/qfgrid.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"
#include "reporting/registry/cell_buttons.h"

namespace plat::admin::journals {

namespace {

using values::Value;

// One button column: column is its name in the grid, caption its header, field the table field
// holding the text, and prefix the start of the viewer's caption.
struct LongText {
    const char* column;
    const char* caption;
    const char* field;
    const char* prefix;
};
// The headers of the narrow button columns wrap after their hyphen.
constexpr std::array<LongText, 4> kTexts{{{"stack", "Sta-\nck", "d_stackinf", "Стек : "},
                                          {"memory", "Me-\nmo", "d_memory", "Память : "},
                                          {"objects", "Ob-\nject", "d_objects", "Объекты : "},
                                          {"status", "Sta-\ntus", "d_status", "Статус : "}}};

// Two columns are expressions worked out per row: a user_id of 7 with the username ADMIN shows as
// 7:ADMIN in the operator column.
framework::ListOptions journalSetup() {
    std::vector<framework::ColumnInfo> columns{
        {.source = "errdat", .caption = "Дата и время ошибки", .width = 145, .name = "errdat"},
        {.source = "comp_name", .caption = "Компьютер", .width = 120, .name = "comp_name"},
        {.source = "profilname", .caption = "Профиль", .width = 90, .name = "profilname"},
        {.source = "ALLTRIM(TRANSFORM(user_id)) + ':' + ALLTRIM(username)",
         .caption = "Оператор",
         .width = 110,
         .name = "operator"},
        {.source = "ALLTRIM(TRANSFORM(errno)) + ' : ' + mess1",
         .caption = "Ошибка",
         .width = 260,
         .name = "error"},
        {.source = "program", .caption = "Модуль", .width = 150, .name = "program"},
        {.source = "mess2", .caption = "Дополнение", .width = 200, .name = "mess2"},
        {.source = "lineno1", .caption = "Строка 1", .width = 55, .name = "lineno1"},
        {.source = "lineno2", .caption = "Строка 2", .width = 55, .name = "lineno2"}};
    // These columns have no source, since their cells hold only a button, so sorting is off.
    for (const LongText& t : kTexts)
        columns.push_back(
            {.source = "", .caption = t.caption, .width = 28, .name = t.column, .sortable = false});
    return {.name = "egurnal",
            .caption = "Журнал регистрации  ошибок",
            .table = "errinfo",
            .columns = std::move(columns),
            .access = static_cast<core::Right>(340),
            .sort_spr = "{usr,errinfo.user_id}"};
}

}  // namespace

egurnal::egurnal() : datagrid(journalSetup()) {
    // Without a number the method falls back to 0, the first text; a number out of range is left
    // for showText to refuse.
    methods({{"showtext", [this](const std::vector<Value>& a) {
                  showText(!a.empty() && a[0].isNumber() ? static_cast<int>(a[0].number().toInt64())
                                                         : 0);
                  return Value(true);
              }}});
}

egurnal::~egurnal() = default;

bool egurnal::opendata() {
    tables::Table& log = session().open("errinfo", {.readOnly = true, .exclusive = false});
    log.goBottom();  // the newest error
    setMainAlias(log.alias());
    return true;
}

bool egurnal::befor_init() {
    if (!datagrid::befor_init()) return false;
    framework::qfgrid& grid = datalist();
    // The first four columns, errdat to operator, stay in place while the rest scroll sideways.
    grid.setLockColumns(4);
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QHeaderView* header = grid.horizontalHeader();
    header->setMinimumHeight(30);
    header->setSectionResizeMode(QHeaderView::Interactive);
    // Each delegate gets the grid as its parent because Qt's setItemDelegateForColumn does not
    // take ownership.
    for (const LongText& t : kTexts)
        grid.setItemDelegateForColumn(grid.columnIndex(t.column),
                                      new reporting::CellButtons("...", t.caption, &grid));
    // A click in the objects column matches i = 2, and showText(2) then reads d_objects from the
    // table's current row.
    connect(&grid, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        for (size_t i = 0; i < kTexts.size(); ++i)
            if (index.column() == datalist().columnIndex(kTexts[i].column))
                showText(static_cast<int>(i));
    });
    grid.showCurrent();
    return true;
}

void egurnal::commands(framework::dogr& registry) {
    addJournalKeys(registry);
}

// at() throws for a number outside 0 to 3, so a direct caller must pass a valid one; showText
// checks the range before it calls.
std::string egurnal::textCaption(int which) {
    tables::Table& log = mainTable();
    const LongText& t = kTexts.at(static_cast<size_t>(which));
    const Value& when = log.value("errdat");
    const Value& message = log.value("mess1");
    return std::string(t.prefix) + values::trimBlanks(when.toDisplay()) + " ," +
           values::trimBlanks(message.isText() ? message.text() : std::string());
}

void egurnal::showText(int which) {
    tables::Table& log = mainTable();
    if (log.eof() || which < 0 || which >= static_cast<int>(kTexts.size())) return;
    // A value that is not text is passed on as an empty string, so the viewer still opens.
    const Value& text = log.value(kTexts[static_cast<size_t>(which)].field);
    core::FormRegistry* forms = core::workplace().forms;
    if (!forms) return;
    forms->CallMetod({.inMethod = "open_text",
                      .formName = kTextViewer,
                      .values = {Value(text.isText() ? text.text() : std::string()),
                                 Value(textCaption(which))}});
}

}  // namespace plat::admin::journals
