// The game's window over a fresh installation: its keys, the end of a game
// with the winner's name, and the table of winners where it is found and
// where it is made.  The desk accessories' windows, the puzzle and the desk
// calculator: their keys and clicks, and that they are no forms of the
// framework.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <filesystem>

#include "admin/desk/desk_calculator_form.h"
#include "admin/desk/game_form.h"
#include "admin/desk/puzzle_form.h"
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

// GameWindow lists this base ahead of its members, and bases are constructed first, so the Qt
// application exists before place_ and any widget are made.
struct QtFirst {
    QtFirst() { qtApp(); }
};

// One row of the winners' table as read back from disk, its texts trimmed of the blanks that fill
// the fields.
struct Stored {
    std::string name;
    int score;
    std::string station;
};

// Each test gets its own installation, with the form registered by name and the clock held at a
// fixed moment. Tests call open(), set up the board by hand and tick the game themselves, then
// compare the form with what stored() reads from the table.
class GameWindow : public ::testing::Test, QtFirst {
protected:
    GameWindow() {
        place_.forms().add("game", [] { return std::make_unique<admin::game>(); });
        place_.clock().set(*values::DateTime::fromParts(2026, 6, 15, 10, 0, 0));
    }
    // Shows the form, lets pending events run, then takes over its two outside influences: the
    // timer is stopped, so the board moves only on a test's own tick(), and the name question is
    // replaced. The result is null if no such form appeared, so callers assert on it first.
    admin::game* open() {
        auto* form = dynamic_cast<admin::game*>(place_.forms().ShowForm("game"));
        settle();
        if (form) {
            form->Timer1().stop();  // the test ticks
            // No dialog opens here: the three texts are kept as "prompt|title|proposed" and the
            // test's answer is returned, where nullopt means the question was cancelled.
            form->askName = [this](const std::string& prompt, const std::string& title,
                                   const std::string& proposed) -> std::optional<std::string> {
                asked.push_back(prompt + "|" + title + "|" + proposed);
                return answer;
            };
        }
        return form;
    }
    std::string tableFile() const { return place_.program() + "/tetris.dbf"; }
    // Reads the table through a session of its own, so the rows come from the file and not from
    // anything the form holds. They keep the table's order, so back() is the row appended last.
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
        // Cells are {column, row}. Row 20 is filled from column 4 to the right edge and the
        // falling piece covers columns 0 to 3, so a single tick lands the piece and completes the
        // row.
        admin::FallingBlocks& rules = form.rules();
        for (int c = 4; c < admin::kBoardColumns; ++c) rules.settle({c, 20}, 3);
        rules.setFalling({6, 1, {{{0, 20}, {1, 20}, {2, 20}, {3, 20}}}});
        form.tick();  // lands: one row, 10 points
        // A failed ASSERT returns from this helper only, which is why it must be void; the calling
        // test carries on.
        ASSERT_EQ(rules.nscore(), 10);
        // The next piece lies in row 0 over columns 4 to 7, and the settled cell at column 5, row
        // 1 is right under it. It cannot fall, so the tick lands it in the top row and the game is
        // over.
        rules.settle({5, 1}, 3);
        rules.setFalling({6, 1, {{{4, 0}, {5, 0}, {6, 0}, {7, 0}}}});
        form.tick();
    }

    TestInstallation place_;
    // Left unset, it acts as a cancelled question, so a test that wants a name stored must set it
    // before the game ends.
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
    // Comparing the whole list also proves that the question came exactly once.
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
    // A new game sets the timer going again, so it is stopped a second time before the board is
    // laid out by hand.
    press(*form, Qt::Key_N);
    EXPECT_TRUE(form->rules().running());
    form->Timer1().stop();
    scoreAndEnd(*form);
    // Cancelling the question does not lose the score: the row is still stored, under the default
    // name.
    EXPECT_EQ(stored().back().name, "Некто");
}

TEST_F(GameWindow, AGameWithoutPointsAsksNothingAndStoresNothing) {
    admin::game* form = open();
    ASSERT_NE(form, nullptr);
    // The same blocked top row as in scoreAndEnd(), but with no row completed before it, so the
    // game ends at zero points.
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
    // A flat piece in open space, with room on its left for the move tested below.
    form->rules().setFalling({6, 1, {{{4, 5}, {5, 5}, {6, 5}, {7, 5}}}});
    QWidget& board = *named(*form, "board");
    press(board, Qt::Key_P);
    // The second P must leave the game paused: the key does not toggle.
    press(board, Qt::Key_P);
    EXPECT_TRUE(form->rules().paused());
    EXPECT_EQ(qobject_cast<QLabel*>(named(*form, "pause"))->text(), "Пауза");
    // One arrow key both resumes and moves: the first cell goes from column 4 to column 3 in the
    // same press.
    press(board, Qt::Key_Left);
    EXPECT_TRUE(form->rules().running());
    // open() had stopped the timer, so finding it active shows that resuming started it.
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
    // The session looks in the work and profile folders only, so the program folder can be reached
    // just through the path handed to WinnersTable. That is why find() fails until ensure() has
    // made the file.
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
    // A second object has made nothing itself, so its success shows that the table is looked up
    // again and not merely remembered by the one that created it.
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
    // ensure() also answers true when the table is already there, as it is here from the set-up;
    // the copy below needs that file.
    ASSERT_TRUE(inProgram.ensure());
    std::filesystem::copy_file(tableFile(), place_.work() + "/tetris.dbf");
    EXPECT_EQ(admin::WinnersTable(session, place_.program()).find(), place_.work() + "/tetris.dbf");
}

