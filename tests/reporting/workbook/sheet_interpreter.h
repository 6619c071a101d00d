/*
 * Runs fill scripts on in-memory sheets so that tests can ask what a cell would show. apply()
 * sends each operation to the matching run() overload, which changes a SheetCells or stores the
 * operation in others. Formulas stay as text until shown(), number() or text() asks for them;
 * compute() then parses the text, and the parser calls shown() again for every cell it refers to.
 * Results are not stored, so a later operation is reflected at the next question. Sheets, rows and
 * columns count from 1 in the interface and from 0 in the vectors.
 */
#pragma once
// A small stand-in for the office in the planners' tests: it carries out the
// value and formula operations of a fill script on sheets of cells, keeps
// every other operation as it was given, and computes the few formulas that
// fills write (cell references, + - * /, SUM, MAX, MIN and SUBTOTAL, which
// leaves other SUBTOTAL cells out, as the office does).

#include <cctype>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "platform/sheets/sheets.h"
#include "reporting/workbook/fill_references.h"
#include "reporting/workbook/formula_language.h"

namespace plat::reporting::workbook::testing {

// One sheet as two parallel grids, values and formulas. Both must change together: every insert,
// erase or resize on one needs its twin on the other, since a single bounds check serves both. A
// cell with a formula text shows the computed result, and its value is then ignored.
struct SheetCells {
    std::vector<std::vector<sheets::Cell>> values;
    std::vector<std::vector<std::string>> formulas;

    // Grows the grids to at least this size and never shrinks them, so existing cells keep their
    // contents.
    void fit(int row, int column) {
        if (static_cast<int>(values.size()) < row) {
            values.resize(static_cast<size_t>(row));
            formulas.resize(static_cast<size_t>(row));
        }
        for (size_t r = 0; r < values.size(); ++r) {
            if (static_cast<int>(values[r].size()) < column) {
                values[r].resize(static_cast<size_t>(column));
                formulas[r].resize(static_cast<size_t>(column));
            }
        }
    }
    int rows() const { return static_cast<int>(values.size()); }
    int columns() const { return values.empty() ? 0 : static_cast<int>(values[0].size()); }
    sheets::Cell value(int row, int column) const {
        // Outside the grid a cell reads as empty instead of failing, so formulas may cover ranges
        // that were never filled.
        if (row < 1 || row > rows() || column < 1 || column > columns()) return {};
        return values[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)];
    }
    std::string formula(int row, int column) const {
        if (row < 1 || row > rows() || column < 1 || column > columns()) return {};
        return formulas[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)];
    }
    // Replaces value and formula at once. Passing an empty formula therefore removes an old one,
    // which would otherwise go on hiding the new value.
    void set(int row, int column, sheets::Cell v, std::string f) {
        fit(row, column);
        values[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)] = std::move(v);
        formulas[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)] = std::move(f);
    }
};

class SheetInterpreter {
public:
    std::vector<SheetCells> sheets;
    std::vector<sheets::Operation> others;  // operations on formats, pages and the like

    explicit SheetInterpreter(const sheets::SheetSnapshot& first) {
        SheetCells s;
        for (size_t r = 0; r < first.values.size(); ++r)
            for (size_t c = 0; c < first.values[r].size(); ++c) {
                std::string f;
                // The snapshot's formulas may have fewer rows or cells than its values; a missing
                // one counts as no formula.
                if (r < first.formulas.size() && c < first.formulas[r].size())
                    f = first.formulas[r][c];
                s.set(static_cast<int>(r) + 1, static_cast<int>(c) + 1, first.values[r][c], f);
            }
        sheets.push_back(std::move(s));
    }
    SheetInterpreter() { sheets.emplace_back(); }

    // at() throws for a number that is no sheet, 0 included. The reference ends when a sheet is
    // inserted or erased, so fetch it again after such an operation.
    SheetCells& sheet(int n) { return sheets.at(static_cast<size_t>(n - 1)); }

