// The game's window over a fresh installation: its keys, the end of a game
// with the winner's name, and the table of winners where it is found and
// where it is made.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTableWidget>
#include <filesystem>

#include "admin/desk/game_form.h"
#include "admin/desk/winners.h"
#include "framework/support/keys.h"
#include "framework/support/qt_app.h"
#include "framework/support/test_installation.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::fwtest {
namespace {

using admin::Cell;
using values::Value;

struct QtFirst {
    QtFirst() { qtApp(); }
};

struct Stored {
    std::string name;
    int score;
    std::string station;
};

class GameWindow : public ::testing::Test, QtFirst {
protected:
    GameWindow() {
        place_.forms().add("game", [] { return std::make_unique<admin::game>(); });
        place_.clock().set(*values::DateTime::fromParts(2026, 6, 15, 10, 0, 0));
    }
    admin::game* open() {
        auto* form = dynamic_cast<admin::game*>(place_.forms().ShowForm("game"));
        settle();
        if (form) {
            form->Timer1().stop();  // the test ticks
            form->askName = [this](const std::string& prompt, const std::string& title,
                                   const std::string& proposed) -> std::optional<std::string> {
                asked.push_back(prompt + "|" + title + "|" + proposed);
                return answer;
            };
        }
        return form;
    }
    std::string tableFile() const { return place_.program() + "/tetris.dbf"; }
    std::vector<Stored> stored() {
        tables::DataSession session;
        tables::Table& table = session.open(tableFile());
        std::vector<Stored> rows;
        for (table.goTop(); !table.eof(); table.skip())
            rows.push_back({values::trimmedText(table.value("cwiner")),
                            static_cast<int>(table.value("nscore").number().toInt64()),
                            values::trimmedText(table.value("ckodcom"))});
        return rows;
    }
    /// Scores one row, then ends the game with the next tick.
    static void scoreAndEnd(admin::game& form) {
        admin::FallingBlocks& rules = form.rules();
        for (int c = 4; c < admin::kBoardColumns; ++c) rules.settle({c, 20}, 3);
        rules.setFalling({6, 1, {{{0, 20}, {1, 20}, {2, 20}, {3, 20}}}});
        form.tick();  // lands: one row, 10 points
        ASSERT_EQ(rules.nscore(), 10);
        rules.settle({5, 1}, 3);
        rules.setFalling({6, 1, {{{4, 0}, {5, 0}, {6, 0}, {7, 0}}}});
        form.tick();
    }

    TestInstallation place_;
    std::optional<std::string> answer;
    std::vector<std::string> asked;
};

TEST_F(GameWindow, OpeningMakesTheTableOnceAndStartsAGame) {
    std::filesystem::remove(tableFile());  // the set-up lays one out; here it is gone
    admin::game* form = open();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(std::filesystem::exists(tableFile()));
    EXPECT_TRUE(form->rules().running());
    EXPECT_EQ(form->size(), QSize(480, 420));
    EXPECT_EQ(form->windowTitle(), "Т Е Т Р И С !!!");
    EXPECT_EQ(qobject_cast<QTableWidget*>(named(*form, "winners"))->rowCount(), 0);
}

TEST_F(GameWindow, AScoreIsStoredUnderTheNameGivenAndListed) {
    answer = std::string(30, 'W');  // cut to 25
    admin::game* form = open();
    ASSERT_NE(form, nullptr);
    scoreAndEnd(*form);
    EXPECT_TRUE(form->rules().lisgameover());
    EXPECT_EQ(asked, std::vector<std::string>{"Введите ваше имя...|Победитель! |Победитель"});
    const std::vector<Stored> rows = stored();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, std::string(25, 'W'));
    EXPECT_EQ(rows[0].score, 10);
    EXPECT_EQ(rows[0].station, place_.app().workstation());
    auto* list = qobject_cast<QTableWidget*>(named(*form, "winners"));
    ASSERT_EQ(list->rowCount(), 1);
    EXPECT_EQ(list->item(0, 0)->text(), "1");
    EXPECT_EQ(list->item(0, 2)->text(), "10");

    answer = std::nullopt;  // a cancel
    press(*form, Qt::Key_N);
    EXPECT_TRUE(form->rules().running());
    form->Timer1().stop();
    scoreAndEnd(*form);
    EXPECT_EQ(stored().back().name, "Некто");
}

