// A new dictionary arrives over an installation that holds data: the start's
// upgrade brings every profile's tables into line and keeps their rows.

#include <sys/stat.h>

#include <array>
#include <fstream>
#include <map>

#include "app_fixture.h"
#include "core/dictionary/setup.h"
#include "platform/values/codepage.h"

namespace plat::core::testing {
namespace {

using values::Value;
namespace fs = std::filesystem;

/// Two profiles over one program folder, with rows in a profile table of
/// each, in the session registry and in the entry lock, and the stamp of
/// the dictionary they were made from.
class UpgradeTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        dictionary::setUp(delivered(), {.programFolder = program(), .profileFolder = second()});
        tables::DataSession s;
        s.open(program() + "/setuplst.dbf")
            .append(std::array{tables::Assignment{"setupname", Value("second")},
                               tables::Assignment{"pathstr", Value("$second/;$")}});
        addPartner(s, profile(), 1, "ООО Ромашка");
        addPartner(s, profile(), 2, "ЗАО Удаленное");
        s.table("postav").markDeleted();
        addPartner(s, profile(), 3, "ИП Сидоров");
        addPartner(s, second(), 7, "ООО Второе");
        tables::Table& reset = s.open(program() + "/reset.dbf");
        reset.append(std::array{tables::Assignment{"fio", Value("закончил")}});
        reset.markDeleted();
        reset.append(std::array{tables::Assignment{"fio", Value("упал")},
                                tables::Assignment{"pathstr", Value("main")}});
        s.closeAll();
        ASSERT_FALSE(Test_Version(*start())) << "the first start stamps the dictionary";
        ASSERT_TRUE(Test_Version(*start()));
        messages_.alerts.clear();
    }

    std::string second() const { return program() + "/second"; }

    static const dictionary::Dictionary& delivered() {
        static const dictionary::Dictionary dict =
            dictionary::loadDictionary(os::realVfs(), PLAT_SOURCE_DIR "/data");
        return dict;
    }
    static void addPartner(tables::DataSession& s, const std::string& folder, int kod,
                           const std::string& name) {
        if (s.find("postav")) s.close("postav");
        s.open(folder + "/postav.dbf")
            .append(std::array{tables::Assignment{"kod", Value(kod)},
                               tables::Assignment{"name", Value(name)}});
    }

    /// What a new version delivers: a copy of data/ in which postav, reset
    /// and app_lock have a field more, laid out as the set-up lays it out
    /// over an installation (the dictionary's own tables made anew).
    void deliverNewDictionary() {
        const std::string data = root_ + "/data2";
        fs::create_directories(data);
        for (const char* part : {"tables", "rows"})
            fs::copy(PLAT_SOURCE_DIR "/data/" + std::string(part), data + "/" + part,
                     fs::copy_options::recursive);
        fs::copy(PLAT_SOURCE_DIR "/data/setup.txt", data + "/setup.txt");
        for (const char* table : {"postav", "reset", "app_lock"})
            std::ofstream(data + "/tables/" + table + ".txt", std::ios::app)
                << "field UPG_NOTE   C 12 0\n";
        for (const char* table : {"db_list", "dbfdict", "cdxdict"})
            for (const char* ext : {".dbf", ".cdx", ".fpt"})
                fs::remove(program() + "/" + table + ext);
        const dictionary::Dictionary dict = dictionary::loadDictionary(os::realVfs(), data);
        const auto made = dictionary::setUp(dict, {.programFolder = program(),
                                                   .profileFolder = profile(),
                                                   .defaultPassword = std::string("1")});
        ASSERT_EQ(made.created.size(), 3u) << "nothing but the descriptions is made";
        // A file time that the stamp cannot hold already, however fast the test runs.
        const std::string dbfdict = program() + "/dbfdict.dbf";
        fs::last_write_time(dbfdict, fs::last_write_time(dbfdict) + std::chrono::seconds(5));
    }

    void writeOrder(const std::string& setList) {
        tables::DataSession s;
        tables::CreateOptions o;
        o.fields = {{.name = "SET_LIST", .type = tables::dbf::FieldType::Character, .width = 254}};
        s.create(profile() + "/updonly.dbf", o)
            .append(std::array{tables::Assignment{"set_list", Value(setList)}});
    }

