// Marks by key, key text and key list.

#include "framework/grids/selection.h"

#include <algorithm>
#include <optional>

namespace plat::framework {

namespace {

// Counts characters, not bytes: two Cyrillic letters followed by a digit take five bytes, and a
// cut to two characters keeps four.
std::string firstChars(const std::string& text, size_t chars) {
    // Cut at a character boundary of the UTF-8 text.
    size_t n = 0, at = 0;
    while (at < text.size() && n < chars) {
        unsigned char c = static_cast<unsigned char>(text[at]);
        at += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        ++n;
    }
    // A sequence broken off at the end of the text can carry `at` beyond it, hence the limit.
    return text.substr(0, std::min(at, text.size()));
}

}  // namespace

// Text keys are compared without the blanks around them, so " AB " and "AB" are one key; other
// types pass unchanged.
values::Value Selection::normalise(const values::Value& key) const {
    if (key.isText()) return values::Value(values::trimBlanks(key.text()));
    return key;
}

std::string Selection::bare(const values::Value& key) {
    if (key.isText()) return values::trimBlanks(key.text());
    if (key.isNumber()) return key.number().toString();
    return values::trimBlanks(key.toDisplay());
}

namespace {
/// A whole number that fits, as the number map keeps it.
std::optional<int64_t> wholeNumber(const values::Value& key) {
    if (!key.isNumber() || !key.number().fitsInt64()) return std::nullopt;
    const int64_t n = key.number().toInt64();
    // Turns away fractions: 2.5 differs from any whole number, so it is kept in the text map as
    // "2.5".
    if (values::Decimal::compare(values::Decimal(n), key.number()) != 0) return std::nullopt;
    return n;
}
}  // namespace

// Finds the entry of a key, in numbers_ for whole numbers and in texts_ for the rest. Without
// `create` an unknown key gives null; with it the result is never null, which set and toggle rely
// on. The maps own the entries, so clear() ends the life of the pointer.
Selection::Entry* Selection::entry(const values::Value& key, bool create) {
    // A new entry takes its place in the order of the entries' creation.
    if (auto n = wholeNumber(key)) {
        if (create) {
            auto [it, added] = numbers_.try_emplace(*n);
            // Only a new entry takes a number. Marking a key again keeps its first place, and the
            // one counter serves both maps, so their entries can be compared by age.
            if (added) it->second.order = next_++;
            return &it->second;
        }
        auto it = numbers_.find(*n);
        return it == numbers_.end() ? nullptr : &it->second;
    }
    std::string text = bare(key);
    if (create) {
        auto [it, added] = texts_.try_emplace(std::move(text));
        if (added) it->second.order = next_++;
        return &it->second;
    }
    auto it = texts_.find(text);
    return it == texts_.end() ? nullptr : &it->second;
}

const Selection::Entry* Selection::entry(const values::Value& key) const {
    // The cast is sound because a lookup with `create` false changes nothing.
    return const_cast<Selection*>(this)->entry(key, false);
}

void Selection::set(const values::Value& key, bool mark) {
    Entry& e = *entry(key, true);
    // The count moves only when the mark really changes, so setting the same mark twice counts
    // once. The comparison must come before the assignment.
    if (e.mark != mark) marked_ += mark ? 1 : -1;
    e.mark = mark;
}

void Selection::toggle(const values::Value& key) {
    Entry& e = *entry(key, true);
    // Unmarking keeps the entry, and with it the key's place in the order of creation.
    e.mark = !e.mark;
    marked_ += e.mark ? 1 : -1;
}

// next_ runs on, so entries made later still get rising numbers.
void Selection::clear() {
    numbers_.clear();
    texts_.clear();
    marked_ = 0;
}

bool Selection::isMarked(const values::Value& key) const {
    const Entry* e = entry(key);
    return e && e->mark;
}

bool Selection::hasEntry(const values::Value& key) const {
    return entry(key) != nullptr;
}

std::vector<values::Value> Selection::markedKeys() const {
    std::vector<values::Value> keys;
    keys.reserve(marked_);
    for (const auto& [n, e] : numbers_)
        if (e.mark) keys.emplace_back(n);
    for (const auto& [text, e] : texts_) {
        if (!e.mark) continue;
        // In a numeric selection, text such as "2.5" becomes a number again; what does not parse
        // is returned as text.
        auto number = kind_ == KeyKind::Number ? values::Decimal::parse(text) : std::nullopt;
        keys.push_back(number ? values::Value(*number) : values::Value(text));
    }
    // The keys come from two maps, so they are sorted together by value.
    std::sort(keys.begin(), keys.end(), [](const values::Value& a, const values::Value& b) {
        return values::compareValues(a, b) < 0;
    });
    return keys;
}

// Returns unmarked entries as well, each with its state, in order of creation.
std::vector<std::pair<values::Value, bool>> Selection::entries() const {
    std::vector<std::pair<uint64_t, std::pair<values::Value, bool>>> made;
    made.reserve(numbers_.size() + texts_.size());
    for (const auto& [n, e] : numbers_) made.push_back({e.order, {values::Value(n), e.mark}});
    for (const auto& [text, e] : texts_) {
        auto number = kind_ == KeyKind::Number ? values::Decimal::parse(text) : std::nullopt;
        made.push_back({e.order, {number ? values::Value(*number) : values::Value(text), e.mark}});
    }
    std::sort(made.begin(), made.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::pair<values::Value, bool>> rows;
    rows.reserve(made.size());
    for (auto& m : made) rows.push_back(std::move(m.second));
    return rows;
}

// If 9 is marked first and then 4, the answer is 9, although markedKeys begins with 4.
std::optional<values::Value> Selection::firstMarked() const {
    std::optional<values::Value> best;
    uint64_t order = 0;
    for (const auto& [n, e] : numbers_)
        if (e.mark && (!best || e.order < order)) {
            best = values::Value(n);
            order = e.order;
        }
    // `best` and `order` carry over from the first loop, so a text entry wins only if it is older
    // than the best number.
    for (const auto& [text, e] : texts_)
        if (e.mark && (!best || e.order < order)) {
            auto number = kind_ == KeyKind::Number ? values::Decimal::parse(text) : std::nullopt;
            best = number ? values::Value(*number) : values::Value(text);
            order = e.order;
        }
    return best;
}

std::string Selection::keyText() const {
    std::string text;
    // One key to a line, in the form that readKeyText takes back.
    for (const values::Value& k : markedKeys()) text += bare(k) + "\r\n";
    return text;
}

std::string Selection::keyList() const {
    std::vector<values::Value> keys = markedKeys();
    if (keys.empty()) return {};
    // A single key stands without a comma and may be up to 50 characters long. Several are cut to
    // 15 each and have a leading comma: 4 and 9 give ",4,9".
    if (keys.size() == 1) return firstChars(bare(keys[0]), 50);
    std::string list;
    for (const values::Value& k : keys) list.append(",").append(firstChars(bare(k), 15));
    return list;
}

// Adds marks to those already there and returns the number of lines taken. "4\r\n9\r\n" gives 2,
// as the empty rest after the last line break is passed over. A repeated key is counted each time.
int Selection::readKeyText(std::string_view text) {
    int read = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string_view line =
            text.substr(start, end == std::string_view::npos ? end : end - start);
        // Only '\n' splits the lines, so the '\r' before it is removed here, along with the
        // end-of-file character of old text files.
        while (!line.empty() && (line.back() == '\r' || line.back() == '\x1a'))
            line.remove_suffix(1);
        std::string key = values::trimBlanks(line);
        if (!key.empty()) {
            // Text selections take any non-empty line; otherwise a line that is not a number is
            // skipped and not counted.
            if (kind_ == KeyKind::Text) {
                set(values::Value(key), true);
                ++read;
            } else if (auto d = values::Decimal::parse(key)) {
                set(values::Value(*d), true);
                ++read;
            }
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return read;
}

}  // namespace plat::framework