    void apply(const sheets::Script& script) {
        for (const auto& op : script) std::visit([this](const auto& o) { run(o); }, op);
    }

    /// The value a cell shows: its formula computed, or its value.
    sheets::Cell shown(int sheetNumber, int row, int column) {
        const SheetCells& s = sheet(sheetNumber);
        const std::string f = s.formula(row, column);
        if (f.empty()) return s.value(row, column);
        // The recursion runs from here through the parser and back, with no record of the cells on
        // the way, so formulas must not refer to themselves in a circle.
        return compute(sheetNumber, f);
    }
    double number(int sheetNumber, int row, int column) {
        sheets::Cell c = shown(sheetNumber, row, column);
        if (const double* d = std::get_if<double>(&c)) return *d;
        // Text and empty cells count as 0.
        return 0;
    }
    std::string text(int sheetNumber, int row, int column) {
        sheets::Cell c = shown(sheetNumber, row, column);
        if (const std::string* t = std::get_if<std::string>(&c)) return *t;
        if (const double* d = std::get_if<double>(&c)) {
            char buf[64];
            // "%g" keeps six significant digits and drops trailing zeros: 5.0 gives "5", 0.1 + 0.2
            // gives "0.3", and 1234567 gives "1.23457e+06". Expected texts have to be written that
            // way.
            std::snprintf(buf, sizeof buf, "%g", *d);
            return buf;
        }
        return {};
    }

