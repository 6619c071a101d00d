/*
 * Converts and formats single values: cell addresses, marked-up prices, words and numbers inside
 * texts, and random keys. The functions stand alone, except that R1C1 builds on Row_to_Ex.
 * Unusable input to Row_to_Ex, GetSlov or StrToInt gives an empty text or zero, not an error.
 */
#include "core/services/value_utilities.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <random>

#include "platform/sheets/column_letters.h"
#include "platform/values/codepage.h"

namespace plat::core {

using values::Decimal;

std::string Row_to_Ex(int column) {
    // 702 is 26 + 26 * 26, the last column with at most two letters.
    if (column < 1 || column > 702) return {};
    return sheets::columnLetters(column);
}

std::string R1C1(int row, int column) {
    return Row_to_Ex(column) + std::to_string(row);
}

Decimal round_perc(const Decimal& sum, const Decimal& percent, int rule) {
    int places = 2;
    Decimal step;
    switch (rule) {
        case 1:
            places = 0, step = Decimal(1);
            break;
        case 2:
            places = 1, step = Decimal::fromParts(5, 1);
            break;
        case 3:
            places = 1, step = Decimal::fromParts(1, 1);
            break;
        case 4:
            places = 2, step = Decimal::fromParts(5, 2);
            break;
        default:
            break;
    }
    // The quotient keeps the greatest scale, so the percentage is not cut short before the
    // multiplication.
    const Decimal factor = Decimal(1) + percent.divided(Decimal(100), Decimal::kMaxScale);
    Decimal result = (sum * factor).rounded(places);
    if (rule < 1 || rule > 4) return result;
    if (rule == 2 || rule == 4) {
        // withScale fixes the number of decimals, so the remainder by 10 is the last of them:
        // under rule 2 a result of 12 becomes mantissa 120 and digit 0.
        values::Int128 mantissa = result.withScale(places).mantissa();
        const int digit = static_cast<int>((mantissa < 0 ? -mantissa : mantissa) % 10);
        // For a positive amount under rule 2, 12.3 rounds to 12 and gains 0.5, giving 12.5; 12.7
        // rounds up to 13 and needs no step; 12.5 stays.
        if (digit != 5) {
            result = result.rounded(places - 1);
            if (digit < 5) result = result + step;
        }
    }
    // Rounding must not turn a markup into a lower price or a discount into a higher one. Under
    // rule 1, 10.4 with 0 per cent rounds to 10 and is lifted to 11; 10.6 less 0.5 per cent is
    // 10.547, rounds to 11 and is brought back to 10.
    if (!percent.isNegative() && result < sum) result = result + step;
    if (percent.isNegative() && result > sum) result = result - step;
    return result;
}

values::Value ICase(std::span<const values::Value> arguments) {
    if (arguments.size() < 2) return values::Value(false);
    size_t i = 0;
    for (; i + 1 < arguments.size(); i += 2) {
        const values::Value& condition = arguments[i];
        if (condition.isLogical() && condition.logical()) return arguments[i + 1];
    }
    // With three arguments the loop ends at i = 2, the unpaired default; with four it ends at 4
    // and the answer is false.
    return i < arguments.size() ? arguments[i] : values::Value(false);
}

std::string GetSlov(std::string_view text, int number) {
    int word = 0;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        const size_t start = i;
        while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        // Trailing white space leaves i equal to start and is not counted as a word. Counting
        // starts at 1, so a `number` of 0 or less finds nothing.
        if (i > start && ++word == number) return std::string(text.substr(start, i - start));
    }
    return {};
}

void Allt_Array(std::vector<std::vector<std::string>>& rows, size_t column) {
    if (column == 0) return;
    for (auto& row : rows) {
        // Rows may differ in length; one too short to have the column is left alone.
        if (column > row.size()) continue;
        std::string& cell = row[column - 1];
        const size_t first = cell.find_first_not_of(" \t");
        cell = first == std::string::npos
                   ? std::string()
                   : cell.substr(first, cell.find_last_not_of(" \t") - first + 1);
    }
}

int32_t StrToInt(const values::Value& text) {
    if (!text.isText()) return 0;
    const values::EncodeResult encoded = values::encode(text.text(), values::CodePage::Windows1251);
    uint32_t result = 0;
    const size_t count = std::min<size_t>(4, encoded.bytes.size());
    // The first byte is the lowest: "AB" gives 65 + 66 * 256 = 16961. A fourth byte of 0x80 or
    // more makes the result negative.
    for (size_t i = 0; i < count; ++i)
        result |= static_cast<uint32_t>(static_cast<unsigned char>(encoded.bytes.data()[i]))
                  << (8 * i);
    return static_cast<int32_t>(result);
}

std::string Transf_val(const Decimal& value) {
    if (value.isZero()) return {};
    return value.normalized().toString();
}

long long leadingInteger(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        // Stops before an overflow: a value of at most 10^17 times ten plus a digit still fits a
        // long long. Further digits are dropped.
        if (value > 100000000000000000LL) break;
        value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

std::string NewId() {
    static std::random_device device;
    std::array<unsigned char, 16> bytes{};
    // Draws again until the first byte is not zero; it is printed fourth, so digits 7 and 8 of the
    // key are never "00".
    do {
        for (auto& b : bytes) b = static_cast<unsigned char>(device());
    } while (bytes[0] == 0);
    // Byte 7 carries the version because its group is printed in reverse: it comes out before byte
    // 6 and makes digit 13 of the key a 4.
    bytes[7] = static_cast<unsigned char>((bytes[7] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // variant
    // The text form prints the first three groups as little-endian numbers.
    static constexpr std::array<int, 16> order{3, 2, 1,  0,  5,  4,  7,  6,
                                               8, 9, 10, 11, 12, 13, 14, 15};
    std::string text;
    // Two digits and the terminating zero.
    char hex[3];
    for (int index : order) {
        std::snprintf(hex, sizeof hex, "%02X", bytes[static_cast<size_t>(index)]);
        text += hex;
    }
    return text;
}

}  // namespace plat::core
