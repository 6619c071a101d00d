// viewlog: its pages, its scratch tables of marks and its two commands.
#include "admin/journals/event_log_form.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>
#include <algorithm>

#include "admin/journals/event_log_query.h"
#include "core/ui/interaction.h"
#include "framework/grids/qfgrid.h"
#include "framework/layout/tags.h"
#include "framework/lists/grid_export.h"
#include "platform/os/clock.h"
#include "platform/os/paths.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::admin::journals {

using tables::dbf::FieldType;
using values::Value;

namespace {

constexpr const char* kUsers = "tmpuser";
constexpr const char* kEvents = "tmpevent";
// The journal's column source evtmp.event spells this alias out, so the two must change together.
constexpr const char* kCatalogue = "evtmp";

// Drops the time of a date-time; a value of another kind gives a default Date.
values::Date dateOf(const Value& value) {
    if (value.isDate()) return value.date();
    if (value.isDateTime()) return value.dateTime().date();
    return {};
}

// Both click handlers find this column by the name ssel. It is not sortable, as a click on its
// header flips the marks instead.
framework::ColumnInfo markColumn() {
    return {.source = "ssel", .caption = "+-", .width = 25, .name = "ssel", .sortable = false};
}

}  // namespace

// The caption order fixes the page numbers from 1: Период is 1, Параметры 3 and Журнал 5, which
// kJournalPage repeats. The pages must be added in this constructor, since the form's later member
// initializers already ask for page(1) and page(3) as parents of their controls.
viewlog::Pages::Pages(QWidget* form) : _pagefr(form) {
    setObjectName("pages");
    for (const char* caption : {"Период", "События", "Параметры", "Операторы", "Журнал"})
        addPage(caption);
}

// Builds only what needs no data, the period and key word pages; the grids wait for befor_init,
// when their tables exist.
viewlog::viewlog() : myform({.name = "viewlog", .caption = "Анализ журнала событий"}) {
    using framework::Column;
    using framework::Row;
    period1_.setObjectName("period1");
    period2_.setObjectName("period2");
    for (auto [box, name] : {std::pair{&keyst1_, "keyst1"}, std::pair{&keyst2_, "keyst2"},
                             std::pair{&keyst3_, "keyst3"}}) {
        box->setObjectName(name);
        box->setMinimumWidth(box->fontMetrics().averageCharWidth() * 40);
        box->setToolTip("Ключевое слово");
    }
    sort_.setObjectName("sort_flag");
    // The order of the buttons gives their values: Все is 1 and Любое is 2, and showlog turns 1
    // into everyWord.
    framework::_optionbutton& every = sort_.addButton("Все");
    framework::_optionbutton& any = sort_.addButton("Любое");
    every.setObjectName("every");
    any.setObjectName("any");
    every.setToolTip("Все условия должны совпадать");
    any.setToolTip("Должно быть истинным хотя бы одно условие");
    every.installEventFilter(this);
    any.installEventFilter(this);
    sort_.setValue(1);

    framework::_mypage& dates = pages_.page(1);
    dates.setMinimumSize(framework::arrange(
        dates, Column{"События за период", period1_, "С данными за период", period2_}));
    framework::_mypage& words = pages_.page(3);
    words.setMinimumSize(
        framework::arrange(words, Column{Row{"Ключ 1", keyst1_}, Row{"Ключ 2", keyst2_},
                                         Row{"Ключ 3", keyst3_}, Row{sort_}}));
    methods({{"showlog",
              [this](const std::vector<Value>&) {
                  showlog();
                  return Value(true);
              }},
             {"exp_excel", [this](const std::vector<Value>&) {
                  exp_excel();
                  return Value(true);
              }}});
}

viewlog::~viewlog() {
    // The grids before the tables they read go with the session.
    journal_.reset();
    users_.reset();
    events_.reset();
}

// Keeps the destructor's order: the grids are released before the base class unloads the form. The
// pointers are null afterwards.
void viewlog::unload() {
    journal_.reset();
    users_.reset();
    events_.reset();
    myform::unload();
}

// An empty filter puts no limit on the log rows. The result table and the mark tables must both
// exist before befor_init, which binds the grids to them.
bool viewlog::opendata() {
    core::interaction().status("Загрузка журнала событий ...");
    runEventLogQuery(session(), {});
    makeMarks();
    core::interaction().status("");
    return true;
}

