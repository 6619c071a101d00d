#pragma once
// e_report: the report engine object.  One object serves one report: it is
// made over the table selected by its caller (the source), optionally given
// options, run once by make_report, and kept while its workbook is on screen.
//
// Template mode reads a marked-up template into the report's columns and
// groups; programmatic mode takes them from the caller's calls.  Either way
// the fill is planned without the office (fill_plan.h, layout_plan.h) and the
// office carries out the plan in bulk on a hidden workbook, which
// show_report then shows, saves or copies.  No intermediate file is written.
//
// The object yields no instance when it cannot be made (Init); every failure
// the user can act on is told through the core's message box, with the texts
// the engine has always used.  The source's records are read in record
// order, deleted ones left out; the n-th data row stands for the n-th record
// read, and the row map gives back its record number.
//
// The object belongs to the program's thread.  Its shown workbook outlives
// it: ending the object unbinds the events and leaves the workbook to the
// user.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/expr/functions.h"
#include "platform/sheets/sheets.h"
#include "platform/values/value.h"
#include "reporting/workbook/excel_events.h"
#include "reporting/workbook/fill_plan.h"
#include "reporting/workbook/report_columns.h"
#include "reporting/workbook/report_model.h"

namespace plat::tables {
class DataSession;
class Table;
}  // namespace plat::tables

namespace plat::reporting::workbook {

struct QueryRows;
class TemplateScope;

/// The texts the engine tells the user.
namespace report_messages {
inline constexpr const char* kWarningTitle = "Генератор отчетов <e_report>";
inline constexpr const char* kNoTable = "В текущей рабочей области нет открытых таблиц";
inline constexpr const char* kTooManyRows = "Количество строк превышает 64000 !!!";
inline constexpr const char* kNoTemplate = "Не найден шаблон отчета";
inline constexpr const char* kNoCursor = "Ошибка создания промежуточного курсора !!!";
inline constexpr const char* kNoOffice = "Необходимо установить Excel!!!";
inline constexpr const char* kReadingTemplate = "Анализ шаблона отчета ...";
inline constexpr const char* kOpening = "Открытие отчета ...";
inline constexpr const char* kBuilding = "Построение отчета ...";
}  // namespace report_messages

/// Reports hold fewer rows than this.
inline constexpr int kRowLimit = 64000;

/// The title of a report's workbook: its output name without folder and
/// extension ("Платежное поручение" for "Платежное поручение.xls"); empty
/// for an empty name.
std::string reportTitle(const std::string& outputName);

/// The four switches a calling program sets for the calls it makes.
struct ReportSwitches {
    bool lERNoShowMessage = false;  // no progress messages
    bool lERNoShowWarning = false;  // no warnings that are not forced
    bool lerNoThermom = false;      // no progress window while groups are built
    bool lErXtIsNull = false;       // empty cross-tab cells are null
};

/// The eleven arguments of Init, and what the object is made over.
struct ReportRequest {
    std::string cfile;  // 1: the output workbook name
    /// 2: set: template mode, the template's file name (a bare name is
    /// looked up in the current folder, then along the data path).
    std::optional<std::string> templateFile;
    /// 3: template mode: build without showing (logical); programmatic:
    /// title rows, when not empty.
    values::Value nTHeight;
    values::Value cSheetName;  // 4: programmatic: the sheet's name, when not empty
    /// 5: template mode: parse only (logical); programmatic: orientation.
    values::Value nOrient;
    std::string cXColumnName;  // 6: a cross-tab column field starts the builder
    std::string cKeyField;     // 7..11: handed to the cross-tab builder
    values::Value nXColumnSort;
    int nXCalc = 0;
    std::string cEr_dbf, cCl_dbf;

