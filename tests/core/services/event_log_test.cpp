/*
 * Checks that Add_Log turns an entry of the event catalogue into a row of log. The catalogue holds
 * expressions as text, and they are evaluated at each call against the current records of the open
 * tables, so moving or changing those records changes what is logged. A manual clock and a fixed
 * author make every row predictable, and rows() turns log into text that can be compared whole.
 */
#include "core/services/event_log.h"

#include <array>

#include "installation.h"
#include "platform/os/clock.h"
#include "platform/tables/table.h"

namespace plat::core::testing {
namespace {

using values::Date;
using values::Value;

class EventLogTest : public InstallationTest {
protected:
    void SetUp() override {
        InstallationTest::SetUp();
        os::setClock(&clock_);
        s_ = dataSession();
        s_->open("event").setOrder("id");
        tables::Table& event = s_->table("event");
        // Event 90 takes its text from konst and from the event_f2 of the call, and its date from
        // konst. Event 91 has neither expression.
        event.append(std::array{
            tables::Assignment{"id", Value(90)},
            tables::Assignment{"evinfo", Value("'№ ' + ALLTRIM(STR(konst.id)) + ' ' + event_f2")},
            tables::Assignment{"dat_an", Value("konst.dvalue")}});
        event.append(std::array{tables::Assignment{"id", Value(91)}});
        // The appended row stays current in konst, and that is the row the expressions of event 90
        // read.
        s_->open("konst").append(std::array{tables::Assignment{"id", Value(5)},
                                            tables::Assignment{"dvalue", Value(day_)}});
    }
    void TearDown() override {
        // The clock in use is a member of the fixture, so it must be taken out before the fixture
        // is destroyed.
        os::setClock(nullptr);
        InstallationTest::TearDown();
    }
    /// Rows of log as "date time id user computer info an_dat mark".
    std::vector<std::string> rows() {
        std::vector<std::string> out;
        // A second opening under its own alias leaves the record position of an already open log
        // alone. The again flag is set only when log is open in this session.
        tables::Table& log =
            s_->open("log", {.alias = "log_read", .again = s_->find("log") != nullptr});
        for (log.goTop(); !log.eof(); log.skip()) {
            std::string row;
            for (const char* f : {"event_date", "event_time", "event_id", "user_name", "computer",
                                  "event_info", "an_dat", "eflg"}) {
                // Trailing blanks are cut, leading ones kept; that is why an empty date shows as
                // two blanks, a point, two blanks and a point.
                std::string cell = log.value(f).toDisplay();
                while (!cell.empty() && cell.back() == ' ') cell.pop_back();
                row += cell + "|";
            }
            out.push_back(row);
        }
        // Closing frees the alias log_read, so rows() can be called repeatedly in one test.
        s_->close(log);
        return out;
    }
    os::ManualClock clock_{*values::DateTime::fromParts(2026, 5, 4, 9, 8, 7)};
    Date day_ = *Date::fromYmd(2026, 4, 30);
    LogAuthor author_{.user_id = 3, .user_name = "ivanov", .computer = "pc1 # ivan"};
    std::unique_ptr<tables::DataSession> s_;
};

TEST_F(EventLogTest, BeforeAndAfterImagesHoldTheValuesOfTheirMoment) {
    Add_Log(*s_, {.event = 90, .mark = "/", .event_f2 = "до"}, author_);
    // Only konst.id changes between the two calls: the first row keeps № 5, the second gets № 6,
    // and both have the same date.
    s_->table("konst").replace("id", Value(6));
    Add_Log(*s_, {.event = 90, .mark = "\\", .event_f2 = "после"}, author_);
    EXPECT_EQ(rows(), (std::vector<std::string>{
                          "04.05.26|09:08:07|90|ivanov|pc1 # ivan|№ 5 до|30.04.26|/|",
                          "04.05.26|09:08:07|90|ivanov|pc1 # ivan|№ 6 после|30.04.26|\\|"}));
}

TEST_F(EventLogTest, EventWithoutExpressionsLogsEmptyInfoAndDate) {
    Add_Log(*s_, {.event = 91}, author_);
    EXPECT_EQ(rows(),
              (std::vector<std::string>{"04.05.26|09:08:07|91|ivanov|pc1 # ivan||  .  .||"}));
}

TEST_F(EventLogTest, LongInformationIsCutNotRefused) {
    Add_Log(*s_, {.event = 90, .event_f2 = std::string(400, 'x')}, author_);
    ASSERT_EQ(rows().size(), 1u);
    // The text before the x's takes 4 characters, so 250 of the 400 fit and the cell ends at 254.
    // The bars on both sides make the search match the whole cell.
    EXPECT_NE(rows()[0].find("|№ 5 " + std::string(250, 'x') + "|"), std::string::npos);
}

TEST_F(EventLogTest, UnknownEventOrNoCatalogueWritesNothing) {
    Add_Log(*s_, {.event = 4242}, author_);
    EXPECT_EQ(messages_.alerts,
              (std::vector<std::string>{"Код события отсутствует в справочнике !!!"}));
    // An unknown code is reported, but a closed catalogue is passed over in silence: the count of
    // alerts stays 1.
    s_->close("event");
    Add_Log(*s_, {.event = 91}, author_);
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(messages_.alerts.size(), 1u);
}

TEST_F(EventLogTest, UserRowIsDescribedLikeTheCatalogueDoes) {
    tables::Table& usern = s_->open("usern");
    usern.append(std::array{
        tables::Assignment{"id", Value(12)}, tables::Assignment{"name", Value("operator")},
        tables::Assignment{"group_id", Value("3")}, tables::Assignment{"profil", Value("main")}});
    // Only the table is passed, so the description is made from its current record, the one just
    // appended.
    EXPECT_EQ(Get_UserLog(usern), "Активен|12|operator|Група: 3|Проф: main|Пользователь");
}

}  // namespace
}  // namespace plat::core::testing
