// Letter case, character positions and the machine collation of texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "platform/values/codepage.h"
#include "platform/values/value.h"

namespace plat::values {
namespace {

// The two strings pair up position by position, since whole strings are converted and compared. A
// letter added to one needs its partner at the same place in the other.
const std::string kLower = "абвгдеёжзийклмнопрстуфхцчшщъыьэюяђѓєѕіїјљњћќўџґ";
const std::string kUpper = "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯЂЃЄЅІЇЈЉЊЋЌЎЏҐ";

TEST(TextCaseTest, RussianAndLatinLetters) {
    EXPECT_EQ(toUpper("ёЁйЙ"), "ЁЁЙЙ");
    EXPECT_EQ(toLower("ёЁйЙ"), "ёёйй");
    EXPECT_EQ(toUpper(kLower), kUpper);
    EXPECT_EQ(toLower(kUpper), kLower);
    EXPECT_EQ(toUpper("Счёт No 5, ООО «Ромашка»"), "СЧЁТ NO 5, ООО «РОМАШКА»");
    // The signs @ [ ` { stand right beside A-Z and a-z in ASCII, so a range that reaches one code
    // too far changes them.
    EXPECT_EQ(toLower("ABCxyz 09 @[`{"), "abcxyz 09 @[`{");
    EXPECT_EQ(toUpper("№€—中"), "№€—中");
    EXPECT_EQ(toUpper("a\xFF\xD1"), "A\xFF\xD1");  // invalid bytes pass unchanged
    EXPECT_EQ(upperChar(U'ё'), U'Ё');
    EXPECT_EQ(lowerChar(U'Ё'), U'ё');
    EXPECT_EQ(lowerChar(U'Ґ'), U'ґ');
}

TEST(TextCaseTest, CaseStaysInsideWindows1251) {
    // What a table field can hold must still fit after a change of case.
    for (int b = 0; b < 256; ++b) {
        const char32_t c = fromCp1251(uint8_t(b));
        // A plain Unicode mapping would fail here: the micro sign at 0xB5 has the Greek capital Mu
        // as its upper case, which the page does not hold.
        EXPECT_TRUE(toCp1251(upperChar(c))) << b;
        EXPECT_TRUE(toCp1251(lowerChar(c))) << b;
        EXPECT_EQ(upperChar(lowerChar(upperChar(c))), upperChar(c)) << b;
    }
}

TEST(TextPositionTest, CountsCharactersNotBytes) {
    EXPECT_EQ(charCount(""), 0u);
    EXPECT_EQ(charCount("Привет, мир"), 11u);
    // The literal is split because b is a hex digit and would be read as part of the \xFF escape.
    // A broken byte counts as one character, hence 3.
    EXPECT_EQ(charCount("a\xFF"
                        "b"),
              3u);
    // Cyrillic letters take two bytes each in UTF-8, so character 2, counted from zero, starts at
    // byte 4. A position past the end gives the size, 12.
    EXPECT_EQ(byteOffsetOfChar("Привет", 2), 4u);
    EXPECT_EQ(byteOffsetOfChar("Привет", 99), std::string("Привет").size());
    EXPECT_EQ(substrChars("Привет", 1, 3), "рив");
    EXPECT_EQ(substrChars("Привет", 4, 10), "ет");
    EXPECT_EQ(substrChars("Привет", 7, 1), "");
}

int sign(int v) {
    return (v > 0) - (v < 0);
}

// The expected order: both texts are encoded to the page and compared byte by byte. It suits texts
// whose characters are all in the page; others are reported as failures.
int byteOrder(const std::string& a, const std::string& b) {
    const auto ea = encode(a, CodePage::Windows1251), eb = encode(b, CodePage::Windows1251);
    EXPECT_TRUE(ea.ok() && eb.ok());
    return sign(ea.bytes.compare(eb.bytes));
}

// Page order differs from code point order: ё is byte 0xB8 and sorts before А at 0xC0, though its
// code point U+0451 comes after я.
TEST(CompareTextTest, OrdersAsWindows1251Bytes) {
    const std::vector<std::string> texts = {
        "",  " ",      "A",       "a",         "Z",      "ab",     "abc",      "abc ",
        "Ё", "ё",      "Е",       "е",         "Ж",      "ж",      "ЁЖ",       "Еж",
        "я", "А",      "аб",      "№",         "€",      "«», ",   "\xC2\xA0", "Ґ",
        "ї", "Иванов", "Иванова", "Иванов И.", "ИВАНОВ", "Ivanov", "9",        "10",
    };
    for (const auto& a : texts)
        for (const auto& b : texts)
            EXPECT_EQ(sign(compareText(a, b)), byteOrder(a, b)) << '"' << a << "\" \"" << b << '"';
}

TEST(CompareTextTest, AgreesWithBytesOnRandomTexts) {
    // Few distinct characters, so that texts share long prefixes.
    const std::vector<std::string> alphabet = {"a", "b", " ", "Ё", "ё", "Е", "я", "А", "№", "—"};
    // The fixed seed gives the same texts on each run, so a failure can be repeated. Lengths run
    // from 0 to 7 characters, empty texts included.
    std::mt19937 rng(20051);
    auto randomText = [&] {
        std::string s;
        for (int n = int(rng() % 8); n > 0; --n) s += alphabet[rng() % alphabet.size()];
        return s;
    };
    for (int i = 0; i < 20000; ++i) {
        const std::string a = randomText(), b = randomText();
        ASSERT_EQ(sign(compareText(a, b)), byteOrder(a, b)) << '"' << a << "\" \"" << b << '"';
    }
}

TEST(CompareTextTest, CharactersOutsideThePageComeLast) {
    EXPECT_GT(compareText("中", "я"), 0);
    EXPECT_GT(compareText("a中", "aя"), 0);
    // The first difference decides: a against b settles the order before 中 is reached.
    EXPECT_LT(compareText("a中", "b"), 0);
    EXPECT_LT(compareText("ё", "中"), 0);
}

TEST(CompareTextTest, IsAConsistentOrderEvenForBrokenText) {
    // Any bytes at all, valid UTF-8 or not, must sort without contradiction.
    const std::string pieces[] = {
        "a",    "\xD0",     "\x81",     "\xD0\x81",        "\xD1\x91", "\xE2\x84\x96",
        "\xFF", "\xE2\x84", "\xC0\x80", "\xF0\x9F\x98\x80"};
    std::mt19937 rng(7);
    std::vector<std::string> texts(300);
    for (auto& s : texts)
        for (int n = int(rng() % 6); n > 0; --n) s += pieces[rng() % std::size(pieces)];
    // std::sort needs a strict weak order from its comparison. The loops below then check each
    // pair and not just neighbours, so an order that runs in a circle is caught; equal texts may
    // occur, hence LE and not LT.
    std::sort(texts.begin(), texts.end(),
              [](const std::string& a, const std::string& b) { return compareText(a, b) < 0; });
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(compareText(texts[i], texts[i]), 0);
        for (size_t j = i + 1; j < texts.size(); ++j) {
            ASSERT_LE(compareText(texts[i], texts[j]), 0) << i << " " << j;
            ASSERT_EQ(sign(compareText(texts[i], texts[j])),
                      -sign(compareText(texts[j], texts[i])));
        }
    }
}

}  // namespace
}  // namespace plat::values