    /// The selected table; null: none is selected.  Its session must
    /// outlive the object.
    tables::Table* source = nullptr;
    /// The functions templates may call (core::templateFunctions); the
    /// language's own when left empty.
    std::optional<expr::FunctionLibrary> functions;
    /// Values the calling report program makes visible to its templates.
    std::map<std::string, values::Value> published;
    ReportSwitches switches;
};

/// The arguments of the double-click action (OnExDbClick).
struct ClickedCell {
    int sheet = 1;
    int row = 0;
    int column = 0;
};
using DoubleClickAction = std::function<void(const std::string& formName, int column, int record,
                                             std::optional<ClickedCell> cell)>;

class e_report : public std::enable_shared_from_this<e_report> {
public:
    /// Construction (Init): nullptr when the object cannot be made; the
    /// reason has been told.  In template mode, unless told to parse only,
    /// the report is built (and, unless told otherwise, shown) before this
    /// returns.
    static std::shared_ptr<e_report> Init(ReportRequest request);
    ~e_report();
    e_report(const e_report&) = delete;
    e_report& operator=(const e_report&) = delete;

    // --- the run ---
    bool make_report(bool lnoshowrep = false);
    std::string show_report();
    /// Closes the workbook this program made for a report of that name, if
    /// one is open; never another document.  False in every case.
    static bool is_open(const std::string& cfile);
    /// Selects (nrow, ncol) on the first sheet; ncol a column number or its
    /// letters, "A" when empty.  `other`: that workbook instead of this one's.
    std::string select_row(int nrow, const values::Value& ncol = {},
                           sheets::Workbook* other = nullptr);
    std::string autorun(const std::string& cname);
    /// A workbook made from `cshablon` with the values of the workbook file
    /// `cfile` in its first sheet; `cfile` is erased.  It becomes this
    /// report's workbook.
    bool open_data(const std::string& cshablon, const std::string& cfile);
    /// Opens a workbook file, shown and maximised.
    bool open_file(const std::string& cfile);
    void er_message(const std::string& ctext) const;
    void er_warning(const std::string& ctext, bool lforce = false) const;
    /// The end of the link to the office: events unbound, a shown workbook
    /// left to the user, a hidden one (that nobody can reach any more)
    /// closed.  The destructor does the same.
    void destroy();

    // --- columns, values, pictures, groups (report_columns.h) ---
    std::string add_column(ColumnDef column) { return builder_->add_column(std::move(column)); }
    /// The column's number, or the argument when it names none.
    values::Value nametocol(const values::Value& ccol) const;
    std::string k(const values::Value& nkol, int nrow = 0, const std::string& cpref = "") const;
    void hide_column(const std::string& name) { builder_->hide_column(name); }
    void delete_column(const std::string& name) { builder_->delete_column(name); }
    void add_value(ValueDef value) { builder_->add_value(std::move(value)); }
    void add_picture(PictureDef picture) { builder_->add_picture(std::move(picture)); }
    std::string multi_column(int ncolumn, double nwidthdelim = 1);
    void add_group(const GroupArgs& args) { builder_->add_group(args); }
    void clear_group(std::optional<int> level = std::nullopt) { builder_->clear_group(level); }
    std::string sql_string() const { return builder_->sql_string(); }
    std::string field_list() const { return builder_->field_list(); }

    // --- sheet options ---
    static std::string numtoexel(int nnum);
    void freezepanes(int nsplitcolumn);
    std::string auto_fit(const values::Value& ncolfit = {});
    void autofilter(const std::string& cbegin = "", const std::string& cend = "",
                    const values::Value& noffset = {});
    std::string clear_filter();
    std::string add_chart(ChartDef chart);
    void protect(const std::string& cpassword = "");
    void sort(const std::string& ccolumnsort, const values::Value& ntypesort = {});
    void add_module(const std::string& cmodule);
    void add_outline(bool lnoolcolumn = false, const values::Value& nrowlevels = {},
                     const values::Value& ncolumnlevels = {});
    /// The cross-tab builder over the selected table; its result becomes the
    /// source.
    bool make_xtab(const std::string& ccolumnfield, const std::string& ckeyfield = "",
                   const values::Value& ncolumnsort = {}, int nxcalc = 0,
                   const std::string& cer_dbf = "", const std::string& ccl_dbf = "");
    /// Copies the report sheet behind the last sheet of `destination`.
    void copyto();
    /// Prints sheets of a workbook file: every one (nsheet true), the one of
    /// that number, or the first; `ncopycount` copies each.
    static bool print_sheet(const std::string& cfile, const values::Value& nsheet = {},
                            const values::Value& ncopycount = {});