void viewlog::makeMarks() {
    tables::DataSession& s = session();
    const std::string work = s.defaultFolder();
    auto scratch = [&](const char* name) {
        return work.empty() ? std::string(name) : os::joinPath(work, name);
    };
    // overwrite replaces a table left by an earlier opening of the form, so old marks do not carry
    // over.
    tables::Table& users =
        s.create(scratch(kUsers), {.fields = {{"SSEL", FieldType::Logical, 1, 0},
                                              {"ID", FieldType::Numeric, 4, 0},
                                              {"NAME", FieldType::Character, 20, 0}},
                                   .tags = {{.name = "NAME", .key = "name"}},
                                   .overwrite = true,
                                   .open = {.alias = kUsers}});
    tables::Table& events =
        s.create(scratch(kEvents), {.fields = {{"SSEL", FieldType::Logical, 1, 0},
                                               {"EVENT", FieldType::Character, 100, 0},
                                               {"ID", FieldType::Numeric, 4, 0}},
                                    .tags = {{.name = "EVENT", .key = "event"}},
                                    .overwrite = true,
                                    .open = {.alias = kEvents}});
    {
        // again is set when the session already has usern open; this pass then works under its own
        // alias and leaves the other cursor's position alone.
        tables::Table& usern = s.open(
            "usern", {.alias = "_vl_usern", .readOnly = true, .again = s.find("usern") != nullptr});
        for (usern.goTop(); !usern.eof(); usern.skip())
            users.append(std::vector<tables::Assignment>{
                {"ssel", Value(true)}, {"id", usern.value("id")}, {"name", usern.value("name")}});
        s.close(usern);
    }
    tables::Table& catalogue = s.open(
        "event", {.alias = kCatalogue, .readOnly = true, .again = s.find("event") != nullptr});
    // The relation in relateLog looks event_id up through this order, so the catalogue must stay
    // ordered by id and stay open.
    catalogue.setOrder("id");
    for (catalogue.goTop(); !catalogue.eof(); catalogue.skip())
        events.append(std::vector<tables::Assignment>{{"ssel", Value(true)},
                                                      {"event", catalogue.value("event")},
                                                      {"id", catalogue.value("id")}});
    // The display order is set after filling, and goTop then moves to the first row in that order,
    // not to the first one appended.
    users.setOrder("name");
    users.goTop();
    events.setOrder("event");
    events.goTop();
}

// As the log moves, the relation moves the catalogue to the row whose id equals event_id, which is
// how the journal column evtmp.event gets its name. Both tables must be open under their aliases
// by now.
void viewlog::relateLog() {
    tables::Table& log = session().table(kEventLogResult);
    log.setRelation("event_id", session().table(kCatalogue));
}

