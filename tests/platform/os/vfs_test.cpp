// The file operations behave alike over the real file system and in memory.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "vfs_fixture.h"

namespace plat::os::testing {
namespace {

using ::testing::HasSubstr;

// read() tells how many bytes it got, and the text is cut to that, so a read across the end gives
// a shorter string and one past the end an empty string.
std::string readAt(File& file, uint64_t offset, size_t count) {
    std::string text(count, '\0');
    text.resize(file.read(offset, std::as_writable_bytes(std::span(text.data(), text.size()))));
    return text;
}

// Gives 0 when nothing is thrown, so a missing error shows up as a failed comparison. Exceptions
// other than IoError pass through to the test.
int errnoOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const IoError& e) {
        return e.errnum();
    }
    return 0;
}

TEST_P(VfsTest, WritesReadsAndResizes) {
    auto file = create("a.dbf", "hello");
    // Writing past the end fills the gap with zeros: 5 bytes of "hello", 5 zeros and 2 new bytes
    // make 12.
    file->write(10, std::string_view("XY"));
    EXPECT_EQ(file->size(), 12u);
    EXPECT_EQ(readAll(*file), std::string("hello\0\0\0\0\0XY", 12));
    EXPECT_EQ(readAt(*file, 10, 4), "XY");  // short at the end of the file
    EXPECT_EQ(readAt(*file, 12, 4), "");
    EXPECT_EQ(readAt(*file, 1000, 4), "");
    file->truncate(3);
    EXPECT_EQ(readAll(*file), "hel");
    // Growing again must give zeros, not bring back the "lo" that was cut off.
    file->truncate(5);
    EXPECT_EQ(readAll(*file), std::string("hel\0\0", 5));
    file->sync();
}

TEST_P(VfsTest, TwoOpeningsSeeEachOthersWritesAtOnce) {
    auto writer = create("t.dbf", "old!");
    auto reader = openRw("t.dbf");
    // Only three of the four bytes are overwritten, so the reader sees "new!": neither opening may
    // keep a private copy of the contents or of the size.
    writer->write(0, std::string_view("new"));
    EXPECT_EQ(readAll(*reader), "new!");
    reader->truncate(1);
    EXPECT_EQ(writer->size(), 1u);
}

TEST_P(VfsTest, ShortReadExactNamesTheFile) {
    auto file = create("short.fpt", "abc");
    std::vector<std::byte> out(8);
    try {
        // From offset 1 only 2 of the 8 requested bytes exist. A plain read() would return 2,
        // while readExact has to throw.
        file->readExact(1, out);
        FAIL() << "readExact past the end must throw";
    } catch (const IoError& e) {
        EXPECT_EQ(e.path(), at("short.fpt"));
        EXPECT_THAT(e.what(), HasSubstr(at("short.fpt")));
        EXPECT_FALSE(e.diskFull());
    }
}

TEST_P(VfsTest, ReadOnlyFileRefusesChanges) {
    create("ro.dbf", "keep");
    auto file = vfs().open(at("ro.dbf"), {.readOnly = true});
    try {
        file->write(0, std::string_view("lost"));
        FAIL() << "a write into a read-only file must throw";
    } catch (const IoError& e) {
        EXPECT_EQ(e.errnum(), EBADF);
        EXPECT_THAT(e.what(), HasSubstr("Ошибка записи файла " + at("ro.dbf")));
    }
    // The codes differ because they follow Linux: ftruncate on a descriptor not open for writing
    // gives EINVAL, write gives EBADF. The memory version has to imitate both.
    EXPECT_EQ(errnoOf([&] { file->truncate(0); }), EINVAL);
    // An exclusive record lock needs a file open for writing, while a shared one needs only
    // reading, so the next call succeeds.
    EXPECT_EQ(errnoOf([&] { file->lock(1, 1, LockKind::Exclusive, false); }), EBADF);
    EXPECT_TRUE(file->lock(1, 1, LockKind::Shared, false));
    EXPECT_EQ(readAll(*file), "keep");
    // The two flags contradict each other, and the open itself is refused.
    EXPECT_EQ(errnoOf([&] { vfs().open(at("ro.dbf"), {.truncate = true, .readOnly = true}); }),
              EINVAL);
}

