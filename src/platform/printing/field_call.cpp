/*
 * Recognises, by scanning the text without parsing the expression, the fields that a program may
 * have to answer. Both functions step over quoted and bracketed stretches by jumping to the
 * closing character, so what stands inside them has no effect.
 */
#include "platform/printing/field_call.h"

#include <cctype>

#include "platform/values/value.h"

namespace plat::printing::detail {

namespace {

bool isNameStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

// The dot is not a name character here, so a.f(x) is not a single call.
bool isNameChar(char c) {
    return isNameStart(c) || std::isdigit(static_cast<unsigned char>(c));
}

}  // namespace

bool asksValue(std::string_view field) {
    for (size_t i = 0; i < field.size(); ++i) {
        const char c = field[i];
        if (c == '&') return true;
        if (c == '\'' || c == '"' || c == '[') {
            size_t close = field.find(c == '[' ? ']' : c, i + 1);
            // An unclosed literal hides whatever follows it; an "&" before it has already returned
            // true.
            if (close == std::string_view::npos) return false;
            i = close;
        }
    }
    return false;
}

std::optional<CallText> splitCall(std::string_view field) {
    const std::string trimmed = values::trimBlanks(field);
    std::string_view f = trimmed;
    size_t i = 0;
    if (f.empty() || !isNameStart(f[0])) return std::nullopt;
    while (i < f.size() && isNameChar(f[i])) ++i;
    CallText call{std::string(f.substr(0, i)), {}};
    while (i < f.size() && f[i] == ' ') ++i;
    if (i >= f.size() || f[i] != '(' || f.back() != ')') return std::nullopt;
    int depth = 0;
    size_t start = i + 1;
    for (size_t j = i; j < f.size(); ++j) {
        const char c = f[j];
        if (c == '\'' || c == '"' || c == '[') {
            size_t close = f.find(c == '[' ? ']' : c, j + 1);
            if (close == std::string_view::npos) return std::nullopt;
            j = close;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')') {
            // Only the parenthesis that closes the first one ends the call: f((a), b) goes through
            // depths 1, 2, 1, 0.
            if (--depth > 0) continue;
            if (j + 1 != f.size()) return std::nullopt;  // "f(a) + g(b)"
            std::string last = values::trimBlanks(f.substr(start, j - start));
            // f() gives no arguments, while f(a,) gives "a" and "".
            if (!last.empty() || !call.args.empty()) call.args.push_back(std::move(last));
            return call;
        } else if (c == ',' && depth == 1) {
            call.args.push_back(values::trimBlanks(f.substr(start, j - start)));
            start = j + 1;
        }
    }
    return std::nullopt;
}

}  // namespace plat::printing::detail
