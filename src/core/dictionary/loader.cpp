// Reading the whole dictionary folder, and the checks that span its files.

#include <algorithm>

#include "core/dictionary/dictionary.h"
#include "core/dictionary/rows_text.h"
#include "core/dictionary/table_text.h"
#include "core/dictionary/text_lines.h"
#include "platform/os/paths.h"
#include "platform/values/codepage.h"

namespace plat::core::dictionary {
namespace {

std::string where(const std::string& file, int line) {
    return line > 0 ? file + ", строка " + std::to_string(line) : file;
}

std::string readWhole(os::Vfs& vfs, const std::string& path) {
    auto file = vfs.open(path, os::OpenMode{.readOnly = true});
    std::string content(file->size(), '\0');
    file->readExact(0, std::as_writable_bytes(std::span(content.data(), content.size())));
    return content;
}

/// Names of the files with `extension` in `folder`, sorted.
std::vector<std::string> filesOf(os::Vfs& vfs, const std::string& folder,
                                 std::string_view extension) {
    std::vector<std::string> names;
    for (auto& name : vfs.list(folder))
        if (text::lower(os::extensionOf(name)) == extension) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

std::map<std::string, std::string> parseSettings(std::string_view content,
                                                 const std::string& file) {
    std::map<std::string, std::string> settings;
    for (const auto& line : text::splitLines(content)) {
        std::string_view body = text::meaningful(line.text);
        if (body.empty()) continue;
        size_t blank = body.find_first_of(" \t");
        if (blank == std::string_view::npos)
            throw DictionaryError(file, line.number, "у параметра нет значения");
        std::string name(body.substr(0, blank));
        if (!settings.emplace(name, std::string(text::trim(body.substr(blank)))).second)
            throw DictionaryError(file, line.number, "параметр " + name + " задан дважды");
    }
    return settings;
}

/// Every delivered text fits its field in the tables' code page.
void checkWidths(const TableDef& table, const Rows& rows) {
    for (size_t r = 0; r < rows.rows.size(); ++r) {
        for (size_t f = 0; f < table.fields.size(); ++f) {
            const auto& def = table.fields[f];
            const auto& value = rows.rows[r][f];
            if (value.type() != values::Type::Text) continue;
            auto bytes = values::encode(value.text(), values::CodePage::Windows1251);
            int line = r < rows.lines.size() ? rows.lines[r] : 0;
            if (!bytes.ok())
                throw DictionaryError(
                    rows.sourceFile, line,
                    "в поле " + def.name + " есть знак вне кодовой страницы 1251");
            if (def.type == tables::dbf::FieldType::Character &&
                bytes.bytes.size() > static_cast<size_t>(def.width))
                throw DictionaryError(
                    rows.sourceFile, line,
                    "значение длиннее поля " + def.name + " (" + std::to_string(def.width) + ")");
        }
    }
}

}  // namespace

DictionaryError::DictionaryError(const std::string& file, int line, const std::string& what)
    : std::runtime_error(where(file, line) + ": " + what), file_(file), line_(line) {}

const tables::dbf::FieldDef* TableDef::field(std::string_view name) const {
    std::string upper = text::upper(name);
    for (const auto& f : fields)
        if (f.name == upper) return &f;
    return nullptr;
}

const TableDef* Dictionary::table(std::string_view name) const {
    std::string wanted = text::lower(text::trim(name));
    for (const auto& t : tables)
        if (t.name == wanted) return &t;
    return nullptr;
}

const Rows* Dictionary::rowsOf(std::string_view name) const {
    std::string wanted = text::lower(text::trim(name));
    for (const auto& r : rows)
        if (r.table == wanted) return &r;
    return nullptr;
}

const std::string& Dictionary::setting(const std::string& name) const {
    auto it = settings.find(name);
    if (it == settings.end()) throw DictionaryError("setup.txt", 0, "нет параметра " + name);
    return it->second;
}

Dictionary loadDictionary(os::Vfs& vfs, const std::string& folder) {
    Dictionary dict;
    std::string tablesFolder = os::joinPath(folder, "tables");
    for (const auto& name : filesOf(vfs, tablesFolder, "txt")) {
        std::string shown = "tables/" + name;
        TableDef table = parseTableText(readWhole(vfs, os::joinPath(tablesFolder, name)), shown);
        if (table.name != text::lower(os::stemOf(name)))
            throw DictionaryError(shown, 0, "файл назван не по таблице " + table.name);
        dict.tables.push_back(std::move(table));
    }
    if (dict.tables.empty()) throw DictionaryError(tablesFolder, 0, "нет ни одной таблицы");

    std::string rowsFolder = os::joinPath(folder, "rows");
    for (const auto& name : filesOf(vfs, rowsFolder, "tsv")) {
        std::string shown = "rows/" + name;
        const TableDef* table = dict.table(os::stemOf(name));
        if (!table) throw DictionaryError(shown, 0, "нет описания таблицы " + os::stemOf(name));
        Rows rows = parseRowsText(readWhole(vfs, os::joinPath(rowsFolder, name)), shown, *table);
        checkWidths(*table, rows);
        dict.rows.push_back(std::move(rows));
    }

    std::string settingsPath = os::joinPath(folder, "setup.txt");
    if (vfs.exists(settingsPath))
        dict.settings = parseSettings(readWhole(vfs, settingsPath), "setup.txt");
    return dict;
}

}  // namespace plat::core::dictionary