    static std::vector<std::string> fieldNames(const std::string& path) {
        tables::DataSession s;
        std::vector<std::string> names;
        for (const auto& f : s.open(path, {.readOnly = true}).structure().fields())
            names.push_back(f.def.name);
        return names;
    }
    static bool hasField(const std::string& path, const std::string& name) {
        const auto names = fieldNames(path);
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    /// The trimmed values of one field, in table order, deleted rows aside.
    static std::vector<std::string> column(const std::string& path, const std::string& field) {
        tables::DataSession s;
        tables::Table& t = s.open(path, {.readOnly = true});
        std::vector<std::string> values;
        for (t.goTop(); !t.eof(); t.skip()) values.push_back(values::trimmedText(t.value(field)));
        return values;
    }
    static ino_t inode(const std::string& path) {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
    }
};

/// Tells the test's messages what the upgrade shows and, once the upgrade
/// has passed the table `after` (in the first profile), starts another copy
/// of the program, which must find the program in service mode.
class ProbingUi final : public Interaction {
public:
    ProbingUi(Messages& messages, std::string after, std::function<bool()> otherStarts)
        : messages_(messages), after_(std::move(after)), otherStarts_(std::move(otherStarts)) {
        setInteraction(this);
    }
    ~ProbingUi() override { setInteraction(&messages_); }
    ProbingUi(const ProbingUi&) = delete;
    ProbingUi& operator=(const ProbingUi&) = delete;

    bool alert(const Alert& message) override { return messages_.alert(message); }
    void status(const std::string&) override {}
    void progressStart(int, const std::string&) override {}
    void progressStep(int, const std::string& text) override {
        if (!probed && text.ends_with(" :  " + after_)) {
            probed = true;
            OtherCopy other([this]() -> std::shared_ptr<void> {
                if (otherStarts_()) throw std::runtime_error("started during the upgrade");
                return nullptr;
            });
            refused = other.ready();
        }
    }
    void progressEnd() override {}

