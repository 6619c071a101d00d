/*
 * Checks how names match file masks and how the matching files of a folder are erased. Erasing
 * runs on a file system in memory, so nothing on disk changes.
 */
#include "core/shell/clear_dir.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/os/file.h"

namespace plat::core {
namespace {

TEST(ClearDir, MasksMatchAsTheStartUsesThem) {
    struct Case {
        const char* name;
        const char* mask;
        bool matches;
    };
    // Case is ignored, and "?" stands for exactly one character. ".*" at the end also accepts a
    // name without a dot, but otherwise the mask has to cover the whole name, so "x.idx.bak" fails
    // "*.idx".
    const Case cases[] = {
        {"_A1B2.DBF", "_*.dbf", true},  {"postav.dbf", "_*.dbf", false},
        {"tmpflt.txt", "tmp*.*", true}, {"tmp", "tmp*.*", true},
        {"TMP.ERR", "tmp*.*", true},    {"x.idx", "*.idx", true},
        {"x.idx.bak", "*.idx", false},  {"readme", "*.*", true},
        {"ab.cdx", "a?.cdx", true},     {"abc.cdx", "a?.cdx", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matchesMask(c.name, c.mask), c.matches) << c.name << " ~ " << c.mask;
}

TEST(ClearDir, ErasesTheMatchingFilesAndCountsThem) {
    auto memory = os::makeMemoryVfs();
    os::Vfs& vfs = *memory;
    vfs.createDirectories("/work/sub");
    for (const char* name : {"/work/_a.dbf", "/work/_b.cdx", "/work/postav.dbf"})
        vfs.open(name, {.create = true});
    // Only _a.dbf fits both the underscore and the extension.
    EXPECT_EQ(Clear_dir("/work", "_*.dbf", vfs), 1);
    EXPECT_FALSE(vfs.exists("/work/_a.dbf"));
    EXPECT_TRUE(vfs.exists("/work/_b.cdx"));
    EXPECT_TRUE(vfs.exists("/work/postav.dbf"));
    EXPECT_TRUE(vfs.isDirectory("/work/sub")) << "folders are not files";
    // No match gives 0, not an error.
    EXPECT_EQ(Clear_dir("/work", "*.frf", vfs), 0);
}

}  // namespace
}  // namespace plat::core
