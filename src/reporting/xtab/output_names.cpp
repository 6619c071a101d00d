// Output names, generated field names and the column order of a cross tab.
#include "reporting/xtab/output_names.h"

#include <algorithm>
#include <cctype>

#include "platform/os/paths.h"

namespace plat::reporting::xtab {

namespace {

// Builds and reads the names of a cross tab with string rules alone. Requested output names are
// cut to bare file names and turned into cursor aliases or table files, generated field names
// carry their column and data field numbers, and the requested column order is parsed into a field
// and a direction.
constexpr const char* kResult = "er_xtab";
constexpr const char* kColumns = "c_list";

std::string bareName(const std::string& name) {
    return os::fileNameOf(os::normalizeSlashes(values::trimBlanks(name)));
}

OutputName tableName(const std::string& file) {
    std::string name = bareName(file);
    if (os::extensionOf(name).empty()) name += ".dbf";
    return {name, os::stemOf(name)};
}

}  // namespace

// Padding never cuts a number, so a column above 999 makes the name longer than 7 characters, and
// columnOfCell then returns 0 for it.
std::string GenFieldName(int column, int dataField) {
    std::string field = std::to_string(dataField);
    field.resize(std::max<size_t>(field.size(), 3), '_');
    std::string row = std::to_string(column);
    row.insert(0, row.size() < 3 ? 3 - row.size() : 0, '_');
    return "_" + field + row;
}

std::string rowTotalName(int dataField) {
    std::string name = std::to_string(dataField);
    name.insert(0, name.size() < 4 ? 4 - name.size() : 0, '_');
    return name;
}

// Reads "_1___12" as 12 from its last three characters, "_12". Row totals such as "___1" fail the
// length test and give 0.
int columnOfCell(std::string_view fieldName) {
    if (fieldName.size() != 7 || fieldName[0] != '_') return 0;
    int column = 0;
    for (char c : fieldName.substr(4)) {
        if (c == '_') continue;
        if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
        column = column * 10 + (c - '0');
    }
    return column;
}

OutputNames outputNames(const XtabRequest& request) {
    const std::string result = bareName(request.resultName);
    const std::string columns = bareName(request.columnListName);
    OutputNames names;
    if (!request.noCursor) {
        names.result.alias = result.empty() ? kResult : os::stemOf(result);
        names.columns.alias = columns.empty() ? kColumns : os::stemOf(columns);
        return names;
    }
    names.result = tableName(result.empty() ? std::string(kResult) : result);
    // For the result "itog" this gives itog.dbf, with the column list in itog.fld under the alias
    // c_list.
    if (!columns.empty())
        names.columns = tableName(columns);
    else if (!result.empty())
        names.columns = {os::stemOf(names.result.file) + ".fld", kColumns};
    else
        names.columns = tableName(kColumns);
    return names;
}

std::optional<ColumnSort> parseColumnSort(const values::Value& columnSort) {
    auto direction = [](int n) {
        return n == 2   ? SortDirection::Ascending
               : n == 3 ? SortDirection::Descending
                        : SortDirection::None;
    };
    if (columnSort.isNumber()) return ColumnSort{{}, direction(columnSort.number().toInt64())};
    if (!columnSort.isText()) return ColumnSort{};
    const std::string text = values::trimBlanks(columnSort.text());
    if (text.empty()) return ColumnSort{};
    // Only two digits are converted, so a long run of digits cannot overflow stoi: "03" means
    // descending, "10" no order.
    if (text.find_first_not_of("0123456789") == std::string::npos)
        return ColumnSort{{}, direction(std::stoi(text.substr(0, 2)))};
    const size_t colon = text.find(':');
    ColumnSort sort{values::trimBlanks(text.substr(0, colon)), SortDirection::Ascending};
    // Just one character after the colon is looked at, so "name:3" is descending while "name: 3"
    // is refused for its blank. An empty name, as in ":3", sorts by the column value.
    const std::string after = colon == std::string::npos ? "" : text.substr(colon + 1, 1);
    if (after == "3")
        sort.direction = SortDirection::Descending;
    else if (!after.empty() && after != "0" && after != "1" && after != "2")
        return std::nullopt;
    return sort;
}

}  // namespace plat::reporting::xtab
