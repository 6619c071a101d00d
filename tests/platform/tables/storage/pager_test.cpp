/*
 * Exercises the pager alone on an in-memory file system, with no transaction or journal around it.
 * Writes gather in an overlay above the committed bytes; the tests then either call writeOverlay()
 * and adoptOverlay(), in that order, to make them the committed state, or discardOverlay() to
 * return to the old one. Most checks set the pager's own view, from readAll(), against the bytes
 * in the file, from fileBytes(), because the two may differ while changes are pending.
 */
#include "platform/tables/storage/pager.h"

#include <gtest/gtest.h>

#include <numeric>

#include "platform/tables/errors.h"
#include "test_table.h"

namespace plat::tables {
namespace {

using testing::bytesOf;

// Values advance by 7 modulo 256, so the pattern repeats after 256 bytes. Two small seeds give
// buffers that differ at every position.
std::vector<std::byte> pattern(size_t n, int seed) {
    std::vector<std::byte> out(n);
    for (size_t i = 0; i < n; ++i) out[i] = std::byte(static_cast<uint8_t>(i * 7 + seed));
    return out;
}

// Sized by the pager, so uncommitted growth or cutting is included.
std::vector<std::byte> readAll(Pager& p) {
    std::vector<std::byte> out(p.size());
    p.read(0, out);
    return out;
}

// Opens its own handle, so it bypasses the pager's cache and overlay and shows what has reached
// the file.
std::vector<std::byte> fileBytes(os::Vfs& vfs, const std::string& path) {
    auto f = vfs.open(path, {});
    std::vector<std::byte> out(f->size());
    f->read(0, out);
    return out;
}

class PagerTest : public ::testing::Test {
protected:
    std::unique_ptr<os::Vfs> vfs = os::makeMemoryVfs();
    // The path is fixed: a test that needs initial content writes it to /t/a.dbf before calling
    // this. Setting the pager writable here takes the place of enlisting it in a transaction.
    std::unique_ptr<Pager> open(PagerOptions options = {}) {
        auto p = std::make_unique<Pager>(vfs->open("/t/a.dbf", {.create = true}), options);
        p->setWritable(true);
        return p;
    }
};

TEST_F(PagerTest, WritesStayInTheOverlayUntilWrittenOut) {
    auto initial = pattern(3 * kPageSize + 100, 1);
    vfs->open("/t/a.dbf", {.create = true})->write(0, initial);
    auto p = open();
    auto change = pattern(kPageSize + 10, 9);
    // It covers the last 5 bytes of page 0, all of page 1 and the first 5 bytes of page 2.
    p->write(kPageSize - 5, change);  // spans three pages
    p->write(initial.size() + 50, bytesOf("tail"));

    auto expected = initial;
    std::copy(change.begin(), change.end(), expected.begin() + kPageSize - 5);
    // The new end is 50 + 4 bytes past the old one. resize() fills the 50-byte gap with zeros,
    // which is what the pager must show there too.
    expected.resize(initial.size() + 54);
    std::copy_n(bytesOf("tail").begin(), 4, expected.begin() + initial.size() + 50);
    EXPECT_EQ(readAll(*p), expected);
    EXPECT_EQ(fileBytes(*vfs, "/t/a.dbf"), initial);

    std::vector<std::byte> uncached(expected.size());
    p->readUncached(0, uncached);
    EXPECT_EQ(uncached, expected);

    // Page 3 is listed although the tail lies past the old end: its first 100 bytes were already
    // committed.
    EXPECT_EQ(p->pagesToJournal(), (std::vector<uint64_t>{0, 1, 2, 3}));
    p->writeOverlay();
    p->adoptOverlay();
    EXPECT_EQ(fileBytes(*vfs, "/t/a.dbf"), expected);
    EXPECT_FALSE(p->dirty());
    EXPECT_EQ(readAll(*p), expected);
}

TEST_F(PagerTest, CutThenGrownReadsZerosAndJournalsTheCutPages) {
    auto initial = pattern(3 * kPageSize, 2);
    vfs->open("/t/a.dbf", {.create = true})->write(0, initial);
    auto p = open();
    // Cutting to 100 bytes and growing again must not bring back the old bytes, although the file
    // still holds them at this point. Page 2 lies past the new end but is journalled as well,
    // since undoing the cut needs its content.
    p->resize(100);
    p->resize(2 * kPageSize);
    auto expected = std::vector<std::byte>(2 * kPageSize);
    std::copy_n(initial.begin(), 100, expected.begin());
    EXPECT_EQ(readAll(*p), expected);
    std::vector<std::byte> uncached(expected.size());
    p->readUncached(0, uncached);
    EXPECT_EQ(uncached, expected);
    // Every committed page whose bytes change is journalled.
    EXPECT_EQ(p->pagesToJournal(), (std::vector<uint64_t>{0, 1, 2}));
    p->writeOverlay();
    p->adoptOverlay();
    EXPECT_EQ(fileBytes(*vfs, "/t/a.dbf"), expected);
    EXPECT_EQ(readAll(*p), expected);
}

TEST_F(PagerTest, DiscardRestoresTheCommittedView) {
    auto initial = pattern(kPageSize, 3);
    vfs->open("/t/a.dbf", {.create = true})->write(0, initial);
    auto p = open();
    // Loading the cache first means the final read would reveal a cached page that the discarded
    // write had altered.
    EXPECT_EQ(readAll(*p), initial);  // cached
    p->write(10, bytesOf("changed"));
    p->resize(5 * kPageSize);
    p->discardOverlay();
    EXPECT_EQ(p->size(), initial.size());
    EXPECT_EQ(readAll(*p), initial);
}

TEST_F(PagerTest, ReadsPastTheEndAreRefusedByName) {
    vfs->open("/t/a.dbf", {.create = true})->write(0, bytesOf("0123456789"));
    auto p = open();
    std::vector<std::byte> out(4);
    // The read wants bytes 8 to 11 of a 10-byte file. It is refused as a whole, not shortened to
    // the two bytes that exist.
    EXPECT_THROW(p->read(8, out), FormatError);
    // EXPECT_THROW does not hand over the exception, so the read is repeated to look at the file
    // name.
    try {
        p->read(8, out);
    } catch (const FormatError& e) {
        EXPECT_EQ(e.file(), "/t/a.dbf");
    }
}

TEST_F(PagerTest, WritesOutsideATransactionAreRefused) {
    auto p = open();
    // Takes back the permission that open() gave. The refusal is a logic_error because it reports
    // misuse by the calling code, not a bad file.
    p->setWritable(false);
    EXPECT_THROW(p->write(0, bytesOf("x")), std::logic_error);
    EXPECT_THROW(p->resize(10), std::logic_error);
}

TEST_F(PagerTest, CacheSeesOtherWritersOnlyAfterDropCache) {
    vfs->open("/t/a.dbf", {.create = true})->write(0, bytesOf("old."));
    auto p = open();
    EXPECT_EQ(readAll(*p), bytesOf("old."));
    vfs->open("/t/a.dbf", {})->write(0, bytesOf("new.longer"));
    // The size is remembered along with the bytes: the pager still reports 4 bytes while the file
    // already has 10.
    EXPECT_EQ(readAll(*p), bytesOf("old."));
    p->dropCache();
    EXPECT_EQ(readAll(*p), bytesOf("new.longer"));
}

TEST_F(PagerTest, LongScansDoNotFillTheCache) {
    // A 3 MiB file through a 64 KiB cache: a paged read keeps at most 16
    // pages, and an uncached scan reads the same bytes.
    auto initial = pattern(3 << 20, 4);
    vfs->open("/t/a.dbf", {.create = true})->write(0, initial);
    auto p = open({.cacheBytes = 64 << 10});
    // 3 MiB is exactly 12 chunks of 256 KiB, so the last read ends at the end of the file and does
    // not run past it.
    std::vector<std::byte> chunk(256 << 10), all;
    for (uint64_t at = 0; at < initial.size(); at += chunk.size()) {
        p->readUncached(at, chunk);
        all.insert(all.end(), chunk.begin(), chunk.end());
    }
    EXPECT_EQ(all, initial);
    EXPECT_EQ(p->cachedBytes(), 0u);
    EXPECT_EQ(readAll(*p), initial);
    EXPECT_LE(p->cachedBytes(), size_t{64} << 10);
}

TEST_F(PagerTest, AFullCacheReusesItsPagesWithoutLeakingTheirBytes) {
    // One page of cache: every read of another page takes over the last one.
    // The short last page must read as zeros past the end when the file
    // grows, not as the bytes of the page it replaced.
    auto initial = pattern(2 * kPageSize + 100, 3);
    vfs->open("/t/a.dbf", {.create = true})->write(0, initial);
    auto p = open({.cacheBytes = kPageSize});
    // The second round starts with the last page in the cache, so page 0 has to be fetched again
    // over it.
    for (int round = 0; round < 2; ++round) EXPECT_EQ(readAll(*p), initial);
    EXPECT_EQ(p->cachedBytes(), kPageSize);
    // The cached last page has 100 bytes of content; growth exposes the rest of it, which must be
    // zeros.
    p->resize(3 * kPageSize);
    auto expected = initial;
    expected.resize(3 * kPageSize);
    EXPECT_EQ(readAll(*p), expected);
}

TEST_F(PagerTest, AppendsBeyondTheBudgetGoToTheFileAndVanishOnRollback) {
    auto initial = pattern(kPageSize, 5);
    vfs->open("/t/a.dbf", {.create = true})->write(0, initial);
    auto p = open({.spillBytes = 8 * kPageSize});
    auto appended = pattern(40 * kPageSize, 6);
    // Pieces of 1000 bytes make many writes straddle a page boundary, and min() shortens the last
    // piece to what is left. The 40 pages are five times the 8-page budget.
    for (size_t at = 0; at < appended.size(); at += 1000)
        p->write(initial.size() + at,
                 std::span(appended).subspan(at, std::min<size_t>(1000, appended.size() - at)));
    auto expected = initial;
    expected.insert(expected.end(), appended.begin(), appended.end());
    EXPECT_EQ(readAll(*p), expected);
    EXPECT_GT(vfs->open("/t/a.dbf", {})->size(), initial.size());  // written early
    // The committed file is exactly one page, so the appended data starts on a fresh page and
    // overwrites no committed bytes. Undoing it takes no saved pages, just cutting the file back.
    EXPECT_TRUE(p->pagesToJournal().empty());

    p->discardOverlay();
    EXPECT_EQ(fileBytes(*vfs, "/t/a.dbf"), initial);
    EXPECT_EQ(readAll(*p), initial);

    // The same appends again, after the rollback, show that the pager remains usable and that this
    // time the early-written pages and the remaining overlay together make up the whole file.
    for (size_t at = 0; at < appended.size(); at += 1000)
        p->write(initial.size() + at,
                 std::span(appended).subspan(at, std::min<size_t>(1000, appended.size() - at)));
    p->writeOverlay();
    p->adoptOverlay();
    EXPECT_EQ(fileBytes(*vfs, "/t/a.dbf"), expected);
}

}  // namespace
}  // namespace plat::tables