bool viewlog::befor_init() {
    using framework::Column;
    tables::DataSession& s = session();
    relateLog();
    s.table(kEventLogResult).goBottom();

    const QFontMetrics metrics = fontMetrics();
    const QSize room(metrics.averageCharWidth() * 130, metrics.height() * 22);
    auto marking = [this, &room](tables::Table& table, const char* name, const char* caption,
                                 const char* field, const char* tag,
                                 std::vector<framework::ColumnInfo> more) {
        std::vector<framework::ColumnInfo> columns{markColumn()};
        // The name takes the width that the other columns and the scroll
        // bar leave.
        int rest =
            room.width() - columns[0].width - 2 * style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        // With a room 910 wide, a scroll bar of 16 and the mark column of 25, rest starts at 910 -
        // 25 - 32 = 853; the users grid takes off 50 for id and leaves 803. The max below keeps
        // the name column at 300 or more when the font makes the room small.
        for (framework::ColumnInfo& c : more) {
            rest -= c.width;
            columns.push_back(std::move(c));
        }
        columns.push_back(
            {.source = field, .caption = caption, .width = std::max(rest, 300), .name = field});
        auto grid = std::make_unique<framework::qfgrid>(
            table,
            framework::QfgridOptions{.grid = {.name = name, .columns = std::move(columns)},
                                     .lqfenable = true,
                                     .ctagname = tag},
            nullptr);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->installEventFilter(this);
        grid->viewport()->installEventFilter(this);
        // The slots keep the plain pointer because the unique_ptr is moved out on return. Qt drops
        // these connections when the grid is destroyed, so the pointer is not used after that.
        framework::qfgrid* raw = grid.get();
        connect(grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
                [this, raw](int section) {
                    if (section == raw->columnIndex("ssel")) flipMarks(*raw);
                });
        connect(raw, &QAbstractItemView::clicked, this, [this, raw](const QModelIndex& index) {
            if (index.column() == raw->columnIndex("ssel")) toggleMark(*raw);
        });
        return grid;
    };
    events_ = marking(s.table(kEvents), "events", "Событие", "event", "event", {});
    users_ = marking(s.table(kUsers), "users", "Имя", "name", "name",
                     {{.source = "id", .caption = "Код", .width = 50, .name = "id"}});
    journal_ = std::make_unique<framework::qfgrid>(
        s.table(kEventLogResult),
        framework::QfgridOptions{.grid = {.name = "journal",
                                          .columns = {{.source = "event_time",
                                                       .caption = "Дата и время события",
                                                       .width = 160,
                                                       .name = "event_time"},
                                                      {.source = "evtmp.event",
                                                       .caption = "Событие",
                                                       .width = 200,
                                                       .name = "event",
                                                       .sortable = false},
                                                      {.source = "user_name",
                                                       .caption = "Оператор",
                                                       .width = 100,
                                                       .name = "user_name"},
                                                      {.source = "event_info",
                                                       .caption = "Информация",
                                                       .width = 400,
                                                       .name = "event_info"}},
                                          .comment = "v:h:c4:"}},
        nullptr);
    journal_->setEditTriggers(QAbstractItemView::NoEditTriggers);

    // The grids were made without a parent and join their pages here; a grid destroyed through its
    // unique_ptr takes itself out of its page. The number after c in the layout comments below is
    // the grid's last column, so adding a column means changing it.
    for (auto [grid, number] : {std::pair{events_.get(), 2}, std::pair{users_.get(), 4},
                                std::pair{journal_.get(), kJournalPage}}) {
        framework::_mypage& page = pages_.page(number);
        grid->setParent(&page);
        grid->setMinimumSize(room);
        // The last column takes what the grid's width leaves.
        framework::setComment(*grid, grid == journal_.get() ? "v:h:c4:"
                                     : grid == users_.get() ? "v:h:c3:"
                                                            : "v:h:c2:");
        page.setMinimumSize(framework::arrange(page, Column{*grid}));
    }
    framework::setComment(pages_, "v:h:");
    arrange(Column{pages_});
    // Set after the opening query, so today's bound does not narrow the rows first shown; it takes
    // effect with the first showlog.
    period1_.set_end_date(Value(os::clock().today()));
    return true;
}

bool viewlog::init2() {
    // Page numbers start at 1 but the widget's index at 0, so page 5 is index 4.
    pages_.setCurrentIndex(kJournalPage - 1);
    journal_->showCurrent();
    journal_->my_setfocus();
    return true;
}

void viewlog::commands(framework::dogr& registry) {
    registry.setkey({.pad = "Отбор",
                     .key = "F3",
                     .keyInfo = "F3",
                     .message = "Отбор",
                     .command = framework::Command("showlog()", [this] { showlog(); }),
                     .button = true,
                     .buttonCaption = "Отбор"});
    registry.setkey({.pad = "В Excel",
                     .key = "F4",
                     .keyInfo = "F4",
                     .message = "В Excel",
                     .command = framework::Command("exp_excel()", [this] { exp_excel(); }),
                     .button = true,
                     .buttonCaption = "В Excel"});
    registry.setkey({.pad = "Закрыть",
                     .key = "Esc",
                     .keyInfo = "Esc",
                     .message = "Закрыть",
                     .command = framework::Command("release()", [this] { release(); }),
                     .button = true,
                     .buttonCaption = "Закрыть"});
}

values::Date viewlog::start_date() const {
    return dateOf(period1_.start_date());
}
values::Date viewlog::end_date() const {
    return dateOf(period1_.end_date());
}
values::Date viewlog::start2_date() const {
    return dateOf(period2_.start_date());
}
values::Date viewlog::end2_date() const {
    return dateOf(period2_.end_date());
}

