/*
 * Turns the rows of the open field dictionary into FilterField records and answers what the filter
 * grid asks about a field by its id. The tables wanted come from filteredTables, whose lower-case
 * names are what read compares with. The lookups start from find, and an unknown id gets a neutral
 * answer instead of an error. A value list takes precedence over the field's type when conditions
 * and editability are chosen.
 */
#include "framework/filters/filter_fields.h"

#include <algorithm>

#include "platform/tables/table.h"
#include "platform/values/codepage.h"
#include "platform/values/value.h"

namespace plat::framework {

using values::trimmedText;

std::string FilterField::reference() const {
    return (alias.empty() ? table : alias) + "." + field;
}

// Empty entries between commas are kept, so "a,,b" gives "a", "" and "b". Dropping them would
// shift later entries against another list that is matched by position.
std::vector<std::string> commaList(const std::string& text) {
    std::vector<std::string> entries;
    if (values::trimBlanks(text).empty()) return entries;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        // For the last entry comma is npos; the length is then larger than the rest of the text
        // and substr cuts it at the end.
        entries.push_back(values::trimBlanks(text.substr(start, comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return entries;
}

std::vector<std::string> filteredTables(const std::string& sortDb) {
    std::vector<std::string> names;
    const std::string text = values::trimBlanks(sortDb);
    // A plain name is taken whole. With a comma or bracket present only bracketed names count, so
    // "[Docs], [Lines]" gives docs and lines, while "docs, lines" gives none.
    if (text.find(',') == std::string::npos && text.find('[') == std::string::npos) {
        if (!text.empty()) names.push_back(values::toLower(text));
        return names;
    }
    for (size_t open = text.find('['); open != std::string::npos; open = text.find('[', open)) {
        size_t close = text.find(']', open);
        if (close == std::string::npos) break;
        std::string name = values::trimBlanks(text.substr(open + 1, close - open - 1));
        if (!name.empty()) names.push_back(values::toLower(name));
        open = close;
    }
    return names;
}

FilterFields FilterFields::read(tables::Table& filtdict, const std::vector<std::string>& names) {
    std::vector<FilterField> fields;
    for (filtdict.goTop(); !filtdict.eof(); filtdict.skip()) {
        FilterField f;
        f.table = values::toLower(trimmedText(filtdict.value("dbf_name")));
        // The comparison is exact, so the names passed in must already be in lower case.
        if (std::find(names.begin(), names.end(), f.table) == names.end()) continue;
        f.id = trimmedText(filtdict.value("id"));
        f.alias = values::toLower(trimmedText(filtdict.value("alias")));
        f.dbfile = trimmedText(filtdict.value("dbfile"));
        f.field = values::toLower(trimmedText(filtdict.value("fld_name")));
        const values::Value& type = filtdict.value("fld_type");
        // A type that is not a number counts as 1, character.
        f.type = type.isNumber() ? static_cast<int>(type.number().toInt64()) : 1;
        f.caption = trimmedText(filtdict.value("name"));
        f.values = commaList(trimmedText(filtdict.value("list_value")));
        f.expressions = commaList(trimmedText(filtdict.value("list_exp")));
        if (!f.id.empty() && !f.field.empty()) fields.push_back(std::move(f));
    }
    return FilterFields(std::move(fields));
}

// Ids match without regard to case or outer blanks, and the first match wins. The pointer refers
// into fields_, so it must not be kept after this object is replaced or destroyed.
const FilterField* FilterFields::find(const std::string& id) const {
    const std::string wanted = values::toLower(values::trimBlanks(id));
    for (const FilterField& f : fields_)
        if (values::toLower(f.id) == wanted) return &f;
    return nullptr;
}

std::string FilterFields::conditionControl(const std::string& id) const {
    const FilterField* f = find(id);
    if (f && f->hasList()) return "c_" + f->id;
    if (f && f->kind() == FilterFieldType::Character) return "flttext";
    return "condit";
}

std::vector<std::string> FilterFields::conditions(const std::string& id) const {
    const FilterField* f = find(id);
    if (f && f->hasList()) return f->values;
    if (f && f->kind() == FilterFieldType::Character) return textConditions();
    return valueConditions();
}

// A type outside the enum also ends as not editable, because only the three typed kinds are
// accepted.
bool FilterFields::valueEditable(const std::string& id, int condition) const {
    const FilterField* f = find(id);
    if (!f || f->hasList() || condition == kEmptyCondition) return false;
    return f->kind() == FilterFieldType::Character || f->kind() == FilterFieldType::Numeric ||
           f->kind() == FilterFieldType::Date;
}

std::string FilterFields::inputMask(const std::string& id) const {
    const FilterField* f = find(id);
    if (!f) return {};
    if (f->kind() == FilterFieldType::Numeric) return "999999999999999";
    if (f->kind() == FilterFieldType::Date) return "99.99.99";
    return {};
}

}  // namespace plat::framework
