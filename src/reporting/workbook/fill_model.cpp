#include "reporting/workbook/fill_model.h"

#include <charconv>

namespace plat::reporting::workbook {

namespace {

// The shortest text that reads back as the same number.
std::string constantText(double d) {
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, d).ptr;
    return std::string(buffer, end);
}

}  // namespace

CellModel::CellModel(int sheet, int firstRow, int rows, int columns)
    : sheet_(sheet),
      firstRow_(firstRow),
      rows_(rows),
      columns_(columns),
      values_(static_cast<size_t>(rows) * static_cast<size_t>(columns)),
      formulas_(values_.size()) {}

bool CellModel::inside(int row, int column) const {
    return row >= firstRow_ && row < firstRow_ + rows_ && column >= 1 && column <= columns_;
}

size_t CellModel::at(int row, int column) const {
    return static_cast<size_t>(row - firstRow_) * static_cast<size_t>(columns_) +
           static_cast<size_t>(column - 1);
}

void CellModel::setValue(int row, int column, sheets::Cell value) {
    if (!inside(row, column)) return;
    values_[at(row, column)] = std::move(value);
    formulas_[at(row, column)].clear();
}

void CellModel::setFormula(int row, int column, std::string formula) {
    if (!inside(row, column)) return;
    values_[at(row, column)] = std::monostate{};
    formulas_[at(row, column)] = std::move(formula);
}

void CellModel::clear(int row, int column) {
    if (!inside(row, column)) return;
    values_[at(row, column)] = std::monostate{};
    formulas_[at(row, column)].clear();
}

void CellModel::emit(sheets::Script& script) const {
    if (rows_ <= 0 || columns_ <= 0) return;
    sheets::op::SetValues block{sheet_, firstRow_, 1, {}};
    block.values.reserve(static_cast<size_t>(rows_));
    for (int r = 0; r < rows_; ++r) {
        auto begin = values_.begin() + static_cast<std::ptrdiff_t>(r) * columns_;
        block.values.emplace_back(begin, begin + columns_);
    }
    script.emplace_back(std::move(block));
    for (int c = 1; c <= columns_; ++c) {
        int first = 0, last = 0;
        for (int r = firstRow_; r <= lastRow(); ++r)
            if (!formulas_[at(r, c)].empty()) {
                if (!first) first = r;
                last = r;
            }
        if (!first) continue;
        // Formulas between numbers (totals among the data) would reach the
        // office one cell at a time; the numbers go along as constants, which
        // a formula column takes as numbers, so the whole span is one call.
        bool numbers = true;
        for (int r = first; r <= last && numbers; ++r) {
            const sheets::Cell& v = values_[at(r, c)];
            numbers =
                std::holds_alternative<std::monostate>(v) || std::holds_alternative<double>(v);
        }
        sheets::op::SetFormulas column{sheet_, first, c, {}};
        column.formulas.reserve(static_cast<size_t>(last - first + 1));
        for (int r = first; r <= last; ++r) {
            const std::string& f = formulas_[at(r, c)];
            const double* d = std::get_if<double>(&values_[at(r, c)]);
            column.formulas.push_back(f.empty() && numbers && d ? constantText(*d) : f);
        }
        script.emplace_back(std::move(column));
    }
}

}  // namespace plat::reporting::workbook
