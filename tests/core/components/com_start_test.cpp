// The start's component step: the files of ax_data written, checked,
// registered and erased; the program's own two servers; the viewer's file
// types.
#include "core/components/com_start.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "components_fixture.h"
#include "core/components/com_servers.h"
#include "platform/os/fault_vfs.h"
#include "platform/tables/data_session.h"
#include "platform/values/codepage.h"

namespace plat::core {
namespace {

namespace fs = std::filesystem;
using test::slurp;
using test::spit;

struct Row {
    std::string name;
    std::string bytes;
    std::string progId;
    std::string checksum;
};

class ComStartTest : public test::ComponentsFixture {
protected:
    std::string crcOf(std::string_view bytes) {
        return checksumText(std::as_bytes(std::span(bytes.data(), bytes.size())));
    }

    void writeAxData(const std::vector<Row>& rows) {
        using tables::dbf::FieldDef;
        using tables::dbf::FieldType;
        tables::DataSession session;
        tables::CreateOptions structure;
        structure.fields = {FieldDef{"FILE_NAME", FieldType::Character, 60},
                            FieldDef{"FILE_DATA", FieldType::Memo, 4},
                            FieldDef{"OBJ_NAME", FieldType::Character, 60},
                            FieldDef{"FILE_CRC", FieldType::Character, 20}};
        tables::Table& t = session.create((program / "ax_data").string(), structure);
        for (const Row& r : rows) {
            const std::vector<tables::Assignment> fields{
                {"file_name", values::Value(r.name)},
                {"file_data",
                 values::Value(values::decode(r.bytes, values::CodePage::Windows1251))},
                {"obj_name", values::Value(r.progId)},
                {"file_crc", values::Value(r.checksum)}};
            t.append(fields);
        }
    }

    ComStartResult run() {
        return registerComponents({.programFolder = program.string(),
                                   .workingFolder = work.string(),
                                   .desktop = {.data = (root / "desktop").string(),
                                               .config = (root / "desktop").string()}});
    }
};

TEST_F(ComStartTest, ACarriedServerIsWrittenRegisteredAndErasedFromTheWorkingFolder) {
    writeAxData({{"carried.so", library, "plat.TestObject", crcOf(library)}});
    const ComStartResult result = run();
    EXPECT_TRUE(result.refused.empty());
    EXPECT_EQ(result.registered, std::vector<std::string>{"carried.so"});
    EXPECT_EQ(slurp(system / "carried.so"), library) << "every byte came through the memo";
    EXPECT_EQ(serverOf("plat.TestObject"), (system / "carried.so").string());
    EXPECT_FALSE(fs::exists(work / "carried.so"));
}

TEST_F(ComStartTest, RowsThatCouldReachElsewhereOrAreNotWhatWasCarriedAreRefused) {
    writeAxData({{"../outside.so", library, "plat.TestObject", crcOf(library)},
                 {"sub/inside.so", library, "plat.TestObject", crcOf(library)},
                 {"changed.so", library + "x", "plat.TestObject", crcOf(library)},
                 {"unsigned.so", library, "plat.TestObject", ""}});
    const ComStartResult result = run();
    ASSERT_EQ(result.refused.size(), 4u);
    EXPECT_NE(result.refused[0].find("\"../outside.so\""), std::string::npos) << result.refused[0];
    EXPECT_NE(result.refused[2].find("контрольной суммой"), std::string::npos);
    EXPECT_TRUE(result.registered.empty());
    EXPECT_FALSE(fs::exists(root / "outside.so"));
    EXPECT_TRUE(fs::is_empty(work)) << "nothing of a refused row is written";
    EXPECT_FALSE(fs::exists(system / "changed.so"));
    EXPECT_EQ(serverOf("plat.TestObject"), "");
}

TEST_F(ComStartTest, AFileThatCannotBeWrittenOutIsNotLeftHalfWritten) {
    writeAxData({{"carried.so", library, "plat.TestObject", crcOf(library)}});
    os::FaultVfs full(os::realVfs());
    full.arm({.kind = os::FaultKind::Fail, .atEvent = 1, .errnum = ENOSPC, .sticky = true});
    EXPECT_THROW(
        registerComponents(
            {.programFolder = program.string(), .workingFolder = work.string(), .vfs = &full}),
        os::IoError);
    EXPECT_TRUE(fs::is_empty(work));
    EXPECT_EQ(serverOf("plat.TestObject"), "");
}

TEST_F(ComStartTest, WithoutRowsTheProgramsOwnServersAreStillBroughtUpToDate) {
    writeAxData({});
    spit(program / kReportWrapperLibrary, library);
    run();
    EXPECT_EQ(slurp(system / kReportWrapperLibrary), library);
    EXPECT_FALSE(fs::exists(system / kDataAccessLibrary)) << "not delivered, not made up";
}

TEST_F(ComStartTest, TheViewerInTheWorkingFolderOpensBothReportTypes) {
    run();
    EXPECT_EQ(userRegistry().read("HKCR\\.frf\\"), std::nullopt) << "no viewer, no association";
    spit(work / kReportViewer, "#!/bin/sh\n");
    run();
    const os::UserRegistry registry = userRegistry();
    EXPECT_EQ(registry.read("HKCR\\.frf\\"), "frf_auto_file");
    EXPECT_EQ(registry.read("HKCR\\.frp\\"), "frp_auto_file");
    EXPECT_EQ(registry.read("HKCR\\frf_auto_file\\shell\\open\\command\\"),
              (work / kReportViewer).string() + " \"%1\"");
}

}  // namespace
}  // namespace plat::core
