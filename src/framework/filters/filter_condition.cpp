/*
 * Turns filter rows and a period into a condition text, and supplies the functions that this text
 * calls when it is evaluated. buildCondition sorts the rows and makes a term of each usable one
 * through compare and get_znak; typed values go into ConditionValues, which hands back a numbered
 * call in their place. ConditionValues::functions then ties those numbers to the kept values, so
 * it is called once the condition is complete. HOLDS runs on CaselessNeedle, which works out both
 * cases of a needle once, picks candidate places eight at a time and compares letters only there.
 * markedKeyFunctions stands apart: it puts fast lookups in front of the existing selection test,
 * which still answers whatever they cannot.
 */
#include "framework/filters/filter_condition.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <optional>
#include <unordered_set>

#include "platform/values/codepage.h"
#include "platform/values/decimal.h"

namespace plat::framework {

using values::Value;

namespace {

// Folds the hay byte alone, so `upperNeedle` must already be upper case: 'a' (0x61) less 32 is
// 0x41, 'A'.
bool upperAsciiEquals(unsigned char hay, unsigned char upperNeedle) {
    return (hay >= 'a' && hay <= 'z' ? hay - 32 : hay) == upperNeedle;
}

/// The upper-case byte pair of a two-byte Cyrillic letter (the case of
/// these letters keeps their length).
void upperPair(unsigned char first, unsigned char second, unsigned char& u0, unsigned char& u1) {
    // Unpacks the UTF-8 pair to a code point and packs its upper case again: D0 B6 (ж) gives
    // 0x436, its upper case is 0x416, and that is written as D0 96 (Ж). The lead byte can change
    // too: D1 80 (р) becomes D0 A0 (Р), so the caller compares both bytes.
    const char32_t code = (char32_t(first & 0x1F) << 6) | char32_t(second & 0x3F);
    const char32_t upper = values::upperChar(code);
    u0 = static_cast<unsigned char>(0xC0 | (upper >> 6));
    u1 = static_cast<unsigned char>(0x80 | (upper & 0x3F));
}

/// Whether `needle` (upper case) matches `hay` at `at`, letters compared
/// without regard to case.
bool matchesAt(std::string_view hay, size_t at, std::string_view needle) {
    // `a` walks the hay and `b` the needle; they advance by the same number of bytes, a whole
    // letter at a time where the lead byte is a Cyrillic one.
    size_t a = at, b = 0;
    while (b < needle.size()) {
        if (a >= hay.size()) return false;
        const auto c = static_cast<unsigned char>(hay[a]);
        const auto n = static_cast<unsigned char>(needle[b]);
        if (c < 0x80) {
            if (!upperAsciiEquals(c, n)) return false;
            ++a, ++b;
        } else if ((c == 0xD0 || c == 0xD1 || c == 0xD2) && a + 1 < hay.size() &&
                   b + 1 < needle.size()) {
            unsigned char u0, u1;
            upperPair(c, static_cast<unsigned char>(hay[a + 1]), u0, u1);
            if (u0 != n || u1 != static_cast<unsigned char>(needle[b + 1])) return false;
            a += 2, b += 2;
        } else {
            // Bytes outside ASCII and the D0 to D2 pairs must be equal as they stand, with no
            // folding of case. A pair cut off at the end of either text also comes here.
            if (c != n) return false;
            ++a, ++b;
        }
    }
    return true;
}

}  // namespace

// Splits the upper-case needle into UTF-8 letters and builds `lower_` beside it, so that one
// offset and length address the same letter in both strings. The needle must arrive in upper case,
// since it is not folded here.
CaselessNeedle::CaselessNeedle(std::string_view upper) : upper_(upper) {
    for (size_t at = 0; at < upper.size();) {
        const auto lead = static_cast<unsigned char>(upper[at]);
        // The lead byte tells the length of the letter: 0x41 gives 1, 0xD0 gives 2, 0xE2 gives 3.
        // The clamp below keeps a sequence cut short at the end of the needle from reaching past
        // it.
        size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        length = std::min(length, upper.size() - at);
        const std::string_view one = upper.substr(at, length);
        const std::string lower = values::toLower(one);
        // A letter whose two cases differ in length: compared letter by
        // letter with its upper case instead.
        if (lower.size() != length) sameLengths_ = false;
        // The upper-case form stands in for a lower case of another length, which keeps the
        // offsets of `lower_` equal to those of `upper_`.
        lower_ += lower.size() == length ? lower : std::string(one);
        letters_.push_back({static_cast<uint32_t>(at), static_cast<uint32_t>(length)});
        at += length;
    }
    // inPage reads the last byte of the needle, so an empty one must not get there. foundInBytes
    // returns before touching `pages_` in both of the cases left out here.
    if (sameLengths_ && !upper_.empty()) {
        pages_[0] = inPage(upper_, lower_, letters_, values::CodePage::Windows1251);
        pages_[1] = inPage(upper_, lower_, letters_, values::CodePage::Cp866);
    }
}

// `at` must not exceed hay.size(), or the unsigned subtraction wraps and the length test passes. A
// letter matches when its bytes equal the upper or the lower form as a whole, never a mix of the
// two.
bool CaselessNeedle::matchesAt(std::string_view hay, size_t at) const {
    if (hay.size() - at < upper_.size()) return false;
    const char* h = hay.data() + at;
    for (const Letter& l : letters_) {
        const char* p = h + l.offset;
        const char* u = upper_.data() + l.offset;
        const char* w = lower_.data() + l.offset;
        if (l.length == 1) {
            if (*p != *u && *p != *w) return false;
        } else if (l.length == 2) {
            if (!(p[0] == u[0] && p[1] == u[1]) && !(p[0] == w[0] && p[1] == w[1])) return false;
        } else if (std::memcmp(p, u, l.length) != 0 && std::memcmp(p, w, l.length) != 0) {
            return false;
        }
    }
    return true;
}

namespace {

/// The text without its trailing blanks, read eight at a time.
std::string_view withoutPadding(std::string_view text) {
    // With "abc" and 17 blanks, 20 bytes, two blank words bring `end` from 20 to 12 and then 4;
    // the byte loop drops the last blank and leaves 3.
    constexpr uint64_t kBlanks = 0x2020202020202020ULL;
    size_t end = text.size();
    while (end >= 8) {
        uint64_t word;
        // Copied out because the address need not be aligned for a 64-bit read.
        std::memcpy(&word, text.data() + end - 8, 8);
        if (word != kBlanks) break;
        end -= 8;
    }
    while (end > 0 && text[end - 1] == ' ') --end;
    return text.substr(0, end);
}

}  // namespace

namespace {

// The lowest bit and the highest bit of each byte. Multiplying a byte by kOnes repeats it eight
// times: 0x41 becomes 0x4141414141414141.
constexpr uint64_t kOnes = 0x0101010101010101ULL, kHighs = 0x8080808080808080ULL;

/// The high bit of each byte of `word` that may equal the byte repeated in
/// `pattern`: every equal byte is marked, and now and then one above it that
/// is not, which the caller's own comparison then refuses.
uint64_t maybeEqualBytes(uint64_t word, uint64_t pattern) {
    // An equal byte becomes zero in `x`, and subtracting one from it borrows into its high bit.
    // The borrow also reaches the next byte up, which is marked wrongly if it holds 1: looking for
    // 0x41, a byte 0x40 just above a 0x41 is marked as well.
    const uint64_t x = word ^ pattern;
    return (x - kOnes) & ~x & kHighs;
}

}  // namespace

// An empty needle is found nowhere, and a needle whose cases differ in length takes the slower
// holdsIgnoringCase. Otherwise a word scan proposes places and matchesAt decides on them.
bool CaselessNeedle::foundIn(std::string_view hay) const {
    if (upper_.empty()) return false;
    if (!sameLengths_) return holdsIgnoringCase(hay, upper_);
    // A field is padded with blanks, which a needle without trailing blanks
    // never needs.
    if (upper_.back() != ' ') hay = withoutPadding(hay);
    // Without this test the subtraction for `last` would wrap round for a hay shorter than the
    // needle.
    if (hay.size() < upper_.size()) return false;
    // The places worth comparing are found by one byte of the needle's first
    // letter, in either case, eight places at a time: the last byte of a
    // Cyrillic letter, since nearly every one shares its first byte with the
    // rest.  Each place is then compared letter by letter.
    const size_t last = hay.size() - upper_.size();
    // Index of the last byte of the first letter: 0 for a Latin letter, 1 for a Cyrillic one.
    const size_t key = letters_.front().length - 1;
    const auto upperKey = static_cast<unsigned char>(upper_[key]),
               lowerKey = static_cast<unsigned char>(lower_[key]);
    const uint64_t upperPattern = upperKey * kOnes, lowerPattern = lowerKey * kOnes;
    // Shifted by `key`, so that bytes[i] is the key byte of a match that starts at hay position i;
    // the results below are starting places and need no correction.
    const char* bytes = hay.data() + key;
    size_t at = 0;
    // The bound keeps all eight places at or below `last`, so the read stays inside the hay. With
    // 20 bytes and a needle of 4, `last` is 16: two words cover places 0 to 15 and the loop after
    // this one tries 16.
    for (; at + 8 <= last + 1; at += 8) {
        uint64_t word;
        std::memcpy(&word, bytes + at, 8);
        uint64_t marks = maybeEqualBytes(word, upperPattern) | maybeEqualBytes(word, lowerPattern);
        while (marks) {
            // A mark is the top bit of its byte, so bit 7 gives place 0 and bit 15 gives place 1.
            // This counts on the first byte in memory being the lowest of the word.
            const size_t place = at + static_cast<size_t>(std::countr_zero(marks)) / 8;
            if (matchesAt(hay, place)) return true;
            // Clears the lowest mark, so places are tried from left to right.
            marks &= marks - 1;
        }
    }
    for (; at <= last; ++at) {
        const auto c = static_cast<unsigned char>(bytes[at]);
        if ((c == upperKey || c == lowerKey) && matchesAt(hay, at)) return true;
    }
    return false;
}

namespace {

/// The letter (UTF-8) of each byte of a single-byte code page.
using LettersOfBytes = std::array<std::string, 256>;

// Decodes every byte value by itself, which makes the table an exact inverse of the page's own
// decoding. The counter is an int because a char could not reach 256 and end the loop.
LettersOfBytes lettersOf(values::CodePage page) {
    LettersOfBytes letters;
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        letters[static_cast<size_t>(b)] = values::decode(std::string_view(&c, 1), page);
    }
    return letters;
}

// Both tables are built on the first call and then shared by all needles. A page other than CP866
// is read as Windows-1251, the same choice that foundInBytes makes for `pages_`.
const LettersOfBytes& lettersOfPage(values::CodePage page) {
    static const LettersOfBytes windows = lettersOf(values::CodePage::Windows1251),
                                dos = lettersOf(values::CodePage::Cp866);
    return page == values::CodePage::Cp866 ? dos : windows;
}

}  // namespace

