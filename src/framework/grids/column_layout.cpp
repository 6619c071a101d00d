// column_dat texts and the spreading of width changes.

#include "framework/grids/column_layout.h"

#include <algorithm>
#include <cctype>

#include "platform/values/codepage.h"

namespace plat::framework {

namespace {

// Six digits at most keep the sum within int without an overflow check. A sign, a blank or an
// empty field gives nullopt, which parseColumnData passes on as "keep as designed".
std::optional<int> plainNumber(std::string_view text) {
    if (text.empty() || text.size() > 6) return std::nullopt;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// Empty fields are kept, so a field's index holds its meaning: "a,,b" gives three parts. The parts
// are views into the text and live only as long as it does.
std::vector<std::string_view> splitCommas(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos) return parts;
        start = comma + 1;
    }
}

std::string lower(std::string_view text) {
    std::string s(text);
    // std::tolower is undefined for negative values, which a plain char above 127 can be; hence
    // the cast.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

// A visible column "fio" of width 120 at position 2 becomes "{fio,120,2,.t.,,,,} ". Names go in
// unescaped, so they must hold no comma or brace.
std::string formatColumnData(const std::vector<ColumnState>& columns) {
    std::string text;
    for (const ColumnState& c : columns) {
        bool shown = c.visible && c.width > 0;
        text += "{" + c.name + "," + std::to_string(std::max(0, c.width)) + "," +
                std::to_string(c.position) + "," + (shown ? ".t." : ".f.") + ",,,,} ";
    }
    return text;
}

std::vector<ColumnEntry> parseColumnData(std::string_view text) {
    std::vector<ColumnEntry> entries;
    size_t open = text.find('{');
    while (open != std::string_view::npos) {
        size_t close = text.find('}', open + 1);
        // A last entry without its closing brace is read to the end of the text.
        std::string_view body = text.substr(
            open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1);
        if (body.empty()) break;
        // Moves on before the checks below, so that their continue cannot meet the same entry
        // again.
        open = text.find('{', open + 1);
        std::vector<std::string_view> f = splitCommas(body);
        if (f.size() < 4 || f[0].empty()) continue;
        std::string shown = lower(f[3]);
        if (shown != ".t." && shown != ".f.") continue;
        entries.push_back(
            {std::string(f[0]), plainNumber(f[1]), plainNumber(f[2]), shown == ".t."});
    }
    return entries;
}

WidthTags readWidthTags(std::string_view comment) {
    std::string tags = values::toUpper(comment);
    WidthTags w;
    w.stretches = tags.find("H:") != std::string::npos;
    w.never = tags.find("N:") != std::string::npos;
    // Any letter C sets this, even one that names no position. spreadWidth then finds no taker and
    // leaves the widths alone.
    w.limited = tags.find('C') != std::string::npos;
    // "H:C2:C10:" gives the positions 2 and 10; a C without digits, or whose digits are not
    // followed by a colon, adds none.
    for (size_t at = tags.find('C'); at != std::string::npos; at = tags.find('C', at + 1)) {
        size_t end = at + 1;
        while (end < tags.size() && std::isdigit(static_cast<unsigned char>(tags[end]))) ++end;
        if (end > at + 1 && end < tags.size() && tags[end] == ':')
            if (auto n = plainNumber(std::string_view(tags).substr(at + 1, end - at - 1)))
                w.positions.push_back(*n);
    }
    return w;
}

// The three vectors run in parallel: index i means the same column in each, so positions and
// visible must be at least as long as widths.
std::vector<int> spreadWidth(const std::vector<int>& widths, const std::vector<int>& positions,
                             const std::vector<bool>& visible, const WidthTags& tags, int delta,
                             bool rewidth) {
    std::vector<int> result = widths;
    if (widths.empty() || tags.never || !(tags.stretches || rewidth)) return result;
    std::vector<size_t> takers;
    for (size_t i = 0; i < widths.size(); ++i) {
        if (!visible[i]) continue;
        if (tags.limited && std::find(tags.positions.begin(), tags.positions.end(), positions[i]) ==
                                tags.positions.end())
            continue;
        takers.push_back(i);
    }
    // Also keeps the division below from dividing by zero.
    if (takers.empty()) return result;
    int n = static_cast<int>(takers.size());
    int share = delta / n;  // C++ truncates toward zero
    for (size_t k = 0; k < takers.size(); ++k) {
        // A delta of 10 over three columns gives 3, 3 and 4; a delta of -10 gives -3, -3 and -4.
        // The last taker is last in collection order, not necessarily the rightmost.
        int amount = share + (k + 1 == takers.size() ? delta - n * share : 0);
        // What the floor at 0 cuts off is not passed on to other columns: a width of 2 with an
        // amount of -3 ends at 0, and the total shrinks by less than delta.
        result[takers[k]] = std::max(0, result[takers[k]] + amount);
    }
    return result;
}

}  // namespace plat::framework
