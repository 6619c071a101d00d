#pragma once
// Reading the delivered data/ folder in tests, and looking up its rows by
// field name.

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/dictionary/dictionary.h"
#include "core/dictionary/text_lines.h"

namespace plat::core::dictionary::fixture {

inline const Dictionary& delivered() {
    static const Dictionary dict = loadDictionary(os::realVfs(), PLAT_SOURCE_DIR "/data");
    return dict;
}

inline const TableDef& tableOf(std::string_view name) {
    const TableDef* t = delivered().table(name);
    if (!t) throw std::runtime_error("no table " + std::string(name));
    return *t;
}

/// The values of one column of a catalogue, by field name.
inline std::vector<values::Value> column(std::string_view table, std::string_view field) {
    const TableDef& t = tableOf(table);
    const Rows* rows = delivered().rowsOf(table);
    if (!rows) return {};
    size_t at = 0;
    while (t.fields[at].name != text::upper(field)) ++at;
    std::vector<values::Value> out;
    for (const auto& r : rows->rows) out.push_back(r[at]);
    return out;
}

/// The row of a catalogue whose `key` field equals `value`, by field name.
inline std::map<std::string, values::Value> rowWhere(std::string_view table, std::string_view key,
                                                     const values::Value& value) {
    const TableDef& t = tableOf(table);
    const Rows* rows = delivered().rowsOf(table);
    for (const auto& r : rows ? rows->rows : decltype(rows->rows){}) {
        std::map<std::string, values::Value> row;
        for (size_t i = 0; i < t.fields.size(); ++i) row[text::lower(t.fields[i].name)] = r[i];
        if (row.at(text::lower(key)) == value) return row;
    }
    return {};
}

inline std::string trimmed(const values::Value& v) {
    return std::string(text::trim(v.text()));
}
inline int64_t whole(const values::Value& v) {
    return v.number().toInt64();
}

inline const tables::TagRequest* tagOf(const TableDef& t, std::string_view name) {
    for (const auto& tag : t.tags)
        if (tag.name == text::upper(name)) return &tag;
    return nullptr;
}

}  // namespace plat::core::dictionary::fixture