// Translates the needle into sets of bytes, one set a letter, so a stored field can be tested
// without decoding it. `upper` must not be empty, and `lower` must share its offsets.
CaselessNeedle::InPage CaselessNeedle::inPage(std::string_view upper, std::string_view lower,
                                              const std::vector<Letter>& letters,
                                              values::CodePage page) {
    // Every byte of a single-byte code page is one letter: the bytes that
    // decode to a needle's letter in either case are the bytes that match it.
    const LettersOfBytes& letterOf = lettersOfPage(page);
    InPage in;
    for (const Letter& l : letters) {
        const std::string_view u = upper.substr(l.offset, l.length),
                               w = lower.substr(l.offset, l.length);
        // A set of 256 bits in four words. In Windows-1251 Ж is 0xC6 (198) and ж is 0xE6 (230), so
        // that letter sets bits 6 and 38 of word 3.
        std::array<uint64_t, 4> bits{};
        bool any = false;
        for (size_t b = 0; b < 256; ++b) {
            if (letterOf[b] != u && letterOf[b] != w) continue;
            bits[b / 64] |= uint64_t{1} << (b % 64);
            any = true;
            // `in.letters` is still empty only during the first letter, so `first` collects the
            // bytes of that letter alone.
            if (in.letters.empty()) in.first.push_back(static_cast<unsigned char>(b));
        }
        // One letter with no byte in the page makes the whole needle impossible there, and
        // foundInBytes then answers false without reading the field.
        in.possible = in.possible && any;
        in.letters.push_back(bits);
    }
    in.blankAtEnd = upper.back() == ' ';
    return in;
}

