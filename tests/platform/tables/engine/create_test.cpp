// Creating a table over an existing one: a create that fails, at whatever
// step, leaves the old table's files byte for byte as they were and nothing
// of its own beside them; one that succeeds leaves the new table whole.

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include "fixture.h"
#include "platform/os/fault_vfs.h"

namespace plat::tables::testing {
namespace {

namespace fs = std::filesystem;

/// Every file of the folder with its bytes, but the old table's journal
/// (which its own transactions leave retired beside it).
std::map<std::string, std::string> filesOf(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename() == "post.tjn") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] =
            std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

/// The names of the files, for a failure's message.
std::string namesOf(const std::map<std::string, std::string>& files) {
    std::string names;
    for (const auto& [name, bytes] : files)
        names += name + " (" + std::to_string(bytes.size()) + ") ";
    return names;
}

class CreateOverTest : public ::testing::Test {
protected:
    CreateOverTest() {
        DataSession maker;
        Table& old = maker.create(dir / "post.dbf", partnerTable());
        addPartner(old, 1, "Старый", "10.50");
        old.replace("note", values::Value("заметка"));
        maker.closeAll();
        before = filesOf(dir.path());
    }
    /// The new table's options: another structure, over the old one.
    static CreateOptions replacement() {
        CreateOptions o;
        o.fields = {{"ID", dbf::FieldType::Numeric, 4, 0}, {"NOTE", dbf::FieldType::Memo, 4, 0}};
        o.tags = {{"ID", "id"}};
        o.overwrite = true;
        return o;
    }

    Folder dir;
    std::map<std::string, std::string> before;
};

TEST_F(CreateOverTest, AFailedCreateLeavesTheOldTableAsItWas) {
    struct Case {
        const char* what;
        std::function<void(DataSession&)> create;
    };
    const std::vector<Case> cases = {
        {"a field the table cannot hold",
         [&](DataSession& s) {
             CreateOptions o = replacement();
             o.fields.push_back({"NAME", dbf::FieldType::Character, 300, 0});
             s.create(dir / "post.dbf", o);
         }},
        {"a tag over no field",
         [&](DataSession& s) {
             CreateOptions o = replacement();
             o.tags.push_back({"BAD", "nosuchfield"});
             s.create(dir / "post.dbf", o);
         }},
        {"the table open in the same session",
         [&](DataSession& s) {
             s.open(dir / "post.dbf", {.alias = "held"});
             s.create(dir / "post.dbf", replacement());
         }},
        {"the name in other letters, without overwrite",
         [&](DataSession& s) {
             CreateOptions o = replacement();
             o.overwrite = false;
             s.create(dir / "POST.DBF", o);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            DataSession s;
            EXPECT_ANY_THROW(c.create(s));
        }
        const auto after = filesOf(dir.path());
        EXPECT_TRUE(after == before) << namesOf(after);
    }
}

TEST_F(CreateOverTest, AFullDiskAtAnyWriteLeavesTheOldTableOrTheWholeNewOne) {
    uint64_t events = 0;
    {  // how many writes and syncs a create over the table makes
        Folder other;
        fs::copy(dir.path(), other.path(), fs::copy_options::overwrite_existing);
        os::FaultVfs counting(os::realVfs());
        DataSession s(counting);
        s.create(other / "post.dbf", replacement());
        events = counting.events();
    }
    ASSERT_GT(events, 3u);
    for (uint64_t at = 1; at <= events; ++at) {
        SCOPED_TRACE("the disk full from write " + std::to_string(at));
        os::FaultVfs vfs(os::realVfs());
        vfs.arm({.kind = os::FaultKind::Fail, .atEvent = at, .errnum = ENOSPC, .sticky = true});
        bool failed = false;
        {
            DataSession s(vfs);
            try {
                s.create(dir / "post.dbf", replacement());
            } catch (const std::exception& e) {
                // the file or the folder (a scratch one too) that failed
                failed = true;
                const auto* io = dynamic_cast<const os::IoError*>(&e);
                const std::string named = io ? io->path() : std::string(e.what());
                EXPECT_NE(named.find(fs::temp_directory_path().string()), std::string::npos)
                    << named;
            }
        }
        if (failed && filesOf(dir.path()) == before) continue;
        // Past the replacement only the folder's sync is left: the new table
        // stands whole, with its memo and its tag, and nothing of the old.
        DataSession reader;
        Table& t = reader.open(dir / "post.dbf");
        EXPECT_EQ(t.fieldCount(), 2u);
        EXPECT_EQ(t.recordCount(), 0u);
        ASSERT_EQ(t.tags().size(), 1u);
        EXPECT_EQ(t.tags()[0].name, "ID");
        reader.closeAll();
        const auto after = filesOf(dir.path());
        EXPECT_EQ(after.size(), 3u) << "post.dbf, post.fpt and post.cdx only: " << namesOf(after);
        // the old table again, for the next case
        for (const auto& [name, bytes] : before)
            std::ofstream(dir / name, std::ios::binary | std::ios::trunc) << bytes;
        for (const auto& [name, bytes] : filesOf(dir.path()))
            if (!before.contains(name)) fs::remove(dir / name);
    }
}

TEST_F(CreateOverTest, AReplacementKeepsTheOldFilesNamesAndLeavesNoOldIndex) {
    {
        DataSession s;
        CreateOptions o = replacement();
        o.fields.pop_back();  // no memo
        o.tags.clear();       // no index
        Table& t = s.create(dir / "POST.DBF", o);
        EXPECT_EQ(t.recordCount(), 0u);
    }
    const auto after = filesOf(dir.path());
    ASSERT_EQ(after.size(), 1u) << "the old memo and index went with the old table: "
                                << namesOf(after);
    EXPECT_EQ(after.begin()->first, "post.dbf");
}

}  // namespace
}  // namespace plat::tables::testing
