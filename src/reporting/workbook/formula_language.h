#pragma once
// The formula language of report templates: formulas written with column
// names, total function names, column letters and relative references.
// Plain text work, no office.

#include <string>
#include <utility>
#include <vector>

namespace plat::reporting::workbook {

/// Column letters: 1 "A", 26 "Z", 27 "AA", 52 "AZ", 53 "BA", 702 "ZZ".
std::string numtoexel(int column);

/// The column names of a report with their column numbers, longest name
/// first and, among names of one length, descending by character code, so
/// that no name is replaced inside a longer one.
class NameTable {
public:
    NameTable() = default;
    explicit NameTable(const std::vector<std::string>& columnNames);
    const std::vector<std::pair<std::string, int>>& entries() const { return entries_; }

private:
    std::vector<std::pair<std::string, int>> entries_;
};

/// Replaces column names by references: name#n (n 1..9) by the column's
/// letters + "$" + (firstDataRow - n), name@ by letters + "$" + firstDataRow,
/// name? by letters + "$" + sumRow, a bare name by letters + row.
std::string f_trans(const std::string& formula, const NameTable& names, int firstDataRow, int row,
                    int sumRow);

/// True when `formula` carries the " R:" marker (any case); every marker is
/// then removed from it and the rest left as it was.
bool is_r1c1(std::string& formula);

/// An R1C1 formula ("=R[-1]C+1", "=SUM(R2C3:R[-1]C)") as A1 text for the cell
/// at (row, column); texts in quotes are left alone.
std::string r1c1ToA1(const std::string& formula, int row, int column);

/// The SUBTOTAL code of a total function name ("1".."11"), or for a name
/// with "_NoSubt" the name without it.
std::string stf_id(const std::string& function);

}  // namespace plat::reporting::workbook
