/*
 * Checks the path helpers in two groups. The first works on text alone: slashes are normalized,
 * names are split into their parts, extensions replaced, and folder lists taken apart, without
 * touching the disk. The second resolves paths against real files in a temporary folder, where a
 * name may be written in another letter case than the one on disk. Cyrillic names run through
 * both, so case folding beyond ASCII is covered too.
 */
#include "platform/os/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace plat::os {
namespace {

TEST(PathsTest, NormalizesEitherSlash) {
    // Runs of slashes shrink to one, and a trailing slash is dropped unless it is the whole path,
    // since "/" must remain the root. A double slash at the start is reduced as well.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"C:\\data/Main\\", "C:/data/Main"},
        {"a//b\\\\c", "a/b/c"},
        {"/", "/"},
        {"\\", "/"},
        {"", ""},
        {"//srv/x/", "/srv/x"},
        {"plain", "plain"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(normalizeSlashes(in), out) << in;
}

TEST(PathsTest, SplitsNames) {
    struct Case {
        std::string_view path, parent, name, stem, ext;
    };
    // The extension begins at the last dot of the file name, so "b.tar.gz" gives "b.tar" and "gz".
    // A dot in a folder name does not count, and neither does one that opens the name, as in
    // ".profile". A file directly under the root has "/" as its parent, not an empty text.
    const Case cases[] = {
        {"a/b/c.dbf", "a/b", "c.dbf", "c", "dbf"},
        {"c.dbf", "", "c.dbf", "c", "dbf"},
        {"/c.dbf", "/", "c.dbf", "c", "dbf"},
        {"a\\b.tar.gz", "a", "b.tar.gz", "b.tar", "gz"},
        {"dir.x/name", "dir.x", "name", "name", ""},
        {"home/.profile", "home", ".profile", ".profile", ""},
        {"Отчеты\\Счет.FRF\\", "Отчеты", "Счет.FRF", "Счет", "FRF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parentOf(c.path), c.parent) << c.path;
        EXPECT_EQ(fileNameOf(c.path), c.name) << c.path;
        EXPECT_EQ(stemOf(c.path), c.stem) << c.path;
        EXPECT_EQ(extensionOf(c.path), c.ext) << c.path;
    }
}

TEST(PathsTest, ReplacesExtensionsAndJoins) {
    EXPECT_EQ(withExtension("a/b.dbf", "cdx"), "a/b.cdx");
    EXPECT_EQ(withExtension("a.b/c", "fpt"), "a.b/c.fpt");
    // withExtension leaves the slashes as they were written, whereas joinPath below normalizes
    // both of its parts.
    EXPECT_EQ(withExtension("x\\y.old.bak", "dbf"), "x\\y.old.dbf");
    EXPECT_EQ(withExtension("x.dbf", ""), "x");
    EXPECT_EQ(joinPath("a/", "b"), "a/b");
    // An empty part adds no slash, so joining with an empty folder does not turn a relative path
    // into one from the root.
    EXPECT_EQ(joinPath("", "b\\"), "b");
    EXPECT_EQ(joinPath("a", ""), "a");
    EXPECT_EQ(joinPath("/", "x"), "/x");
    EXPECT_EQ(joinPath("a\\b", "c\\d.dbf"), "a/b/c/d.dbf");
}

TEST(PathsTest, SplitsFolderLists) {
    // Entries are trimmed and normalized and keep their order; those that are blank after trimming
    // are dropped.
    EXPECT_EQ(splitFolderList(" $\\main ; ;c:/data/;  "),
              (std::vector<std::string>{"$/main", "c:/data"}));
    EXPECT_EQ(splitFolderList("one"), (std::vector<std::string>{"one"}));
    EXPECT_TRUE(splitFolderList("").empty());
    EXPECT_TRUE(splitFolderList(" ; ;").empty());
}

class ResolveTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the generated name over the X characters, so this must be a writable
        // array and not a pointer to a literal.
        char tmpl[] = "/tmp/paths_test_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root_ = tmpl;
        realVfs().createDirectories(root_ + "/Данные");
        // Two of the names differ only in letter case, so the folder must lie on a file system
        // that tells them apart.
        for (const char* f : {"Данные/Ёлка.DBF", "Данные/Отчет.frf", "Данные/ОТЧЕТ.FRF"})
            realVfs().open(joinPath(root_, f), {.create = true});
    }
    void TearDown() override { std::filesystem::remove_all(root_); }
    std::string root_;
};

TEST_F(ResolveTest, FindsNamesWhateverTheirCase) {
    Vfs& fs = realVfs();
    const std::string want = root_ + "/Данные/Ёлка.DBF";
    EXPECT_EQ(resolveCaseInsensitive(fs, root_ + "/данные/ёлка.dbf"), want);
    EXPECT_EQ(resolveCaseInsensitive(fs, root_ + "\\ДАННЫЕ\\ЁЛКА.Dbf"), want);
    EXPECT_EQ(resolveCaseInsensitive(fs, want), want);
    // The last part may be a folder, and the trailing slash is not kept in the result.
    EXPECT_EQ(resolveCaseInsensitive(fs, root_ + "/ДАННЫЕ/"), root_ + "/Данные");
    // The exact name wins; among other matches the first in byte order.
    EXPECT_EQ(resolveCaseInsensitive(fs, root_ + "/данные/Отчет.frf"), root_ + "/Данные/Отчет.frf");
    // Neither file matches exactly, so byte order decides. The names part at the second letter,
    // where the capital Т comes before the small т in UTF-8.
    EXPECT_EQ(resolveCaseInsensitive(fs, root_ + "/данные/отчет.frf"), root_ + "/Данные/ОТЧЕТ.FRF");
    EXPECT_FALSE(resolveCaseInsensitive(fs, root_ + "/данные/елка.dbf"));  // Е is not Ё
    // A folder that matches nothing ends the search with an empty result, just as a missing file
    // does.
    EXPECT_FALSE(resolveCaseInsensitive(fs, root_ + "/нет/ёлка.dbf"));
    EXPECT_FALSE(resolveCaseInsensitive(fs, ""));
}

}  // namespace
}  // namespace plat::os