// Starts at the second letter: the caller has already found bytes[at] in `first`. The caller also
// makes sure that the whole needle fits from `at` on.
bool CaselessNeedle::InPage::matchesAt(std::string_view bytes, size_t at) const {
    for (size_t i = 1; i < letters.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[at + i]);
        if (!((letters[i][b / 64] >> (b % 64)) & 1)) return false;
    }
    return true;
}

// Gives for stored bytes the answer foundIn gives for their decoded text. Only a needle whose
// cases differ in length has to decode the field.
bool CaselessNeedle::foundInBytes(std::string_view bytes, values::CodePage page) const {
    if (upper_.empty()) return false;
    if (!sameLengths_) return foundIn(values::decode(bytes, page));
    const InPage& in = pages_[page == values::CodePage::Cp866 ? 1 : 0];
    if (!in.possible) return false;
    // A blank is one byte in both pages, and the padding only blanks.
    if (!in.blankAtEnd) bytes = withoutPadding(bytes);
    // Counted in letters, since a letter takes one byte here: a Cyrillic needle of 3 letters is 6
    // bytes in `upper_` but 3 in the field.
    const size_t length = in.letters.size();
    if (bytes.size() < length) return false;
    // The places worth comparing are found by the bytes of the first letter,
    // eight places at a time.
    const size_t last = bytes.size() - length;
    size_t at = 0;
    for (; at + 8 <= last + 1; at += 8) {
        uint64_t word;
        std::memcpy(&word, bytes.data() + at, 8);
        uint64_t marks = 0;
        // Marks from both cases of the first letter are merged, so one pass over the word covers
        // them.
        for (const unsigned char b : in.first) marks |= maybeEqualBytes(word, b * kOnes);
        while (marks) {
            const size_t place = at + static_cast<size_t>(std::countr_zero(marks)) / 8;
            // This check cannot be dropped: maybeEqualBytes may mark a wrong byte, and
            // InPage::matchesAt does not look at the first letter.
            if (std::find(in.first.begin(), in.first.end(),
                          static_cast<unsigned char>(bytes[place])) != in.first.end() &&
                in.matchesAt(bytes, place))
                return true;
            marks &= marks - 1;
        }
    }
    // The places left over when fewer than eight remain, including every place of a short field.
    for (; at <= last; ++at)
        if (std::find(in.first.begin(), in.first.end(), static_cast<unsigned char>(bytes[at])) !=
                in.first.end() &&
            in.matchesAt(bytes, at))
            return true;
    return false;
}

