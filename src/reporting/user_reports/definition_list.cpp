// out_report: the definitions, their mark, and their files.
#include "reporting/user_reports/definition_list.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "core/app/application.h"
#include "core/services/data_utilities.h"
#include "core/ui/interaction.h"
#include "framework/grids/qfgrid.h"
#include "platform/tables/data_session.h"
#include "platform/tables/storage/transaction.h"
#include "platform/tables/table.h"
#include "reporting/registry/cell_buttons.h"
#include "reporting/registry/report_editing.h"
#include "reporting/registry/report_file_dialog.h"
#include "reporting/registry/report_files.h"
#include "reporting/user_reports/definition_exchange.h"
#include "reporting/user_reports/program_files.h"

namespace plat::reporting {

using values::Value;

namespace {

// Runs while the base class is being built, before setup_ exists, so it reads the constructor's
// argument and not the member.
framework::ListOptions listSetup(const DefinitionListSetup& setup) {
    // The first column has no source field: its "..." comes from the delegate set in befor_init.
    // Its name "template" is looked up there, in the click handler and in eventFilter, so a rename
    // has to reach all of them.
    return {.name = "out_report",
            .caption = "Отчеты",
            .table = setup.data_alias,
            .columns = {{.caption = "", .width = 25, .name = "template", .sortable = false},
                        {.source = "rname", .caption = "Отчеты", .width = 320, .name = "rname"},
                        {.source = "is_sel", .caption = "", .width = 25, .name = "is_sel"}},
            .dblclick_as_enter = true,
            .editor = setup.edit_form,
            .deleteRight = static_cast<core::Right>(637)};
}

// Serves the open dialog of import_ and the save dialog of export_. The save dialog also takes its
// default extension from the first pattern.
const FileGroup kTableType{"Таблицы", {"*.dbf"}};

}  // namespace

// The base is initialised first, from a setup that is still whole; only then is the setup moved
// into setup_.
out_report::out_report(DefinitionListSetup setup)
    : datagrid(listSetup(setup)), setup_(std::move(setup)) {
    // Makes the actions callable by name. Each one answers true even when its method returned
    // early, for instance on an empty list or a closed dialog, so the result says nothing about
    // success.
    methods({{"edit_stat",
              [this](const std::vector<Value>&) {
                  edit_stat();
                  return Value(true);
              }},
             {"import",
              [this](const std::vector<Value>&) {
                  import_();
                  return Value(true);
              }},
             {"export",
              [this](const std::vector<Value>&) {
                  export_();
                  return Value(true);
              }},
             {"modi_report", [this](const std::vector<Value>&) {
                  modi_report();
                  return Value(true);
              }}});
}

out_report::~out_report() = default;

bool out_report::opendata() {
    if (!datagrid::opendata()) return false;
    giveIds();
    return true;
}

// Walks the table through a cursor of its own, so the list's cursor does not move during the
// numbering. If nextDefinitionId returns 6, ids 0, 5, 0 become 6, 5, 7: rows that already have a
// number keep it.
void out_report::giveIds() {
    tables::Table& table = mainTable();
    std::unique_ptr<tables::Table> rows = session().independentCursor(table);
    rows->setOrder("");
    rows->goTop();
    auto hasId = [](const Value& id) { return id.isNumber() && !id.number().isZero(); };
    // Only the first record decides. An empty table, or a first record with a nonzero numeric id,
    // ends the work before any transaction is opened.
    if (rows->eof() || hasId(rows->value("id"))) return;
    int64_t next = nextDefinitionId(session(), table);
    tables::Transaction transaction;
    for (rows->goTop(); !rows->eof(); rows->skip())
        if (!hasId(rows->value("id"))) rows->replace("id", Value(values::Decimal(next++)));
    core::Data_Flush(session());
    transaction.commit();
    // The private cursor is released before the list's own table is placed on its first row.
    rows.reset();
    table.goTop();
}

bool out_report::befor_init() {
    if (!datagrid::befor_init()) return false;
    framework::qfgrid& grid = datalist();
    grid.setToolTip("Список отчетов");
    // The view does not take ownership of a delegate; the grid passed as parent is what deletes
    // it.
    grid.setItemDelegateForColumn(grid.columnIndex("template"),
                                  new CellButtons("...", "Редактировать шаблон отчета", &grid));
    // The column is looked up at each click instead of being remembered, and the connection ends
    // with this form because `this` is its context object.
    connect(&grid, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (index.column() == datalist().columnIndex("template")) modi_report();
    });
    // Until this line watch_ is null, which is why eventFilter tests it before use.
    watch_ = std::make_unique<framework::GridWatch>(grid, *this);
    return true;
}

