/*
 * Cuts a written call into a method name and pieces at the commas outside quotes, then turns each
 * piece into a value. The pieces keep their quotes, so that literal() can tell the text '12' from
 * the number 12.
 */
#include "framework/forms/call_text.h"

#include "platform/values/decimal.h"

namespace plat::framework {

namespace {

std::string trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// Quotes are tested first, so '.T.' stays a text while a bare .T. becomes a logical value.
values::Value literal(const std::string& text) {
    if (text.size() >= 2) {
        const char open = text.front(), close = text.back();
        if ((open == '\'' && close == '\'') || (open == '"' && close == '"') ||
            (open == '[' && close == ']'))
            return text.substr(1, text.size() - 2);
    }
    if (text == ".T." || text == ".t.") return true;
    if (text == ".F." || text == ".f.") return false;
    if (const auto number = values::Decimal::parse(text)) return *number;
    return text;
}

}  // namespace

CallText parseCall(std::string_view text) {
    CallText call;
    const size_t open = text.find('(');
    call.method = trimmed(text.substr(0, open));
    if (open == std::string_view::npos) return call;
    // The last ")" ends the list, so one inside a quoted text does not; without any, the rest of
    // the text is taken.
    const size_t close = text.rfind(')');
    const std::string_view inside = text.substr(
        open + 1, close == std::string_view::npos || close < open ? std::string_view::npos
                                                                  : close - open - 1);
    if (trimmed(inside).empty()) return call;
    std::string piece;
    // Holds the closing sign awaited, 0 outside a text: 'a,b', 2 gives two pieces, not three.
    char quote = 0;
    for (const char c : inside) {
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '[') {
            quote = ']';
        } else if (c == ',') {
            call.arguments.push_back(literal(trimmed(piece)));
            piece.clear();
            continue;
        }
        piece += c;
    }
    call.arguments.push_back(literal(trimmed(piece)));
    return call;
}

}  // namespace plat::framework