// Folds the hay at every place it tries, so it needs no preparation but costs more per record than
// CaselessNeedle. `upperNeedle` must be in upper case already.
bool holdsIgnoringCase(std::string_view hay, std::string_view upperNeedle) {
    if (upperNeedle.empty()) return false;
    // A field is padded with blanks, which a needle without trailing blanks
    // never needs.
    if (upperNeedle.back() != ' ') {
        // A hay of blanks alone gives npos and is cut to nothing, so the loop does not run and the
        // answer is false.
        const size_t end = hay.find_last_not_of(' ');
        hay = hay.substr(0, end == std::string_view::npos ? 0 : end + 1);
    }
    for (size_t i = 0; i < hay.size(); ++i)
        if (matchesAt(hay, i, upperNeedle)) return true;
    return false;
}

namespace {

/// The kept item that the call's first argument numbers from 1.
template <class Item>
const Item& numbered(const std::vector<Item>& kept, const expr::Args& args) {
    // Checked at both ends before it is used as an index: with three kept items 1 to 3 pass, and 3
    // reads element 2.
    const int number = args.integer(0);
    if (number < 1 || static_cast<size_t>(number) > kept.size())
        args.fail("Нет значения условия номер " + std::to_string(number));
    return kept[static_cast<size_t>(number) - 1];
}

}  // namespace

