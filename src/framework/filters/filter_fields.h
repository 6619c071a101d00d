#pragma once
// The field dictionary of the filter builder: the fields of a table that
// people filter its list by, read from the delivered table `filtdict`.
//
// A field offers either a typed value, compared by one of the conditions of
// its type, or a list of values to choose from: each entry then stands for
// its own condition expression, or, without expressions, for the field
// being equal to the entry's number.  A logical field has a list of one
// entry and stands for the field being set; "не" negates it.

#include <string>
#include <vector>

namespace plat::tables {
class Table;
}

namespace plat::framework {

enum class FilterFieldType { Character = 1, Numeric = 2, Logical = 3, Date = 4 };

struct FilterField {
    std::string id;
    std::string table;  // dbf_name
    std::string alias;  // written before the field in place of the table
    std::string dbfile;
    std::string field;  // fld_name
    int type = 1;       // fld_type
    std::string caption;
    std::vector<std::string> values;       // list_value
    std::vector<std::string> expressions;  // list_exp

    FilterFieldType kind() const { return static_cast<FilterFieldType>(type); }
    bool hasList() const { return !values.empty(); }
    /// alias.field, or table.field without an alias.
    std::string reference() const;
};

/// The condition lists of fields without a value list.
inline const std::vector<std::string>& textConditions() {
    static const std::vector<std::string> rows = {"Равно", "Пустое", "Содержит", "Начинается с "};
    return rows;
}
inline const std::vector<std::string>& valueConditions() {
    static const std::vector<std::string> rows = {
        "Равно", "Пустое", "Меньше", "Меньше или равно", "Больше", "Больше или равно"};
    return rows;
}
/// The condition number that needs no value.
inline constexpr int kEmptyCondition = 2;

/// The fields of the tables that the filter dialog filters.
class FilterFields {
public:
    FilterFields() = default;
    explicit FilterFields(std::vector<FilterField> fields) : fields_(std::move(fields)) {}
    /// The rows of `filtdict` (open) whose table is one of `tables`.
    static FilterFields read(tables::Table& filtdict, const std::vector<std::string>& tables);

    const std::vector<FilterField>& all() const { return fields_; }
    /// nullptr when there is no field of that id.
    const FilterField* find(const std::string& id) const;

    /// getcc: the name of the field's condition control.
    std::string conditionControl(const std::string& id) const;
    /// The rows of that control.
    std::vector<std::string> conditions(const std::string& id) const;
    /// getvcc: whether the value is typed ("txt2") or read-only ("txt1").
    bool valueEditable(const std::string& id, int condition) const;
    /// getvim: the input mask of the value, empty for none.
    std::string inputMask(const std::string& id) const;

private:
    std::vector<FilterField> fields_;
};

/// The tables that a `sort_db` names: one name, or names in square brackets
/// separated by commas; the first is the main table.
std::vector<std::string> filteredTables(const std::string& sortDb);

/// Splits a comma-separated list, each entry trimmed; an empty text gives
/// no entries.
std::vector<std::string> commaList(const std::string& text);

}  // namespace plat::framework