TEST_P(VfsTest, OpenModes) {
    EXPECT_EQ(errnoOf([&] { vfs().open(at("missing.dbf"), {}); }), ENOENT);
    EXPECT_EQ(errnoOf([&] { vfs().open(at("no/such/dir.dbf"), {}); }), ENOENT);
    create("m.dbf", "data");
    EXPECT_EQ(readAll(*vfs().open(at("m.dbf"), {.create = true})), "data");  // kept
    EXPECT_EQ(vfs().open(at("m.dbf"), {.truncate = true})->size(), 0u);
    vfs().createDirectories(at("sub"));
    // POSIX lets a folder be opened for reading, so this error does not come from a plain open()
    // and needs a check of its own.
    EXPECT_EQ(errnoOf([&] { vfs().open(at("sub"), {.readOnly = true}); }), EISDIR);
    // A path that leads through an ordinary file is ENOTDIR even with create set, unlike a missing
    // folder, which is ENOENT.
    EXPECT_EQ(errnoOf([&] { vfs().open(at("m.dbf/x"), {.create = true}); }), ENOTDIR);
}

TEST_P(VfsTest, RenameReplacesTheTarget) {
    create("new.dbf", "new");
    auto old = create("cur.dbf", "old");
    vfs().rename(at("new.dbf"), at("cur.dbf"));
    EXPECT_FALSE(vfs().exists(at("new.dbf")));
    EXPECT_EQ(readAll(*openRw("cur.dbf")), "new");
    EXPECT_EQ(readAll(*old), "old");  // an open file keeps the replaced contents
    try {
        // The error must name the source, since that is the file that is missing; the target
        // exists.
        vfs().rename(at("gone.dbf"), at("cur.dbf"));
        FAIL() << "renaming a missing file must throw";
    } catch (const IoError& e) {
        EXPECT_EQ(e.errnum(), ENOENT);
        EXPECT_THAT(e.what(), HasSubstr(at("gone.dbf")));
    }
}

TEST_P(VfsTest, RenamesAFolderWithItsFiles) {
    vfs().createDirectories(at("old/inner"));
    create("old/inner/a.dbf", "a");
    // Everything below the folder must answer to the new path too, including files in deeper
    // folders.
    vfs().rename(at("old"), at("new"));
    EXPECT_FALSE(vfs().exists(at("old")));
    EXPECT_EQ(readAll(*openRw("new/inner/a.dbf")), "a");
}

TEST_P(VfsTest, RemoveLeavesOpenFilesWorking) {
    auto file = create("r.dbf", "still");
    vfs().remove(at("r.dbf"));
    EXPECT_FALSE(vfs().exists(at("r.dbf")));
    EXPECT_EQ(readAll(*file), "still");
    vfs().remove(at("r.dbf"));  // missing: no error
    vfs().createDirectories(at("d"));
    // Removing is for files only; a folder is refused even when it is empty.
    EXPECT_EQ(errnoOf([&] { vfs().remove(at("d")); }), EISDIR);
}

TEST_P(VfsTest, FoldersAndListing) {
    vfs().createDirectories(at("p/q/r"));
    vfs().createDirectories(at("p/q"));  // again: no error
    create("p/b.cdx");
    create("p/a.dbf");
    EXPECT_TRUE(vfs().isDirectory(at("p/q")));
    EXPECT_TRUE(vfs().exists(at("p/q/r")));
    EXPECT_FALSE(vfs().isDirectory(at("p/a.dbf")));
    EXPECT_TRUE(vfs().exists(at("p/a.dbf")));
    EXPECT_FALSE(vfs().exists(at("p/zz")));
    // The list holds bare names in sorted order, folders among them, and does not descend: "r"
    // inside q is absent.
    EXPECT_EQ(vfs().list(at("p")), (std::vector<std::string>{"a.dbf", "b.cdx", "q"}));
    EXPECT_EQ(vfs().list(at("p/")), vfs().list(at("p")));
    // A missing folder lists as empty, whereas syncing one is an error, as the last check shows.
    EXPECT_TRUE(vfs().list(at("nowhere")).empty());
    EXPECT_EQ(errnoOf([&] { vfs().createDirectories(at("p/a.dbf/x")); }), ENOTDIR);
    vfs().syncDirectory(at("p"));
    EXPECT_EQ(errnoOf([&] { vfs().syncDirectory(at("nowhere")); }), ENOENT);
}