void out_report::commands(framework::dogr& registry) {
    using framework::Command;
    using framework::StdKey;
    // Changes the registry's own entry through the returned reference; one text serves as both the
    // menu line and the message.
    auto standard = [&registry](StdKey key, const char* pad) {
        framework::KeyData& data = registry.setstdkey(key);
        data.ipadname = pad;
        data.imessage = pad;
    };
    standard(StdKey::New, "Создать отчет");
    standard(StdKey::Copy, "Копировать отчет");
    standard(StdKey::Edit, "Изменить отчет");
    standard(StdKey::Del, "Удалить отчет");
    registry.setkey({.pad = "-"});
    standard(StdKey::Close, "Закрыть журнал");
    framework::KeyData& excel = registry.setstdkey(StdKey::Excel);
    excel.ibutton = true;
    excel.ibname = "В Excel";
    registry.setkey({.pad = "-"});
    // The command text "edit_stat()" carries the same name as the entry in methods(), and both end
    // in the same member function.
    registry.setkey({.pad = "Смена статуса",
                     .key = "F3",
                     .keyInfo = "F3",
                     .message = "Подключение (отключение) отчета",
                     .command = Command("edit_stat()", [this] { edit_stat(); }),
                     .button = true,
                     .buttonCaption = "Статус"});
    registry.setkey({.pad = "-"});
    registry.setkey({.pad = "Вставить",
                     .key = "F5",
                     .keyInfo = "F5",
                     .message = "Вставить отчет из файла",
                     .command = Command("import()", [this] { import_(); })});
    registry.setkey({.pad = "Копировать",
                     .key = "F7",
                     .keyInfo = "F7",
                     .message = "Копировать отчет в файл",
                     .command = Command("export()", [this] { export_(); })});
}

// Takes the record lock first and opens the transaction second, so a record held by someone else
// costs only a message and nothing has to be undone.
void out_report::edit_stat() {
    tables::Table& table = mainTable();
    if (table.eof()) return;
    const uint32_t recno = table.recno();
    if (!table.lockRecord(recno)) {
        core::alert("Запись блокирована ...", core::AlertIcon::Exclamation);
        return;
    }
    // Declared outside the transaction's block, so the lock is released after the transaction has
    // ended, on an exception too. Moved inside and below the transaction, it would unlock before
    // the transaction object is gone.
    struct Unlock {
        tables::Table& table;
        uint32_t recno;
        ~Unlock() { table.unlockRecord(recno); }
    } unlock{table, recno};
    {
        tables::Transaction transaction;
        table.go(recno);
        const Value& on = table.value("is_sel");
        // A value that is not logical counts as off, so the first switch turns it on: true gives
        // false, while false or a non-logical value gives true.
        table.replace("is_sel", Value(!(on.isLogical() && on.logical())));
        core::Data_Flush(session());
        transaction.commit();
    }
    datalist().refresh();
}

// Returns an empty path when there is no current record or the template name is blank or not text;
// export_ hands that on to exportDefinition as it is.
std::string out_report::templatePath() {
    tables::Table& table = mainTable();
    if (table.eof()) return {};
    const Value& name = table.value("rptname");
    if (!name.isText() || values::trimBlanks(name.text()).empty()) return {};
    // Found where "..." finds it, the delivered templates included.
    return registeredFilePath(session(), app().programFolder(), bareReportName(name.text()));
}

void out_report::modi_report() {
    tables::Table& table = mainTable();
    if (table.eof()) return;
    const Value& name = table.value("rptname");
    // The qualifier is needed: inside the class the plain name finds this member and hides the
    // free function. A name that is not text goes on as an empty string.
    reporting::modi_report(app(), name.isText() ? bareReportName(name.text()) : std::string(),
                           false);
}

void out_report::export_() {
    tables::Table& table = mainTable();
    if (table.eof()) return;
    const Value& name = table.value("rname");
    const std::optional<std::string> file =
        chooseSaveFile(this, {.prompt = "Сохранить как",
                              .proposed = name.isText() ? values::trimBlanks(name.text()) : "",
                              .type = kTableType,
                              .folder = session().defaultFolder()});
    if (!file) return;
    // The exported record and the template path both come from the table's current row, so nothing
    // may move the table between them.
    const ExportResult result = exportDefinition(session(), table, *file, templatePath());
    if (!result.error.empty()) core::alert(result.error);
    // Focus goes back to the grid after a failed export as well; only a closed dialog or an empty
    // list returns earlier.
    datalist().my_setfocus();
}

void out_report::import_() {
    const std::optional<std::string> file = chooseFile(this, {.title = "Вставить отчет",
                                                              .prompt = "выберите файл:",
                                                              .acceptCaption = "Открыть",
                                                              .groups = {kTableType},
                                                              .folder = session().defaultFolder()});
    if (!file) return;
    std::string error;
    tables::Table& table = mainTable();
    std::optional<int64_t> id;
    {
        // The block ends the transaction before any message is shown, so none stays open while the
        // user reads the error. Without an id the commit is skipped.
        tables::Transaction transaction;
        id = importDefinition(session(), table, *file, error);
        if (id) {
            core::Data_Flush(session());
            transaction.commit();
        }
    }
    if (!id) {
        core::alert(error);
        return;
    }
    // Runs after the commit and brings the list to the imported definition by its new id.
    show_id(Value(values::Decimal(*id)));
}

// Returning true keeps the event from the grid and the base class. Space is taken only without
// modifiers and only on the "..." cell; in other columns it goes on to the base.
bool out_report::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watch_ && watch_->isGrid(watched)) {
        framework::qfgrid& grid = datalist();
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier &&
            grid.currentIndex().column() == grid.columnIndex("template")) {
            modi_report();
            return true;
        }
    }
    // A double click on the "..." cell is two clicks, not Enter.
    if (event->type() == QEvent::MouseButtonDblClick && watch_ && watch_->isViewport(watched)) {
        framework::qfgrid& grid = datalist();
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The position is in viewport coordinates, as indexAt expects, which is why the test above
        // asks for the viewport and not the grid.
        if (grid.indexAt(mouse->position().toPoint()).column() == grid.columnIndex("template"))
            return true;
    }
    return datagrid::eventFilter(watched, event);
}

}  // namespace plat::reporting
