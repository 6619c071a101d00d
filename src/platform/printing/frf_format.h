#pragma once
// The .frf template file, and its parser (docs/frf-format.md is the
// reference for those who write templates).
//
// A .frf file is UTF-8 text, one statement per line.  Blank lines and lines
// whose first non-blank character is "#" are skipped.  Words are separated by
// blanks; a word in double quotes may hold blanks, and "" inside it stands
// for one quote.  Keywords take any letter case.  Lengths are millimetres.
//
//   frf 1                              first statement: the format and its version
//   title "Платежное поручение"        the document's title
//   page A4 portrait margins 20 5 10 5 A3 A4 A5, portrait or landscape, or
//   page width 210 height 297          any size; margins: left top right bottom;
//                                      before the first band
//   font "Times New Roman" 10          the default font of every box
//   source plat                        rows the caller hands over
//   source items table dov_tmp2        a table of the data folder
//   source q sql "select * from t"     a read-only query over the data folder
//   database database1 "CONNECTION"    a folder of tables, named by a
//                                      connection text (folder_connection.h)
//   source items table dov_tmp2 database database1
//                                      a table (or sql) of that folder; a
//                                      database precedes its sources
//
//   band title|pageheader|groupheader|data|groupfooter|summary|pagefooter|child
//        [height H] [name N] [on "EXPR"] [source S] [newpage] [columns N]
//     A group header needs `on`, the expression whose change starts a group;
//     the n-th group footer closes the n-th group header.  The data band needs
//     `source` and prints once per row; there is one data band at most.  The
//     title comes once at the top of the first page, below the page header;
//     the summary once after the last row; the page header and footer at the
//     top and bottom of every page.  `newpage` starts the band on a new page
//     unless nothing is on the page yet.  A child band needs a name and
//     prints only where a field calls showband("name").  `columns` (data
//     band, 1 to 20) prints its rows across the page in that many columns.
//     Names of bands, sources and databases are unique, in any letter case.
//
//   box X Y W H [options] = text       a box of the band above it
//     options: name N, font "F", size PT, bold, italic,
//              align left|center|right, valign top|middle|bottom,
//              border [L][T][R][B]|all|none, rule MM, pad MM, grow
//     The text runs to the end of the line: literal text with fields in square
//     brackets, [alias.field] or any expression ([STR(x, 10)]), [[ for a
//     literal "[".  "\n" breaks a line, "\\" is one backslash.  Fields see the
//     sources' fields as alias.field, the report's variables, `page`, `pages`
//     (the total) and `today`; a group footer and the summary also take
//     sum(EXPR) and count() over the rows of their group or of the report
//     (in any other band they are a mistake of the template).
//     showband("name") prints a child band below the band of the box, and
//     newpage() begins a new page after it; both print nothing.
//     When the report is bound to the program's events (report_object.h), a
//     field that holds "&" outside quotes ([&cinfo]) asks the program for its
//     value by that whole text, and a field that is one call of a function unknown to
//     the report ([Propis(plat.summa)], up to three arguments) asks the
//     program to compute it; unbound, the first prints nothing and the second
//     is a mistake.
//     A band is as high as `height` or its lowest box, whichever is more.
//     Text wraps at the box's width; a box with `grow` grows downwards until
//     its text shows whole, its band with it, and the boxes that reach the
//     band's bottom stretch to its new bottom.  A band taller than what is
//     left of the page goes on to the next one, flowing its text there.
//
// Parsing never crashes: every mistake is a TemplateError that names the
// file and the line.  A line may hold at most kMaxLine bytes, a file at most
// kMaxBoxes boxes.

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/printing/report_template.h"

namespace plat::printing {

/// A mistake in a template, or a template that cannot be used for a report.
class TemplateError : public std::runtime_error {
public:
    TemplateError(std::string file, int line, const std::string& problem);
    const std::string& file() const { return file_; }
    int line() const { return line_; }  // 0: not tied to a line
    const std::string& problem() const { return problem_; }

private:
    std::string file_;
    int line_;
    std::string problem_;
};

inline constexpr size_t kMaxLine = 64 * 1024;
inline constexpr size_t kMaxBoxes = 20000;

/// Parses a template's text; `fileName` is named in messages.
ReportTemplate parseTemplate(std::string_view text, std::string_view fileName);

/// Reads and parses a file; a missing or unreadable file is a TemplateError
/// with line 0.
ReportTemplate loadTemplate(const std::string& path);
/// The text of a template file, unparsed; TemplateError as loadTemplate.
std::string readTemplateText(const std::string& path);
/// Writes a template's text whole into a new file that then takes the old
/// one's place, so that a failure leaves the old file as it was;
/// TemplateError with line 0 names the file that could not be written.
void saveTemplateText(const std::string& path, std::string_view text);

}  // namespace plat::printing