TEST_P(VfsTest, ModifiedTime) {
    EXPECT_EQ(vfs().modifiedTime(at("none.dbf")), 0);
    create("m.dbf", "x");
    // Milliseconds since 1970, the start of 2020 in UTC. A time given in seconds would be far
    // below it and fail the test.
    const int64_t jan2020 = 1577836800000;
    EXPECT_GT(vfs().modifiedTime(at("m.dbf")), jan2020);
}

TEST_P(VfsTest, ManyThreadsAtOnce) {
    auto shared = create("shared.dbf");
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            const std::string name = "own" + std::to_string(t) + ".dbf";
            auto own = create(name);
            for (int i = 0; i < 200; ++i) {
                const char c = static_cast<char>('a' + t);
                // Thread t owns the bytes whose offset leaves remainder t when divided by 4, so
                // the writes interleave without overlapping. Thread 2 at i = 5 writes 'c' at
                // offset 22. Together 4 threads with 200 writes each fill exactly 800 bytes.
                shared->write(uint64_t(i) * 4 + t, std::string_view(&c, 1));
                // Taking the size and then writing there is not one step; it works as an append
                // because no other thread uses this file.
                own->write(own->size(), std::string_view(&c, 1));
                // The result does not matter: the call makes lookups run while other threads
                // create and write files.
                vfs().exists(at(name));
            }
        });
    }
    // The threads hold references to locals of this test, so all must end before the contents are
    // checked.
    for (auto& thread : threads) thread.join();
    const std::string all = readAll(*shared);
    ASSERT_EQ(all.size(), 800u);
    for (size_t i = 0; i < all.size(); ++i) ASSERT_EQ(all[i], 'a' + int(i % 4)) << i;
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(readAll(*openRw("own" + std::to_string(t) + ".dbf")), std::string(200, 'a' + t));
}

TEST(MemoryVfsTest, RefusesAWildOffsetInsteadOfFillingMemory) {
    auto vfs = makeMemoryVfs();
    auto file = vfs->open("/t/cursor.dbf", {.create = true});
    file->write(0, std::string_view("ab"));
    // One byte beyond 4 GiB. A memory file would have to fill the whole gap with zeros, so both
    // calls are refused and the size stays 2.
    const uint64_t past4GiB = (uint64_t{1} << 32) + 1;
    EXPECT_EQ(errnoOf([&] { file->write(past4GiB, std::string_view("x")); }), EFBIG);
    EXPECT_EQ(errnoOf([&] { file->truncate(past4GiB); }), EFBIG);
    EXPECT_EQ(file->size(), 2u);
}

TEST(IoErrorTest, DiskFullIsToldApart) {
    EXPECT_TRUE(IoError("f", "", ENOSPC).diskFull());
    // An exhausted quota counts as a full disk, since for the user the effect is the same.
    EXPECT_TRUE(IoError("f", "", EDQUOT).diskFull());
    EXPECT_FALSE(IoError("f", "", EIO).diskFull());
}

// The test names end in /Real or /Memory, so a filter can pick one file system.
INSTANTIATE_TEST_SUITE_P(Both, VfsTest, ::testing::Values(VfsKind::Real, VfsKind::Memory),
                         vfsKindName);

}  // namespace
}  // namespace plat::os::testing
