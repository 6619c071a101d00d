// The game's rules on boards built by hand: moves, turns, drops, landings,
// full rows and their points, the speed, the pause and the end.
#include "admin/desk/falling_blocks.h"

#include <gtest/gtest.h>

#include <vector>

namespace plat::admin {
namespace {

using Cells = std::array<Cell, 4>;

/// A game whose pieces come from a list, in turn.
struct Game {
    // The parameter is moved into the member of the same name before startnew() draws the first
    // pieces. The list must not be empty, as the draw takes a remainder by its size.
    explicit Game(std::vector<int> codes = {6}) : codes(std::move(codes)) { game.startnew(); }
    std::vector<int> codes;
    size_t drawn = 0;
    // Declared after `codes` and `drawn` because its source reads both. The lambda holds `this`,
    // so a Game must not be copied or moved. The list repeats: {6, 3} gives 6, 3, 6, 3 and so on.
    FallingBlocks game{[this] { return codes[drawn++ % codes.size()]; }};

    // Settles blocks directly, without a landing, so a full row stays until deleteline() runs or a
    // piece lands.
    void fillRow(int row, std::vector<int> gaps = {}) {
        for (int c = 0; c < kBoardColumns; ++c)
            if (std::find(gaps.begin(), gaps.end(), c) == gaps.end()) game.settle({c, row}, 3);
    }
    // Replaces only the falling piece; the next one stays as drawn. The order of the cells
    // matters, because turns treat them by their position in the list.
    void place(int code, Cells cells, int frame = 1) { game.setFalling({code, frame, cells}); }
    // Counts settled blocks only. The falling piece is not among them until it lands.
    int settledCount() const {
        int count = 0;
        for (int r = 0; r < kBoardRows; ++r)
            for (int c = 0; c < kBoardColumns; ++c) count += game.settled({c, r}).has_value();
        return count;
    }
};

// The first code drawn becomes the falling piece and the second the next one.
TEST(FallingBlocks, ANewGameStartsEmptyAtFourHundredMilliseconds) {
    Game g({1, 7});
    EXPECT_EQ(g.game.falling().code, 1);
    EXPECT_EQ(g.game.falling().cells, (Cells{{{5, 0}, {6, 0}, {4, 1}, {5, 1}}}));
    EXPECT_EQ(g.game.next().code, 7);
    EXPECT_EQ(g.game.next().cells, (Cells{{{5, 0}, {4, 1}, {5, 1}, {6, 1}}}));
    EXPECT_EQ(g.game.interval(), 400);
    EXPECT_EQ(g.game.speedLevel(), 1);
    EXPECT_EQ(g.game.nscore(), 0);
    EXPECT_TRUE(g.game.running());
}

// Points grow faster than the number of rows: four rows at once give 430, while four single rows
// would give 40. Each case has its own game, so the score starts from zero.
TEST(FallingBlocks, FullRowsScoreByHowManyGoInOneLanding) {
    struct Case {
        int rows;
        int points;
    };
    for (const Case& c : {Case{1, 10}, Case{2, 50}, Case{3, 150}, Case{4, 430}}) {
        Game g;
        for (int r = 0; r < c.rows; ++r) g.fillRow(20 - r);
        g.game.deleteline();
        EXPECT_EQ(g.game.nscore(), c.points) << c.rows << " rows";
        EXPECT_EQ(g.game.ncurscoresession(), c.rows);
        EXPECT_EQ(g.settledCount(), 0);
    }
}

// Rows 20 and 18 go, so the row with the gap moves from 19 to 20. The single block has two removed
// rows below it and moves from 10 to 12, although the column under it is open. Left are 11 blocks
// of the gapped row and that one, 12 in all.
TEST(FallingBlocks, RowsAboveAFullRowMoveDownByWholeRowsOnly) {
    Game g;
    g.fillRow(20);
    g.fillRow(19, {3});  // not full: stays a row with a gap
    g.fillRow(18);
    g.game.settle({7, 10}, 2);  // a block above a gap falls no further than the rows removed
    g.game.deleteline();
    EXPECT_EQ(g.game.nscore(), 50);  // two rows in one landing
    EXPECT_FALSE(g.game.settled({3, 20}).has_value());
    EXPECT_TRUE(g.game.settled({2, 20}).has_value());
    EXPECT_EQ(g.game.settled({7, 12}), 2);
    EXPECT_EQ(g.settledCount(), 12);
}

// Row 20 is completed by hand and row 19 by the bar, so both are removed in the landing at the
// second tick. The rows are counted anew for each landing: 50 and 50 make 100, where four rows
// together would give 430.
TEST(FallingBlocks, TwoLandingsOfTwoRowsScoreFiftyEach) {
    Game g({6});
    for (int landing = 0; landing < 2; ++landing) {
        g.fillRow(20, {4, 5, 6, 7});
        g.fillRow(19, {4, 5, 6, 7});
        g.game.settle({4, 20}, 9);
        g.game.settle({5, 20}, 9);
        g.game.settle({6, 20}, 9);
        g.game.settle({7, 20}, 9);
        g.place(6, {{{4, 18}, {5, 18}, {6, 18}, {7, 18}}});
        g.game.tick();  // falls to row 19
        EXPECT_EQ(g.game.tick(), GameEvent::Landed);
    }
    EXPECT_EQ(g.game.nscore(), 100);
}

// Reaching the floor and settling are two ticks, which leaves the player one interval to slide a
// resting piece.
TEST(FallingBlocks, APieceLandsAtTheTickAfterItCameToRest) {
    Game g({6, 3});
    g.place(6, {{{0, 19}, {1, 19}, {2, 19}, {3, 19}}});
    EXPECT_EQ(g.game.tick(), GameEvent::None);  // down to the floor
    EXPECT_EQ(g.game.falling().cells[0], (Cell{0, 20}));
    EXPECT_EQ(g.game.tick(), GameEvent::Landed);
    EXPECT_EQ(g.game.settled({3, 20}), 6);
    EXPECT_EQ(g.game.falling().code, 3);  // the next piece falls now
}

// The bar could go down to row 19 over column 5, but the block at row 15 in column 6 stops it at
// row 14. A drop does not land the piece, so it can still be moved sideways.
TEST(FallingBlocks, ADropStopsAboveTheNearestBlockAndSlidingOverAGapFallsOn) {
    Game g;
    g.game.settle({5, 20}, 3);
    g.game.settle({6, 15}, 3);
    g.place(6, {{{4, 2}, {5, 2}, {6, 2}, {7, 2}}});
    g.game.key(GameKey::Drop);
    EXPECT_EQ(g.game.falling().cells[0], (Cell{4, 14}));  // column 6 holds it
    EXPECT_TRUE(g.game.running());
    g.game.key(GameKey::Right);
    g.game.key(GameKey::Right);  // columns 6 to 9: block at (6,15) no longer below
    EXPECT_EQ(g.game.falling().cells[0], (Cell{6, 14}));
    // (6,15) is now below S1: it stays resting
    EXPECT_EQ(g.game.tick(), GameEvent::Landed);
    // Here the bar rests on a block in column 1 alone. Two steps right put it over columns 2 to 5
    // with nothing beneath, so the tick moves it down to row 15 instead of landing it.
    Game h;
    h.game.settle({1, 15}, 3);
    h.place(6, {{{0, 14}, {1, 14}, {2, 14}, {3, 14}}});
    h.game.key(GameKey::Right);
    h.game.key(GameKey::Right);
    EXPECT_EQ(h.game.tick(), GameEvent::None);  // over the gap it falls on
    EXPECT_EQ(h.game.falling().cells[0], (Cell{2, 15}));
}

// The board has columns 0 to 11. A blocked move leaves the piece where it was: at the left edge,
// against the block in column 4, and at the right edge.
TEST(FallingBlocks, SideMovesStopAtTheEdgesAndAtSettledBlocks) {
    Game g;
    g.place(6, {{{0, 5}, {1, 5}, {2, 5}, {3, 5}}});
    g.game.key(GameKey::Left);
    EXPECT_EQ(g.game.falling().cells[0].column, 0);
    g.game.settle({4, 5}, 3);
    g.game.key(GameKey::Right);
    EXPECT_EQ(g.game.falling().cells[0].column, 0);
    g.place(6, {{{8, 5}, {9, 5}, {10, 5}, {11, 5}}});
    g.game.key(GameKey::Right);
    EXPECT_EQ(g.game.falling().cells[0].column, 8);
}

TEST(FallingBlocks, TheFirstTurnOfTheSShapeFollowsItsTable) {
    Game g({1});
    g.game.key(GameKey::Rotate);
    // The comparison covers the order of the cells too: the first goes from (5,0) to (5,1) and the
    // second from (6,0) to (5,2).
    EXPECT_EQ(g.game.falling().cells, (Cells{{{5, 1}, {5, 2}, {4, 0}, {4, 1}}}));
    EXPECT_EQ(g.game.falling().frame, 2);
}

TEST(FallingBlocks, FourTurnsBringEveryPieceBackAndTheSquareNeverTurns) {
    for (int code = 1; code <= 10; ++code) {
        Game g({code});
        Cells start = startCells(code);
        // Moved down eight rows so that no turn is refused for want of room at the top.
        for (Cell& cell : start) cell.row += 8;
        g.place(code, start);
        for (int turn = 1; turn <= 4; ++turn) {
            g.game.rotate();
            // Code 3 is the square, whose cells stay the same at every turn. For the others each
            // of the first three turns must change the cells, and the fourth must restore them in
            // the same order.
            if (code != 3 && turn < 4) {
                EXPECT_NE(g.game.falling().cells, start) << "code " << code;
            }
        }
        EXPECT_EQ(g.game.falling().cells, start) << "code " << code;
        EXPECT_EQ(g.game.falling().frame, 1) << "code " << code;
    }
}

// The limits fit a lying bar on a board of 12 columns. In frame 2 it reaches one cell left and two
// right of the anchor, so columns 1 to 9 will do. In frame 4 it reaches two left and one right, so
// 2 to 10 will.
TEST(FallingBlocks, TheUprightBarTurnsOnlyWhereItsTableAllows) {
    struct Case {
        int frame;
        int anchorColumn;
        bool turns;
    };
    for (const Case& c :
         {Case{2, 0, false}, Case{2, 1, true}, Case{2, 9, true}, Case{2, 10, false},
          Case{4, 1, false}, Case{4, 2, true}, Case{4, 10, true}, Case{4, 11, false}}) {
        Game g({6});
        const int col = c.anchorColumn;
        g.place(6, {{{col, 8}, {col, 9}, {col, 10}, {col, 11}}}, c.frame);  // S2 at row 9
        const Cells before = g.game.falling().cells;
        g.game.rotate();
        EXPECT_EQ(g.game.falling().cells != before, c.turns)
            << "frame " << c.frame << ", column " << col;
    }
}

// A refused turn must leave the frame at 1 as well as the cells, or the next try would start from
// the wrong step of the table. The second game has the same piece on an empty board and turns.
TEST(FallingBlocks, ABlockedTurnLeavesThePieceAndTheNextTryTurnsOnceFree) {
    Game g({6});
    g.place(6, {{{4, 10}, {5, 10}, {6, 10}, {7, 10}}});
    g.game.settle({5, 8}, 3);  // in the way of the upright bar
    const Cells before = g.game.falling().cells;
    g.game.rotate();
    EXPECT_EQ(g.game.falling().cells, before);
    EXPECT_EQ(g.game.falling().frame, 1);
    Game free({6});
    free.place(6, before);
    free.game.rotate();
    EXPECT_EQ(free.game.falling().frame, 2);
}

// The side check belongs to the Rotate key and not to rotate(), so the same position refuses the
// one and allows the other.
TEST(FallingBlocks, ATurnIsRefusedWhileABlockTouchesThePieceFromTheSide) {
    Game g({6});
    g.place(6, {{{4, 10}, {5, 10}, {6, 10}, {7, 10}}});
    g.game.settle({3, 10}, 3);  // touches S1 from the left; the upright bar would fit
    g.game.key(GameKey::Rotate);
    EXPECT_EQ(g.game.falling().frame, 1);
    g.game.rotate();  // the turn itself is free
    EXPECT_EQ(g.game.falling().frame, 2);
}

// A second Pause does not resume the game. Left does two things in one press: it resumes, and it
// moves the bar from column 4 to 3. While paused the interval is 0 and a tick changes nothing.
TEST(FallingBlocks, PauseHoldsUntilAnotherKeyWhichThenActs) {
    Game g({6});
    g.place(6, {{{4, 5}, {5, 5}, {6, 5}, {7, 5}}});
    g.game.key(GameKey::Pause);
    g.game.key(GameKey::Pause);
    EXPECT_TRUE(g.game.paused());
    EXPECT_EQ(g.game.interval(), 0);
    EXPECT_EQ(g.game.tick(), GameEvent::None);
    EXPECT_EQ(g.game.falling().cells[0], (Cell{4, 5}));
    g.game.key(GameKey::Left);
    EXPECT_TRUE(g.game.running());
    EXPECT_EQ(g.game.interval(), 400);
    EXPECT_EQ(g.game.falling().cells[0], (Cell{3, 5}));
}

TEST(FallingBlocks, EachMinuteOfPlayShortensTheTickDownToFortyMilliseconds) {
    Game g({6});
    const Cells high{{{4, 0}, {5, 0}, {6, 0}, {7, 0}}};
    auto play = [&](int ticks) {
        for (int t = 0; t < ticks; ++t) {
            g.place(6, high);  // never lands: only the clock of the speed is seen
            g.game.tick();
        }
    };
    // 149 ticks of 400 ms make 59.6 seconds; the next one completes the minute. The interval then
    // drops by 40 to 360 and the time counter starts again from 0.
    play(149);
    EXPECT_EQ(g.game.interval(), 400);
    play(1);
    EXPECT_EQ(g.game.interval(), 360);
    EXPECT_EQ(g.game.speedLevel(), 2);
    EXPECT_EQ(g.game.ntimegame(), 0);
    g.game.key(GameKey::Pause);
    EXPECT_EQ(g.game.speedLevel(), 2);  // paused time does not count
    g.game.key(GameKey::Other);
    // The number of ticks is worked out from the current interval and rounded up: at 360 ms a
    // minute takes 167 ticks. Eight such rounds go from level 2 to 10 and from 360 ms to 40.
    for (int level = 3; level <= 10; ++level)
        play((60000 + g.game.interval() - 1) / g.game.interval());
    EXPECT_EQ(g.game.interval(), 40);
    EXPECT_EQ(g.game.speedLevel(), 10);
    // At 40 ms this is two more minutes of play, and the level stays at 10.
    play(3000);
    EXPECT_EQ(g.game.speedLevel(), 10);
}

// The bar rests on (5,1) while still in row 0, so the tick reports Over and not Landed. After that
// the interval is 0 and Left is ignored, but NewGame still works.
TEST(FallingBlocks, APieceInTheTopRowOnASettledBlockEndsTheGame) {
    Game g({6});
    g.game.settle({5, 1}, 3);
    g.place(6, {{{4, 0}, {5, 0}, {6, 0}, {7, 0}}});
    EXPECT_EQ(g.game.tick(), GameEvent::Over);
    EXPECT_TRUE(g.game.lisgameover());
    EXPECT_EQ(g.game.interval(), 0);
    EXPECT_EQ(g.game.key(GameKey::Left), GameEvent::None);  // over: keys change nothing
    EXPECT_EQ(g.game.falling().cells[0], (Cell{4, 0}));
    g.game.key(GameKey::NewGame);
    EXPECT_TRUE(g.game.running());
}

TEST(FallingBlocks, ANewPieceThatOverlapsSettledBlocksEndsTheGame) {
    // The tee's lower outer block (4,1) lands on a settled block while its
    // top block (5,0) has a free cell below: only the overlap can tell.
    Game g({6, 7});
    g.game.settle({4, 1}, 3);
    // The bar already lies on the floor, so a single tick lands it and brings in the tee drawn at
    // the start.
    g.place(6, {{{0, 20}, {1, 20}, {2, 20}, {3, 20}}});
    EXPECT_EQ(g.game.falling().code, 6);
    EXPECT_EQ(g.game.tick(), GameEvent::Over);  // lands, and the tee has no room
    EXPECT_TRUE(g.game.lisgameover());
}

}  // namespace
}  // namespace plat::admin