TEST(Winners, TheTenBestComeWithEveryRowTiedWithTheTenth) {
    std::vector<admin::Winner> rows;
    // Out of order on purpose. Sorted, 90 down to 20 take places 1 to 8 and the three tens places
    // 9 to 11; the tenth score is 10, so the eleventh row stays, while 5 and 1 drop out. Tied rows
    // still get numbers of their own.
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
    // Each "ы" takes two bytes in UTF-8, so 25 letters are 50 bytes; a cut at 25 bytes would split
    // a letter.
    EXPECT_EQ(admin::winnerName(letters(30)), letters(25));  // letters, not bytes
    // The blank before the dropped character goes too, so no name ends in a space.
    EXPECT_EQ(admin::winnerName("Оля 😀"), "Оля");            // a character the table cannot hold
}

// The puzzle opened by name, with the gap in the middle of the board.
TEST(PuzzleWindow, KeysAndClicksSlideTilesAndTheLineCountsThem) {
    // There is no fixture here, so the application must be made by hand before the installation
    // and its forms.
    qtApp();
    TestInstallation place;
    place.forms().add("puzzle", [] { return std::make_unique<admin::puzzle>(); });
    auto* form = dynamic_cast<admin::puzzle*>(place.forms().ShowForm("puzzle"));
    settle();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), "Пятнашки");
    EXPECT_FALSE(form->rules().solved());  // dealt at opening
    // a desk accessory: the menus that need every form closed stay open
    EXPECT_EQ(place.forms().frameworkFormCount(), 0);

    ASSERT_TRUE(form->rules().setBoard({1, 2, 3, 4, 5, 6, 0, 7, 9, 10, 11, 8, 13, 14, 15, 12}));
    auto& board = *static_cast<admin::TileBoard*>(named(*form, "tiles"));
    press(board, Qt::Key_Left);  // 7 into the gap
    EXPECT_EQ(form->rules().at(1, 2), 7);
    EXPECT_EQ(form->status(), "Сделано 1 ход");
    // a click on the gap's column pushes 8 and 12 up: solved; a click on
    // a solved board changes nothing
    const int step = board.tileSide() + 4;
    // Turns a row and column into a point inside that tile. With a tile side of 60 the step is 64,
    // and column 3 gives 4 + 192 + 32 = 228, within the tile's 196 to 256.
    const auto centre = [&](int row, int column) {
        return QPoint(4 + column * step + step / 2, 4 + row * step + step / 2);
    };
    QTest::mouseClick(&board, Qt::LeftButton, {}, centre(3, 3));
    EXPECT_TRUE(form->rules().solved());
    // Two tiles moved on one click, yet the count rose by one only. The noun's ending follows the
    // number: 1 ход, 2 хода, 0 ходов.
    EXPECT_EQ(form->status(), "Собрано за 2 хода!");
    // This tile lies right beside the gap and would slide on an unsolved board, so the unchanged
    // count comes from the board being solved.
    QTest::mouseClick(&board, Qt::LeftButton, {}, centre(3, 2));
    EXPECT_EQ(form->rules().moves(), 2);

    type(board, "т");  // N on the Russian layout: a new deal
    EXPECT_FALSE(form->rules().solved());
    EXPECT_EQ(form->status(), "Сделано 0 ходов");
    press(board, Qt::Key_Escape);
    settle();
    EXPECT_EQ(place.forms().GetFormByName("puzzle"), nullptr);
}

TEST(DeskCalculatorWindow, TypedAndClickedKeysReachTheDisplay) {
    qtApp();
    TestInstallation place;
    place.forms().add("deskcalc", [] { return std::make_unique<admin::deskcalc>(); });
    auto* form = dynamic_cast<admin::deskcalc*>(place.forms().ShowForm("deskcalc"));
    settle();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), "Калькулятор");
    EXPECT_EQ(place.forms().frameworkFormCount(), 0);
    type(*form, "12,5+0.5");  // the comma is the point too
    EXPECT_EQ(qobject_cast<QLabel*>(named(*form, "waiting"))->text(), "+");
    // Backspace takes the last 5 off "0.5", leaving "0.", so Return adds nothing to 12.5.
    press(*form, Qt::Key_Backspace);
    press(*form, Qt::Key_Return);
    EXPECT_EQ(form->display(), "12.5");
    // Presses the first button with this caption; if there is none, the test fails with the
    // caption in the message instead of passing over the click.
    const auto click = [form](const QString& caption) {
        for (QPushButton* key : form->findChildren<QPushButton*>())
            if (key->text() == caption) return QTest::mouseClick(key, Qt::LeftButton);
        ADD_FAILURE() << caption.toStdString();
    };
    // The operator follows a finished result and carries on from it: 12.5 * 2 = 25.
    click("*");
    click("2");
    click("=");
    EXPECT_EQ(form->display(), "25");
    press(*form, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "25");
    press(*form, Qt::Key_Delete);
    EXPECT_EQ(form->display(), "0");
    press(*form, Qt::Key_Escape);
    settle();
    EXPECT_EQ(place.forms().GetFormByName("deskcalc"), nullptr);
}

}  // namespace
}  // namespace plat::fwtest
