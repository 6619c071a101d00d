#include "core/dictionary/rows_text.h"

#include <charconv>

#include "core/dictionary/text_lines.h"
#include "platform/tables/dbf/record_codec.h"
#include "platform/values/date.h"
#include "platform/values/decimal.h"

namespace plat::core::dictionary {
namespace {

using tables::dbf::FieldDef;
using tables::dbf::FieldType;

std::vector<std::string_view> cells(std::string_view line) {
    std::vector<std::string_view> out;
    while (true) {
        size_t tab = line.find('\t');
        out.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) return out;
        line.remove_prefix(tab + 1);
    }
}

std::optional<std::string> unescape(std::string_view cell) {
    std::string out;
    for (size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] != '\\') {
            out += cell[i];
            continue;
        }
        if (++i == cell.size()) return std::nullopt;
        switch (cell[i]) {
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case '\\':
                out += '\\';
                break;
            default:
                return std::nullopt;
        }
    }
    return out;
}

std::optional<int> digits(std::string_view s) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<values::Value> parseCell(std::string_view cell, const FieldDef& field) {
    if (cell.empty()) return blankValue(field);
    switch (field.type) {
        case FieldType::Character:
        case FieldType::Memo: {
            auto s = unescape(cell);
            if (!s) return std::nullopt;
            return values::Value(std::move(*s));
        }
        case FieldType::Numeric:
        case FieldType::Float:
        case FieldType::Integer:
        case FieldType::Currency:
        case FieldType::Double: {
            auto d = values::Decimal::parse(cell);
            if (!d) return std::nullopt;
            return values::Value(*d);
        }
        case FieldType::Logical:
            if (cell == "T") return values::Value(true);
            if (cell == "F") return values::Value(false);
            return std::nullopt;
        case FieldType::Date: {
            if (cell.size() != 8) return std::nullopt;
            auto d = values::Date::fromDbf(cell);
            if (!d || d->isEmpty()) return std::nullopt;
            return values::Value(*d);
        }
        case FieldType::DateTime: {
            if (cell.size() != 14) return std::nullopt;
            int part[6];
            const int at[7] = {0, 4, 6, 8, 10, 12, 14};
            for (int i = 0; i < 6; ++i) {
                auto v = digits(cell.substr(at[i], at[i + 1] - at[i]));
                if (!v) return std::nullopt;
                part[i] = *v;
            }
            auto t =
                values::DateTime::fromParts(part[0], part[1], part[2], part[3], part[4], part[5]);
            if (!t) return std::nullopt;
            return values::Value(*t);
        }
    }
    return std::nullopt;
}

}  // namespace

values::Value blankValue(const FieldDef& field) {
    return tables::dbf::blankValueOf(field.type);
}

Rows parseRowsText(std::string_view content, const std::string& file, const TableDef& table) {
    Rows out;
    out.table = table.name;
    out.sourceFile = file;
    auto lines = text::splitLines(content);
    size_t first = 0;
    while (first < lines.size() && text::trim(lines[first].text).empty()) ++first;
    if (first == lines.size()) throw DictionaryError(file, 0, "нет строки с именами полей");

    std::vector<size_t> columns;  // field index of each header cell
    for (std::string_view name : cells(lines[first].text)) {
        std::string upper = text::upper(text::trim(name));
        size_t index = 0;
        while (index < table.fields.size() && table.fields[index].name != upper) ++index;
        if (index == table.fields.size())
            throw DictionaryError(file, lines[first].number,
                                  "в таблице " + table.name + " нет поля \"" + upper + "\"");
        for (size_t c : columns)
            if (c == index)
                throw DictionaryError(file, lines[first].number,
                                      "поле " + upper + " названо дважды");
        columns.push_back(index);
    }

    for (size_t i = first + 1; i < lines.size(); ++i) {
        const auto& line = lines[i];
        if (line.text.empty()) continue;
        auto values = cells(line.text);
        if (values.size() != columns.size())
            throw DictionaryError(file, line.number,
                                  "значений " + std::to_string(values.size()) + ", а полей " +
                                      std::to_string(columns.size()));
        std::vector<values::Value> row;
        for (const auto& field : table.fields) row.push_back(blankValue(field));
        for (size_t c = 0; c < columns.size(); ++c) {
            const FieldDef& field = table.fields[columns[c]];
            auto value = parseCell(values[c], field);
            if (!value)
                throw DictionaryError(
                    file, line.number,
                    "недопустимое значение \"" + std::string(values[c]) + "\" поля " + field.name);
            row[columns[c]] = std::move(*value);
        }
        out.rows.push_back(std::move(row));
        out.lines.push_back(line.number);
    }
    return out;
}

}  // namespace plat::core::dictionary