TEST_F(GameWindow, AGameWithoutPointsAsksNothingAndStoresNothing) {
    admin::game* form = open();
    ASSERT_NE(form, nullptr);
    form->rules().settle({5, 1}, 3);
    form->rules().setFalling({6, 1, {{{4, 0}, {5, 0}, {6, 0}, {7, 0}}}});
    form->tick();
    EXPECT_TRUE(form->rules().lisgameover());
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(stored().empty());
}

TEST_F(GameWindow, TheKeysPauseResumeMoveAndClose) {
    admin::game* form = open();
    ASSERT_NE(form, nullptr);
    form->rules().setFalling({6, 1, {{{4, 5}, {5, 5}, {6, 5}, {7, 5}}}});
    QWidget& board = *named(*form, "board");
    press(board, Qt::Key_P);
    press(board, Qt::Key_P);
    EXPECT_TRUE(form->rules().paused());
    EXPECT_EQ(qobject_cast<QLabel*>(named(*form, "pause"))->text(), "Пауза");
    press(board, Qt::Key_Left);
    EXPECT_TRUE(form->rules().running());
    EXPECT_TRUE(form->Timer1().isActive());
    EXPECT_EQ(form->rules().falling().cells[0], (Cell{3, 5}));
    EXPECT_EQ(qobject_cast<QLabel*>(named(*form, "pause"))->text(), "");
    type(board, "з");  // the Russian letter on the P key
    EXPECT_TRUE(form->rules().paused());
    form->showMinimized();
    settle();
    EXPECT_TRUE(form->rules().paused());
    press(board, Qt::Key_Escape);
    settle();
    EXPECT_EQ(place_.forms().GetFormByName("game"), nullptr);
    EXPECT_TRUE(asked.empty());  // a game closed unfinished is not kept
}

// A profile whose folders leave out the program folder still finds the
// table made there at opening.
TEST_F(GameWindow, TheTableMadeInTheProgramFolderIsFoundThereAgain) {
    tables::DataSession session;
    session.setDefaultFolder(place_.work());
    session.setSearchPath(place_.profile());
    std::filesystem::remove(tableFile());
    admin::WinnersTable table(session, place_.program());
    ASSERT_FALSE(table.find());
    ASSERT_TRUE(table.ensure());
    EXPECT_EQ(table.find(), tableFile());
    ASSERT_TRUE(
        table.append("Анна", 50, "pc#anna", *values::DateTime::fromParts(2026, 1, 2, 3, 4, 5)));
    admin::WinnersTable later(session, place_.program());
    const auto list = later.winners();
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0].cwiner, "Анна");
}

TEST_F(GameWindow, ATableInTheWorkingFolderComesFirst) {
    tables::DataSession session;
    session.setDefaultFolder(place_.work());
    session.setSearchPath(place_.profile() + ";" + place_.program());
    admin::WinnersTable inProgram(session, place_.program());
    ASSERT_TRUE(inProgram.ensure());
    std::filesystem::copy_file(tableFile(), place_.work() + "/tetris.dbf");
    EXPECT_EQ(admin::WinnersTable(session, place_.program()).find(), place_.work() + "/tetris.dbf");
}

TEST(Winners, TheTenBestComeWithEveryRowTiedWithTheTenth) {
    std::vector<admin::Winner> rows;
    for (int score : {5, 90, 70, 70, 60, 50, 40, 30, 20, 10, 10, 10, 1})
        rows.push_back({0, "n" + std::to_string(score), score});
    const std::vector<admin::Winner> list = admin::rankWinners(rows);
    ASSERT_EQ(list.size(), 11u);  // 90 ... 20, and the three tens
    EXPECT_EQ(list.front().nscore, 90);
    EXPECT_EQ(list.front().nnumber, 1);
    EXPECT_EQ(list.back().nscore, 10);
    EXPECT_EQ(list.back().nnumber, 11);
}

TEST(Winners, TheNameIsTrimmedCutAndNeverEmpty) {
    EXPECT_EQ(admin::winnerName(""), "Некто");
    EXPECT_EQ(admin::winnerName("   "), "Некто");
    EXPECT_EQ(admin::winnerName("  Пётр "), "Пётр");
    EXPECT_EQ(admin::winnerName(std::string(30, 'x')), std::string(25, 'x'));
    auto letters = [](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += "ы";
        return text;
    };
    EXPECT_EQ(admin::winnerName(letters(30)), letters(25));  // letters, not bytes
    EXPECT_EQ(admin::winnerName("Оля 😀"), "Оля");            // a character the table cannot hold
}

}  // namespace
}  // namespace plat::fwtest