// Reads through a separate cursor, so the grid's current row stays put. Marks of yes, no, yes on
// ids 1, 2 and 5 give {1, 5}. With all three set, unmarked stays false; with none set, marked
// stays empty. Both cases give nullopt, so clearing every mark filters the same way as setting
// every mark.
std::optional<std::vector<int>> viewlog::markedIds(framework::qfgrid& grid) {
    std::unique_ptr<tables::Table> rows = session().independentCursor(grid.table());
    std::vector<int> marked;
    bool unmarked = false;
    for (rows->goTop(); !rows->eof(); rows->skip()) {
        const Value& mark = rows->value("ssel");
        if (mark.isLogical() && mark.logical())
            marked.push_back(static_cast<int>(rows->value("id").number().toInt64()));
        else
            unmarked = true;
    }
    if (marked.empty() || !unmarked) return std::nullopt;
    return marked;
}

void viewlog::showlog() {
    // Comes before the filter is built, so that an edit still in progress is among the values
    // read.
    commitControls(*this);
    EventLogFilter filter{.keyst1 = keyst1(),
                          .keyst2 = keyst2(),
                          .keyst3 = keyst3(),
                          .everyWord = sort_flag() == 1,
                          .events = markedIds(*events_),
                          .operators = markedIds(*users_),
                          .start_date = start_date(),
                          .end_date = end_date(),
                          .start2_date = start2_date(),
                          .end2_date = end2_date()};
    // savecs must come before the query and restorecs after it, because the query makes anew the
    // result this grid reads.
    journal_->savecs();
    core::interaction().status("Отбор данных журнала событий ...");
    runEventLogQuery(session(), filter);
    core::interaction().status("");
    isselect = true;
    if (tables::Table* log = session().find(kEventLogTable)) session().close(*log);
    // Set again for the new result before the grid is restored, or the event column would not
    // follow the log's rows.
    relateLog();
    pages_.setCurrentIndex(kJournalPage - 1);
    journal_->restorecs(kEventLogResult);
    journal_->rows().goTop();
    journal_->my_setfocus();
}

void viewlog::exp_excel() {
    // showlog sets isselect, so a selection runs here only if none has run yet. Later changes on
    // the pages need showlog before they reach the export.
    if (!isselect) showlog();
    if (framework::GridExport* exporter = framework::gridExport()) {
        exporter->print_grid(*this, *journal_, {});
        return;
    }
    core::alert("Экспорт списка в Excel в этой установке программы недоступен");
}

// At the end of the table, as when it is empty, there is no row to change. A mark that is not
// logical counts as unset and becomes true.
void viewlog::toggleMark(framework::qfgrid& grid) {
    tables::Table& table = grid.table();
    if (table.eof()) return;
    const Value& mark = table.value("ssel");
    table.replace("ssel", Value(!(mark.isLogical() && mark.logical())));
    grid.refresh();
}

// next refers to the member flag of this grid, so inverting it is remembered for the following
// click. It starts false while every row is marked: the first click clears, the second sets. Marks
// changed one by one through toggleMark do not alter it.
void viewlog::flipMarks(framework::qfgrid& grid) {
    bool& next = &grid == events_.get() ? eventsSet_ : usersSet_;
    std::unique_ptr<tables::Table> rows = session().independentCursor(grid.table());
    // The table's index is on the name, not on ssel, so writing the marks does not shift rows
    // during the scan.
    for (rows->goTop(); !rows->eof(); rows->skip()) rows->replace("ssel", Value(next));
    rows.reset();
    next = !next;
    grid.refresh();
}

// The constructor installs this filter before the grids exist, and unload removes them, so the
// loop below tests each pointer for null.
bool viewlog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        if (auto* button = qobject_cast<framework::_optionbutton*>(watched)) {
            // Only the status text changes here; the event still goes on to the base class, and
            // the button takes the focus as usual.
            core::interaction().status(button->toolTip().toStdString());
            return myform::eventFilter(watched, event);
        }
    // Space on a marking grid switches the current row's mark.
    if (event->type() == QEvent::KeyPress)
        for (framework::qfgrid* grid : {events_.get(), users_.get()})
            if (grid && watched == grid) {
                auto* key = static_cast<QKeyEvent*>(event);
                if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
                    toggleMark(*grid);
                    // Returning true consumes the key, so the grid's own handling of Space does
                    // not run after the mark is switched.
                    return true;
                }
            }
    return myform::eventFilter(watched, event);
}

}  // namespace plat::admin::journals
