/*
 * Runs fillSample on real installations and judges it by what it leaves behind: equal seeds must
 * write equal rows, a lock held by another session must end the fill before any row is written,
 * and a folder without an installation must be named in the error. Homes are made under a folder
 * that belongs to this process and is removed whole afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/sample/sample.h"
#include "app/sample/sample_support.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::app::sample::test {
namespace {

namespace fs = std::filesystem;

/// Everything a sample wrote, as text.
std::string everything(const std::string& home) {
    std::string all;
    for (const char* table : {"postav", "plat_por", "nom_doc"})
        for (const Row& row : readRows(home, table)) {
            // Row is a map, so the fields come in order of name, whatever their order in the
            // table.
            for (const auto& [field, value] : row) all += field + "=" + value.toDisplay() + "|";
            all += "\n";
        }
    return all;
}

TEST(Sample, TheSameSeedGivesTheSameRowsAndAnotherSeedOthers) {
    const std::string first = freshHome("seed_a"), second = freshHome("seed_b"),
                      other = freshHome("seed_c");
    fillSample(optionsFor(first, 11));
    fillSample(optionsFor(second, 11));
    fillSample(optionsFor(other, 12));
    EXPECT_EQ(everything(first), everything(second));
    EXPECT_NE(everything(first), everything(other));
    fs::remove_all(homesFolder());
}

TEST(Sample, ALockHeldElsewhereStopsItBeforeAnyWrite) {
    const std::string home = freshHome("locked");
    // A separate session holds the lock within the same process, and fillSample must still meet it
    // as another's.
    tables::DataSession elsewhere;
    tables::Table& locks = elsewhere.open(home + "/program/main/lock.dbf");
    ASSERT_TRUE(locks.lockRecord(4)) << "the named lock of the partners' keys";
    int asked = 0;
    try {
        // The answers are true, true, false: the third call gives up, and the count checked below
        // shows that nothing is asked after that.
        fillSample(optionsFor(home), [&](const std::string&, int) { return ++asked < 3; });
        FAIL() << "filled under another's lock";
    } catch (const SampleError& e) {
        EXPECT_EQ(e.kind(), SampleError::Kind::LockGivenUp);
    }
    EXPECT_EQ(asked, 3);
    EXPECT_TRUE(readRows(home, "postav").empty());
    EXPECT_TRUE(readRows(home, "plat_por").empty());
    fs::remove_all(homesFolder());
}

TEST(Sample, AFolderWithoutAnInstallationIsNamed) {
    const fs::path nowhere = fs::path(homesFolder()) / "none";
    try {
        fillSample({.home = nowhere.string(), .orders = 10});
        FAIL() << "filled nothing without saying so";
    } catch (const SampleError& e) {
        EXPECT_EQ(e.kind(), SampleError::Kind::NoInstallation);
        EXPECT_NE(std::string(e.what()).find(nowhere.string()), std::string::npos) << e.what();
    }
    // A refused fill must not create the folder either.
    EXPECT_FALSE(fs::exists(nowhere));
}

}  // namespace
}  // namespace plat::app::sample::test
