#include "core/rules/key_condition.h"

#include <algorithm>
#include <array>
#include <vector>

namespace plat::core {
namespace {

constexpr int kKeyTextWidth = 15;  // characters of a key in the long form

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// "42", "-7", "+1.50", ".5": a number as the expression language reads it.
bool isNumber(std::string_view s) {
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) s.remove_prefix(1);
    bool digits = false, point = false;
    for (char c : s) {
        if (isDigit(c)) {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digits;
}

char closing(char open) {
    return open == '[' ? ']' : open;
}

/// A quoted text with no closing delimiter inside it.
bool isTextConstant(std::string_view s) {
    if (s.size() < 2 || (s.front() != '\'' && s.front() != '"' && s.front() != '[')) return false;
    const char close = closing(s.front());
    return s.back() == close && s.substr(1, s.size() - 2).find(close) == std::string_view::npos;
}

/// `text` as a constant: quoted with whichever of ' " [] lets the longest
/// stretch of it through, stretch after stretch, joined by "+".
std::string textConstant(std::string_view text) {
    static constexpr std::array<char, 3> kOpen = {'\'', '"', '['};
    std::string out;
    do {
        size_t best = 0;
        char open = kOpen[0];
        for (char o : kOpen) {
            const size_t stretch = std::min(text.find(closing(o)), text.size());
            if (stretch > best) {
                best = stretch;
                open = o;
            }
        }
        if (!out.empty()) out += '+';
        out += open;
        out += text.substr(0, best);
        out += closing(open);
        text.remove_prefix(best);
    } while (!text.empty());
    return out;
}

/// One key as the condition writes it.
std::string keyConstant(std::string_view key) {
    key = trimmed(key);
    if (isNumber(key) || isTextConstant(key)) return std::string(key);
    return textConstant(key);
}

/// The list without the comma that may open it.
std::string_view withoutLeadingComma(std::string_view keys) {
    keys = trimmed(keys);
    if (!keys.empty() && keys.front() == ',') keys.remove_prefix(1);
    return keys;
}

/// The keys of a list, split at the commas outside quoted keys.
std::vector<std::string> splitKeys(std::string_view keys) {
    keys = withoutLeadingComma(keys);
    std::vector<std::string> out;
    while (true) {
        size_t from = 0;  // where the comma after this key may be
        while (from < keys.size() && isBlank(keys[from])) ++from;
        if (from < keys.size() && (keys[from] == '\'' || keys[from] == '"' || keys[from] == '[')) {
            const size_t close = keys.find(closing(keys[from]), from + 1);
            if (close != std::string_view::npos) from = close + 1;  // a quoted key keeps its commas
        }
        const size_t end = keys.find(',', from);
        out.push_back(keyConstant(keys.substr(0, end)));
        if (end == std::string_view::npos) return out;
        keys.remove_prefix(end + 1);
    }
}

}  // namespace

std::string Make_condition(std::string_view field, std::string_view keys, int count) {
    std::string out = " .and. ";
    if (count < 1) return out + ".F.";
    if (count == 1)  // one key, commas and all
        return out.append(field).append(" = ").append(keyConstant(withoutLeadingComma(keys)));
    if (count <= kMaxListedKeys) {
        out.append("INLIST(").append(field);
        for (const std::string& key : splitKeys(keys)) out.append(",").append(key);
        return out + ")";
    }
    return out.append("','+ALLTRIM(LEFT(TRANSFORM(")
        .append(field)
        .append("),")
        .append(std::to_string(kKeyTextWidth))
        .append("))+',' $ ")
        .append(textConstant(std::string(keys) + ","));
}

}  // namespace plat::core
