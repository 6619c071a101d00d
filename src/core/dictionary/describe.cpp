// The rows of the file, field and tag lists that describe the dictionary.

#include "core/dictionary/rows_text.h"
#include "core/dictionary/setup.h"
#include "core/dictionary/text_lines.h"
#include "platform/os/paths.h"

namespace plat::core::dictionary {
namespace {

bool isMade(const TableDef& t) {
    return !t.optional && t.place != Place::Work;
}

const TableDef& listTable(const Dictionary& dict, const char* name) {
    const TableDef* t = dict.table(name);
    if (!t) throw DictionaryError("tables", 0, std::string("нет описания таблицы ") + name);
    return *t;
}

/// A row of `table` from values by field name; fields not named stay blank.
std::vector<values::Value> row(const TableDef& table,
                               std::initializer_list<std::pair<const char*, values::Value>> cells) {
    std::vector<values::Value> out;
    for (const auto& f : table.fields) out.push_back(blankValue(f));
    for (const auto& [name, value] : cells) {
        for (size_t i = 0; i < table.fields.size(); ++i)
            if (table.fields[i].name == text::upper(name)) out[i] = value;
    }
    return out;
}

/// The folder that the profile opening puts on the search path for a table:
/// "$" for the program folder, the first folder of the first profile else.
std::string searchFolder(const Dictionary& dict, Place place) {
    if (place == Place::Program) return "$";
    const Rows* profiles = dict.rowsOf("setuplst");
    const TableDef* t = dict.table("setuplst");
    if (!profiles || profiles->rows.empty() || !t || !t->field("PATHSTR")) return "";
    size_t at = 0;
    while (t->fields[at].name != "PATHSTR") ++at;
    auto folders = os::splitFolderList(profiles->rows.front()[at].text());
    return folders.empty() ? "" : folders.front();
}

}  // namespace

Rows describeFiles(const Dictionary& dict) {
    const TableDef& list = listTable(dict, "db_list");
    Rows out{list.name, {}, "db_list"};
    for (const auto& t : dict.tables) {
        if (!isMade(t)) continue;
        out.rows.push_back(row(list, {{"F_NAME", t.name},
                                      {"TYPE", values::Decimal(1)},
                                      {"DB_PACK", t.upkeep.pack},
                                      {"DB_INDEX", !t.tags.empty()},
                                      {"DB_CLEAR", t.upkeep.clear},
                                      {"NOMOD", t.upkeep.nomod},
                                      {"PATH", searchFolder(dict, t.place)},
                                      {"AUTOREPAIR", t.upkeep.autorepair}}));
    }
    return out;
}

Rows describeFields(const Dictionary& dict) {
    const TableDef& list = listTable(dict, "dbfdict");
    Rows out{list.name, {}, "dbfdict"};
    for (const auto& t : dict.tables) {
        if (!isMade(t)) continue;
        for (const auto& f : t.fields) {
            out.rows.push_back(
                row(list, {{"F_NAME", text::upper(t.name)},
                           {"FIELD_NAME", f.name},
                           {"FIELD_TYPE", std::string(1, tables::dbf::fieldTypeLetter(f.type))},
                           {"FIELD_LEN", values::Decimal(f.width)},
                           {"FIELD_DEC", values::Decimal(f.decimals)}}));
        }
    }
    return out;
}

Rows describeTags(const Dictionary& dict) {
    const TableDef& list = listTable(dict, "cdxdict");
    Rows out{list.name, {}, "cdxdict"};
    for (const auto& t : dict.tables) {
        if (!isMade(t)) continue;
        for (const auto& tag : t.tags) {
            out.rows.push_back(row(list, {{"F_NAME", t.name},
                                          {"TAG_NAME", tag.name},
                                          {"IND_EXP", tag.key},
                                          {"FILT_EXP", tag.filter},
                                          {"IND_DESC", tag.descending},
                                          {"IND_UNIQ", tag.unique}}));
        }
    }
    return out;
}

}  // namespace plat::core::dictionary
