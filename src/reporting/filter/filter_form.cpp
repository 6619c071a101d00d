/*
 * Builds the filter form and turns its rows, selection pages and period into conditions for the
 * list that opened it. The constructor creates the controls; opensysdata then works out the page
 * list, the date field and the fields of the rows, and load builds the selection pages from that.
 * Two results are kept for later steps: befor_init enables the period by data_field, and init2
 * goes through save_sort again to tag the pages. A stored filter comes in through restfromvar or
 * applySaved, and do_report hands the finished one back.
 */
#include "reporting/filter/filter_form.h"

#include <QVBoxLayout>

#include "core/app/application.h"
#include "core/app/system_paths.h"
#include "core/shell/form_registry.h"
#include "core/shell/pictures.h"
#include "core/shell/workplace.h"
#include "core/ui/interaction.h"
#include "framework/commands/dogr.h"
#include "framework/controls/date_controls.h"
#include "framework/layout/tags.h"
#include "framework/lists/datagrid.h"
#include "framework/widgets/form_buttons.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"
#include "reporting/selection/selection_frame.h"

namespace plat::reporting {

using framework::Column;
using framework::Command;
using framework::Row;
using framework::Stretch;
using values::Value;

namespace {

// A missing value and one that is not text both read as an empty string, so callers can pass the
// result of find() without checking it.
std::string textOf(const Value* v) {
    return v && v->isText() ? values::trimBlanks(v->text()) : std::string();
}

// Reuses the table if the session already has it open under this alias, and opens it otherwise.
tables::Table& opened(tables::DataSession& session, const char* alias) {
    if (tables::Table* open = session.find(alias)) return *open;
    return session.open(alias);
}

// The result is a Date value whatever comes in, so do_report can call date() on it without a type
// mismatch. A DateTime loses its time of day, and anything else becomes the empty date.
Value dateOrEmpty(const Value& v) {
    if (v.isDate()) return v;
    if (v.isDateTime()) return Value(v.dateTime().date());
    return Value(values::Date());
}

}  // namespace

filter::filter() : myform({.name = "sort", .caption = "Отбор"}) {
    setWindowIcon(core::picture("filter.bmp"));
    // Only the page of rows is set up here. The selection pages wait for load, because opensysdata
    // must first fill remove_list.
    pages_ = new selection::sprpage(*this, "Условия", {});
    filtbrow_ = new framework::_filtbrow(&pages_->page(1));
    auto* column = new QVBoxLayout(&pages_->page(1));
    column->setContentsMargins(4, 4, 4, 4);
    column->addWidget(filtbrow_);
    saved_ = new framework::sortsel(*this);
    saved_->onApply = [this](const std::string& rows, const std::string& selection) {
        applySaved(rows, selection);
    };
    period_ = new framework::g_period(*this);
    period_->setObjectName(QStringLiteral("d_period"));
    run_ = new framework::printb(*this);
    run_->setObjectName(QStringLiteral("Printb1"));
    run_->setIcon(core::picture("filter.bmp"));
    // Its words only where the picture is missing, and never those of a print.
    run_->setText(run_->icon().isNull() ? QStringLiteral("Отбор") : QString());
    run_->setToolTip(QStringLiteral("Отбор"));
    run_->setStatusTip(QStringLiteral("Отбор"));
    run_->setClick(Command("do_report(1)", [this] { do_report(1); }));
    close_ = new framework::exitb(*this);
    close_->setObjectName(QStringLiteral("Exitb1"));
    // Methods that can be called by name, with arguments as a vector of Values. A missing argument
    // of restfromvar becomes false, which is neither text nor a date: a missing text then arrives
    // empty, and a missing start leaves the period as it is.
    methods({{"restfromvar",
              [this](const std::vector<Value>& a) {
                  auto at = [&a](size_t i) { return i < a.size() ? a[i] : Value(false); };
                  const Value rows = at(0), selection = at(1);
                  return Value(restfromvar(rows.isText() ? rows.text() : std::string(),
                                           selection.isText() ? selection.text() : std::string(),
                                           at(2), at(3)));
              }},
             {"do_report",
              [this](const std::vector<Value>& a) {
                  // A missing or non-numeric mode means 1, plain selection.
                  const int mode =
                      !a.empty() && a[0].isNumber() ? static_cast<int>(a[0].number().toInt64()) : 1;
                  return Value(do_report(mode));
              }},
             {"ins_line", [this](const std::vector<Value>&) {
                  ins_line();
                  return Value(true);
              }}});
}

filter::~filter() = default;

// Goes through the string one closing brace at a time; text after the last brace is ignored.
// "{par,plat_por.p_id}{fir,plat_por.fr_id}" gives ",par,fir,", and without noUpdate page par gets
// the Tag plat_por.p_id and page fir plat_por.fr_id. Every name in the list stands between two
// commas, and a string without groups gives a single comma.
std::string filter::strsort_conv(const std::string& pageString, bool noUpdate) {
    std::string list = ",";
    size_t start = 0;
    for (size_t close = pageString.find('}'); close != std::string::npos;
         start = close + 1, close = pageString.find('}', start)) {
        std::string group = pageString.substr(start, close - start);
        if (const size_t open = group.find('{'); open != std::string::npos)
            group = group.substr(open + 1);
        const size_t comma = group.find(',');
        // Without a comma the whole group is the page name and the field stays empty, so the page
        // is listed but its Tag is not touched.
        const std::string page = values::trimBlanks(group.substr(0, comma));
        std::string field;
        if (comma != std::string::npos) {
            const size_t next = group.find(',', comma + 1);
            // The field ends at a second comma, and anything after that is ignored. If there is
            // none, next is npos and the count is still larger than the rest of the group, so
            // substr stops at its end.
            field = values::trimBlanks(group.substr(comma + 1, next - comma - 1));
        }
        if (page.empty()) continue;
        list += page + ",";
        if (noUpdate || field.empty()) continue;
        // A name that matches no page is skipped here, though it stays in the returned list.
        if (selection::s_page* p = pages_->page(page)) p->Tag = field == "@" ? p->Comment : field;
    }
    return list;
}

bool filter::opensysdata() {
    tables::DataSession& s = session();
    opened(s, "defaults");
    opened(s, "reports").setOrder("r_id");
    opened(s, "datasort");
    core::ScreenProperties& screen = app().screen();
    const std::string pages = textOf(screen.find("sort_spr"));
    // A brace tells a page string with fields from a plain list of pages. Only the former is kept
    // in save_sort, so for a plain list init2 has no tags to set.
    if (pages.find('{') != std::string::npos) {
        save_sort = pages;
        // Only the list is wanted at this point, hence noUpdate; init2 parses the same string
        // again to set the tags.
        const std::string list = strsort_conv(save_sort, true);
        app().store_var("sort_spr", Value(list));
        pages_->remove_list = list;
    } else {
        pages_->remove_list = pages;
    }
    db_name = textOf(screen.find("sort_db"));
    const std::vector<std::string> tables = framework::filteredTables(db_name);
    // The first of the filtered tables is the main one, and its dictionary entry dat_fld names the
    // field the period applies to.
    mainTable_ = tables.empty() ? std::string() : tables.front();
    // Cleared first, so that a form without a main table or date field ends with an empty name,
    // which befor_init takes as the sign to disable the period.
    data_field.clear();
    if (!mainTable_.empty()) {
        const Value field = app().get_dict(mainTable_, "dat_fld");
        if (field.isText() && !values::trimBlanks(field.text()).empty())
            data_field = mainTable_ + "." + values::trimBlanks(field.text());
    }
    // The dictionary is needed only for this read and is closed again before the grid takes over
    // the fields.
    tables::Table& dictionary = s.open("filtdict", {.readOnly = true});
    framework::FilterFields fields = framework::FilterFields::read(dictionary, tables);
    s.close(dictionary);
    filtbrow_->my_init(std::move(fields));
    return myform::opensysdata();
}

bool filter::load() {
    if (!myform::load()) return false;
    // The tables are open: the selection pages can read their sources
    // before the commands list them.
    pages_->build();
    return true;
}

void filter::commands(framework::dogr& registry) {
    // The key serves both as the shortcut and as the hint shown for it.
    auto button = [&registry](const char* pad, const char* key, const char* message,
                              Command command) {
        registry.setkey({.pad = pad,
                         .key = key,
                         .keyInfo = key,
                         .message = message,
                         .command = std::move(command),
                         .button = true});
    };
    button("Отбор", "Ctrl+Enter", "Выполнить сортирову",
           Command("do_report(1)", [this] { do_report(1); }));
    // Cancelling also goes through do_report: the conditions are built and handed over with mode
    // 2, and a wrong value in a row keeps the form open. Only release() below leaves without an
    // answer.
    button("Отмена", "F3", "Отменить поиск", Command("do_report(2)", [this] { do_report(2); }));
    button("Поиск", "F2", "Выполнить Поиск", Command("do_report(3)", [this] { do_report(3); }));
    button("Закрыть", "Esc", "Закрыть форму", Command("release()", [this] { release(); }));
    registry.setkey({.pad = "-", .keyInfo = "20"});
    pages_->clear_keys(registry);
    registry.setkey({.pad = "-", .keyInfo = "20"});
    button("Добавить", "Ins", "Добавить строку", Command("ins_line()", [this] { ins_line(); }));
    button("Удалить", "Ctrl+Del", "Удалить строку",
           Command("Sprlist.page1.filtbrow.del_line()", [this] { filtbrow_->del_line(); }));
    button("  Х  ", "Ctrl+End", "Удалить все строки",
           Command("Sprlist.page1.filtbrow.zap_list()", [this] { filtbrow_->zap_list(); }));
    pages_->make_gosh(registry);
}

bool filter::befor_init() {
    if (!myform::befor_init()) return false;
    period_->setEnabled(!data_field.empty());
    framework::setComment(*saved_, "");
    framework::setComment(*period_, "");
    framework::setComment(*run_, "h+");
    framework::setComment(*close_, "h+");
    pages_->setMinimumSize(720, 320);
    arrange(Column{Row{"Сохраненные", *saved_, "Период", *period_, Stretch{}, *run_, *close_},
                   *pages_});
    if (pages_->count() >= 1) pages_->setCurrentIndex(0);
    // Tab reads the form as it stands: the saved filters, the period, then
    // the rows; Shift+Tab from the rows reaches the period.
    QWidget::setTabOrder(&saved_->_combo1, &period_->start__date);
    QWidget::setTabOrder(&period_->start__date, &period_->end__date);
    QWidget::setTabOrder(&period_->end__date, filtbrow_);
    // Only a logical true counts; a missing property or one of another type is passed on as false.
    const Value* noDefault = app().screen().find("sort_nodef");
    saved_->start(db_name, noDefault && noDefault->isLogical() && noDefault->logical());
    return true;
}

bool filter::init2() {
    // The second pass over the page string, now without noUpdate, gives each named page its Tag.
    // The pages must exist by then, which load sees to.
    if (!save_sort.empty()) strsort_conv(save_sort);
    filtbrow_->setFocus();
    return myform::init2();
}

bool filter::restfromvar(const std::string& rowsText, const std::string& selectionText,
                         const Value& start, const Value& end) {
    if (!textOf(app().screen().find("tmp_set_path")).empty()) core::RestorePath(app());
    // The start decides for both dates. With the default false the period stays as it is; with a
    // date as start and no date as end, the end is set empty.
    if (start.isDate() || start.isDateTime()) {
        period_->set_start_date(dateOrEmpty(start));
        period_->set_end_date(dateOrEmpty(end));
    }
    filtbrow_->restfromvar(rowsText);
    pages_->restore_podbor(selectionText);
    return true;
}

// Unlike restfromvar, this clears the pages before it restores and leaves the period alone. The
// clearing has to come first, or it would undo the restored selection.
void filter::applySaved(const std::string& rowsText, const std::string& selectionText) {
    pages_->clear_all();
    filtbrow_->restfromvar(rowsText);
    pages_->restore_podbor(selectionText);
}

void filter::ins_line() {
    filtbrow_->ins_line();
    // The grid lies on page 1, so that page is brought forward before the grid takes the focus.
    pages_->go_page(1);
    filtbrow_->setFocus();
}

bool filter::do_report(int mode) {
    // The period is set before get_filter runs, so that the conditions are built with the dates
    // now on the form.
    filtbrow_->period = {data_field, dateOrEmpty(period_->start_date()).date(),
                         dateOrEmpty(period_->end_date()).date()};
    framework::BuiltCondition rows = filtbrow_->get_filter(mode == 3);
    // A wrong value ends the call before anything reaches the list: the user gets the message and
    // is put back in the rows, and false tells the caller that the form stayed open.
    if (!rows.valueError.empty()) {
        core::alert(rows.valueError);
        pages_->go_page(1);
        filtbrow_->setFocus();
        return false;
    }
    selection::SelectionFilter marks = pages_->make_filter();
    const std::string selectionText = pages_->save_podbor();
    // Joins the functions for the marked keys with those for the typed values. The conditions
    // refer to both through these functions, so the list receives the library before returntoform
    // hands it the texts.
    auto functions = std::make_shared<const expr::FunctionLibrary>(
        framework::markedKeyFunctions(marks.keys, rows.values.functions()));
    // The list that answers: by its window name, whether it stands alone
    // or inside the main window.
    if (core::FormRegistry* forms = core::workplace().forms; forms && !coname.empty())
        if (auto* list = dynamic_cast<framework::datagrid*>(forms->GetFormByName(coname)))
            list->answerFunctions(functions);
    // Seven values, told apart by position alone. The rows text, the selection text and the two
    // dates are in the form restfromvar takes, so they can be used to fill the form again.
    returntoform({Value(rows.text), Value(marks.condition), Value(filtbrow_->rowsText()),
                  Value(selectionText), Value(int64_t{mode}), dateOrEmpty(period_->start_date()),
                  dateOrEmpty(period_->end_date())});
    return true;
}

}  // namespace plat::reporting
