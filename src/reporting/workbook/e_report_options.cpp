// The options a caller sets between construction and make_report, and the
// utilities that act on workbook files of their own.
#include "core/ui/interaction.h"
#include "reporting/workbook/e_report.h"
#include "reporting/workbook/formula_language.h"

namespace plat::reporting::workbook {

using values::Value;

namespace {

// No value for anything but a number within the 64-bit range, which lets each caller choose its
// own default.
std::optional<int> wholeNumber(const Value& v) {
    if (!v.isNumber() || !v.number().fitsInt64()) return std::nullopt;
    return static_cast<int>(v.number().toInt64());
}

}  // namespace

// A column name becomes its number. An unknown name, or a value that is not text, comes back
// unchanged, so a caller can pass numbers and names alike.
Value e_report::nametocol(const Value& ccol) const {
    if (!ccol.isText()) return ccol;
    if (std::optional<int> n = builder_->nametocol(ccol.text())) return Value(values::Decimal(*n));
    return ccol;
}

std::string e_report::k(const Value& nkol, int nrow, const std::string& cpref) const {
    // A number selects the column directly and text selects it by name; a value of any other kind
    // is handed on as an empty name.
    if (std::optional<int> n = wholeNumber(nkol)) return builder_->k(*n, nrow, cpref);
    return builder_->k(nkol.isText() ? nkol.text() : std::string(), nrow, cpref);
}

std::string e_report::multi_column(int ncolumn, double nwidthdelim) {
    builder_->multi_column(ncolumn, nwidthdelim);
    return {};
}

std::string e_report::numtoexel(int nnum) {
    return workbook::numtoexel(nnum);
}

void e_report::freezepanes(int nsplitcolumn) {
    // 0 keeps the split set by an earlier call.
    if (nsplitcolumn != 0) def_.options.splitColumn = nsplitcolumn;
}

std::string e_report::auto_fit(const Value& ncolfit) {
    const std::optional<int> n = wholeNumber(ncolfit);
    const bool empty = ncolfit.isNull() || (ncolfit.isLogical() && !ncolfit.logical()) ||
                       (ncolfit.isText() && values::trimBlanks(ncolfit.text()).empty());
    // Null, false and blank text mean kind 1, rows only; 2 means columns and 3 both. The number 0
    // and the logical true give kind 0, which sets nothing. The flags are only ever switched on
    // here, so auto_fit(1) followed by auto_fit(2) equals auto_fit(3).
    const int kind = empty ? 1 : n.value_or(0);
    if (kind == 1 || kind == 3) def_.options.autoFitRows = true;
    if (kind == 2 || kind == 3) def_.options.autoFitColumns = true;
    return {};
}

void e_report::autofilter(const std::string& cbegin, const std::string& cend,
                          const Value& noffset) {
    SheetOptions& o = def_.options;
    // A blank bound or an offset that is no number keeps the earlier setting, so repeated calls
    // can fill in the filter piece by piece.
    if (!values::trimBlanks(cbegin).empty()) o.filterFirst = cbegin;
    if (!values::trimBlanks(cend).empty()) o.filterLast = cend;
    if (std::optional<int> n = wholeNumber(noffset)) o.filterOffset = *n;
    o.autoFilter = true;
}

std::string e_report::clear_filter() {
    // Only the switch is cleared; the bounds and the offset stay and apply again after the next
    // autofilter call.
    def_.options.autoFilter = false;
    return {};
}

std::string e_report::add_chart(ChartDef chart) {
    // A chart has at least one column of values, so 0 and negative counts become 1.
    if (chart.valueColumns < 1) chart.valueColumns = 1;
    def_.options.charts.push_back(std::move(chart));
    return " ";
}

void e_report::protect(const std::string& cpassword) {
    isProtected = true;
    rpassword = cpassword;
}

void e_report::sort(const std::string& ccolumnsort, const Value& ntypesort) {
    def_.options.sortColumn = ccolumnsort;
    // Descending is the default: without a number the type is taken as 2. Any other number, such
    // as 1, sorts ascending. A new call replaces the former sort column.
    def_.options.sortDescending = wholeNumber(ntypesort).value_or(2) == 2;
}

void e_report::add_module(const std::string& cmodule) {
    module_list.push_back(cmodule);
}

// Each call replaces all the outline settings; a level count that is not a number becomes 0.
void e_report::add_outline(bool lnoolcolumn, const Value& nrowlevels, const Value& ncolumnlevels) {
    autooutline = true;
    noolcolumn = lnoolcolumn;
    ol_row_levels = wholeNumber(nrowlevels).value_or(0);
    ol_column_levels = wholeNumber(ncolumnlevels).value_or(0);
}

void e_report::copyto() {
    // Does nothing once the workbook has been closed. The copy goes to the workbook named by
    // destination, while the modified mark is cleared on the report's own.
    if (sheets::Workbook* book = workbook()) {
        book->copySheetTo(reportSheet_, destination);
        book->setModified(false);
    }
}

// Being static, it has no object whose switches could silence the alert, so a missing office is
// always told. A file that does not open gives false without a message.
bool e_report::print_sheet(const std::string& cfile, const Value& nsheet, const Value& ncopycount) {
    sheets::Office* office = sheets::office();
    if (!office) {
        core::interaction().alert({.text = report_messages::kNoOffice,
                                   .icon = core::AlertIcon::Exclamation,
                                   .title = report_messages::kWarningTitle});
        return false;
    }
    std::unique_ptr<sheets::Workbook> book;
    try {
        book = office->open(cfile);
    } catch (const sheets::SheetError&) {
        return false;  // a workbook that does not open prints nothing
    }
    // The workbook is closed however the printing ends: nobody else can reach
    // it to close it later.
    struct Closer {
        // Declared after book, so it is destroyed first, while the workbook still exists. It
        // catches the office's error because an exception leaving a destructor would end the
        // program.
        sheets::Workbook& book;
        ~Closer() {
            try {
                book.close();
            } catch (const sheets::SheetError&) {
                // The office has gone, and the workbook with it.
            }
        }
    } closer{*book};
    const int copies = wholeNumber(ncopycount).value_or(1);
    const int count = static_cast<int>(book->sheetNames().size());
    std::vector<int> chosen;
    if (nsheet.isLogical() && nsheet.logical()) {
        for (int s = 1; s <= count; ++s) chosen.push_back(s);
    } else {
        // Anything but true picks a single sheet. In a workbook of 3 sheets, 2 prints the second,
        // while 5, 0, false or null print the first.
        const int n = wholeNumber(nsheet).value_or(1);
        chosen.push_back(n >= 1 && n <= count ? n : 1);
    }
    for (int s : chosen) book->print(s, copies);
    return true;
}

}  // namespace plat::reporting::workbook