    double compute(int sheetNumber, const std::string& formula) {
        // The braces fill the parser's fields in order of declaration; the position starts at 1 to
        // step over a leading "=".
        Parser p{*this, sheetNumber, formula, formula[0] == '=' ? 1u : 0u};
        return p.expression();
    }

private:
    // Takes the operations that have no overload of their own, because an exact non-template
    // overload wins over a template. Adding an overload for an operation thus stops it from
    // reaching others unless the overload stores it too, as CopyArea and InsertCellsRight do.
    template <class T>
    void run(const T& o) {
        others.emplace_back(o);
    }
    void run(const sheets::op::InsertRows& o) {
        SheetCells& s = sheet(o.sheet);
        // The rows above the insertion point must exist, or begin() + (at - 1) would lie past the
        // end. Inserting at row 5 of a 2-row sheet first grows it to 4 rows.
        s.fit(o.at - 1, 1);
        const size_t width = static_cast<size_t>(std::max(1, s.columns()));
        s.values.insert(s.values.begin() + (o.at - 1), static_cast<size_t>(o.count),
                        std::vector<sheets::Cell>(width));
        s.formulas.insert(s.formulas.begin() + (o.at - 1), static_cast<size_t>(o.count),
                          std::vector<std::string>(width));
    }
    void run(const sheets::op::DeleteRows& o) {
        SheetCells& s = sheet(o.sheet);
        // Later rows move up after each erase, so the same index is erased again. The bound is
        // checked anew each time, and a count that reaches past the last row simply stops there.
        for (int i = 0; i < o.count && o.first <= s.rows(); ++i) {
            s.values.erase(s.values.begin() + (o.first - 1));
            s.formulas.erase(s.formulas.begin() + (o.first - 1));
        }
    }
    void run(const sheets::op::DeleteColumns& o) {
        SheetCells& s = sheet(o.sheet);
        for (size_t r = 0; r < s.values.size(); ++r)
            for (int i = 0; i < o.count && o.first <= static_cast<int>(s.values[r].size()); ++i) {
                s.values[r].erase(s.values[r].begin() + (o.first - 1));
                s.formulas[r].erase(s.formulas[r].begin() + (o.first - 1));
            }
    }
    void run(const sheets::op::InsertCellsRight& o) {
        SheetCells& s = sheet(o.sheet);
        s.fit(o.area.bottom, o.area.right);
        // Only rows inside the area move right, by the area's width; the rows above and below stay
        // where they are.
        for (int r = o.area.top; r <= o.area.bottom; ++r) {
            auto& v = s.values[static_cast<size_t>(r - 1)];
            auto& f = s.formulas[static_cast<size_t>(r - 1)];
            v.insert(v.begin() + (o.area.left - 1), static_cast<size_t>(o.area.columns()),
                     sheets::Cell{});
            f.insert(f.begin() + (o.area.left - 1), static_cast<size_t>(o.area.columns()),
                     std::string());
        }
        s.fit(1, 1);
        // The shifted rows are now longer than the others. Padding all rows to the longest brings
        // the grid back to a rectangle, which columns() relies on because it measures the first
        // row only.
        const int width = [&] {
            size_t w = 0;
            for (auto& v : s.values) w = std::max(w, v.size());
            return static_cast<int>(w);
        }();
        s.fit(s.rows(), width);
        others.emplace_back(o);
    }
    void run(const sheets::op::CopyArea& o) {
        // A copy of the whole sheet, so an area that overlaps its own target is still read as it
        // was before the first write.
        SheetCells from = sheet(o.fromSheet);
        SheetCells& to = sheet(o.sheet);
        for (int r = 0; r < o.from.rows(); ++r)
            for (int c = 0; c < o.from.columns(); ++c) {
                const std::string f = from.formula(o.from.top + r, o.from.left + c);
                to.set(o.toRow + r, o.toColumn + c, from.value(o.from.top + r, o.from.left + c),
                       f.empty() ? f : moveA1(f, o.toRow - o.from.top, o.toColumn - o.from.left));
            }
        others.emplace_back(o);
    }
    void run(const sheets::op::CopySheetBefore& o) {
        // The copy takes the number o.sheet, and the sheet it was made from moves up by one, as do
        // those after it.
        sheets.insert(sheets.begin() + (o.sheet - 1), sheet(o.sheet));
    }
    void run(const sheets::op::DeleteSheet& o) { sheets.erase(sheets.begin() + (o.sheet - 1)); }
    void run(const sheets::op::SetValues& o) {
        for (size_t r = 0; r < o.values.size(); ++r)
            for (size_t c = 0; c < o.values[r].size(); ++c)
                sheet(o.sheet).set(o.top + static_cast<int>(r), o.left + static_cast<int>(c),
                                   o.values[r][c], {});
    }
    void run(const sheets::op::SetFormulas& o) {
        // An empty text leaves the cell as it is, so a column of formulas can have gaps; a written
        // formula clears the value beneath it.
        for (size_t r = 0; r < o.formulas.size(); ++r)
            if (!o.formulas[r].empty())
                sheet(o.sheet).set(o.top + static_cast<int>(r), o.column, {}, o.formulas[r]);
    }
    void run(const sheets::op::ClearContents& o) {
        for (const auto& a : o.areas)
            for (int r = a.top; r <= a.bottom; ++r)
                for (int c = a.left; c <= a.right; ++c) sheet(o.sheet).set(r, c, {}, {});
    }

    // A recursive-descent parser: expression() handles + and -, term() handles * and /, factor()
    // the rest. This nesting gives * and / their precedence, and the loops make operators of equal
    // rank work from left to right, so 8-3-2 is 3.
    struct Parser {
        SheetInterpreter& in;
        int sheetNumber;
        const std::string& text;
        size_t pos;