// The value is added before the size is read, so the first one is named PARAM(1). Values are only
// ever appended, which keeps numbers already written into a text valid.
std::string ConditionValues::term(Value value) {
    values_->push_back(std::move(value));
    return std::string(kParam) + "(" + std::to_string(values_->size()) + ")";
}

// The functions share ownership of the values and may outlive this object. PARAM reads the live
// vector, while the needles of HOLDS are made here from the values kept so far, so call this after
// the last term().
expr::FunctionLibrary ConditionValues::functions(const expr::FunctionLibrary& base) const {
    expr::FunctionLibrary library = base;
    std::shared_ptr<const std::vector<Value>> kept = values_;
    library.add({.name = kParam,
                 .minArgs = 1,
                 .maxArgs = 1,
                 .body = [kept](const expr::Args& args) { return numbered(*kept, args); },
                 .shape = {},
                 .takesNulls = false});
    // Each kept text as a needle, made once for every record it is held to.
    auto needles = std::make_shared<std::vector<std::optional<CaselessNeedle>>>();
    // A value that is not text still takes a slot, an empty one, so that HOLDS(3, ...) and
    // PARAM(3) mean the same value.
    for (const Value& v : *kept)
        needles->push_back(v.isText() ? std::optional<CaselessNeedle>(CaselessNeedle(v.text()))
                                      : std::nullopt);
    library.add(
        {.name = kHolds,
         .minArgs = 2,
         .maxArgs = 2,
         .body =
             [needles](const expr::Args& args) {
                 const auto& needle = numbered(*needles, args);
                 // A number that names a value other than text has no needle and gives false.
                 return Value(needle && needle->foundIn(args.text(1)));
             },
         .shape = [](const expr::ShapeArgs&) { return expr::Shape{values::Type::Logical}; },
         .takesNulls = false,
         .bytesBody =
             [needles](const expr::Args& leading, std::string_view bytes, values::CodePage page) {
                 const auto& needle = numbered(*needles, leading);
                 return Value(needle && needle->foundInBytes(bytes, page));
             }});
    return library;
}

