// Pack and reindex from the service menu, over a registered session that
// keeps its system tables open.

#include <array>

#include "app_fixture.h"
#include "core/services/constants.h"
#include "platform/tables/errors.h"
#include "platform/values/codepage.h"

namespace plat::core::testing {
namespace {

using values::Value;

// Each test starts with a registered application and three postav rows, the second marked deleted.
// Record number 2 is that row only because postav is empty beforehand.
class MaintenanceTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        app_ = registered(work());
        // This session must end with SetUp: a postav still open elsewhere makes both packfile()
        // and indfile() fail.
        tables::DataSession s;
        tables::Table& postav = s.open(profile() + "/postav.dbf");
        for (const char* name : {"ООО Ромашка", "ЗАО Удаленное", "ИП Сидоров"})
            postav.append(std::array{tables::Assignment{"name", Value(name)}});
        postav.go(2);
        postav.markDeleted();
        // Later checks compare the whole alert list, so messages from the start must not remain in
        // it.
        messages_.alerts.clear();
    }
    /// The system tables and the registry are open in the main session as
    /// the start left them: Event in its order, the own row locked.
    void expectSessionAsStarted() {
        tables::DataSession& s = app_->session();
        EXPECT_NE(s.find("data_dict"), nullptr);
        EXPECT_NE(s.find("log"), nullptr);
        // A failed ASSERT leaves only this helper, not the calling test; it guards the table()
        // calls below.
        ASSERT_NE(s.find("event"), nullptr);
        EXPECT_EQ(values::toUpper(s.table("event").order()), "ID");
        EXPECT_TRUE(s.table("event").isReadOnly());
        ASSERT_NE(s.find("reset"), nullptr);
        EXPECT_FALSE(s.table("reset").isExclusive());
        // The lock is probed from a second session: a refusal there shows that the main session
        // still holds its own row.
        tables::DataSession probe;
        EXPECT_FALSE(probe.open(program() + "/reset.dbf").canLockRecord(app_->res_rn));
    }
    static uint32_t records(const std::string& path) {
        tables::DataSession s;
        return s.open(path, {.readOnly = true}).recordCount();
    }
    std::unique_ptr<aplication> app_;
};

TEST_F(MaintenanceTest, PackDropsDeletedRowsAndEmptiesConstantTwo) {
    {
        tables::Table& konst = app_->session().open("konst");
        konst.setOrder("id");
        // With a third argument GetKonst stores the value. Constant 2 gets a real date first, so
        // that finding it empty after the pack proves something.
        ASSERT_TRUE(GetKonst(app_->session(), 2, Value(*values::Date::fromYmd(2026, 1, 5))));
        app_->session().close("konst");
    }
    EXPECT_TRUE(app_->packfile()) << ::testing::PrintToString(messages_.alerts);
    // Three rows less the one marked deleted.
    EXPECT_EQ(records(profile() + "/postav.dbf"), 2u);
    expectSessionAsStarted();
    tables::Table& konst = app_->session().open("konst");
    konst.setOrder("id");
    EXPECT_EQ(GetKonst(app_->session(), 2), Value(values::Date()));
}

TEST_F(MaintenanceTest, ReindexBuildsEveryTagAgain) {
    {
        tables::DataSession s;
        // The session ends with the block, releasing the exclusive hold before indfile() needs the
        // table.
        tables::Table& postav = s.open(profile() + "/postav.dbf", {.exclusive = true});
        postav.deleteTag("name");
    }
    EXPECT_TRUE(app_->indfile()) << ::testing::PrintToString(messages_.alerts);
    tables::DataSession s;
    tables::Table& postav = s.open(profile() + "/postav.dbf");
    ASSERT_TRUE(postav.tag("name").has_value());
    postav.setOrder("name");
    postav.goTop();
    // By name "ЗАО Удаленное" would sort first, but it is marked deleted and goTop() passes over
    // it. In record order the answer would be "ООО Ромашка", so this also shows that the rebuilt
    // tag is in use.
    EXPECT_EQ(values::trimmedText(postav.value("name")), "ИП Сидоров") << "the tag holds every row";
    s.closeAll();
    expectSessionAsStarted();
}

TEST_F(MaintenanceTest, RefusalsAndFailuresAreToldAndLeaveTheSessionAsItWas) {
    app_->ndscount = 1;
    EXPECT_FALSE(app_->indfile());
    EXPECT_FALSE(app_->packfile());
    EXPECT_EQ(messages_.alerts,
              (std::vector<std::string>{"Необходимо предварительно закрыть все окна ...",
                                        "Необходимо предварительно закрыть все окна ..."}));
    expectSessionAsStarted();
    // Back to zero, so that the next calls get past the window check and reach the tables.
    app_->ndscount = 0;

    messages_.alerts.clear();
    {
        tables::DataSession other;  // another program keeps a table open
        // Even a read-only opening is enough to block both operations.
        other.open(profile() + "/postav.dbf", {.readOnly = true});
        EXPECT_FALSE(app_->indfile());
        EXPECT_EQ(messages_.alerts, std::vector<std::string>{"Ошибка открытия таблицы ..."});
        expectSessionAsStarted();
        // The same conflict surfaces differently: indfile() alerts and returns false, packfile()
        // lets the exception out. The session has to be restored on that path too, while the other
        // one still holds postav.
        EXPECT_THROW(app_->packfile(), tables::ConflictError) << "to the error handler";
        expectSessionAsStarted();
    }

    messages_.alerts.clear();
    // The other session has ended by now, so the missing dictionary is the only obstacle left.
    std::filesystem::rename(program() + "/cdxdict.dbf", root_ + "/cdxdict.dbf");
    EXPECT_FALSE(app_->indfile());
    EXPECT_EQ(messages_.alerts, std::vector<std::string>{"Не найден словарь индексов ..."});
    expectSessionAsStarted();
}

}  // namespace
}  // namespace plat::core::testing