    bool probed = false;
    bool refused = false;

private:
    Messages& messages_;
    std::string after_;
    std::function<bool()> otherStarts_;
};

TEST_F(UpgradeTest, ChangedDictionaryRebuildsEveryProfileAndKeepsTheRows) {
    deliverNewDictionary();
    const ino_t counters = inode(profile() + "/nom_doc.dbf");
    auto app = start();
    ASSERT_TRUE(app->admin_lock()) << "the administrator holds the entry lock meanwhile";
    {
        // The registry comes before usern: by then it has been rebuilt and
        // is held again, so that no copy can start in the middle.
        ProbingUi ui(messages_, "usern.dbf", [this] {
            auto other = start(root_ + "/work-other");
            return Test_Version(*other) || Test_Exit(*other);
        });
        EXPECT_FALSE(Test_Version(*app)) << "an upgrade ends the start";
        EXPECT_TRUE(ui.probed);
        EXPECT_TRUE(ui.refused);
    }
    EXPECT_TRUE(messages_.alerts.empty()) << ::testing::PrintToString(messages_.alerts);

    for (const std::string& folder : {profile(), second()})
        EXPECT_TRUE(hasField(folder + "/postav.dbf", "UPG_NOTE")) << folder;
    EXPECT_EQ(column(profile() + "/postav.dbf", "name"),
              (std::vector<std::string>{"ООО Ромашка", "ИП Сидоров"}))
        << "the rows stay, the deleted one goes";
    EXPECT_EQ(column(second() + "/postav.dbf", "name"), std::vector<std::string>{"ООО Второе"});
    tables::DataSession probe;
    EXPECT_TRUE(probe.open(second() + "/postav.dbf").tag("kod").has_value())
        << "the rebuilt table gets its tags again";
    probe.closeAll();

    EXPECT_TRUE(hasField(program() + "/reset.dbf", "UPG_NOTE")) << "rebuilt while held";
    EXPECT_EQ(column(program() + "/reset.dbf", "fio"), std::vector<std::string>{"упал"});
    EXPECT_TRUE(hasField(program() + "/app_lock.dbf", "UPG_NOTE"));
    {
        tables::DataSession s;
        tables::Table& lock = s.open(program() + "/app_lock.dbf", {.readOnly = true});
        EXPECT_EQ(lock.recordCount(), 1u);
        EXPECT_EQ(lock.value("lock_flag"), Value(false));
    }
    EXPECT_FALSE(TestAdminLock(*start())) << "the entry lock is held again";
    app.reset();
    EXPECT_EQ(inode(profile() + "/nom_doc.dbf"), counters) << "a matching table is not touched";
    EXPECT_FALSE(fs::exists(program() + "/reset_old.dbf"));

    // The next start passes the version gate, clears the dead session over
    // the new registry and registers its own session there.
    messages_.alerts.clear();
    EXPECT_TRUE(Test_Version(*start()));
    EXPECT_FALSE(Test_Exit(*start())) << "the dead session's profile is rebuilt";
    auto next = start();
    EXPECT_TRUE(start_prog(*next)) << ::testing::PrintToString(messages_.alerts);
    next->user_name = "admin";
    next->registerSession();
    EXPECT_EQ(registry(), (std::vector<std::string>{"упал|main|deleted|", "admin|main|live|"}));
}

// The set-up describes its tables exactly as it makes them: an upgrade in
// compare mode finds nothing to rebuild, neither a table nor a tag.
TEST_F(UpgradeTest, TablesAsTheSetUpMadeThemAreLeftAlone) {
    std::map<std::string, fs::file_time_type> before;
    for (const std::string& folder : {program(), profile(), second()})
        for (const auto& e : fs::directory_iterator(folder))
            if (e.is_regular_file()) before[e.path().string()] = e.last_write_time();
    const std::string dbfdict = program() + "/dbfdict.dbf";
    fs::last_write_time(dbfdict, fs::last_write_time(dbfdict) + std::chrono::seconds(5));
    before[dbfdict] = fs::last_write_time(dbfdict);
    EXPECT_FALSE(Test_Version(*start()));
    for (const auto& [path, time] : before) {
        if (path.ends_with("dbf_dic.mem")) continue;
        EXPECT_EQ(fs::last_write_time(path), time) << path;
    }
}

TEST_F(UpgradeTest, StampAndOrderStayUntilEveryProfileIsUpgraded) {
    deliverNewDictionary();
    writeOrder("*");
    const std::string stamp = program() + "/dbf_dic.mem";
    const auto stamped = fs::last_write_time(stamp);
    fs::rename(second() + "/postav.dbf", root_ + "/postav.dbf");
    EXPECT_FALSE(Test_Version(*start()));
    EXPECT_EQ(
        messages_.alerts,
        std::vector<std::string>{"Отсутствует файл:\nPOSTAV.DBF\nобратитесь к программисту !!!"});
    EXPECT_TRUE(fs::exists(profile() + "/updonly.dbf")) << "kept for the next try";
    EXPECT_EQ(fs::last_write_time(stamp), stamped);
    EXPECT_FALSE(Test_Version(*start())) << "every start tries again";

    fs::rename(root_ + "/postav.dbf", second() + "/postav.dbf");
    messages_.alerts.clear();
    EXPECT_FALSE(Test_Version(*start()));
    EXPECT_TRUE(messages_.alerts.empty()) << ::testing::PrintToString(messages_.alerts);
    EXPECT_FALSE(fs::exists(profile() + "/updonly.dbf"));
    EXPECT_TRUE(hasField(second() + "/postav.dbf", "UPG_NOTE"));
    EXPECT_EQ(column(second() + "/postav.dbf", "name"), std::vector<std::string>{"ООО Второе"});
    EXPECT_TRUE(Test_Version(*start()));
}

// The recovery after a killed session rebuilds what differs too, the
// registry it holds among it, and still clears the dead session's row.
TEST_F(UpgradeTest, RecoveryRebuildsTheRegistryItHoldsAndClearsTheDeadRow) {
    deliverNewDictionary();
    {
        const std::string dbfdict = program() + "/dbfdict.dbf";
        tables::DataSession s;
        std::ofstream(program() + "/dbf_dic.mem")
            << "dbf_DateTime=" << s.vfs().modifiedTime(dbfdict) << "\n";
    }
    auto app = start();
    ASSERT_TRUE(Test_Version(*app));
    EXPECT_FALSE(Test_Exit(*app));
    EXPECT_TRUE(messages_.alerts.empty()) << ::testing::PrintToString(messages_.alerts);
    EXPECT_TRUE(hasField(program() + "/reset.dbf", "UPG_NOTE"));
    EXPECT_EQ(registry(), std::vector<std::string>{"упал|main|deleted|"});
    EXPECT_TRUE(Test_Exit(*start()));
}

}  // namespace
}  // namespace plat::core::testing