namespace {

/// Whole numbers held for lookups: a bit per number where they lie close
/// together, as the keys of one table mostly do, else a hash.
class WholeNumbers {
public:
    void add(int64_t n) { added_.push_back(n); }
    /// Done adding.
    void seal() {
        // With nothing added both stores stay empty, and contains() answers false through the
        // hash.
        if (added_.empty()) return;
        const auto [low, high] = std::minmax_element(added_.begin(), added_.end());
        // Worked out unsigned, where the distance between a very low and a very high key cannot
        // overflow. Keys over the full 64-bit range wrap it to 0, which the next test sends to the
        // hash.
        const uint64_t span = static_cast<uint64_t>(*high) - static_cast<uint64_t>(*low) + 1;
        // A bit per number costs at most what the hash would (a few words a
        // key), and never more than a page or two for a few keys.
        if (span != 0 && span <= std::max<uint64_t>(uint64_t{1} << 16, 64 * added_.size())) {
            // The limit is the larger of 65,536 and 64 bits a key: 3 keys within 60,000 of each
            // other get bits, and 5,000 keys do up to a span of 320,000.
            low_ = *low;
            span_ = span;
            // Rounded up to whole words: a span of 65 takes two.
            bits_.assign((span + 63) / 64, 0);
            for (const int64_t n : added_) {
                const uint64_t at = static_cast<uint64_t>(n) - static_cast<uint64_t>(low_);
                bits_[at / 64] |= uint64_t{1} << (at % 64);
            }
        } else {
            hashed_.insert(added_.begin(), added_.end());
        }
        // The list is needed only to choose and fill a store, so its memory is given back.
        added_.clear();
        added_.shrink_to_fit();
    }
    // Valid after seal(); numbers still waiting in `added_` are not seen.
    bool contains(int64_t n) const {
        if (bits_.empty()) return hashed_.count(n) > 0;
        // A number below `low_` wraps to a huge offset, so the one comparison with `span_` refuses
        // both sides: with `low_` 100, 99 becomes 2^64 - 1.
        const uint64_t at = static_cast<uint64_t>(n) - static_cast<uint64_t>(low_);
        return at < span_ && ((bits_[at / 64] >> (at % 64)) & 1);
    }

private:
    std::vector<int64_t> added_;
    int64_t low_ = 0;
    uint64_t span_ = 0;
    // Also tells which store is in use: empty means `hashed_`.
    std::vector<uint64_t> bits_;
    std::unordered_set<int64_t> hashed_;
};

/// The marked keys of one set, for lookups.
struct KeyIndex {
    WholeNumbers numbers;
    std::unordered_set<std::string> texts;
    bool exact = true;  // false: a key the lookups cannot hold (a fraction, a date)
};

std::optional<int64_t> wholeNumber(const Value& v) {
    if (!v.isNumber()) return std::nullopt;
    // A key field of no decimals, as every key is: its mantissa.
    const values::Decimal& d = v.number();
    // The range test comes before the cast, which could otherwise lose high digits of the
    // mantissa.
    if (d.scale() == 0 && d.mantissa() >= std::numeric_limits<int64_t>::min() &&
        d.mantissa() <= std::numeric_limits<int64_t>::max())
        return static_cast<int64_t>(d.mantissa());
    // A number with decimals counts as whole if rounding leaves it equal: 5.00 passes as 5, while
    // 5.25 does not and gives nothing.
    const values::Decimal whole = v.number().rounded(0);
    if (values::Decimal::compare(whole, v.number()) != 0) return std::nullopt;
    return whole.toInt64();
}

}  // namespace

// Replaces the selection test with one that looks in an index built per key set. The index is a
// copy of the marks at the time of this call, so marks changed later need a new library.
expr::FunctionLibrary markedKeyFunctions(const KeySets& keys, const expr::FunctionLibrary& base) {
    expr::FunctionLibrary library = keys.functions(base);
    // Shared with the function's body, which lives on in the returned library after this call
    // ends.
    auto indexes = std::make_shared<std::vector<KeyIndex>>(keys.size());
    for (size_t n = 1; n <= keys.size(); ++n) {
        KeyIndex& index = (*indexes)[n - 1];
        for (const Value& key : keys.set(n).markedKeys()) {
            if (key.isText())
                index.texts.insert(values::trimBlanks(key.text()));
            else if (auto whole = wholeNumber(key))
                index.numbers.add(*whole);
            else
                index.exact = false;
        }
        // Must follow the last add() of the set, since lookups do not read the unsealed list.
        index.numbers.seal();
    }
    const expr::Function* general = library.find(kInSelection);
    if (!general) return library;
    // Copied before add() registers the same name again, so the new body does not depend on a
    // pointer into `library`.
    auto fallback = std::make_shared<expr::Function>(*general);
    library.add({.name = kInSelection,
                 .minArgs = 2,
                 .maxArgs = 2,
                 .body =
                     [indexes, fallback](const expr::Args& args) {
                         // The second argument is the number of the set, from 1. A number out of
                         // range is left to the general function.
                         const int number = args.integer(1);
                         if (number >= 1 && static_cast<size_t>(number) <= indexes->size()) {
                             const KeyIndex& index = (*indexes)[number - 1];
                             const Value& v = args[0];
                             // Both fast answers need `exact`: if some key of the set could not be
                             // indexed, a miss here would not prove that the value is unmarked.
                             if (index.exact && v.isText())
                                 return Value(index.texts.count(values::trimBlanks(v.text())) > 0);
                             if (index.exact && v.isNumber())
                                 if (auto whole = wholeNumber(v))
                                     return Value(index.numbers.contains(*whole));
                         }
                         // Takes what the index cannot settle: sets that are not exact, numbers
                         // with a fraction, and values that are neither text nor number.
                         return fallback->body(args);
                     },
                 .shape = [](const expr::ShapeArgs&) { return expr::Shape{values::Type::Logical}; },
                 .takesNulls = true});
    return library;
}

