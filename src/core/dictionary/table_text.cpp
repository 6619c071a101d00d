#include "core/dictionary/table_text.h"

#include <charconv>
#include <set>

#include "core/dictionary/text_lines.h"
#include "platform/expr/expression.h"

namespace plat::core::dictionary {
namespace {

using tables::dbf::FieldDef;
using tables::dbf::FieldType;

bool isName(std::string_view name) {
    if (name.empty() || name.size() > 10) return false;
    if (!std::isalpha(static_cast<unsigned char>(name[0]))) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

std::optional<int> number(std::string_view word) {
    int value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

/// The widths a type allows: {smallest, largest}.
std::pair<int, int> widthRange(FieldType type) {
    switch (type) {
        case FieldType::Character:
            return {1, 254};
        case FieldType::Numeric:
        case FieldType::Float:
            return {1, 20};
        case FieldType::Date:
        case FieldType::DateTime:
        case FieldType::Currency:
        case FieldType::Double:
            return {8, 8};
        case FieldType::Logical:
            return {1, 1};
        case FieldType::Integer:
        case FieldType::Memo:
            return {4, 4};
    }
    return {0, 0};
}

class Reader {
public:
    explicit Reader(const std::string& file) : file_(file) {}

    [[noreturn]] void fail(const std::string& what) const {
        throw DictionaryError(file_, line_, what);
    }

    void setLine(int line) { line_ = line; }

    void field(const std::vector<std::string_view>& w, TableDef& table) {
        if (w.size() < 5 || w.size() > 6)
            fail("поле описывается как: field ИМЯ ТИП ШИРИНА ДЕС [null]");
        FieldDef def;
        def.name = text::upper(w[1]);
        if (!isName(def.name)) fail("недопустимое имя поля \"" + std::string(w[1]) + "\"");
        if (table.field(def.name)) fail("поле " + def.name + " описано дважды");
        auto type = w[2].size() == 1 ? tables::dbf::fieldTypeFromLetter(w[2][0]) : std::nullopt;
        if (!type) fail("неизвестный тип поля \"" + std::string(w[2]) + "\"");
        def.type = *type;
        auto width = number(w[3]);
        auto dec = number(w[4]);
        if (!width || !dec) fail("ширина и число десятичных знаков поля " + def.name + " - числа");
        auto [low, high] = widthRange(def.type);
        if (*width < low || *width > high)
            fail("ширина поля " + def.name + " должна быть от " + std::to_string(low) + " до " +
                 std::to_string(high));
        bool decimalType = def.type == FieldType::Numeric || def.type == FieldType::Float;
        if (*dec < 0 || (!decimalType && *dec != 0) || (*dec > 0 && *dec > *width - 2))
            fail("недопустимое число десятичных знаков поля " + def.name);
        def.width = *width;
        def.decimals = *dec;
        if (w.size() == 6) {
            if (w[5] != "null") fail("после ширины поля допустимо только слово null");
            def.nullable = true;
        }
        table.fields.push_back(def);
    }

    void tag(std::string_view line, TableDef& table) {
        size_t at = line.find("key=");
        if (at == std::string_view::npos) fail("у тега нет ключа (key=)");
        std::string key(text::trim(line.substr(at + 4)));
        auto w = text::words(line.substr(0, at));
        if (w.size() < 2) fail("у тега нет имени");
        tables::TagRequest wanted;
        wanted.name = text::upper(w[1]);
        if (!isName(wanted.name)) fail("недопустимое имя тега \"" + std::string(w[1]) + "\"");
        for (const auto& t : table.tags)
            if (t.name == wanted.name) fail("тег " + wanted.name + " описан дважды");
        for (size_t i = 2; i < w.size(); ++i) {
            if (w[i] == "desc")
                wanted.descending = true;
            else if (w[i] == "unique")
                wanted.unique = true;
            else
                fail("неизвестный признак тега \"" + std::string(w[i]) + "\"");
        }
        wanted.key = expression(key, "ключ тега " + wanted.name);
        table.tags.push_back(wanted);
    }

    std::string expression(const std::string& source, const std::string& what) const {
        if (source.empty()) fail(what + " пуст");
        try {
            expr::Expression::parse(source);
        } catch (const expr::ExprError& e) {
            fail(what + ": " + e.what() + " (позиция " + std::to_string(e.position()) + ")");
        }
        return source;
    }

private:
    const std::string& file_;
    int line_ = 0;
};

}  // namespace

TableDef parseTableText(std::string_view content, const std::string& file) {
    TableDef table;
    table.sourceFile = file;
    Reader reader(file);
    bool placed = false;
    for (const auto& line : text::splitLines(content)) {
        std::string_view body = text::meaningful(line.text);
        if (body.empty()) continue;
        reader.setLine(line.number);
        auto w = text::words(body);
        if (table.name.empty() && w[0] != "table")
            reader.fail("описание начинается строкой table ИМЯ");
        if (w[0] == "table") {
            if (!table.name.empty()) reader.fail("имя таблицы задано дважды");
            if (w.size() != 2 || !isName(w[1])) reader.fail("строка таблицы: table ИМЯ");
            table.name = text::lower(w[1]);
        } else if (w[0] == "place") {
            if (w.size() != 2) reader.fail("место таблицы: place program, profile или work");
            if (w[1] == "program")
                table.place = Place::Program;
            else if (w[1] == "profile")
                table.place = Place::Profile;
            else if (w[1] == "work")
                table.place = Place::Work;
            else
                reader.fail("неизвестное место таблицы \"" + std::string(w[1]) + "\"");
            placed = true;
        } else if (w[0] == "list") {
            for (size_t i = 1; i < w.size(); ++i) {
                if (w[i] == "pack")
                    table.upkeep.pack = true;
                else if (w[i] == "clear")
                    table.upkeep.clear = true;
                else if (w[i] == "nomod")
                    table.upkeep.nomod = true;
                else if (w[i] == "autorepair")
                    table.upkeep.autorepair = true;
                else
                    reader.fail("неизвестный признак обслуживания \"" + std::string(w[i]) + "\"");
            }
        } else if (w[0] == "optional" && w.size() == 1) {
            table.optional = true;
        } else if (w[0] == "field") {
            reader.field(w, table);
        } else if (w[0] == "tag") {
            reader.tag(body, table);
        } else if (body.starts_with("filter=")) {
            if (table.tags.empty()) reader.fail("условие filter= без тега перед ним");
            auto& tag = table.tags.back();
            if (!tag.filter.empty()) reader.fail("у тега " + tag.name + " два условия");
            tag.filter = reader.expression(std::string(text::trim(body.substr(7))),
                                           "условие тега " + tag.name);
        } else {
            reader.fail("непонятная строка \"" + std::string(body) + "\"");
        }
    }
    reader.setLine(0);
    if (table.name.empty()) reader.fail("описание таблицы пусто");
    if (!placed) reader.fail("не задано место таблицы (place)");
    if (table.fields.empty()) reader.fail("у таблицы нет полей");
    if (table.fields.size() > 255) reader.fail("у таблицы больше 255 полей");
    return table;
}

}  // namespace plat::core::dictionary