        void blanks() {
            while (pos < text.size() && text[pos] == ' ') ++pos;
        }
        bool eat(char c) {
            blanks();
            if (pos < text.size() && text[pos] == c) {
                ++pos;
                return true;
            }
            return false;
        }
        double expression() {
            double v = term();
            for (;;) {
                if (eat('+'))
                    v += term();
                else if (eat('-'))
                    v -= term();
                else
                    return v;
            }
        }
        double term() {
            double v = factor();
            for (;;) {
                if (eat('*'))
                    v *= factor();
                else if (eat('/'))
                    v /= factor();
                else
                    return v;
            }
        }
        // A reference "B5" at pos: column and row.
        bool reference(int& row, int& column) {
            blanks();
            // Reads ahead with p and moves pos only on success. For "SUM(" there are no digits
            // after the letters, and a name with digits is turned down by the "(" behind it, so
            // factor() can still read the same letters as a function name.
            size_t p = pos;
            std::string letters;
            if (p < text.size() && text[p] == '$') ++p;
            while (p < text.size() && std::isalpha(static_cast<unsigned char>(text[p])))
                letters += text[p++];
            if (p < text.size() && text[p] == '$') ++p;
            size_t digits = p;
            while (p < text.size() && std::isdigit(static_cast<unsigned char>(text[p]))) ++p;
            if (letters.empty() || p == digits || (p < text.size() && text[p] == '(')) return false;
            column = columnOfLetters(letters);
            row = std::stoi(text.substr(digits, p - digits));
            pos = p;
            return true;
        }
        double cell(int row, int column) {
            sheets::Cell c = in.shown(sheetNumber, row, column);
            if (const double* d = std::get_if<double>(&c)) return *d;
            return 0;
        }
        double factor() {
            blanks();
            // The minus applies to one factor only, so -2*3 is (-2)*3.
            if (eat('-')) return -factor();
            if (eat('(')) {
                double v = expression();
                eat(')');
                return v;
            }
            if (pos < text.size() &&
                (std::isdigit(static_cast<unsigned char>(text[pos])) || text[pos] == '.')) {
                size_t used = 0;
                double v = std::stod(text.substr(pos), &used);
                pos += used;
                return v;
            }
            int row = 0, column = 0;
            if (reference(row, column)) return cell(row, column);
            std::string name;
            while (pos < text.size() && std::isalpha(static_cast<unsigned char>(text[pos])))
                name += static_cast<char>(std::toupper(static_cast<unsigned char>(text[pos++])));
            if (!eat('(')) throw std::runtime_error("формула не понята: " + text);
            // SUM has no code of its own and runs as 9, the sum; MAX and MIN are told by name
            // further down. Only SUBTOTAL reads a code, from its first argument.
            int code = 9;
            if (name == "SUBTOTAL") {
                code = static_cast<int>(expression());
                eat(',');
            }
            std::vector<double> xs;
            do {  // one or more ranges, separated by commas
                int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
                if (!reference(r1, c1)) throw std::runtime_error("нет диапазона: " + text);
                // Without a ":" the range is the single cell just read.
                r2 = r1;
                c2 = c1;
                if (eat(':')) reference(r2, c2);
                for (int r = r1; r <= r2; ++r)
                    for (int c = c1; c <= c2; ++c) {
                        // Keeps totals from being counted twice. With details 2 and 3 and a
                        // subtotal cell of 5 in the range, an outer SUBTOTAL gives 5, while SUM
                        // over the same cells gives 10.
                        if (name == "SUBTOTAL" &&
                            in.sheet(sheetNumber).formula(r, c).find("SUBTOTAL") !=
                                std::string::npos)
                            continue;
                        sheets::Cell v = in.shown(sheetNumber, r, c);
                        // Only numbers are collected, so text and empty cells affect neither the
                        // count (code 2) nor the average (code 1).
                        if (const double* d = std::get_if<double>(&v)) xs.push_back(*d);
                    }
            } while (eat(','));
            eat(')');
            if (name == "MAX" || code == 4) {
                // Starts from the first number rather than 0, so a column of negative numbers gets
                // its true maximum; with no numbers the result is 0.
                double m = xs.empty() ? 0 : xs[0];
                for (double x : xs) m = std::max(m, x);
                return m;
            }
            if (name == "MIN" || code == 5) {
                double m = xs.empty() ? 0 : xs[0];
                for (double x : xs) m = std::min(m, x);
                return m;
            }
            double sum = 0;
            for (double x : xs) sum += x;
            if (code == 2) return static_cast<double>(xs.size());
            if (code == 1) return xs.empty() ? 0 : sum / static_cast<double>(xs.size());
            return sum;
        }
    };
};

}  // namespace plat::reporting::workbook::testing
