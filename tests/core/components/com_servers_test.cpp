// RegServer: when the copy in the system folder is kept, replaced and
// registered, and what its answer says.
#include "core/components/com_servers.h"

#include <gtest/gtest.h>

#include <chrono>

#include "components_fixture.h"
#include "core/reports/report_objects.h"

namespace plat::core {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using test::slurp;
using test::spit;

class RegServerTest : public test::ComponentsFixture {
protected:
    RegServerTest() { spit(program / "server.so", library); }

    ServerFile server(std::string progId = "plat.TestObject", std::string checksum = {}) {
        return {.progId = std::move(progId),
                .file = "server.so",
                .checksum = std::move(checksum),
                .programFolder = program.string()};
    }
    fs::path systemCopy() const { return system / "server.so"; }
    /// A broken system copy, dated like the source copy plus `shift`.
    void brokenSystemCopy(fs::file_time_type::duration shift) {
        fs::create_directories(system);
        spit(systemCopy(), "old bytes");
        fs::last_write_time(systemCopy(), fs::last_write_time(program / "server.so") + shift);
    }
};

TEST_F(RegServerTest, AMissingSourceCopyTouchesNothing) {
    ServerFile missing = server();
    missing.file = "absent.so";
    EXPECT_FALSE(RegServer(missing));
    EXPECT_FALSE(fs::exists(system));
}

TEST_F(RegServerTest, AServerNotYetThereIsCopiedRegisteredAndMakesItsObject) {
    EXPECT_TRUE(RegServer(server()));
    EXPECT_EQ(slurp(systemCopy()), library);
    EXPECT_EQ(serverOf("plat.TestObject"), systemCopy().string());
    EXPECT_NE(Create_obj("plat.TestObject"), nullptr);
}

TEST_F(RegServerTest, ANewerWorkingSystemCopyIsKept) {
    ASSERT_TRUE(RegServer(server()));
    const auto later = fs::last_write_time(program / "server.so") + 1h;
    fs::last_write_time(systemCopy(), later);
    EXPECT_TRUE(RegServer(server()));
    EXPECT_EQ(fs::last_write_time(systemCopy()), later) << "nothing was copied";
}

TEST_F(RegServerTest, ACopyOfTheSameDateWhoseObjectCannotBeMadeIsReplacedAndRegistered) {
    brokenSystemCopy(0s);
    EXPECT_TRUE(RegServer(server()));
    EXPECT_EQ(slurp(systemCopy()), library);
    EXPECT_EQ(serverOf("plat.TestObject"), systemCopy().string());
}

TEST_F(RegServerTest, AnOlderCopyIsReplaced) {
    ASSERT_TRUE(RegServer(server()));
    spit(program / "server.so", library);  // a newer source copy
    fs::last_write_time(systemCopy(), fs::last_write_time(program / "server.so") - 1h);
    EXPECT_TRUE(RegServer(server()));
    EXPECT_GT(fs::last_write_time(systemCopy()), fs::last_write_time(program / "server.so") - 1h);
}

TEST_F(RegServerTest, WithAChecksumACopyThatMatchesStaysAlthoughOlder) {
    brokenSystemCopy(-1h);
    EXPECT_TRUE(RegServer(server("plat.TestObject", fileChecksum(systemCopy().string()))));
    EXPECT_EQ(slurp(systemCopy()), "old bytes");
    EXPECT_EQ(serverOf("plat.TestObject"), "") << "no creation test, no registration";
}

TEST_F(RegServerTest, WithAChecksumACopyThatDiffersIsReplacedWithoutACreationTest) {
    brokenSystemCopy(1h);
    EXPECT_TRUE(RegServer(server("plat.NoSuchClass", "12345")));
    EXPECT_EQ(slurp(systemCopy()), library);
}

TEST_F(RegServerTest, AFailedCreationTestLeavesTheNewCopyForTheNextStart) {
    EXPECT_FALSE(RegServer(server("plat.NoSuchClass")));
    EXPECT_EQ(slurp(systemCopy()), library);
    EXPECT_EQ(serverOf("plat.TestObject"), systemCopy().string()) << "the server registered itself";
}

TEST_F(RegServerTest, WithoutAClassTheFileIsOnlyCopied) {
    EXPECT_TRUE(RegServer(server("")));
    EXPECT_EQ(slurp(systemCopy()), library);
    EXPECT_EQ(serverOf("plat.TestObject"), "");
}

TEST_F(RegServerTest, TheEntryPointsOfAFileThatIsThere) {
    EXPECT_FALSE(RegisterControl((program / "absent.so").string()));
    spit(program / "junk.so", "no library");
    EXPECT_FALSE(RegisterControl((program / "junk.so").string()));
    const std::string path = (program / "server.so").string();
    ASSERT_TRUE(RegisterControl(path));
    EXPECT_EQ(serverOf("plat.TestObject"), path);
    UnregisterControl(path);
    EXPECT_EQ(serverOf("plat.TestObject"), "");
    EXPECT_EQ(Create_obj("plat.TestObject"), nullptr);
}

TEST(ChecksumTest, IsTheUnsignedDecimalCrc32OfTheBytes) {
    const std::string text = "123456789";
    EXPECT_EQ(checksumText(std::as_bytes(std::span(text.data(), text.size()))), "3421780262");
    EXPECT_EQ(fileChecksum("/nonexistent/file"), "");
}

}  // namespace
}  // namespace plat::core