namespace {

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx): "Жук" has 6 bytes and gives
// 3.
size_t characters(const std::string& text) {
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

bool hasDigit(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

/// What the value box holds, for the test whether a row needs a value.
bool valueIsEmpty(const FilterField& field, const std::string& value) {
    // Separators may stand in a date box that nobody filled, so a text such as "  .  .  " counts
    // as empty here though trimming would leave something.
    if (field.kind() == FilterFieldType::Date) return !hasDigit(value);
    return values::trimBlanks(value).empty();
}

// Accepts numbers as people type them: "1 234,50" loses its blank, the comma becomes a point, and
// "1234.50" is parsed.
std::optional<values::Decimal> numberOf(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c != ' ') digits += c == ',' ? '.' : c;
    return values::Decimal::parse(digits);
}

// Either a term or the message of a bad value; with both empty the row adds nothing to the
// condition.
struct Comparison {
    std::string text;
    std::string error;
};

std::string rowName(const FilterRow& row, const FilterField& field) {
    return "Строка " + std::to_string(row.npp) + ", «" + field.caption + "»: «" +
           values::trimBlanks(row.value_fld) + "»";
}

// Indexed by the condition number: 3 gives " < " and 6 gives " >= ". The blank slots keep the
// other numbers in place.
const char* const kOperators[] = {"", " = ", "", " < ", " <= ", " > ", " >= "};

}  // namespace

// Writes one comparison and keeps its value. A number or date is parsed before term() is called,
// so a bad one takes no number in `values`.
Znak get_znak(const std::string& f, const std::string& value, int c, FilterFieldType type,
              ConditionValues& values) {
    switch (type) {
        case FilterFieldType::Character: {
            std::string v = value;
            // For a text of blanks alone find_last_not_of gives npos, and adding 1 makes 0, so the
            // whole text is erased.
            v.erase(v.find_last_not_of(' ') + 1);
            switch (c) {
                case 1:
                    return {"UPPER(RTRIM(" + f + ")) == " + values.term(Value(values::toUpper(v)))};
                case 2:
                    return {"EMPTY(" + f + ")"};
                case 3: {
                    // HOLDS(n, F): value n occurs in F, letters in either case.
                    std::string number = values.term(Value(values::toUpper(v)));
                    // Takes the bare number out of the call that term() gave: "PARAM(3)" is cut to
                    // "3)" and then "3", making HOLDS(3, field).
                    number = number.substr(number.find('(') + 1);
                    number.pop_back();
                    return {std::string(kHolds) + "(" + number + ", " + f + ")"};
                }
                case 4: {
                    // The leading blanks of a typed beginning count as little
                    // as its trailing ones.
                    const std::string begin = values::toUpper(values::trimBlanks(v));
                    // LEFT gets a count of characters, not bytes: " ив " becomes "ИВ", 4 bytes
                    // long, and the term reads LEFT(field, 2).
                    const size_t n = characters(begin);
                    return {"UPPER(LEFT(" + f + ", " + std::to_string(n) +
                            ")) == " + values.term(Value(begin))};
                }
                default:
                    return {};
            }
        }
        case FilterFieldType::Numeric: {
            // Also keeps `c` within kOperators, which has seven entries.
            if (c < 1 || c > 6) return {};
            if (c == kEmptyCondition) return {f + " = 0"};
            auto number = numberOf(value);
            if (!number) return {{}, true};
            return {f + kOperators[c] + values.term(Value(*number))};
        }
        case FilterFieldType::Date: {
            if (c < 1 || c > 6) return {};
            // Decided before the value is parsed, because this condition needs none.
            if (c == kEmptyCondition) return {"EMPTY(" + f + ")"};
            auto date = values::Date::parse(values::trimBlanks(value));
            // A text that parses to the empty date is refused as well, so no comparison is made
            // with it.
            if (!date || date->isEmpty()) return {{}, true};
            return {f + kOperators[c] + values.term(Value(*date))};
        }
        default:
            return {};
    }
}

