// The user monitor and the session journal over a registry that real
// processes share with the test's own copy: one copy runs on, one is
// killed, one ends cleanly.

#include <gtest/gtest.h>

#include <QPointer>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "admin/journals/session_journal.h"
#include "admin/journals/session_probe.h"
#include "admin/journals/user_monitor.h"
#include "core/services/messages.h"
#include "framework/grids/qfgrid.h"
#include "framework/support/qt_app.h"
#include "framework/support/test_installation.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"
#include "session_processes.h"

namespace plat::admin::journals::testing {
namespace {

class SessionFormsTest : public fwtest::FrameworkTest {
protected:
    SessionFormsTest() {
        forms().add("umonitor", [] { return std::make_unique<umonitor>(); });
        forms().add("ugurnal", [] { return std::make_unique<ugurnal>(); });
    }
    ~SessionFormsTest() override { installation().closeForms(); }

    std::unique_ptr<SessionProcess> start(const std::string& computer, const std::string& fio,
                                          const std::string& mode = "run") {
        return std::make_unique<SessionProcess>(installation().program(), computer, fio, mode);
    }

    /// The record numbers a grid lists, top to bottom.
    static std::vector<uint32_t> listed(framework::_grid& grid) {
        grid.rows().setPageRows(50);
        grid.rows().goTop();
        std::vector<uint32_t> out;
        for (int r = 0; r < grid.rows().windowRows(); ++r) out.push_back(grid.rows().recnoAt(r));
        return out;
    }
};

TEST_F(SessionFormsTest, TheMonitorTellsItsOwnALiveAndAKilledSessionApart) {
    auto live = start("pc2#petrov", "Петров");
    auto killed = start("pc3#sidorov", "Сидоров");
    killed->kill();

    umonitor* monitor = openForm<umonitor>("umonitor");
    ASSERT_NE(monitor, nullptr);
    const uint32_t own = app().res_rn;
    EXPECT_EQ(monitor->bad_exit(), std::set<uint32_t>{killed->recno});
    EXPECT_EQ(monitor->get_icon(own), kOwnSession);
    EXPECT_EQ(monitor->get_icon(live->recno), kLiveSession);
    EXPECT_EQ(monitor->get_icon(killed->recno), kDeadSession);
    EXPECT_EQ(listed(monitor->datalist()),
              (std::vector<uint32_t>{own, live->recno, killed->recno}));

    // The probe took no lock for good: the live copy still holds its row,
    // and the dead row is free for the recovery.
    tables::DataSession probe;
    tables::Table& reset =
        probe.open(installation().program() + "/reset.dbf", {.exclusive = false});
    EXPECT_FALSE(reset.canLockRecord(live->recno));
    EXPECT_FALSE(reset.canLockRecord(own));
    EXPECT_TRUE(reset.canLockRecord(killed->recno));
}

TEST_F(SessionFormsTest, AMessageReachesTheOtherCopyAndAnUnansweredBoxSendsNothing) {
    auto live = start("pc2#petrov", "Петров");
    auto killed = start("pc3#sidorov", "Сидоров");
    killed->kill();
    umonitor* monitor = openForm<umonitor>("umonitor");
    ASSERT_NE(monitor, nullptr);
    std::vector<std::string> titles;
    std::string answer;
    monitor->askText = [&](const std::string& prompt, const std::string& title, int timeout) {
        EXPECT_EQ(prompt, "Введите сообщение");
        EXPECT_EQ(timeout, 20000);
        titles.push_back(title);
        return answer;
    };

    // To the current row.
    monitor->datalist().table().go(live->recno);
    answer = "  Зайдите ко мне  ";
    monitor->sendmessage();
    EXPECT_EQ(live->line(), "message Зайдите ко мне");
    EXPECT_TRUE(ui().alerts.empty());
    EXPECT_EQ(monitor->datalist().table().recno(), live->recno) << "back on its row";

    // Left unanswered: the box answers an empty text, nothing goes.
    answer.clear();
    monitor->sendmessage();
    EXPECT_EQ(live->line(std::chrono::milliseconds(300)), "");

    // To everybody: the own user and the dead session's user included.
    answer = "Всем";
    monitor->sendmessage(true);
    EXPECT_EQ(live->line(), "message Всем");
    const std::vector<core::Message> mine = core::receiveMessages(app().session(), "ivan");
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0].text, "Всем");
    EXPECT_EQ(ui().alerts, std::vector<std::string>{"Код возврата (sidorov) :1"});
    EXPECT_EQ(titles,
              (std::vector<std::string>{"Отсылка сообщения Петров", "Отсылка сообщения Петров",
                                        "Отсылка сообщения всем пользователям"}));
}

