#include "platform/expr/literal.h"

#include <cstdio>

namespace plat::expr {
namespace {

std::string ymd(const values::Date& d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year(), d.month(), d.day());
    return buf;
}

// One quoted piece: the first of ' " [ ] that the piece does not hold.
std::string quoted(std::string_view piece) {
    char open = '[', close = ']';
    if (piece.find('\'') == std::string_view::npos) {
        open = close = '\'';
    } else if (piece.find('"') == std::string_view::npos) {
        open = close = '"';
    }
    std::string out;
    out.reserve(piece.size() + 2);
    out.append(1, open).append(piece).append(1, close);
    return out;
}

// A text that holds all three kinds of quote becomes a sum of pieces, each
// lacking one of them.  Cutting between bytes is safe: the quotes are ASCII
// and every piece is joined back unchanged.
std::string text(std::string_view s) {
    std::string out;
    int pieces = 0;
    while (pieces == 0 || !s.empty()) {
        bool single = false, dbl = false, bracket = false;
        size_t end = 0;
        for (; end < s.size(); ++end) {
            char c = s[end];
            bool s2 = single || c == '\'', d2 = dbl || c == '"', b2 = bracket || c == ']';
            if (s2 && d2 && b2) break;
            single = s2, dbl = d2, bracket = b2;
        }
        if (pieces++ > 0) out += '+';
        out += quoted(s.substr(0, end));
        s.remove_prefix(end);
    }
    return pieces > 1 ? "(" + out + ")" : out;
}

}  // namespace

std::string literal(const values::Value& v) {
    switch (v.type()) {
        case values::Type::Null:
            return ".NULL.";
        case values::Type::Logical:
            return v.logical() ? ".T." : ".F.";
        case values::Type::Number: {
            std::string n = v.number().toString();
            return v.number().isNegative() ? "(" + n + ")" : n;
        }
        case values::Type::Text:
            return text(v.text());
        case values::Type::Date:
            return v.date().isEmpty() ? "{}" : "{^" + ymd(v.date()) + "}";
        case values::Type::DateTime: {
            values::DateTime t = v.dateTime();
            if (t.isEmpty()) return "DTOT({})";
            char buf[16];
            std::snprintf(buf, sizeof buf, " %02d:%02d:%02d", t.hour(), t.minute(), t.second());
            return "{^" + ymd(t.date()) + buf + "}";
        }
    }
    return ".NULL.";
}

}  // namespace plat::expr
