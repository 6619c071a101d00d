/*
 * Takes a start through its gates: opening a profile, the administrator's entry lock, the
 * dictionary version and the recovery after a killed copy. A gate returns true to let the start go
 * on and false to end it, and a successful upgrade or recovery also ends it, so the tests start a
 * fresh application to see the next pass. The alerts tell a refusal from such a silent end.
 * Conditions are set up as files and rows on disk, with OtherCopy as the program running at the
 * same time.
 */
#include "core/app/start_gates.h"

#include <array>
#include <fstream>

#include "app_fixture.h"

namespace plat::core::testing {
namespace {

using values::Value;

// Its tests begin with a stamp that matches the dictionary, so Test_Version passes until
// touchDictionary moves the file time. The alerts of the first start are cleared because tests
// compare the whole list.
class GatesTest : public AppTest {
protected:
    /// A first start: the dictionary upgrade that writes the stamp.
    void SetUp() override {
        AppTest::SetUp();
        auto app = start();
        ASSERT_FALSE(Test_Version(*app));
        messages_.alerts.clear();
    }
    // Leaves a one-row order table in the first profile. The upgrade removes it once it has
    // succeeded and leaves it in place when refused. The session is local, so the file is closed
    // again on return.
    void writeOrder(const std::string& setList) {
        tables::DataSession s;
        tables::CreateOptions o;
        o.fields = {{.name = "SET_LIST", .type = tables::dbf::FieldType::Character, .width = 254}};
        tables::Table& t = s.create(profile() + "/updonly.dbf", o);
        t.append(std::array{tables::Assignment{"set_list", Value(setList)}});
    }
    // Adds five seconds to the file's own time instead of setting the present time, so the new
    // time differs from the stamp however fast the test runs.
    void touchDictionary() {
        const auto path = program() + "/dbfdict.dbf";
        std::filesystem::last_write_time(
            path, std::filesystem::last_write_time(path) + std::chrono::seconds(5));
    }
};

TEST_F(GatesTest, ProfileGateOpensTheFirstProfile) {
    auto app = start();
    EXPECT_EQ(app->profilname(), "main");
    // The profile's folder comes before the program folder, and the screen variable set_path has
    // to hold the same text.
    EXPECT_EQ(app->session().searchPath(), program() + "/main/;" + program() + "/");
    EXPECT_EQ(app->screen().get("set_path"), Value(app->session().searchPath()));
    EXPECT_TRUE(start_prog(*app)) << ::testing::PrintToString(messages_.alerts);
}

TEST_F(GatesTest, ProfileGateWithoutProfiles) {
    {
        tables::DataSession s;
        // A profile list without rows is accepted and leaves the profile name empty; only the
        // missing file, further down, fails the gate.
        s.open(program() + "/setuplst.dbf", {.exclusive = true}).zap();
    }
    // Made with create() because start() comes back with a profile open already.
    auto app = aplication::create(options(work()));
    EXPECT_TRUE(OpenProfile(*app));
    EXPECT_EQ(app->profilname(), "");
    std::filesystem::remove(program() + "/setuplst.dbf");
    EXPECT_FALSE(OpenProfile(*app));
    EXPECT_EQ(messages_.alerts,
              (std::vector<std::string>{"Не найден указатель базы данных\n(setuplst.dbf)"}));
}

TEST_F(GatesTest, EntryLockRefusesOtherStartsWhileHeld) {
    std::filesystem::remove(program() + "/app_lock.dbf");
    auto app = start();
    // Without a lock table the gate passes and creates none; the table appears only when
    // admin_lock is called.
    EXPECT_TRUE(TestAdminLock(*app));
    EXPECT_FALSE(std::filesystem::exists(program() + "/App_lock.dbf")) << "the test makes nothing";
    auto admin = start(root_ + "/work-admin");
    ASSERT_TRUE(admin->admin_lock());
    EXPECT_TRUE(std::filesystem::exists(program() + "/App_lock.dbf"));
    {
        OtherCopy starting([this] {
            auto other = start(root_ + "/work2");
            // The copy throws if it gets past the gate, so ready() is true only when the start was
            // refused.
            if (TestAdminLock(*other)) throw std::runtime_error("passed");
            return std::shared_ptr<void>();
        });
        EXPECT_TRUE(starting.ready());
    }
    admin->admin_unlock();
    EXPECT_TRUE(TestAdminLock(*app));
    EXPECT_TRUE(TestAdminLock(*app)) << "probes never hold the lock";
    {
        tables::DataSession s;
        tables::Table& t = s.open(program() + "/App_lock.dbf");
        t.goTop();
        // The flag refuses a start by itself: the administrator's lock has been given up above,
        // and the session that writes the flag is closed before the gate is tried.
        t.replace("lock_flag", Value(true));
    }
    EXPECT_FALSE(TestAdminLock(*app));
    EXPECT_EQ(messages_.alerts.back(), "Доступ к программе заблокирован администратором !!!");
}

TEST_F(GatesTest, ChangedDictionaryUpgradesOnceAndKeepsTheRows) {
    {
        tables::DataSession s;
        s.open(profile() + "/postav.dbf")
            .append(std::array{tables::Assignment{"name", Value("ООО Ромашка")}});
    }
    auto app = start();
    EXPECT_TRUE(Test_Version(*app)) << "the stamp matches";
    touchDictionary();
    writeOrder("*");
    EXPECT_FALSE(Test_Version(*app)) << "an upgrade ends the start";
    EXPECT_TRUE(messages_.alerts.empty());
    EXPECT_FALSE(std::filesystem::exists(profile() + "/updonly.dbf"));
    EXPECT_TRUE(Test_Version(*start()));
    tables::DataSession s;
    tables::Table& postav = s.open(profile() + "/postav.dbf");
    postav.goBottom();
    // The length is in UTF-8 bytes: 6 for the first word, 1 for the blank, 14 for the seven
    // letters of the name and 1 for a blank of the field's padding, 22 in all.
    EXPECT_EQ(postav.value("name").text().substr(0, 22), "ООО Ромашка ");
}

TEST_F(GatesTest, UpgradeReachesEveryProfile) {
    const std::string second = program() + "/second";
    static const dictionary::Dictionary dict =
        dictionary::loadDictionary(os::realVfs(), PLAT_SOURCE_DIR "/data");
    dictionary::setUp(dict, {.programFolder = program(), .profileFolder = second});
    {
        tables::DataSession s;
        // In pathstr the dollar sign stands for the program folder with its slash, so this profile
        // searches second first and then the program folder.
        s.open(program() + "/setuplst.dbf")
            .append(std::array{tables::Assignment{"setupname", Value("second")},
                               tables::Assignment{"pathstr", Value("$second/;$")}});
        for (const std::string& folder : {profile(), second}) {
            tables::Table& konst = s.open(folder + "/konst.dbf", {.exclusive = true});
            konst.append(std::array{tables::Assignment{"id", Value(5)}});
            // Without its tags the table no longer matches the dictionary. The tag id found again
            // in both folders shows that each was upgraded, and the count of 1 that its row was
            // kept.
            konst.deleteAllTags();
            // Closed before the next round opens the table of the same name from the other folder
            // in this session.
            s.close(konst);
        }
    }
    touchDictionary();
    EXPECT_FALSE(Test_Version(*start()));
    for (const std::string& folder : {profile(), second}) {
        tables::DataSession s;
        tables::Table& konst = s.open(folder + "/konst.dbf");
        EXPECT_TRUE(konst.tag("id").has_value()) << folder;
        EXPECT_EQ(konst.recordCount(), 1u) << folder;
    }
    EXPECT_TRUE(Test_Version(*start()));
}

TEST_F(GatesTest, UpgradeWaitsWhileAnotherCopyRuns) {
    OtherCopy running([this] { return std::shared_ptr<void>(registered(root_ + "/work2")); });
    ASSERT_TRUE(running.ready());
    touchDictionary();
    writeOrder("main");
    auto app = start();
    EXPECT_FALSE(Test_Version(*app));
    EXPECT_EQ(messages_.alerts,
              (std::vector<std::string>{"Программа выполняется на другом компьютере\n"
                                        "обновление версии невозможно!!!"}));
    EXPECT_TRUE(std::filesystem::exists(profile() + "/updonly.dbf")) << "kept for its upgrade";
    EXPECT_EQ(running.finish(), 0);
    // This false is the upgrade that was put off, now that the other copy has ended; the start
    // after it passes on the new stamp.
    EXPECT_FALSE(Test_Version(*start()));
    EXPECT_TRUE(Test_Version(*start()));
}

TEST_F(GatesTest, KilledCopyIsRecoveredAtTheNextLoneStart) {
    {
        OtherCopy killed([this] { return std::shared_ptr<void>(registered(root_ + "/work2")); });
        ASSERT_TRUE(killed.ready());
        // Killing the process runs no closing code: the row stays live in the table while its
        // record lock is gone, and that is how a dead session looks.
        killed.kill();
    }
    std::ofstream(program() + "/crash_rt.log") << "упал\n";
    {
        OtherCopy running([this] { return std::shared_ptr<void>(registered(root_ + "/work3")); });
        ASSERT_TRUE(running.ready());
        // With the copy in work3 running, the gate lets the start through and leaves the dead row
        // as it is.
        EXPECT_TRUE(Test_Exit(*start())) << "not while another runs";
        EXPECT_EQ(registry(), (std::vector<std::string>{"admin|main|live|", "admin|main|live|"}));
        EXPECT_EQ(running.finish(), 0);
    }
    EXPECT_EQ(registry(),
              (std::vector<std::string>{"admin|main|live|", "admin|main|deleted|texit"}));
    EXPECT_FALSE(Test_Exit(*start())) << "the recovery ends the start";
    // Recovery marks the dead row deleted without the texit mark, so it can still be told from the
    // row of the copy that ended normally.
    EXPECT_EQ(registry(),
              (std::vector<std::string>{"admin|main|deleted|", "admin|main|deleted|texit"}));
    EXPECT_FALSE(std::filesystem::exists(program() + "/crash_rt.log"));
    std::ifstream history(program() + "/crash.log");
    std::string line;
    std::getline(history, line);
    // The text of crash_rt.log has moved to crash.log, and the first file is gone.
    EXPECT_EQ(line, "упал");
    EXPECT_TRUE(Test_Exit(*start()));
    EXPECT_TRUE(messages_.alerts.empty());
}

TEST_F(GatesTest, RecoveryDropsTheRowOfAVanishedProfile) {
    {
        OtherCopy killed([this] {
            auto app = registered(root_ + "/work2");
            // This profile is not in setuplst.dbf, so recovery finds a row whose profile it cannot
            // open and still has to clear it.
            app->setProfilname("старый");
            app->openprof();
            return std::shared_ptr<void>(std::move(app));
        });
        // The block ends without finish(), so the copy makes no clean exit and its row lacks the
        // texit mark below.
        ASSERT_TRUE(killed.ready());
    }
    EXPECT_FALSE(Test_Exit(*start()));
    EXPECT_EQ(registry(), (std::vector<std::string>{"admin|старый|deleted|"}));
}

TEST_F(GatesTest, ServiceModeElsewhereRefusesTheStart) {
    OtherCopy service([this] {
        auto app = start(root_ + "/work2");
        // An exclusive hold on reset.dbf is what counts as service mode: the gate cannot share the
        // registry and refuses with an alert.
        app->session().open("reset", {.exclusive = true});
        return std::shared_ptr<void>(std::move(app));
    });
    ASSERT_TRUE(service.ready());
    EXPECT_FALSE(Test_Exit(*start()));
    EXPECT_EQ(messages_.alerts,
              (std::vector<std::string>{
                  "Программа запущена в сервисном режиме на другом компьютере !!!"}));
}

}  // namespace
}  // namespace plat::core::testing