    // --- what expressions and callers read ---
    values::Value itog(const std::vector<values::Value>& args);
    values::Value col_cnt(const std::vector<values::Value>& args) { return counter_.next(args); }
    values::Value getxfield(const std::vector<values::Value>& args);
    values::Value r(const std::vector<values::Value>& args) { return relativeReference(args); }
    /// The source record a sheet row shows: a record number of the source
    /// for a data row, -1 for an inserted row, 0 or less above the data,
    /// more than the record count below it.
    int rowtorecord(int row) const;
    /// The sheet rows that are no data rows, after a first 0.
    const std::vector<int>& rowlist() const { return map_.rowlist(); }
    const ReportDefinition& definition() const { return def_; }
    /// The report's workbook, while it is open.
    sheets::Workbook* workbook() const;
    /// The source, when it is still open.
    tables::Table* source() const;

    // --- properties ---
    std::string xlfile;
    std::string dbf_name;
    std::string shablon;
    bool forceshablondata = false;
    int row_count = 0;
    int column_count() const { return static_cast<int>(def_.columns.size()); }
    bool lsummed() const { return def_.summed(); }
    std::string sheet_name = "Отчет";
    int page_orient = 1;
    int title_height = 1;
    int phrowcount = 1;
    double pgtitle_height = 50;
    double row_height = 0;
    int titlerow = 0, detalrow = 0, footerrow = 0, endrow = 0;
    int sum_ref = 1, formula_ref = 2;
    bool is_xtab = false;
    int x_begin = 0, x_step = 0, x_count = 0;
    bool _debug = false;
    int cp = 866;
    bool nopagesetup = false;
    bool nohide = false;
    bool autooutline = false, noolcolumn = false;
    int ol_row_levels = 0, ol_column_levels = 0;
    bool isProtected = false;  // `protected`
    std::string rpassword;
    std::vector<std::string> module_list;
    std::string _autorun;
    std::string destination;
    bool noshowreport = false;
    bool editdirectlyincell = true;
    /// The program's handler of the shown workbook's events; set: they are
    /// bound when the report is shown.
    ExcelEventHandler onevent;
    std::optional<int> TotalNewPage;
    std::string fullname;
    ReportSwitches switches;

    // What ErToForm adds.
    DoubleClickAction OnExDbClick;
    bool OnExDbClickWantsCell = false;
    std::string Parent_name;
    std::string Report_Id;
    std::optional<bool> NoShowScreen;

private:
    explicit e_report(ReportRequest request);
    bool construct();
    bool report(bool lnoshow, bool lnomakereport);
    bool fill(QueryRows& query, bool lnoshowrep);
    bool readTemplate(sheets::Office& office, bool parse);
    void keepWorkbook(std::unique_ptr<sheets::Workbook> workbook);
    void closeWorkbook();
    bool officeFailed(const std::string& what);
    void registerShown();
    /// Gives the workbook the title of the output name, when there is one.
    void nameWorkbook();
    void bindEvents();
    tables::Table* table() const;
    TemplateScope& scope();
    std::function<std::optional<values::Value>(const std::string&, int)> crossValue() const;
    void prepareDefinition();

    ReportRequest request_;
    tables::DataSession* session_ = nullptr;
    ReportDefinition def_;
    std::unique_ptr<ReportBuilder> builder_;
    std::unique_ptr<TemplateScope> scope_;  // made on first use, over the source
    ColumnCounter counter_;
    bool templateMode_ = false;
    sheets::SheetSnapshot snapshot_;  // the template sheet as read
    int templateSheet_ = 1;
    std::shared_ptr<sheets::Workbook> workbook_;
    int reportSheet_ = 1;
    RowMap map_;
    bool mapKnown_ = true;
    bool shown_ = false;
    bool filled_ = false;           // the workbook holds a report, no longer its template
    std::vector<uint32_t> recnos_;  // the record number of each data row's record
    EngineCalls fillCalls_;         // served while a fill runs
    std::unique_ptr<ExcelEvents> XlEvHandler;
};

}  // namespace plat::reporting::workbook
