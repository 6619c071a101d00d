// The settings file format: reads, writes, atomic replacement, two writers;
// the user's folders and the registry file.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/os/ini_file.h"
#include "platform/os/user_registry.h"
#include "vfs_fixture.h"

namespace plat::os {
namespace {

using testing::TempDir;

// Reads in binary mode so that CRLF line ends and bytes that are not valid UTF-8 come back exactly
// as stored. A file that cannot be opened gives an empty string, not an error.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces whatever the file held. The temporary stream is closed at the end of the statement, so
// the text is already in the file when the next line of a test reads it.
void spit(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Starts with a UTF-8 byte order mark, mixes CRLF with bare LF, and repeats both a key (Left) and
// a section (ProgDefaults), so that the cases can tell which of two equal names is used.
const char* const kSample =
    "\xEF\xBB\xBF; настройки рабочего места\r\n"
    "[ProgDefaults]\r\n"
    "Picture = C:\\обои\\лес.bmp \r\n"
    "BackColor=\r\n"
    "UserDefault=Иванов Пётр\r\n"
    ";Left=99\r\n"
    "\r\n"
    "[Окно]\n"
    "Left=12abc\n"
    "Left=77\n"
    "[ProgDefaults]\n"
    "DefFontSize=11\n";

// The length follows the buffer size convention of the Windows profile calls: it counts
// characters, not bytes, and one place goes to the terminator. A length of 8 therefore leaves 7
// characters, "C:\обои", though these take 11 bytes.
struct ReadCase {
    const char* section;
    const char* key;
    const char* fallback;
    size_t length;
    const char* expected;
};

class IniRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(IniRead, FollowsPrivateProfileRules) {
    TempDir dir;
    const std::string path = dir.path() + "/plat_por.ini";
    spit(path, kSample);
    const ReadCase& c = GetParam();
    EXPECT_EQ(IniFile(realVfs(), path).read(c.section, c.key, c.fallback, c.length), c.expected);
}

// The user name case also proves that characters are counted: "Иванов Пётр" is 11 characters but
// 21 bytes, so a limit of 20 bytes would have cut it. With length 1 only the terminator fits and
// the result is empty. The fallback is used only for a missing key, not for one with an empty
// value.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniRead,
    ::testing::Values(
        ReadCase{"ProgDefaults", "Picture", "", 200, "C:\\обои\\лес.bmp"},  // blanks trimmed
        ReadCase{"progdefaults", "PICTURE", "", 200, "C:\\обои\\лес.bmp"},  // any case
        ReadCase{"ProgDefaults", "Picture", "", 8, "C:\\обои"},             // 7 characters
        ReadCase{"ProgDefaults", "UserDefault", "", 20, "Иванов Пётр"},
        ReadCase{"ProgDefaults", "UserDefault", "", 1, ""},
        ReadCase{"ProgDefaults", "BackColor", "123", 20, ""},     // empty is a value
        ReadCase{"ProgDefaults", "Top", "нет", 10, "нет"},        // missing key
        ReadCase{"Нет", "Top", "1234567890", 10, "123456789"},    // the default is cut too
        ReadCase{"ProgDefaults", "Left", "-", 10, "-"},           // a comment is no key
        ReadCase{"окно", "left", "", 10, "12abc"},                // Cyrillic case; first wins
        ReadCase{"ProgDefaults", "DefFontSize", "0", 10, "0"}));  // second section unread

TEST(IniFileTest, WriteCreatesFolderFileSectionAndKey) {
    TempDir dir;
    IniFile ini(realVfs(), dir.path() + "/plat_por/plat_por.ini");
    ini.write("mainwindow", "Left", "10");
    ini.write("mainwindow", "Top", "20");
    ini.write("ProgDefaults", "Picture", "");
    // Section and key match in any letter case. The value is replaced in place and the spelling of
    // the first write stays, hence "Left=15" under "[mainwindow]" and no second section.
    ini.write("MAINWINDOW", "left", "15");
    EXPECT_EQ(slurp(ini.path()), "[mainwindow]\nLeft=15\nTop=20\n\n[ProgDefaults]\nPicture=\n");
    // An empty value and a missing key must stay distinct here: the first is an empty string, the
    // second is nullopt.
    EXPECT_EQ(ini.value("ProgDefaults", "Picture"), "");
    EXPECT_EQ(ini.value("ProgDefaults", "Width"), std::nullopt);
}

TEST(IniFileTest, WriteKeepsTheRestOfTheFile) {
    TempDir dir;
    const std::string path = dir.path() + "/a.ini";
    spit(path, "; заметка\n[a]\nx=1\n\n[b]\ny=2\n");
    IniFile ini(realVfs(), path);
    // The new key goes directly after x=1, before the blank line that separates the sections, so
    // the layout of the file survives.
    ini.write("a", "z", "Ё ё");
    ini.write("b", "y", "3");
    EXPECT_EQ(slurp(path), "; заметка\n[a]\nx=1\nz=Ё ё\n\n[b]\ny=3\n");
    const std::string before = slurp(path);
    ini.write("B", "Y", "3");  // no change, no rewrite
    EXPECT_EQ(slurp(path), before);
}

// Line numbers count from 1. Comments, blank lines, a leading byte order mark and blanks around a
// key are all readable; a line without '=', broken UTF-8 and control characters in a key are not.
TEST(IniFileTest, TellsTheFirstLineItCannotRead) {
    TempDir dir;
    const std::string path = dir.path() + "/a.ini";
    IniFile ini(realVfs(), path);
    EXPECT_EQ(ini.firstUnreadableLine(), std::nullopt) << "a missing file";
    // The third case has two bad lines, 3 and 4, and expects the first of them. The bytes C0 AF
    // are an overlong encoding, which UTF-8 forbids even though the bit pattern looks complete.
    const std::pair<std::string, std::optional<size_t>> cases[] = {
        {kSample, std::nullopt},
        {"[a]\n\tx = 1\t\n", std::nullopt},
        {"[a]\nx=1\nпросто текст\ny=\xFF\n", 3},
        {"[a]\nx=\xD0\n", 2},  // a character cut in half
        {"[a]\nx=\xC0\xAF\n", 2},
        {"[a]\n\x01\x02=3\n", 2},
        {"\xA5\x5E\x0B\n[a]\n", 1},
    };
    // One IniFile serves all the cases while the file changes beneath it, so each call has to look
    // at the current contents.
    for (const auto& [text, line] : cases) {
        spit(path, text);
        EXPECT_EQ(ini.firstUnreadableLine(), line) << text;
    }
}

TEST(IniFileTest, AWriteKeepsTheLinesItCannotRead) {
    TempDir dir;
    const std::string path = dir.path() + "/a.ini";
    using namespace std::string_literals;
    // The s suffix is needed because the text holds a NUL byte: built from a plain char pointer,
    // the string would end there and the last line would be lost.
    const std::string garbled = "[a]\nx=1\n\xA5\x80\x01 обрывок\n[b]\n\xFF\xFE\x00y\n"s;
    spit(path, garbled);
    IniFile ini(realVfs(), path);
    // An unreadable line still belongs to its section, so the new key is placed after it: z=5
    // lands between the garbled line and [b].
    ini.write("a", "z", "5");
    ini.write("b", "x", "6");
    EXPECT_EQ(slurp(path), "[a]\nx=1\n\xA5\x80\x01 обрывок\nz=5\n[b]\n\xFF\xFE\x00y\nx=6\n"s);
}

// Each refused text would read back as something else: a line break would start a new section, ']'
// would end the header early, '=' would move the split between key and value, and a blank key
// would be trimmed to nothing. The refusal must come before the file is touched.
TEST(IniFileTest, RefusesWhatTheFormatCannotHold) {
    TempDir dir;
    IniFile ini(realVfs(), dir.path() + "/a.ini");
    ini.write("a", "x", "1");
    EXPECT_THROW(ini.write("a", "x", "1\n[mainwindow]"), std::invalid_argument);
    EXPECT_THROW(ini.write("a]", "x", "1"), std::invalid_argument);
    EXPECT_THROW(ini.write("a", "x=y", "1"), std::invalid_argument);
    EXPECT_THROW(ini.write("a", " ", "1"), std::invalid_argument);
    EXPECT_EQ(slurp(ini.path()), "[a]\nx=1\n");
}

/// Passes everything through, but fails every rename.
class NoRenameVfs final : public Vfs {
public:
    std::unique_ptr<File> open(const std::string& p, OpenMode m) override {
        return realVfs().open(p, m);
    }
    bool exists(const std::string& p) override { return realVfs().exists(p); }
    bool isDirectory(const std::string& p) override { return realVfs().isDirectory(p); }
    void remove(const std::string& p) override { realVfs().remove(p); }
    // The rename puts the finished temporary copy in place of the old file, so failing here
    // imitates a fault at the last step, after the new text has been written.
    void rename(const std::string& from, const std::string&) override {
        throw IoError(from, "rename refused", 5);
    }
    void createDirectories(const std::string& p) override { realVfs().createDirectories(p); }
    std::vector<std::string> list(const std::string& d) override { return realVfs().list(d); }
    void syncDirectory(const std::string& d) override { realVfs().syncDirectory(d); }
    int64_t modifiedTime(const std::string& p) override { return realVfs().modifiedTime(p); }
};

TEST(IniFileTest, AFailedReplacementLeavesTheOldFileWhole) {
    TempDir dir;
    const std::string path = dir.path() + "/a.ini";
    spit(path, "[a]\r\nx=1\r\n");
    NoRenameVfs vfs;
    IniFile ini(vfs, path);
    EXPECT_THROW(ini.write("a", "x", "2"), IoError);
    EXPECT_EQ(slurp(path), "[a]\r\nx=1\r\n");
    // The temporary copy must not be left behind when the replacement fails.
    EXPECT_FALSE(realVfs().exists(path + ".tmp"));
    // The same object must still give the old value, so a failed write may not leave "2"
    // remembered in it.
    EXPECT_EQ(ini.value("a", "x"), "1");
}

// Both processes add 40 keys of their own to one section. If one read the file before the other's
// change and replaced it afterwards, that change would vanish; all 80 keys survive only if reading
// and replacing happen as one step between processes.
TEST(IniFileTest, TwoProcessesWritingAtOnceLoseNothing) {
    TempDir dir;
    const std::string path = dir.path() + "/shared.ini";
    constexpr int kKeys = 40;
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
        children[c] = ::fork();
        ASSERT_GE(children[c], 0);
        if (children[c] == 0) {
            int failed = 0;
            // The child must not let an exception escape, or it would unwind into its own copy of
            // the test runner and carry on with the tests there. The exit status is how it reports
            // failure to the parent.
            try {
                IniFile ini(realVfs(), path);
                for (int k = 0; k < kKeys; ++k)
                    ini.write("s", "k" + std::to_string(c) + "_" + std::to_string(k), "v");
            } catch (...) {
                failed = 1;
            }
            ::_exit(failed);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        // Both children have to finish before the file is read below; until then keys may rightly
        // be missing.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    IniFile ini(realVfs(), path);
    for (int c = 0; c < 2; ++c)
        for (int k = 0; k < kKeys; ++k)
            EXPECT_EQ(ini.value("s", "k" + std::to_string(c) + "_" + std::to_string(k)), "v");
}

// The last separator divides the key from the value name, so a path that ends in a backslash means
// the key's default value. Letter case, slash direction and doubled separators make no difference
// when reading. A path with nothing before its first separator is refused on writing.
TEST(UserRegistryTest, KeysAsPaths) {
    TempDir dir;
    UserRegistry reg(realVfs(), dir.path() + "/registry.ini");
    reg.write("HKCR\\.frf\\", "frf_auto_file");
    reg.write("HKCR\\frf_auto_file\\shell\\open\\command\\", "/opt/view \"%1\"");
    reg.write("HKCR\\.frf\\Content Type", "text/plain");
    EXPECT_EQ(reg.read("hkcr/.FRF/"), "frf_auto_file");
    EXPECT_EQ(reg.read("HKCR\\\\.frf\\content type"), "text/plain");
    EXPECT_EQ(reg.read("HKCR\\frf_auto_file\\shell\\open\\command\\"), "/opt/view \"%1\"");
    EXPECT_EQ(reg.read("HKCR\\.frp\\"), std::nullopt);
    EXPECT_EQ(reg.read("HKCR"), std::nullopt);
    EXPECT_THROW(reg.write("\\x", "1"), std::invalid_argument);
}

/// Sets an environment variable for one test and puts it back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied because setenv may invalidate the pointer that getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // An empty old_ means that the variable was not set before, so it is removed again instead of
    // being left as an empty string.
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    // Held as a bare pointer, so the name must outlive the object; the string literals used here
    // do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(UserFoldersTest, FollowTheBaseDirectoryRules) {
    ScopedEnv home("HOME", "/home/kassa");
    {
        // The trailing slash is dropped from the result, so callers can append "/name" to it.
        ScopedEnv config("XDG_CONFIG_HOME", "/srv/conf/");
        ScopedEnv data("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(userConfigFolder(), "/srv/conf");
        EXPECT_EQ(userDataFolder(), "/home/kassa/.local/share");
    }
    // The base directory rules say a relative path is to be ignored, so the folder falls back to
    // the one under HOME.
    ScopedEnv relative("XDG_CONFIG_HOME", "conf");
    EXPECT_EQ(userConfigFolder(), "/home/kassa/.config");
}

}  // namespace
}  // namespace plat::os