namespace {

Comparison compare(const FilterRow& row, const FilterField& field, ConditionValues& values) {
    const std::string f = field.reference();
    const int c = row.condit_fld;
    // For a field with a list the condition number is the chosen item, not an operator, and the
    // typed value is not read.
    if (field.hasList()) {
        // The field itself is the term; its opposite comes from the row's negation mark.
        if (field.kind() == FilterFieldType::Logical) return {f, {}};
        if (c < 1 || static_cast<size_t>(c) > field.values.size()) return {};
        // Without expressions the field stores the item's number: the second choice gives "field =
        // 2".
        if (field.expressions.empty()) return {f + " = " + std::to_string(c), {}};
        if (static_cast<size_t>(c) > field.expressions.size()) return {};
        return {field.expressions[c - 1], {}};
    }
    Znak znak = get_znak(f, row.value_fld, c, field.kind(), values);
    if (!znak.badValue) return {std::move(znak.text), {}};
    return {{},
            rowName(row, field) + (field.kind() == FilterFieldType::Date ? " не является датой"
                                                                         : " не является числом")};
}

}  // namespace

// Joins the terms of the rows in order and then adds the period. A bad value or unbalanced
// brackets end the work with an empty text, before the period is reached.
BuiltCondition buildCondition(const std::vector<FilterRow>& rowsIn, const FilterFields& fields,
                              const FilterPeriod& period) {
    // Sorted as a copy, leaving the caller's rows in their order.
    std::vector<FilterRow> rows = rowsIn;
    sortRows(rows);
    BuiltCondition result;
    std::string terms;
    int depth = 0;
    bool closedTooEarly = false;
    for (const FilterRow& row : rows) {
        const FilterField* field = fields.find(row.id_fld);
        if (!field) continue;
        // A row left out here, or below for having no term, takes its brackets and its connector
        // with it, as they are handled further down.
        if (!field->hasList() && valueIsEmpty(*field, row.value_fld) &&
            row.condit_fld != kEmptyCondition)
            continue;
        Comparison c = compare(row, *field, result.values);
        if (!c.error.empty()) {
            result.valueError = c.error;
            result.text.clear();
            return result;
        }
        if (c.text.empty()) continue;
        std::string term = c.text;
        // Applied before the row's bracket, so it negates this comparison alone: an opening row
        // gives "(.not.(a = PARAM(1))", not a negated group.
        if (row.not_fld == kMarked) term = ".not.(" + term + ")";
        if (row.skobka == kMarked) {
            term = "(" + term;
            ++depth;
        }
        if (row.skobka2 == kMarked) {
            term += ")";
            // Catches brackets in the wrong order: a closing row followed by an opening one brings
            // `depth` back to 0 and would pass the final test.
            if (--depth < 0) closedTooEarly = true;
        }
        // The connector belongs to the later of the two terms. Testing `terms` rather than the
        // row's position drops it for the first row that really adds a term.
        if (!terms.empty()) terms += row.and_fld == kAnd ? " .and. " : " .or. ";
        terms += term;
    }
    if (depth != 0 || closedTooEarly) {
        result.unbalanced = true;
        return result;
    }
    if (!terms.empty()) result.text = " .and. (" + terms + ")";
    // A start without an end means that one day. With both dates the two tests below make a range
    // including both ends, and an end alone sets just the upper limit. The start is kept before
    // the end, so after two row values they are PARAM(3) and PARAM(4).
    if (!period.dateField.empty() && !period.start.isEmpty() && period.end.isEmpty())
        result.text +=
            " .and. " + period.dateField + " = " + result.values.term(Value(period.start));
    if (!period.dateField.empty() && !period.start.isEmpty() && !period.end.isEmpty())
        result.text +=
            " .and. " + period.dateField + " >= " + result.values.term(Value(period.start));
    if (!period.dateField.empty() && !period.end.isEmpty())
        result.text +=
            " .and. " + period.dateField + " <= " + result.values.term(Value(period.end));
    return result;
}

}  // namespace plat::framework
