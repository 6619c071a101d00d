// The settings file's place, its number rule, "ProgDefaults" and the fonts.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/settings/font_settings.h"
#include "core/settings/settings_file.h"
#include "settings_fixture.h"

namespace plat::core {
namespace {

using Keys = testing::SettingsTest;

TEST(LeadingNumber, TakesTheNumberAtTheStart) {
    // Leading blanks and a sign are taken, and reading stops at the first character that is no
    // digit. A sign has to touch its number, so "- 3" gives 0. Numbers out of range become the
    // nearest limit.
    const std::pair<const char*, long long> cases[] = {
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {"  -5", -5},
        {"+7 px", 7},
        {"16777215", 16777215},
        {"1.9", 1},
        {"- 3", 0},
        {"99999999999999999999", LLONG_MAX},
        {"-99999999999999999999", LLONG_MIN},
    };
    for (const auto& [text, n] : cases) EXPECT_EQ(leadingNumber(text), n) << text;
}

TEST_F(Keys, BareNameLiesInTheUsersConfigurationFolder) {
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // Copied because setenv may invalidate the pointer from getenv; afterwards old only tells
    // whether the variable was set.
    const std::string saved = old ? old : "";
    ::setenv("XDG_CONFIG_HOME", dir().c_str(), 1);
    // The path is worked out here, while the variable points to the test's folder, so it still
    // holds after the environment is restored.
    os::IniFile named = settingsFile("plat_por.ini");
    WritePrivStr("ProgDefaults", "UserDefault", "Сидорова", named);
    old ? ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1) : ::unsetenv("XDG_CONFIG_HOME");

    EXPECT_EQ(named.path(), dir() + "/plat_por/plat_por.ini");
    // A name that already has a folder is used as it stands.
    EXPECT_EQ(readUserDefault(settingsFile(named.path())), "Сидорова");
}

TEST_F(Keys, FirstStartHasEveryDefault) {
    EXPECT_EQ(readMainWindowLook(ini()).picture, "");
    EXPECT_EQ(readMainWindowLook(ini()).backColor, std::nullopt);
    EXPECT_EQ(readUserDefault(ini()), "");
    EXPECT_EQ(readFontSize(ini()), 0);
    EXPECT_EQ(readFontBold(ini()), 0);
    // Reading defaults does not create the file.
    EXPECT_FALSE(fileExists());
}

TEST_F(Keys, MainWindowLookAndUserName) {
    // 260 characters in all: 6 + 250 + 4. Only the first 199 are read back.
    const std::string longPath = "/home/" + std::string(250, 'w') + ".png";
    put("[ProgDefaults]\nPicture=" + longPath + "\nBackColor=8421504\n" +
        "UserDefault=Константинопольский Ю.\n");
    const MainWindowLook look = readMainWindowLook(ini());
    EXPECT_EQ(look.picture, longPath.substr(0, 199));
    EXPECT_EQ(look.backColor, 8421504);
    // The limit counts characters and not bytes: these 19 Cyrillic letters take 38 bytes in UTF-8.
    EXPECT_EQ(readUserDefault(ini()), "Константинопольский");  // 19 characters

    // "Без обоев" and "Фон по умолчанию" write empty values.
    WritePrivStr(kProgDefaults, kPicture, "", ini());
    // An empty colour reads as no colour, not as 0.
    WritePrivStr(kProgDefaults, kBackColor, "", ini());
    EXPECT_EQ(readMainWindowLook(ini()).picture, "");
    EXPECT_EQ(readMainWindowLook(ini()).backColor, std::nullopt);
    // The key stays in the file with an empty value; it is not removed.
    EXPECT_NE(text().find("Picture=\n"), std::string::npos);
}

TEST_F(Keys, UnreadableFileReadsAsMissing) {
    std::filesystem::create_directory(path());  // a folder where the file should be
    // Length 4 leaves room for three characters, and the default is cut to it as well.
    EXPECT_EQ(GetPrivStr("a", "b", "запас", 4, ini()), "зап");
    EXPECT_EQ(readNumber("a", "b", 42, ini()), 42);
    // Reads fall back to their defaults without a word, while a write throws, so a lost setting is
    // noticed.
    EXPECT_THROW(WritePrivStr("a", "b", "1", ini()), os::IoError);
    const std::optional<std::string> told = settingsFileDamage(ini());
    ASSERT_TRUE(told);
    EXPECT_TRUE(told->starts_with("Файл настроек не читается: ")) << *told;
    EXPECT_NE(told->find(path()), std::string::npos) << "the file is named: " << *told;
}

TEST_F(Keys, TheDamageToldNamesTheFileAndItsFirstBadLine) {
    EXPECT_EQ(settingsFileDamage(ini()), std::nullopt) << "no file yet";
    put("[ProgDefaults]\nUserDefault=Петров\n");
    EXPECT_EQ(settingsFileDamage(ini()), std::nullopt);
    put("[ProgDefaults]\nUserDefault=Петров\n\x93\x01\nмусор\n");
    const std::optional<std::string> told = settingsFileDamage(ini());
    ASSERT_TRUE(told);
    EXPECT_NE(told->find("Файл настроек " + path() + " поврежден: не читается строка 3."),
              std::string::npos)
        << *told;
}

TEST_F(Keys, FontSizeMarksItsBarAndIsStored) {
    // Each size pairs with the menu bar it marks. 14 has no bar of its own, so none is marked, but
    // it is stored all the same.
    const std::pair<int, std::optional<int>> cases[] = {{0, 1},  {9, 2},  {10, 3},
                                                        {11, 4}, {12, 5}, {14, std::nullopt}};
    for (const auto& [size, bar] : cases) {
        // With false the size is written at once, which readFontSize sees below.
        const FontSizeChoice choice = SaveFontSize(ini(), size, false);
        EXPECT_EQ(choice.size, size);
        EXPECT_EQ(choice.checkedBar, bar) << size;
        EXPECT_EQ(readFontSize(ini()), size);
    }
    // At start-up the value read is taken without writing it back.
    put("[ProgDefaults]\nDefFontSize=11\n");
    EXPECT_EQ(SaveFontSize(ini(), readFontSize(ini()), true).checkedBar, 4);
    EXPECT_EQ(text(), "[ProgDefaults]\nDefFontSize=11\n");
}

TEST_F(Keys, BoldToggles) {
    // True stands for the start-up: the default 0 is taken and no file appears.
    EXPECT_FALSE(SaveFontBold(ini(), readFontBold(ini()), true).checked);
    EXPECT_FALSE(fileExists());
    // 1 minus the stored value swaps 0 and 1.
    EXPECT_TRUE(SaveFontBold(ini(), 1 - readFontBold(ini()), false).checked);
    EXPECT_EQ(readFontBold(ini()), 1);
    EXPECT_FALSE(SaveFontBold(ini(), 1 - readFontBold(ini()), false).checked);
    // Switching bold off stores 0 and keeps the key.
    EXPECT_EQ(text(), "[ProgDefaults]\nDefFontBold=0\n");
}

}  // namespace
}  // namespace plat::core
