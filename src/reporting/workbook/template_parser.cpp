/*
 * Turns a snapshot of a marked-up sheet into a ReportDefinition; report() starts a new Parser and
 * its run() does the work. The run first fixes the rows (page header, detail, sum, formula and
 * END), then walks the detail row from column B, sending plain cells to addColumn and a run of "#"
 * cells to addBlock, and collects the groups last. The order matters: readCell relies on the row
 * numbers, and XSUM and XSTAT rely on totals that addBlock leaves behind. Layout failures come
 * back as a message in TemplateRead, while bad cell contents are thrown as TemplateError.
 */
#include "reporting/workbook/template_parser.h"

#include <algorithm>
#include <variant>

#include "platform/expr/functions.h"
#include "platform/values/codepage.h"
#include "reporting/workbook/formula_language.h"
#include "reporting/workbook/report_columns.h"
#include "reporting/workbook/template_scope.h"

namespace plat::reporting::workbook {

namespace {

using sheets::Cell;
using values::trimBlanks;
using values::Value;

// Changes only the bytes a to z, so length and byte positions stay those of the input. findAnyCase
// depends on this: its positions are used to cut the text in its original case.
std::string upperAscii(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

bool startsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

/// Position of `what` in `text`, Latin letters in any case.
size_t findAnyCase(const std::string& text, const char* what) {
    return upperAscii(text).find(upperAscii(what));
}

bool containsAnyCase(const std::string& text, const char* what) {
    return findAnyCase(text, what) != std::string::npos;
}

// Searches from the start after each cut, so a copy formed by joining the two sides goes too:
// "hh::" without "h:" ends up empty.
std::string eraseAll(std::string text, const std::string& what) {
    for (size_t at; (at = text.find(what)) != std::string::npos;) text.erase(at, what.size());
    return text;
}

std::string eraseAllAnyCase(std::string text, const char* what) {
    for (size_t at; (at = findAnyCase(text, what)) != std::string::npos;)
        text.erase(at, std::char_traits<char>::length(what));
    return text;
}

// Searches the input and not the output, so a `by` that contains `what` is not replaced again.
// `what` must not be empty, or the position would not advance.
std::string replaceAll(const std::string& text, const std::string& what, const std::string& by) {
    std::string out;
    size_t pos = 0;
    for (size_t at; (at = text.find(what, pos)) != std::string::npos; pos = at + what.size())
        out.append(text, pos, at - pos).append(by);
    return out.append(text, pos, std::string::npos);
}

/// The number that the two characters after an option give,
/// as a template writes it ("L:2", "R:12", "F:3 "); 0 without digits.
int optionNumber(const std::string& text, const char* option) {
    const size_t at = findAnyCase(text, option);
    if (at == std::string::npos) return 0;
    // Two characters are looked at and no more: "L:123" gives 12 and "F: 3" gives 3. An option at
    // the very end of the text leaves an empty string here, hence 0.
    std::string digits = text.substr(at + 2, 2);
    size_t i = digits.find_first_not_of(' ');
    int n = 0;
    for (; i < digits.size() && digits[i] >= '0' && digits[i] <= '9'; ++i)
        n = n * 10 + (digits[i] - '0');
    return n;
}

/// The template sheet's cells, 1-based, with the rule that certain cells
/// hold text or nothing.
class Sheet {
public:
    explicit Sheet(const sheets::SheetSnapshot& s) : s_(s) {}

    int rows() const { return s_.usedRows; }
    int columns() const { return s_.usedColumns; }

    const Cell& cell(int row, int column) const {
        // One shared empty cell stands for positions outside the snapshot, so callers may look
        // past the last row or column and the returned reference stays valid.
        static const Cell none;
        if (row < 1 || column < 1 || row > static_cast<int>(s_.values.size())) return none;
        const auto& cells = s_.values[row - 1];
        // The length is checked for this row by itself, so rows of unequal length are fine.
        return column > static_cast<int>(cells.size()) ? none : cells[column - 1];
    }

    // A text of blanks counts as filled; only a missing value or a zero-length text is empty. This
    // decides where a one-row page header ends.
    bool isEmpty(int row, int column) const {
        const Cell& c = cell(row, column);
        if (std::holds_alternative<std::monostate>(c)) return true;
        const std::string* t = std::get_if<std::string>(&c);
        return t && t->empty();
    }

    /// A cell that must hold text or nothing.
    std::string text(int row, int column) const {
        // Column A goes through here as well, by way of marker(), so a number there is a template
        // error too.
        const Cell& c = cell(row, column);
        if (const std::string* t = std::get_if<std::string>(&c)) return *t;
        if (std::holds_alternative<double>(c))
            throw TemplateError("Ошибка шаблона отчета (лист \"" + s_.name + "\"): в ячейке " +
                                numtoexel(column) + std::to_string(row) +
                                " стоит число, а должен быть текст");
        return std::string();
    }

    /// Column A in upper case: the band marker of a row.
    std::string marker(int row) const { return upperAscii(text(row, 1)); }

    double height(int row) const {
        return row >= 1 && row <= static_cast<int>(s_.rowHeights.size()) ? s_.rowHeights[row - 1]
                                                                         : 0;
    }
    double width(int column) const {
        return column >= 1 && column <= static_cast<int>(s_.columnWidths.size())
                   ? s_.columnWidths[column - 1]
                   : 0;
    }

    std::string where(int row, int column) const {
        return "лист \"" + s_.name + "\", ячейка " + numtoexel(column) + std::to_string(row);
    }

private:
    // Only a reference is kept, so the snapshot must outlive the Sheet and the Parser that holds
    // it.
    const sheets::SheetSnapshot& s_;
};

// Expects the upper-case text that Sheet::marker gives. Only the beginning is compared, so words
// after the marker do no harm, but a leading blank hides it.
bool isDetail(const std::string& m) {
    return startsWith(m, "DETAL") || startsWith(m, "DETAIL");
}
// Any of the three ends the page header, but only a GROUP row makes a level; the other two are
// picked up as its neighbours.
bool isBandDefinition(const std::string& m) {
    return startsWith(m, "GRTITLE") || startsWith(m, "GROUP") || startsWith(m, "GRFOOTER");
}

/// What the sum-marker row says of one column.
struct SumMarker {
    bool summed = false;
    bool groupFormula = false;  // "g:"
    bool totalFormula = false;  // "f:"
    std::string function;       // total function, or the "f:" formula
    std::string totalText;      // "s:"
};

// The prefixes are tested in the order "g:", "s:", "f:" and may stand anywhere in the text, so the
// first one found decides. For example, 1 or "x" just sums, "AVERAGE" sums with that function, and
// "s:Total" gives the text "Total" without summing.
SumMarker sumMarker(const Cell& cell) {
    SumMarker m;
    if (std::holds_alternative<std::monostate>(cell)) return m;
    if (const double* n = std::get_if<double>(&cell)) {
        m.summed = *n != 0;
        return m;
    }
    const std::string text = trimBlanks(std::get<std::string>(cell));
    if (text.empty()) return m;
    if (values::charCount(text) == 1) {
        m.summed = true;
    } else if (containsAnyCase(text, "g:")) {
        // Only the flag is set; whatever else the "g:" text holds is not kept.
        m.groupFormula = true;
    } else if (containsAnyCase(text, "s:")) {
        m.totalText = trimBlanks(eraseAllAnyCase(text, "s:"));
    } else if (containsAnyCase(text, "f:")) {
        m.totalFormula = true;
        m.function = trimBlanks(eraseAllAnyCase(text, "f:"));
    } else {
        m.summed = true;
        m.function = text;
    }
    return m;
}

/// One template column as the parser reads it.
struct TemplateCell {
    int column = 0;  // template column
    std::string code;
    double width = 0;
    SumMarker sum;
    std::string formula;  // trimmed
    std::string alias;    // "A:"
    std::string options;  // the code before "A:"
};

/// The XSUM and XSTAT texts of the block, cell by cell.
struct BlockTotals {
    // Indexed from 0 by the cell's place in the block, while XSUM and XSTAT count from 1.
    std::vector<std::string> sums;
    std::vector<std::string> stats;
};

// Holds the state of a single reading. run() moves definition_ out at its end, so a Parser serves
// one run.
class Parser {
public:
    Parser(const sheets::SheetSnapshot& snapshot, const std::vector<std::string>& fields,
           TemplateScope& scope)
        : sheet_(snapshot),
          fields_(fields),
          scope_(scope),
          builder_(definition_, [&scope](const std::string& t) { return scope.evaluate(t); }) {}

    TemplateRead run(const std::string& sheetName);

private:
    TemplateRead fail(const char* message) const { return {std::nullopt, message}; }
    TemplateCell readCell(int column) const;
    /// Adds one column; the name it got.
    std::string addColumn(const TemplateCell& cell, std::string code, std::string formula,
                          std::string caption, std::string totalFormula);
    /// A formula-row text as the column's formula: "=" in front, XSUM and
    /// XSTAT worked out; empty when there is none.
    std::string formulaOf(const std::string& text);
    std::optional<const char*> addBlock(int column, int width);

    Sheet sheet_;
    const std::vector<std::string>& fields_;
    TemplateScope& scope_;
    // Must stay declared above builder_, which is constructed with it and adds the columns and
    // groups to it.
    ReportDefinition definition_;
    ReportBuilder builder_;
    TemplateGeometry geometry_;
    int detailRow_ = 0, sumRow_ = 0, formulaRow_ = 0, pageHeadRow_ = 0;
    BlockTotals totals_;
};

// Needs the detail, sum and formula row numbers, so run() must have set them. A code "#F:2A:qty"
// splits into the options "#F:2" and the alias "qty"; without "A:" the whole code counts as
// options.
TemplateCell Parser::readCell(int column) const {
    TemplateCell c;
    c.column = column;
    c.code = sheet_.text(detailRow_, column);
    c.width = sheet_.width(column);
    c.sum = sumMarker(sheet_.cell(sumRow_, column));
    c.formula = trimBlanks(sheet_.text(formulaRow_, column));
    const size_t alias = findAnyCase(c.code, "A:");
    c.options = c.code.substr(0, alias);
    if (alias != std::string::npos) c.alias = trimBlanks(c.code.substr(alias + 2));
    return c;
}

std::string Parser::formulaOf(const std::string& text) {
    // A text that begins with "&" is passed on as it is, without "="; addBlock makes such texts
    // for aliased cells that have no formula.
    if (text.empty() || text[0] == '&') return text;
    std::string formula = text;
    if (containsAnyCase(formula, "XSTAT(") || containsAnyCase(formula, "XSUM(")) {
        // Set from inside the XSTAT body, since the expression around the call may add text of its
        // own and so hide that the list was empty.
        bool emptyStat = false;
        const auto blockCell = [this](const expr::Args& a) {
            const int n = a.integer(0);
            // The totals are filled only after a block's columns have been added. Columns to the
            // left of the block, and the block's own cells, therefore fail here for any number.
            if (n < 1 || n > static_cast<int>(totals_.sums.size()))
                a.fail("Нет колонки " + std::to_string(n) + " в блоке кросс-таблицы");
            return static_cast<size_t>(n - 1);
        };
        std::vector<expr::Function> extra;
        extra.push_back(
            {.name = "XSUM", .minArgs = 1, .maxArgs = 1, .body = [&](const expr::Args& a) {
                 return Value(totals_.sums[blockCell(a)]);
             }});
        extra.push_back(
            {.name = "XSTAT", .minArgs = 2, .maxArgs = 2, .body = [&](const expr::Args& a) {
                 const std::string& list = totals_.stats[blockCell(a)];
                 if (list.empty()) {
                     emptyStat = true;
                     return Value(std::string());
                 }
                 // With the list "A,B", XSTAT(1, "MAX") gives "MAX(A,B)".
                 return Value(a.text(1) + "(" + list + ")");
             }});
        // The two functions refer to local variables of this call, so they go in as extras, which
        // the scope does not keep.
        const Value v = scope_.evaluate(formula, extra);
        if (!v.isText())
            throw TemplateError("Ошибка в выражении шаблона \"" + formula +
                                "\": значение должно быть текстом");
        formula = trimBlanks(v.text());
        // One empty list drops the whole formula, not just the XSTAT part, so that no half-built
        // text gets its "=".
        if (emptyStat) formula.clear();
        if (formula.empty()) return formula;
    }
    return "=" + formula;
}

std::string Parser::addColumn(const TemplateCell& cell, std::string code, std::string formula,
                              std::string caption, std::string totalFormula) {
    ColumnDef c;
    // These two flags are matched in lower case only, unlike the "A:", "F:", "L:" and "R:"
    // options.
    c.hidden = code.find("h:") != std::string::npos;
    c.noGroupTotal = code.find("n:") != std::string::npos;
    c.name = trimBlanks(eraseAll(eraseAll(std::move(code), "h:"), "n:"));
    c.caption = std::move(caption);
    c.width = cell.width;
    c.summed = cell.sum.summed;
    // Worked out at the moment the column is added, so the result depends on whether the block has
    // already been read.
    c.formula = formulaOf(formula);
    c.noFit = cell.sum.totalFormula;
    // Counted from column B as 1, because column A holds the markers.
    c.templateColumn = cell.column - 1;
    c.groupFormula = cell.sum.groupFormula;
    // The passed formula counts only for "f:" cells; otherwise the function named in the sum row
    // is taken unchanged.
    c.totalFunction = cell.sum.totalFormula ? std::move(totalFormula) : cell.sum.function;
    c.totalText = cell.sum.totalText;
    return builder_.add_column(std::move(c));
}

// Repeats the `width` neighbouring "#" cells once per position, each position taking the next
// groupSize source fields. Returns a message on failure and nothing on success. The names given to
// the new columns are collected per cell to build the totals.
std::optional<const char*> Parser::addBlock(int column, int width) {
    if (geometry_.crossTab) return "В шаблоне больше одного блока кросс-таблицы";
    std::vector<TemplateCell> cells;
    for (int j = 0; j < width; ++j) cells.push_back(readCell(column + j));
    const int reportColumn = column - 1;
    const int fieldCount = static_cast<int>(fields_.size());

    const std::string& first = cells.front().options;
    // "L:2" leaves out two leading fields, so the block starts at field 3. Without "L:" the
    // columns to the left are taken to use one field each: a block in column D starts at field 3.
    const int firstField = findAnyCase(first, "L:") != std::string::npos
                               ? optionNumber(first, "L:") + 1
                               : reportColumn;
    int trailing = 0;
    if (findAnyCase(first, "R:") != std::string::npos) {
        trailing = optionNumber(first, "R:");
    } else {
        // Without "R:" the filled page-header cells to the right of the block are counted as
        // trailing fields. The count starts after the block's first cell, so its other width - 1
        // cells are taken off again: three filled cells after a block of width 2 leave 2.
        int filled = 0;
        for (int c = column + 1; !sheet_.isEmpty(pageHeadRow_, c); ++c) ++filled;
        trailing = filled - (width - 1);
    }
    const int lastField = fieldCount - trailing;
    // The highest "F:" number in the block tells how many fields one position uses up.
    int groupSize = 1;
    for (const TemplateCell& c : cells)
        groupSize = std::max(groupSize, optionNumber(c.options, "F:"));
    // Fields that do not fill a whole position are left out. With 10 fields, L:2, R:2 and F:2,
    // fields 3 to 8 remain and make 3 positions. A range that is empty or reversed gives 0.
    const int positions = std::max(0, (lastField - firstField + 1) / groupSize);
    // Checked before anything is added; run() checks again for the columns that follow the block.
    if (positions * width + static_cast<int>(definition_.columns.size()) > kMaxColumns)
        return parser_messages::kTooManyColumns;

    std::vector<std::vector<std::string>> names(width);
    for (int p = 0; p < positions; ++p) {
        const int positionField = firstField + p * groupSize;
        // Padded on the left to three characters, so field 7 gives "__7" and field 12 gives "_12".
        std::string suffix = std::to_string(positionField);
        if (suffix.size() < 3) suffix.insert(0, 3 - suffix.size(), '_');
        for (int j = 0; j < width; ++j) {
            const TemplateCell& cell = cells[j];
            int k = optionNumber(cell.options, "F:");
            if (k < 1 || k > 9) k = 1;
            const int fieldNo = positionField + k - 1;
            // The "L:" and "R:" numbers come from the template and need not fit the source, so the
            // index is checked before fields_ is read.
            if (fieldNo < 1 || fieldNo > fieldCount)
                throw TemplateError("Ошибка шаблона отчета (" +
                                    sheet_.where(detailRow_, cell.column) +
                                    "): у источника нет поля номер " + std::to_string(fieldNo) +
                                    " для кросс-таблицы");
            const std::string field = values::toUpper(fields_[fieldNo - 1]);
            // "#" becomes the field name and ":" the position's suffix. At field 7, "qty:*2" turns
            // into "qty__7*2", which names the column that the alias "qty" gets in the same
            // position.
            std::string formula = replaceAll(replaceAll(cell.formula, "#", field), ":", suffix);
            std::string name;
            if (cell.alias.empty()) {
                // A cell with neither alias nor formula shows the field itself under a "*" name.
                // One with only a formula passes an empty name, and the name that add_column
                // returns is used from there on.
                name = formula.empty() ? "*" + field : std::string();
            } else {
                name = cell.alias + suffix;
                if (formula.empty()) formula = "&" + field;
            }
            // Only the options "h:" and "n:" of the code count for the name.
            std::string code;
            if (cell.code.find("h:") != std::string::npos) code += "h:";
            if (cell.code.find("n:") != std::string::npos) code += "n:";
            names[j].push_back(addColumn(cell, code + name, std::move(formula), field,
                                         replaceAll(cell.sum.function, ":", suffix)));
        }
    }
    // Set only now, when the final column names are known; without positions the texts stay empty.
    totals_ = BlockTotals{std::vector<std::string>(width), std::vector<std::string>(width)};
    for (int j = 0; j < width && positions > 0; ++j) {
        const std::vector<std::string>& n = names[j];
        // A block one cell wide gives adjacent columns, so a range covers them. In a wider block
        // the columns of different cells alternate, and the names have to be listed one by one.
        if (width == 1) {
            totals_.sums[j] = "SUM(" + n.front() + ":" + n.back() + ")";
            totals_.stats[j] = n.front() + ":" + n.back();
            continue;
        }
        for (const std::string& name : n) {
            totals_.sums[j] += "+" + name;
            // When the last field is beyond 30 the list stays empty, and formulaOf then drops
            // formulas that use XSTAT on it.
            if (lastField <= 30) {
                if (!totals_.stats[j].empty()) totals_.stats[j] += ",";
                totals_.stats[j] += name;
            }
        }
    }
    geometry_.crossTab = true;
    geometry_.crossBegin = reportColumn;
    geometry_.crossStep = width;
    geometry_.crossCount = positions;
    return std::nullopt;
}

// Each step uses what the one before it found, and a failed step returns at once with its message.
TemplateRead Parser::run(const std::string& sheetName) {
    // The page header: from row 1 to the first band-definition or detail row.
    int stop = 0;
    for (int r = 1;; ++r) {
        if (r > sheet_.rows()) return fail(parser_messages::kNoPageHeader);
        const std::string m = sheet_.marker(r);
        if (isDetail(m) || isBandDefinition(m)) {
            stop = r;
            break;
        }
        // When several rows carry PGHEAD, the last one above `stop` counts.
        if (startsWith(m, "PGHEAD")) pageHeadRow_ = r;
    }
    if (pageHeadRow_ == 0) return fail(parser_messages::kNoPageHeader);
    // With PGHEAD in row 3 and the first band in row 5 the header has 2 rows. A count of 1 changes
    // how the last column is found below.
    const int headerRows = stop - pageHeadRow_;

    for (detailRow_ = stop;; ++detailRow_) {
        if (detailRow_ > sheet_.rows()) return fail(parser_messages::kNoDetail);
        if (isDetail(sheet_.marker(detailRow_))) break;
    }
    // The two rows under the detail row may come in either order; an "F" marker directly below it
    // puts the formulas first.
    const bool formulaFirst = startsWith(sheet_.marker(detailRow_ + 1), "F");
    geometry_.sumRef = formulaFirst ? 2 : 1;
    geometry_.formulaRef = formulaFirst ? 1 : 2;
    sumRow_ = detailRow_ + geometry_.sumRef;
    formulaRow_ = detailRow_ + geometry_.formulaRef;

    // The last report column.
    int last = 0;
    // Going past the used columns lets a header that fills the sheet to its edge still meet an
    // empty cell.
    const int limit = sheet_.columns() + 2;
    for (int c = 2; c <= limit && last == 0; ++c) {
        // A one-row header ends at its first empty cell; a taller one needs the word END in the
        // detail row. If that is already column B, `last` becomes 1, no column is read and the
        // kNoColumns message follows.
        if (headerRows == 1) {
            if (sheet_.isEmpty(pageHeadRow_, c)) last = c - 1;
        } else if (startsWith(upperAscii(trimBlanks(sheet_.text(detailRow_, c))), "END")) {
            last = c - 1;
        }
    }
    if (last == 0)
        return fail(headerRows == 1 ? parser_messages::kTooManyColumns
                                    : parser_messages::kNoLastColumn);

    // The sum and formula rows lie in between, so END can stand in the third row under the detail
    // row at the earliest. The search may pass the used rows, which read as empty, and is bounded
    // by kMaxEndRow instead.
    int endRow = detailRow_ + 3;
    for (; !startsWith(sheet_.marker(endRow), "END"); ++endRow)
        if (endRow >= kMaxEndRow) return fail(parser_messages::kNoEnd);

    for (int c = 2; c <= last;) {
        if (sheet_.text(detailRow_, c).find('#') != std::string::npos) {
            int width = 1;
            // Neighbouring "#" cells form one block; a second run after a plain column makes
            // addBlock fail.
            while (c + width <= last &&
                   sheet_.text(detailRow_, c + width).find('#') != std::string::npos)
                ++width;
            if (std::optional<const char*> failure = addBlock(c, width)) return fail(*failure);
            c += width;
        } else {
            const TemplateCell cell = readCell(c);
            addColumn(cell, cell.code, cell.formula, std::string(), cell.sum.function);
            ++c;
        }
        if (static_cast<int>(definition_.columns.size()) > kMaxColumns)
            return fail(parser_messages::kTooManyColumns);
    }
    if (definition_.columns.empty()) return fail(parser_messages::kNoColumns);

    // Groups: the run of band-definition rows after the page header.
    for (int r = stop;; ++r) {
        const std::string m = sheet_.marker(r);
        if (startsWith(m, "GRTITLE") || startsWith(m, "GRFOOTER")) continue;
        if (!startsWith(m, "GROUP")) break;
        GroupArgs g;
        g.bandText = trimBlanks(sheet_.text(r, 2));
        g.breakExpr = trimBlanks(sheet_.text(r, 3));
        g.height = sheet_.height(r);
        g.templateRow = r;
        g.params = sheet_.text(r, 4);
        // Only the row directly above belongs to the group as its title, and only the row directly
        // below as its footer.
        if (r - 1 >= stop && startsWith(sheet_.marker(r - 1), "GRTITLE")) {
            g.titleRow = r - 1;
            g.titleText = trimBlanks(sheet_.text(r - 1, 2));
            g.titleParams = sheet_.text(r - 1, 3);
        }
        if (startsWith(sheet_.marker(r + 1), "GRFOOTER")) {
            g.footerRow = r + 1;
            g.footerText = trimBlanks(sheet_.text(r + 1, 2));
            g.footerParams = sheet_.text(r + 1, 3);
        }
        builder_.add_group(g);
    }

    geometry_.titleRow = pageHeadRow_;
    geometry_.pageHeaderRows = headerRows;
    geometry_.titleRows = pageHeadRow_ - 1;
    geometry_.detailRow = detailRow_;
    geometry_.footerRow = detailRow_ + 3;
    geometry_.endRow = endRow;
    geometry_.lastTemplateColumn = last;
    geometry_.usedColumns = sheet_.columns();
    geometry_.rowHeight = sheet_.height(detailRow_);
    geometry_.sheetName = sheetName;
    definition_.geometry = geometry_;
    // The geometry must be copied in before this move.
    return {std::move(definition_), std::string()};
}

}  // namespace

// An empty list also gives 1.
int get_sheet(const std::vector<std::string>& sheetNames) {
    for (size_t i = 0; i < sheetNames.size(); ++i)
        if (sheetNames[i].find('@') == std::string::npos) return static_cast<int>(i) + 1;
    return 1;
}

TemplateRead report(const sheets::SheetSnapshot& sheet,
                    const std::vector<std::string>& sourceFields, TemplateScope& scope) {
    return Parser(sheet, sourceFields, scope).run(sheet.name);
}

}  // namespace plat::reporting::workbook
