/*
 * Writes filter rows as text, one line for each row, and reads them back. rowsText and readRow
 * must agree on the order of the eight fields, for example 3 1 1 "name" 1 2 "" 1, where the quoted
 * parts are the field id and the value. Both directions sort by row number, so the text and the
 * list read from it have the same order.
 */
#include "framework/filters/filter_rows.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace plat::framework {

namespace {

// Line breaks are escaped because readRowsText splits the text at newlines before it looks at
// quotes; a raw one in a value would cut its row in two. The text a"b becomes "a\"b".
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += c;
        }
    }
    return out + "\"";
}

/// Reads one line's fields from `at`.
class LineReader {
public:
    explicit LineReader(std::string_view line) : line_(line) {}

    std::optional<int> number() {
        blanks();
        int value = 0;
        auto [end, error] = std::from_chars(line_.data() + at_, line_.data() + line_.size(), value);
        // Text that is not a number, or one too large for int, gives no value and leaves the
        // position where it was.
        if (error != std::errc()) return std::nullopt;
        at_ = static_cast<size_t>(end - line_.data());
        return value;
    }

    std::optional<std::string> text() {
        blanks();
        if (at_ >= line_.size() || line_[at_] != '"') return std::nullopt;
        std::string out;
        for (++at_; at_ < line_.size(); ++at_) {
            char c = line_[at_];
            if (c == '"') {
                ++at_;
                return out;
            }
            if (c == '\\' && at_ + 1 < line_.size()) {
                c = line_[++at_];
                // Any other escaped character stands for itself, which covers the quote and the
                // backslash.
                out += c == 'n' ? '\n' : c == 'r' ? '\r' : c == 't' ? '\t' : c;
            } else {
                out += c;
            }
        }
        return std::nullopt;  // no closing quote
    }

private:
    void blanks() {
        while (at_ < line_.size() && line_[at_] == ' ') ++at_;
    }
    std::string_view line_;
    size_t at_ = 0;
};

std::optional<FilterRow> readRow(std::string_view line) {
    LineReader r(line);
    FilterRow row;
    // Each read moves the reader forward, so the order of these declarations is the order of the
    // fields in the line.
    auto npp = r.number(), andFld = r.number(), skobka = r.number();
    auto id = r.text();
    auto notFld = r.number(), condit = r.number();
    auto value = r.text();
    auto skobka2 = r.number();
    // One missing field rejects the whole line, so no row is filled halfway. Text after the eighth
    // field is ignored.
    if (!npp || !andFld || !skobka || !id || !notFld || !condit || !value || !skobka2)
        return std::nullopt;
    row.npp = *npp;
    row.and_fld = *andFld;
    row.skobka = *skobka;
    row.id_fld = *id;
    row.not_fld = *notFld;
    row.condit_fld = *condit;
    row.value_fld = *value;
    row.skobka2 = *skobka2;
    return row;
}

}  // namespace

void sortRows(std::vector<FilterRow>& rows) {
    // The sort is stable: rows with the same number keep their order, which matters because
    // numbers can be typed freely.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const FilterRow& a, const FilterRow& b) { return a.npp < b.npp; });
}

std::string rowsText(const std::vector<FilterRow>& rows) {
    // A copy is sorted, leaving the caller's rows untouched.
    std::vector<FilterRow> sorted = rows;
    sortRows(sorted);
    std::string text;
    for (const FilterRow& r : sorted)
        text += std::to_string(r.npp) + " " + std::to_string(r.and_fld) + " " +
                std::to_string(r.skobka) + " " + quoted(r.id_fld) + " " +
                std::to_string(r.not_fld) + " " + std::to_string(r.condit_fld) + " " +
                quoted(r.value_fld) + " " + std::to_string(r.skobka2) + "\n";
    return text;
}

std::vector<FilterRow> readRowsText(std::string_view text) {
    std::vector<FilterRow> rows;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // The last line may lack its newline. start then moves past the end of the text and the
        // loop stops.
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // A line that cannot be read is skipped and the others are kept.
        if (auto row = readRow(line)) rows.push_back(std::move(*row));
        start = end + 1;
    }
    sortRows(rows);
    return rows;
}

// Gaps are not filled: 1, 5, 3 gives 6. An empty list gives 1.
int nextNpp(const std::vector<FilterRow>& rows) {
    int largest = 0;
    for (const FilterRow& r : rows) largest = std::max(largest, r.npp);
    return largest + 1;
}

}  // namespace plat::framework
