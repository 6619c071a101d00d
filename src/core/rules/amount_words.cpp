#include "core/rules/amount_words.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/values/codepage.h"

namespace plat::core {
namespace {

using values::Decimal;

constexpr int kMaxFigures = 20;   // width of the amount written in figures
constexpr int kWholeDigits = 15;  // five groups of three digits
constexpr int kMinPlaces = -14;
constexpr int kMaxPlaces = 18;

constexpr std::array<std::string_view, 10> kHundreds = {
    "",        "сто",      "двести",  "триста",    "четыреста",
    "пятьсот", "шестьсот", "семьсот", "восемьсот", "девятьсот"};

constexpr std::array<std::string_view, 10> kTens = {
    "",          "",           "двадцать",  "тридцать",    "сорок",
    "пятьдесят", "шестьдесят", "семьдесят", "восемьдесят", "девяносто"};

// Units and teens from 3 to 19; 1 and 2 take their group's gender (forms 1, 2).
// clang-format off
constexpr std::array<std::string_view, 20> kUnits = {
    "", "", "", "три", "четыре", "пять", "шесть", "семь", "восемь", "девять",
    "десять", "одиннадцать", "двенадцать", "тринадцать", "четырнадцать",
    "пятнадцать", "шестнадцать", "семнадцать", "восемнадцать", "девятнадцать"};
// clang-format on

// The four forms of a group: ends in 1; ends in 2; ends in 3 or 4; the rest.
using Forms = std::array<std::string_view, 4>;

constexpr std::array<Forms, 4> kHighGroups = {{
    {"один триллион", "два триллиона", "триллиона", "триллионов"},
    {"один миллиард", "два миллиарда", "миллиарда", "миллиардов"},
    {"один миллион", "два миллиона", "миллиона", "миллионов"},
    {"одна тысяча", "две тысячи", "тысячи", "тысяч"},
}};
constexpr Forms kRoubles = {"один рубль", "два рубля", "рубля", "рублей"};
constexpr Forms kPlainUnits = {"один", "два", "", ""};
constexpr Forms kKopecks = {"одна копейка", "две копейки", "копейки", "копеек"};

enum class Group { High, Units, Kopecks };

void addWords(std::string& out, std::string_view words) {
    if (words.empty()) return;
    if (!out.empty()) out += ' ';
    out += words;
}

/// The words of one three-digit group.  `nothingBefore`: no higher group has
/// written a word (only the rouble group looks at it).
std::string groupWords(int hundreds, int tens, int units, const Forms& forms, Group group,
                       bool nothingBefore) {
    std::string out;
    int value = units;
    if (tens == 1) {
        value += 10;
        tens = 0;
    }
    addWords(out, kHundreds[hundreds]);
    addWords(out, kTens[tens]);
    if (value == 0) {
        const bool counted = group != Group::High;
        if (out.empty() && ((group == Group::Units && nothingBefore) || group == Group::Kopecks))
            out = "ноль";
        if (!out.empty() || counted) addWords(out, forms[3]);
    } else if (value <= 2) {
        addWords(out, forms[value - 1]);
    } else {
        addWords(out, kUnits[value]);
        addWords(out, forms[value <= 4 ? 2 : 3]);
    }
    return out;
}

int digit(char c) {
    return c == ' ' ? 0 : c - '0';
}

/// `places` as Money2Str takes it: a whole number in range, or 2.
int usablePlaces(const values::Value& places) {
    if (!places.isNumber()) return 2;
    // The range is tested on the number as given: 18.5 lies outside it.
    const Decimal given = places.number();
    if (given < Decimal(kMinPlaces) || given > Decimal(kMaxPlaces)) return 2;
    return static_cast<int>(given.truncated(0).toInt64());
}

std::string capitalised(const std::string& text) {
    const std::string_view first = values::substrChars(text, 0, 1);
    return values::toUpper(first) + text.substr(first.size());
}

/// `value` (not negative) in figures: rounded to `places`, at most 20
/// characters, so that decimals which would not fit are rounded off; a value
/// that reaches 10^15 is written as zero.
std::string inFigures(Decimal value, int places) {
    static const Decimal kLimit = Decimal::fromParts(1'000'000'000'000'000, 0);
    const int decimals = std::max(places, 0);
    if (value >= kLimit) return Decimal().toFixed(decimals);
    value = value.rounded(places);
    if (value >= kLimit) return Decimal().toFixed(decimals);
    const int room = kMaxFigures - 1 - value.integerDigits();
    if (decimals <= room) return value.toFixed(decimals);
    value = value.rounded(room);
    return value >= kLimit ? Decimal().toFixed(decimals) : value.toFixed(room);
}

/// The kopeck group from the decimals of the figures.
std::string kopecks(std::string_view decimals, bool inWords) {
    const std::string two{decimals[0], decimals.size() > 1 ? decimals[1] : '0'};
    const std::string words =
        groupWords(0, digit(two[0]), digit(two[1]), kKopecks, Group::Kopecks, false);
    if (decimals.size() > 2)
        return two + "." + std::string(decimals.substr(2)) + " " + std::string(kKopecks[2]);
    if (inWords) return words;
    return two + " " + words.substr(words.rfind(' ') + 1);  // the kopeck word alone
}

}  // namespace

std::string Money2Str(const values::Value& amount, const MoneyWords& options) {
    int places = usablePlaces(options.places);
    const bool kopecksInWords = options.kopecksInWords && (places == 1 || places == 2);
    if (options.plainNumber) places = 0;

    const std::string figures =
        inFigures(amount.isNumber() ? amount.number().abs() : Decimal(), places);
    const size_t point = std::min(figures.find('.'), figures.size());
    std::string whole = figures.substr(0, point);
    whole.insert(0, kWholeDigits - whole.size(), ' ');

    std::string out;
    for (int g = 0; g < 5; ++g) {
        const char* d = whole.data() + 3 * g;
        const bool units = g == 4;
        const Forms& forms =
            !units ? kHighGroups[g] : (options.plainNumber ? kPlainUnits : kRoubles);
        addWords(out, groupWords(digit(d[0]), digit(d[1]), digit(d[2]), forms,
                                 units ? Group::Units : Group::High, out.empty()));
    }
    if (point < figures.size())
        addWords(out, kopecks(std::string_view(figures).substr(point + 1), kopecksInWords));
    return options.allLower ? out : capitalised(out);
}

std::string Propis(const values::Value& amount) {
    return Money2Str(amount);
}

std::string Num_to_propis(const values::Value& amount) {
    return Money2Str(amount, {.plainNumber = true});
}

std::string Num_ToStr(const Decimal& number) {
    if (number.isZero()) return {};
    Decimal shortest = number.normalized();
    const int sign = shortest.isNegative() ? 1 : 0;
    const int room = kMaxFigures - sign - shortest.integerDigits() - 1;  // decimals that fit
    if (shortest.scale() > 0 && shortest.scale() > room)
        shortest = shortest.rounded(std::max(room, 0)).normalized();
    return shortest.toString();
}

}  // namespace plat::core
