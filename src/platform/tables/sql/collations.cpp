// The collations "machine" and "decimal", and lower() and upper().

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "platform/tables/sql/functions.h"
#include "platform/values/codepage.h"
#include "platform/values/decimal.h"

namespace plat::tables::sql {

namespace {

/// The machine-order places of the characters of two-byte UTF-8 (up to
/// U+07FF, Cyrillic included): the Windows-1251 byte, or beyond every byte.
const std::array<uint32_t, 0x800>& twoByteRanks() {
    // Filled on the first call and then shared. For example, Cyrillic А (U+0410) gets its byte
    // 0xC0, while é (U+00E9), which Windows-1251 lacks, gets 0x100 + 0xE9 = 0x1E9.
    static const std::array<uint32_t, 0x800> ranks = [] {
        std::array<uint32_t, 0x800> r{};
        for (char32_t c = 0; c < 0x800; ++c) {
            auto byte = values::toCp1251(c);
            r[c] = byte ? *byte : 0x100u + c;
        }
        return r;
    }();
    return ranks;
}

/// Reads the character at `pos` and gives its place in the machine order.
uint32_t nextRank(std::string_view s, size_t& pos) {
    const auto b = static_cast<unsigned char>(s[pos]);
    if (b < 0x80) {
        ++pos;
        return b;
    }
    // The lead byte tells the length; a continuation byte (0x80 to 0xBF) in this place gives 1 and
    // so counts as invalid.
    int length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    char32_t code = length == 4 ? b & 0x07 : length == 3 ? b & 0x0F : b & 0x1F;
    bool valid = length > 1 && pos + length <= s.size();
    for (int i = 1; valid && i < length; ++i) {
        const auto c = static_cast<unsigned char>(s[pos + i]);
        valid = (c & 0xC0) == 0x80;
        // Each further byte adds six bits: D0 90 gives 0x10, then 0x10 << 6 | 0x10 = 0x410.
        code = (code << 6) | (c & 0x3F);
    }
    if (!valid) {
        // Only one byte is passed over, so reading resumes at the next byte and the comparison
        // still moves on.
        ++pos;
        return 0x200000u + b;  // a stray byte: after every character
    }
    pos += length;
    if (code < 0x800) return twoByteRanks()[code];
    // Some characters past the table have a byte too: № (U+2116) is 0xB9.
    if (auto byte = values::toCp1251(code)) return *byte;
    return 0x100u + code;
}

int machine(void*, int lengthA, const void* a, int lengthB, const void* b) {
    return compareMachine({static_cast<const char*>(a), static_cast<size_t>(lengthA)},
                          {static_cast<const char*>(b), static_cast<size_t>(lengthB)});
}

// Two numbers compare by value, so "9" comes before "10", which byte order would turn round. Two
// texts that are no numbers compare by bytes, the shorter first when it begins the other.
int decimal(void*, int lengthA, const void* a, int lengthB, const void* b) {
    std::string_view ta(static_cast<const char*>(a), static_cast<size_t>(lengthA));
    std::string_view tb(static_cast<const char*>(b), static_cast<size_t>(lengthB));
    auto da = values::Decimal::parse(ta), db = values::Decimal::parse(tb);
    if (da && db) return values::Decimal::compare(*da, *db);
    if (da || db) return da ? -1 : 1;  // texts that are no numbers come last
    int c = std::memcmp(ta.data(), tb.data(), std::min(ta.size(), tb.size()));
    if (c != 0) return c;
    return ta.size() < tb.size() ? -1 : (ta.size() > tb.size() ? 1 : 0);
}

template <std::string (*convert)(std::string_view)>
void changeCase(sqlite3_context* context, int, sqlite3_value** argv) {
    // NULL stays NULL and does not become an empty text.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(context);
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    try {
        // The byte count is asked for after sqlite3_value_text, so it is the length of the UTF-8
        // form.
        std::string result = convert({text, static_cast<size_t>(sqlite3_value_bytes(argv[0]))});
        // SQLITE_TRANSIENT makes SQLite copy the text, which is needed because result dies at the
        // end of this block.
        sqlite3_result_text(context, result.data(), static_cast<int>(result.size()),
                            SQLITE_TRANSIENT);
    } catch (const std::exception&) {  // nothing may cross SQLite's frames
        sqlite3_result_error_nomem(context);
    }
}

}  // namespace

// The shorter text is compared as if filled up with blanks, so "AB" equals "AB  ". It does not
// simply come first: "AB" followed by a tab sorts before "AB", since a tab ranks below a blank.
int compareMachine(std::string_view a, std::string_view b) {
    // Equal bytes are equal characters: start at the character where the
    // texts first differ.
    size_t i = 0, common = std::min(a.size(), b.size());
    while (i < common && a[i] == b[i]) ++i;
    // True on a continuation byte. А (D0 90) and Б (D0 91) first differ at their second byte, so
    // the start must step back to D0 to read whole characters.
    auto inside = [](std::string_view s, size_t k) {
        return k < s.size() && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80;
    };
    while (i > 0 && (inside(a, i) || inside(b, i))) --i;
    size_t j = i;
    while (i < a.size() || j < b.size()) {
        uint32_t ra = i < a.size() ? nextRank(a, i) : ' ';
        uint32_t rb = j < b.size() ? nextRank(b, j) : ' ';
        if (ra != rb) return ra < rb ? -1 : 1;
    }
    return 0;
}

void registerCollations(sqlite3* db) {
    sqlite3_create_collation_v2(db, "machine", SQLITE_UTF8, nullptr, machine, nullptr);
    sqlite3_create_collation_v2(db, "decimal", SQLITE_UTF8, nullptr, decimal, nullptr);
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    // These take the place of SQLite's built-in lower and upper, which change ASCII letters only.
    sqlite3_create_function_v2(db, "lower", 1, flags, nullptr, changeCase<values::toLower>, nullptr,
                               nullptr, nullptr);
    sqlite3_create_function_v2(db, "upper", 1, flags, nullptr, changeCase<values::toUpper>, nullptr,
                               nullptr, nullptr);
}

}  // namespace plat::tables::sql