TEST_F(SessionFormsTest, AMonitorClosedWhileItsPromptWaitsSendsNothing) {
    for (const bool deleted : {false, true}) {
        SCOPED_TRACE(deleted ? "closed and deleted" : "closed");
        QPointer<umonitor> monitor = openForm<umonitor>("umonitor");
        ASSERT_NE(monitor, nullptr);
        monitor->askText = [monitor, deleted](const std::string&, const std::string&, int) {
            monitor->close();  // as the program's exit closes its forms
            if (deleted) fwtest::settle();
            return std::string("Всем");
        };
        monitor->sendmessage(true);
        EXPECT_EQ(monitor.isNull(), deleted);
        EXPECT_TRUE(core::receiveMessages(app().session(), "ivan").empty());
        EXPECT_TRUE(ui().alerts.empty());
        fwtest::settle();
    }
}

TEST_F(SessionFormsTest, TheJournalShowsCleanExitsBlackAndRecoveredEndsRed) {
    auto clean = start("pc4#orlov", "Орлов", "clean");
    EXPECT_EQ(clean->line(), "done");
    clean->waitForEnd();
    auto killed = start("pc3#sidorov", "Сидоров");
    killed->kill();

    ugurnal* journal = openForm<ugurnal>("ugurnal");
    ASSERT_NE(journal, nullptr);
    const uint32_t own = app().res_rn;
    // Not yet through the recovery: not deleted, so black.
    EXPECT_FALSE(journal->isRed(killed->recno));
    EXPECT_FALSE(journal->isRed(clean->recno));
    EXPECT_FALSE(journal->isRed(own));

    // The recovery at a later start deletes the dead row, without an exit time.
    {
        tables::DataSession recovery;
        tables::Table& reset =
            recovery.open(installation().program() + "/reset.dbf", {.exclusive = false});
        ASSERT_TRUE(reset.lockRecord(killed->recno));
        reset.go(killed->recno);
        reset.markDeleted();
    }
    EXPECT_TRUE(journal->isRed(killed->recno));
    EXPECT_FALSE(journal->isRed(clean->recno)) << "a clean exit keeps its exit time";

    journal->showbad();
    EXPECT_TRUE(journal->showsBad());
    EXPECT_EQ(listed(journal->datalist()), std::vector<uint32_t>{killed->recno});
    journal->showall();
    const std::vector<uint32_t> all = listed(journal->datalist());
    EXPECT_EQ(std::set<uint32_t>(all.begin(), all.end()),
              (std::set<uint32_t>{own, clean->recno, killed->recno}));

    // The monitor lists only the registered sessions; the recovered one is gone.
    umonitor* monitor = openForm<umonitor>("umonitor");
    ASSERT_NE(monitor, nullptr);
    EXPECT_EQ(listed(monitor->datalist()), std::vector<uint32_t>{own});
}

TEST(SessionProbe, RecipientIsTheSecondWordOfTheComputer) {
    EXPECT_EQ(messageRecipient("pc1#ivan"), "ivan");
    EXPECT_EQ(messageRecipient("pc1# ivan #x"), "ivan");
    EXPECT_EQ(messageRecipient("pc1"), "");
    EXPECT_EQ(sessionIcon(3, 3, {3}), std::string(kOwnSession)) << "the own row even if free";
}

}  // namespace
}  // namespace plat::admin::journals::testing
