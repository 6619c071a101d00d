/*
 * Carries one report from a request to a workbook and manages that workbook's life. Init makes the
 * object and runs construct, which checks the source table, closes an earlier shown workbook of
 * the same report, may replace the source with a cross table, and then either starts the template
 * run or takes over the caller's settings. The source is held as a session and an alias and looked
 * up anew at each use, so changing dbf_name redirects everything that reads it. Shown workbooks
 * also go into a program-wide list, through which a later request closes them by name; office
 * failures end in officeFailed.
 */
#include "reporting/workbook/e_report.h"

#include <filesystem>
#include <utility>

#include "core/ui/interaction.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"
#include "platform/values/codepage.h"
#include "reporting/workbook/e_report_query.h"
#include "reporting/workbook/fill_references.h"
#include "reporting/workbook/fill_steps.h"
#include "reporting/workbook/template_scope.h"
#include "reporting/xtab/er_xtab.h"

namespace plat::reporting::workbook {

namespace msg = report_messages;
using values::Value;

namespace {

/// An argument "used when not empty": not null, false, 0 or blank.
bool given(const Value& v) {
    // The order follows the kinds of value: 0, false and "  " do not count as given, while a value
    // of a kind not tested here always does.
    if (v.isNull()) return false;
    if (v.isLogical()) return v.logical();
    if (v.isNumber()) return !v.number().isZero();
    if (v.isText()) return !values::trimBlanks(v.text()).empty();
    return true;
}

// Text is not converted: for the text "12" the fallback is returned, as it is for null and for a
// number outside the 64-bit range.
int whole(const Value& v, int fallback) {
    return v.isNumber() && v.number().fitsInt64() ? static_cast<int>(v.number().toInt64())
                                                  : fallback;
}

/// The workbooks this program showed for reports, by report name: the only
/// ones is_open may close.  Never destroyed: a shown workbook outlives the
/// program, and its handle must not call into the office module at exit.
struct ShownBook {
    std::string name;
    std::shared_ptr<sheets::Workbook> book;
};
std::vector<ShownBook>& shownBooks() {
    static auto* books = new std::vector<ShownBook>();
    return *books;
}

/// A report name as is_open compares it: its file name without folder and
/// without ".XLS", in upper case.
std::string reportKey(const std::string& file) {
    // "out/Sales.xls" and "SALES" both give "SALES". Only the ending ".XLS" is cut, so
    // "sales.xlsx" stays "SALES.XLSX" and is a different report.
    std::string name = values::toUpper(std::filesystem::path(file).filename().string());
    if (name.size() >= 4 && name.compare(name.size() - 4, 4, ".XLS") == 0)
        name.resize(name.size() - 4);
    return values::trimBlanks(name);
}

}  // namespace

std::string reportTitle(const std::string& outputName) {
    std::string name = values::trimBlanks(outputName);
    if (const size_t slash = name.find_last_of("/\\"); slash != std::string::npos)
        name.erase(0, slash + 1);
    // Only the last extension goes: "out/a.b.xls" gives "a.b". A dot in first place is kept, so
    // ".xls" does not become an empty title.
    if (const size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.resize(dot);
    return values::trimBlanks(name);
}

std::shared_ptr<e_report> e_report::Init(ReportRequest request) {
    // The object is held by a shared pointer before construct runs, because a template report is
    // built inside construct and shared_from_this works only once such an owner exists. When
    // construct fails, releasing the pointer runs the destructor, which cleans up through destroy.
    std::shared_ptr<e_report> report(new e_report(std::move(request)));
    if (!report->construct()) return nullptr;
    return report;
}

e_report::e_report(ReportRequest request)
    : request_(std::move(request)), builder_(std::make_unique<ReportBuilder>(def_)) {
    // Copied before construct, since er_warning reads this public copy and not the request.
    switches = request_.switches;
}

e_report::~e_report() {
    destroy();
}

bool e_report::construct() {
    xlfile = request_.cfile;
    tables::Table* selected = request_.source;
    if (!selected) {
        er_warning(msg::kNoTable);
        return false;
    }
    // Both must be set before table() is called, which finds the source through them.
    session_ = &selected->session();
    dbf_name = selected->alias();
    // 63999 rows pass and 64000 are refused. The test stands before is_open, so a refused request
    // leaves the earlier workbook of that name on screen.
    if (reportedRowCount(*selected) >= kRowLimit) {
        er_warning(msg::kTooManyRows);
        return false;
    }
    is_open(request_.cfile);
    if (!request_.cXColumnName.empty() &&
        !make_xtab(request_.cXColumnName, request_.cKeyField, request_.nXColumnSort,
                   request_.nXCalc, request_.cEr_dbf, request_.cCl_dbf))
        return false;
    // Counted after make_xtab, because table() may now be the cross table; an empty source still
    // counts as one row.
    row_count = std::max(1, reportedRowCount(*table()));

    // In template mode the two values are flags, build without showing and parse only, and the
    // method returns before they could be read as title rows and orientation.
    if (request_.templateFile) {
        const std::string& name = *request_.templateFile;
        std::optional<std::string> found =
            values::trimBlanks(name).empty() ? std::nullopt : session_->findFile(name, "xls");
        if (!found) {
            er_warning(std::string(msg::kNoTemplate) + name);
            return false;
        }
        shablon = std::filesystem::absolute(*found).string();
        templateMode_ = true;
        return report(given(request_.nTHeight), given(request_.nOrient));
    }
    // A given value that is not a number, such as the text "3", leaves the default in place,
    // because whole falls back to it.
    if (given(request_.nTHeight)) title_height = whole(request_.nTHeight, title_height);
    if (given(request_.cSheetName) && request_.cSheetName.isText())
        sheet_name = values::trimBlanks(request_.cSheetName.text());
    if (given(request_.nOrient)) page_orient = whole(request_.nOrient, page_orient);
    return true;
}

// Null once the table has been closed, so callers must be ready for that.
tables::Table* e_report::table() const {
    return session_ ? session_->find(dbf_name) : nullptr;
}
tables::Table* e_report::source() const {
    return table();
}

// Made at first use and kept until make_xtab drops it. The calls capture this object, which owns
// the scope, and look into fillCalls_ only when they are invoked, so a scope made before a fill
// still serves that fill. Outside a fill group_cnt gives empty text, while itog throws.
TemplateScope& e_report::scope() {
    if (!scope_) {
        EngineCalls calls;
        calls.itog = [this](const std::vector<Value>& a) { return itog(a); };
        calls.col_cnt = [this](const std::vector<Value>& a) { return counter_.next(a); };
        calls.group_cnt = [this](const std::vector<Value>& a) {
            return fillCalls_.group_cnt ? fillCalls_.group_cnt(a) : Value(std::string());
        };
        calls.getxfield = [this](const std::vector<Value>& a) { return getxfield(a); };
        calls.r = relativeReference;
        scope_ = std::make_unique<TemplateScope>(
            table(), request_.functions ? *request_.functions : expr::FunctionLibrary::builtins(),
            std::move(calls), request_.published);
    }
    return *scope_;
}

// The function tells three cases apart: no value when the column list is not open, a null value
// when the list has no such record, and otherwise the field "cf". It captures the session and not
// this object, and finding the value moves the list's record pointer.
std::function<std::optional<Value>(const std::string&, int)> e_report::crossValue() const {
    tables::DataSession* session = session_;
    return [session](const std::string& list, int record) -> std::optional<Value> {
        tables::Table* columns = session ? session->find(list) : nullptr;
        if (!columns) return std::nullopt;
        if (!columns->go(static_cast<uint32_t>(record))) return Value();
        return columns->value("cf");
    };
}

Value e_report::itog(const std::vector<Value>& args) {
    if (!fillCalls_.itog) throw TemplateError(kItogOutsideFill);
    return fillCalls_.itog(args);
}

Value e_report::getxfield(const std::vector<Value>& args) {
    return crossTabValue(args, crossValue());
}

// With the source closed the record count is taken as 0; the row map and recnos_ do the rest.
int e_report::rowtorecord(int row) const {
    tables::Table* t = table();
    const int count = t ? static_cast<int>(t->recordCount()) : 0;
    return ShownRows::recordOfRow(map_, recnos_, count, mapKnown_, row);
}

sheets::Workbook* e_report::workbook() const {
    return workbook_ && workbook_->isOpen() ? workbook_.get() : nullptr;
}

// The workbook held so far is closed first, even a shown one. The new one starts as hidden and
// unfilled, so destroy will close it unless registerShown is reached.
void e_report::keepWorkbook(std::unique_ptr<sheets::Workbook> book) {
    closeWorkbook();
    workbook_ = std::shared_ptr<sheets::Workbook>(std::move(book));
    shown_ = false;
    filled_ = false;
}

void e_report::closeWorkbook() {
    // Events are unbound before the workbook goes, so the handler is not left bound to a closed
    // one.
    XlEvHandler.reset();
    if (!workbook_) return;
    try {
        if (workbook_->isOpen()) {
            // With the modified mark cleared, changes do not count as unsaved when the workbook
            // closes.
            workbook_->setModified(false);
            workbook_->close();
        }
    } catch (const sheets::SheetError&) {
        // The office has gone, and the workbook with it.
    }
    workbook_.reset();
    shown_ = false;
}

// The common end of a failed office step: the fill's calls are withdrawn, the workbook is closed
// and the text is shown even when warnings are switched off. It returns false so that a caller can
// return its result directly.
bool e_report::officeFailed(const std::string& what) {
    fillCalls_ = {};
    closeWorkbook();
    er_warning(what, true);
    return false;
}

void e_report::nameWorkbook() {
    const std::string title = reportTitle(xlfile);
    if (workbook_ && !title.empty()) workbook_->setTitle(title);
}

void e_report::registerShown() {
    shown_ = true;
    auto& books = shownBooks();
    // Entries whose workbook has been closed are dropped here, which keeps the list from growing
    // with each report.
    std::erase_if(books, [](const ShownBook& b) { return !b.book->isOpen(); });
    // The list shares ownership, so the handle lives on after destroy releases this object's
    // share. The key is taken from xlfile as it stands now; later changes to xlfile do not reach
    // the entry.
    books.push_back({reportKey(xlfile), workbook_});
}

// Goes through the whole list, so several workbooks with the same key are all closed, and entries
// already closed are removed on the way. An empty key matches nothing.
bool e_report::is_open(const std::string& cfile) {
    const std::string key = reportKey(cfile);
    auto& books = shownBooks();
    for (auto it = books.begin(); it != books.end();) {
        bool drop = false;
        try {
            drop = !it->book->isOpen();
            if (!drop && !key.empty() && it->name == key) {
                it->book->setModified(false);
                it->book->close();
                drop = true;
            }
        } catch (const sheets::SheetError&) {
            drop = true;  // an office that has gone took the workbook with it
        }
        it = drop ? books.erase(it) : it + 1;
    }
    return false;
}

// May be called again: the second call finds no workbook and no handler. shown_ decides between
// closing the workbook and merely letting go of it.
void e_report::destroy() {
    XlEvHandler.reset();
    if (workbook_ && !shown_)
        closeWorkbook();  // a hidden workbook nobody can reach any more
    else
        workbook_.reset();  // a shown one stays with the user
}

void e_report::er_message(const std::string& ctext) const {
    if (!switches.lERNoShowMessage) core::interaction().status(ctext);
}

void e_report::er_warning(const std::string& ctext, bool lforce) const {
    if (switches.lERNoShowWarning && !lforce) return;
    core::interaction().alert({.text = ctext,
                               .icon = core::AlertIcon::Exclamation,
                               .yesNo = false,
                               .defaultButton = 1,
                               .title = msg::kWarningTitle});
}

// Rows and columns below 1 become 1. Letters are trimmed and put in upper case before the lookup,
// so " c " is looked up as "C". Without an open workbook nothing happens, and the result is empty
// text either way.
std::string e_report::select_row(int nrow, const Value& ncol, sheets::Workbook* other) {
    sheets::Workbook* book = other ? other : workbook();
    if (!book) return {};
    int column = 1;
    if (ncol.isNumber())
        column = std::max(1, whole(ncol, 1));  // 0 is empty: column A
    else if (ncol.isText() && !values::trimBlanks(ncol.text()).empty())
        column = std::max(1, columnOfLetters(values::toUpper(values::trimBlanks(ncol.text()))));
    book->selectCell(1, std::max(1, nrow), column);
    return {};
}

std::string e_report::autorun(const std::string& cname) {
    _autorun = cname;
    return {};
}

namespace {

/// A workbook file by the engine's rule: a bare name is looked up in the
/// current folder, then along the data path.
std::string located(tables::DataSession* session, const std::string& file) {
    // A name with a folder is taken as it is; a bare name that is not found is returned unchanged,
    // so the office is asked for the name the caller gave.
    if (!session || std::filesystem::path(file).has_parent_path()) return file;
    return session->findFile(file, "xls").value_or(file);
}

}  // namespace

bool e_report::open_data(const std::string& cshablon, const std::string& cfile) {
    sheets::Office* office = sheets::office();
    if (!office) {
        er_warning(msg::kNoOffice, true);
        return false;
    }
    const std::string data = located(session_, cfile);
    try {
        keepWorkbook(office->create(located(session_, cshablon)));
        // Inside this block "values" is the data workbook and hides the namespace of that name.
        std::unique_ptr<sheets::Workbook> values = office->create(data);
        sheets::SheetSnapshot snap;
        try {
            snap = values->snapshot(1);
        } catch (const sheets::SheetError&) {
            values->close();  // no hidden workbook is left behind
            // Passed on to the outer handler, which closes the report's workbook and tells the
            // user.
            throw;
        }
        values->close();
        workbook_->apply({sheets::op::SetValues{1, 1, 1, std::move(snap.values)}});
    } catch (const sheets::SheetError& e) {
        return officeFailed(e.what());
    }
    std::error_code ignored;
    // The data file is erased only after its values have arrived, so a failed run leaves it in
    // place. Failure to erase it does not change the result.
    std::filesystem::remove(data, ignored);
    return true;
}

bool e_report::open_file(const std::string& cfile) {
    sheets::Office* office = sheets::office();
    if (!office) {
        er_warning(msg::kNoOffice, true);
        return false;
    }
    try {
        keepWorkbook(office->open(located(session_, cfile)));
        // Registered only after show succeeds: if show throws, the workbook still counts as hidden
        // and officeFailed closes it.
        workbook_->show(1, editdirectlyincell);
        registerShown();
    } catch (const sheets::SheetError& e) {
        return officeFailed(e.what());
    }
    return true;
}

bool e_report::make_xtab(const std::string& ccolumnfield, const std::string& ckeyfield,
                         const Value& ncolumnsort, int nxcalc, const std::string& cer_dbf,
                         const std::string& ccl_dbf) {
    xtab::XtabRequest request{.columnField = ccolumnfield,
                              .keyFields = ckeyfield,
                              .columnSort = ncolumnsort,
                              .rowTotals = nxcalc,
                              .resultName = cer_dbf,
                              .columnListName = ccl_dbf,
                              .noCursor = false,
                              .nullCells = switches.lErXtIsNull};
    // The builder tells its own warnings and progress: the engine's switches
    // silence only the engine's messages.
    xtab::XtabResult result = xtab::er_xtab(table(), request, xtab::shownMessages());
    // On failure dbf_name and the scope are untouched, so the object keeps its former source.
    if (!result) return false;
    dbf_name = result.result->alias();
    scope_.reset();  // expressions now read the cross table
    return true;
}

}  // namespace plat::reporting::workbook
