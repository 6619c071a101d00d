#include "platform/values/codepage.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "../../support/command_output.h"

namespace plat::values {
namespace {

/// The characters of the 256 bytes of a code page as Python's codecs decode
/// them, one code point per byte; U+FFFD where the codec has none.
std::vector<char32_t> pythonTable(const char* codec) {
    std::string cmd = "/usr/bin/python3 -c \"print(' '.join(format(ord(bytes([b]).decode('";
    cmd += codec;
    cmd += "', 'replace')), 'x') for b in range(256)))\" 2>&1";
    const std::string out = plat::test::commandOutput(cmd);
    std::vector<char32_t> table;
    std::istringstream in(out);
    unsigned long cp;
    while (in >> std::hex >> cp) table.push_back(char32_t(cp));
    if (table.size() != 256)
        ADD_FAILURE() << "/usr/bin/python3 is needed to check the code pages; it said: " << out;
    return table;
}

/// UTF-8 of a character of the Basic Multilingual Plane, written here so
/// that the check does not lean on the code under test.
std::string utf8Of(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += char(c);
    } else if (c < 0x800) {
        s += char(0xC0 | (c >> 6));
        s += char(0x80 | (c & 0x3F));
    } else {
        s += char(0xE0 | (c >> 12));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    }
    return s;
}

void checkAgainstPython(CodePage cp, const char* codec) {
    const auto expected = pythonTable(codec);
    if (expected.size() != 256) return;
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, char(b));
        const std::string text = decode(byte, cp);
        // Windows-1251 has no character at 0x98; it travels as U+0098.
        const char32_t want = expected[b] == 0xFFFD ? char32_t(b) : expected[b];
        EXPECT_EQ(text, utf8Of(want)) << codec << " byte " << b;
        const EncodeResult back = encode(text, cp);
        EXPECT_TRUE(back.ok()) << codec << " byte " << b;
        EXPECT_EQ(back.bytes, byte) << codec << " byte " << b;
    }
}

TEST(CodePageTest, Windows1251MatchesPythonAndRoundTrips) {
    checkAgainstPython(CodePage::Windows1251, "cp1251");
    for (int b = 0; b < 256; ++b) {
        EXPECT_EQ(toCp1251(fromCp1251(uint8_t(b))), uint8_t(b)) << b;
    }
}

TEST(CodePageTest, Cp866MatchesPythonAndRoundTrips) {
    checkAgainstPython(CodePage::Cp866, "cp866");
}

TEST(CodePageTest, EncodeRefusesWhatThePageLacks) {
    const std::string text = "Цена 5€ 中";
    const EncodeResult r = encode(text, CodePage::Windows1251);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.badOffset, text.find("中"));
    EXPECT_EQ(r.bytes, "\xD6\xE5\xED\xE0 5\x88 ");  // what was encoded before it

    const EncodeResult dos = encode("Ёж €", CodePage::Cp866);
    EXPECT_EQ(dos.badOffset, std::string("Ёж ").size());

    EXPECT_EQ(encode("ab\xFF", CodePage::Windows1251).badOffset, 2u);    // invalid UTF-8
    EXPECT_EQ(encode("a\xD0", CodePage::Windows1251).badOffset, 1u);     // cut sequence
    EXPECT_EQ(encode("\xC0\xB0", CodePage::Windows1251).badOffset, 0u);  // overlong form
    EXPECT_EQ(encode("Ёё", CodePage::Windows1251).bytes, "\xA8\xB8");
    EXPECT_EQ(encode("Ёё", CodePage::Cp866).bytes, "\xF0\xF1");
    EXPECT_FALSE(toCp1251(U'中'));
}

TEST(CodePageTest, HeaderMarks) {
    EXPECT_EQ(codePageMark(CodePage::Windows1251), 0xC9);
    EXPECT_EQ(codePageMark(CodePage::Cp866), 0x65);
    EXPECT_EQ(codePageFromMark(0xC9), CodePage::Windows1251);
    EXPECT_EQ(codePageFromMark(0x00), CodePage::Windows1251);
    EXPECT_EQ(codePageFromMark(0x65), CodePage::Cp866);
    EXPECT_EQ(codePageFromMark(0x26), CodePage::Cp866);
    EXPECT_FALSE(codePageFromMark(0x03));
}

}  // namespace
}  // namespace plat::values
