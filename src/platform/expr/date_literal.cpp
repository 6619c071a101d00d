// Date literals: {^2005-03-15}, {^2005-03-15 10:30:00}, {15.03.2005},
// {15.03.05 10:30} and the empty date {} or {  .  .  }.

#include <optional>

#include "platform/expr/lexer.h"
#include "platform/expr/messages.h"

namespace plat::expr {
namespace {

// Reads a run of digits as a number; nullopt when there is none or it is long.
std::optional<int> readInt(std::string_view s, size_t& i) {
    // At most five digits are taken, which keeps v far from overflow. A sixth digit stays unread,
    // and the caller then rejects it where it expects a separator or the end.
    size_t start = i;
    int v = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9' && i - start < 5) v = v * 10 + (s[i++] - '0');
    if (i == start) return std::nullopt;
    return v;
}

bool isSeparator(char c) {
    return c == '-' || c == '/' || c == '.';
}

// "hh:mm[:ss]"; nullopt when malformed.
std::optional<int> readTime(std::string_view s) {
    size_t i = 0;
    int parts[3] = {0, 0, 0};
    for (int n = 0; n < 3; ++n) {
        auto v = readInt(s, i);
        if (!v) return std::nullopt;
        parts[n] = *v;
        // Parts that were not written stay 0, so "10:30" means 10:30:00.
        if (i == s.size()) break;
        // A colon must follow here, and none may follow the seconds. After "10:" the next readInt
        // finds no digits and the time is refused.
        if (s[i++] != ':' || n == 2) return std::nullopt;
    }
    if (i != s.size() || parts[0] > 23 || parts[1] > 59 || parts[2] > 59) return std::nullopt;
    // Milliseconds since midnight: 10:30:00 gives 37800 seconds, so 37800000. The largest value,
    // 86399000, fits an int.
    return (parts[0] * 3600 + parts[1] * 60 + parts[2]) * 1000;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

std::optional<values::Value> parseLiteral(std::string_view body) {
    body = trim(body);
    // Nothing but blanks and punctuation is the empty date, which covers both {} and {  .  .  }.
    if (body.find_first_not_of(" ./-:^") == std::string_view::npos) return values::Date();
    std::string_view datePart = body, timePart;
    // Either a blank or a "T" parts date from time, so {^2005-03-15T10:30} reads the same as with
    // a blank.
    if (size_t blank = body.find_first_of(" T"); blank != std::string_view::npos) {
        datePart = body.substr(0, blank);
        timePart = trim(body.substr(blank + 1));
    }
    std::optional<values::Date> date;
    if (datePart.front() == '^') {
        size_t i = 1;
        auto y = readInt(datePart, i);
        // The length is checked before the character is read, and i++ steps over the separator to
        // the next number.
        if (!y || i >= datePart.size() || !isSeparator(datePart[i++])) return std::nullopt;
        auto m = readInt(datePart, i);
        if (!m || i >= datePart.size() || !isSeparator(datePart[i++])) return std::nullopt;
        auto d = readInt(datePart, i);
        if (!d || i != datePart.size()) return std::nullopt;
        date = values::Date::fromYmd(*y, *m, *d);
    } else {
        date = values::Date::parse(datePart);
    }
    // An empty date is accepted only through the punctuation test above; one that comes out of
    // parsing counts as malformed.
    if (!date || date->isEmpty()) return std::nullopt;
    if (timePart.empty()) return values::Value(*date);
    auto millis = readTime(timePart);
    if (!millis) return std::nullopt;
    return values::Value(values::DateTime(*date, *millis));
}

}  // namespace

// Enters with pos on the opening brace and leaves it after the closing one. Both errors point at
// the opening brace, and since fail never returns, the literal is present once the checks are
// passed.
void Lexer::readDate(size_t& pos) {
    size_t end = text_.find('}', pos + 1);
    if (end == std::string_view::npos) fail(msg::kBadDate, pos);
    auto literal = parseLiteral(text_.substr(pos + 1, end - pos - 1));
    if (!literal) fail(msg::kBadDate, pos);
    kind_ = Token::Date;
    value_ = std::move(*literal);
    pos = end + 1;
}

}  // namespace plat::expr
