/*
 * Keeps the load plan as rows numbered from 1 and translates between table rows and node keys.
 * add() collects the tables, link() then works out parents and children from the aliases, and
 * column() reads a row's values by number. A node key is the row's key text, a colon and a
 * three-digit plan row; planRowOf and idOf take it apart again, while a leading asterisk marks a
 * placeholder. joinedTables works apart from the plan and picks table names out of a relation's
 * text.
 */
#include "framework/trees/easytree_plan.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "platform/values/codepage.h"

namespace plat::framework {

using values::Value;

namespace {

constexpr size_t kKeyChars = 20;

std::string lowerTrimmed(const std::string& text) {
    return values::toLower(values::trimBlanks(text));
}

bool numericType(char type) {
    return type == 'N' || type == 'F' || type == 'I' || type == 'Y' || type == 'B';
}

// Bytes from 0x80 up count as letters, so names in other alphabets are read whole. The cast
// matters because isalnum is undefined for negative values.
bool identChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

}  // namespace

bool LoadPlan::add(PlanTable table) {
    table.alias = values::trimBlanks(table.alias);
    // Row numbers start at 1, so 0 from find() means the alias is free. Case and outer blanks are
    // ignored: " Groups" is refused after "groups".
    if (find(table.alias) != 0) return false;
    rows_.push_back({.table = std::move(table)});
    return true;
}

int LoadPlan::find(const std::string& alias) const {
    const std::string wanted = lowerTrimmed(alias);
    for (int i = 1; i <= size(); ++i)
        if (lowerTrimmed(row(i).table.alias) == wanted) return i;
    return 0;
}

// A parent key field without a parent alias means that the parents are rows of the same table.
bool LoadPlan::selfReferring(int r) const {
    return has(r) && !row(r).table.pid.empty() && row(r).table.palias.empty();
}

void LoadPlan::link() {
    for (int i = 1; i <= size(); ++i) {
        PlanRow& r = row(i);
        // Emptied first, so that linking again after another add() does not double the entries.
        r.children.clear();
        r.parentRow = r.table.palias.empty() ? 0 : find(r.table.palias);
        const std::string alias = lowerTrimmed(r.table.alias);
        for (int j = 1; j <= size(); ++j) {
            const PlanTable& other = row(j).table;
            const bool below = j != i && lowerTrimmed(other.palias) == alias;
            // A self-referring row lists itself as well. With groups as such a row 1 and members
            // of groups as row 2, row 1 gets the children 1 and 2.
            if (below || (j == i && selfReferring(i))) r.children.push_back(j);
        }
    }
}

Value LoadPlan::column(int r, int c) const {
    if (!has(r)) return {};
    const PlanRow& p = row(r);
    const PlanTable& t = p.table;
    switch (c) {
        case 1:
            return Value(t.alias);
        case 2:
            return Value(t.palias);
        case 3:
            return Value(t.id);
        case 4:
            return Value(t.pid);
        case 5:
            return Value(t.text);
        case 6:
            return Value(t.relation);
        case 7:
            return Value(t.image);
        case 8:
            return Value(t.folder);
        case 9: {
            // Each number has a comma before it: children 1 and 2 give ",1,2", and no children
            // give an empty text.
            std::string list;
            for (int child : p.children) {
                list += ',';
                list += std::to_string(child);
            }
            return Value(list);
        }
        case 10:
            return Value(p.parentRow);
        case 11:
            return Value(p.parentType ? std::string(1, p.parentType) : std::string());
        case 12:
            return Value(p.keyType ? std::string(1, p.keyType) : std::string());
        case 13:
            return Value(t.expimage);
        case 14:
            return Value(t.nofoldimage);
        case 15:
            return Value(t.check);
        default:
            return {};
    }
}

std::string keyText(const Value& key) {
    std::string text = values::trimBlanks(key.isText() ? key.text() : key.toDisplay());
    // The limit counts characters, not bytes, so a multi-byte letter is not split. The second trim
    // removes a blank that the cut may leave at the end.
    if (values::charCount(text) > kKeyChars)
        text = values::trimBlanks(text.substr(0, values::byteOffsetOfChar(text, kKeyChars)));
    return text;
}

std::string nodeKey(const Value& key, int planRow) {
    char number[8];
    std::snprintf(number, sizeof number, "%03d", planRow);
    std::string text = keyText(key);
    text += ':';
    text += number;
    return text;
}

int planRowOf(const std::string& key) {
    if (isPlaceholder(key)) return 0;
    const size_t colon = key.rfind(':');
    // Exactly three digits must follow the last colon, so an id may contain colons itself and plan
    // rows must stay below 1000. "12:003" gives 3; a root key such as "0_" gives 0.
    if (colon == std::string::npos || key.size() - colon != 4) return 0;
    int row = 0;
    for (size_t i = colon + 1; i < key.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(key[i]))) return 0;
        row = row * 10 + (key[i] - '0');
    }
    return row;
}

Value idOf(const std::string& key, char keyType) {
    if (planRowOf(key) == 0) return {};
    // The four characters cut off are the colon and the three digits that planRowOf has just
    // confirmed.
    const std::string id = key.substr(0, key.size() - 4);
    if (!numericType(keyType)) return Value(id);
    const std::optional<values::Decimal> number = values::Decimal::parse(id);
    // For a numeric key type, an id that does not parse as a number becomes 0.
    return number ? Value(*number) : Value(int64_t{0});
}

std::string placeholderKey(const std::string& key) {
    std::string text(1, '*');
    text += key;
    return text;
}

bool isPlaceholder(const std::string& key) {
    return !key.empty() && key.front() == '*';
}

std::vector<std::string> joinedTables(const std::string& relation) {
    std::vector<std::string> tables;
    char quote = 0;
    for (size_t i = 0; i < relation.size(); ++i) {
        const char c = relation[i];
        // An equals sign or a name inside a quoted literal is skipped up to the matching quote.
        if (quote) {
            if (c == quote) quote = 0;
            continue;
        }
        if (c == '\'' || c == '"') {
            quote = c;
            continue;
        }
        if (c != '=') continue;
        size_t at = i + 1;
        while (at < relation.size() && relation[at] == ' ') ++at;
        if (at < relation.size() && std::isdigit(static_cast<unsigned char>(relation[at])))
            continue;  // a number such as 1.5
        size_t end = at;
        while (end < relation.size() && identChar(relation[end])) ++end;
        // Only a name followed by a dot counts, and only to the right of an equals sign: "m.gid =
        // Groups.id" yields "groups" and not "m".
        if (end == at || end >= relation.size() || relation[end] != '.') continue;
        std::string name = values::toLower(relation.substr(at, end - at));
        if (std::find(tables.begin(), tables.end(), name) == tables.end())
            tables.push_back(std::move(name));
    }
    return tables;
}

}  // namespace plat::framework
