// The puzzle's rules on boards built by hand: slides by key and by click,
// lines pushed along, refused moves, the solved board, and deals that can
// always be solved.
#include "admin/desk/sliding_tiles.h"

#include <gtest/gtest.h>

#include <random>

namespace plat::admin {
namespace {

using Board = SlidingTiles::Board;

// the gap in the middle of the board, at row 1, column 2
const Board kMiddle = {1, 2, 3, 4, 5, 6, 0, 7, 9, 10, 11, 8, 13, 14, 15, 12};

TEST(SlidingTiles, ArrowsMoveTheTileBesideTheGapIntoIt) {
    struct Case {
        Slide slide;
        int tile;  // the tile that lands where the gap was
        int gapRow, gapColumn;
    };
    for (const Case& c : {Case{Slide::Left, 7, 1, 3}, Case{Slide::Right, 6, 1, 1},
                          Case{Slide::Up, 11, 2, 2}, Case{Slide::Down, 3, 0, 2}}) {
        SlidingTiles tiles;
        ASSERT_TRUE(tiles.setBoard(kMiddle));
        EXPECT_TRUE(tiles.slide(c.slide));
        EXPECT_EQ(tiles.at(1, 2), c.tile) << static_cast<int>(c.slide);
        EXPECT_EQ(tiles.gapRow(), c.gapRow);
        EXPECT_EQ(tiles.gapColumn(), c.gapColumn);
        EXPECT_EQ(tiles.moves(), 1);
    }
}

TEST(SlidingTiles, AnArrowWithNothingOnThatSideChangesNothing) {
    SlidingTiles tiles;
    // the gap in the top left corner: nothing left of it or above it
    ASSERT_TRUE(tiles.setBoard({0, 2, 3, 4, 1, 6, 7, 8, 5, 10, 11, 12, 9, 13, 14, 15}));
    const Board before = tiles.board();
    EXPECT_FALSE(tiles.slide(Slide::Right));
    EXPECT_FALSE(tiles.slide(Slide::Down));
    EXPECT_EQ(tiles.board(), before);
    EXPECT_EQ(tiles.moves(), 0);
}

TEST(SlidingTiles, AClickPushesTheLineBetweenTheTileAndTheGap) {
    SlidingTiles tiles;
    ASSERT_TRUE(tiles.setBoard(kMiddle));
    EXPECT_TRUE(tiles.press(1, 0));  // 5 and 6 move right
    EXPECT_EQ(tiles.board(), (Board{1, 2, 3, 4, 0, 5, 6, 7, 9, 10, 11, 8, 13, 14, 15, 12}));
    EXPECT_TRUE(tiles.press(3, 0));  // 9 and 13 move up
    EXPECT_EQ(tiles.board(), (Board{1, 2, 3, 4, 9, 5, 6, 7, 13, 10, 11, 8, 0, 14, 15, 12}));
    EXPECT_EQ(tiles.moves(), 2);  // a move, however many tiles it pushed
}

TEST(SlidingTiles, AClickOutsideTheGapsLinesOrOnTheGapIsRefused) {
    SlidingTiles tiles;
    ASSERT_TRUE(tiles.setBoard(kMiddle));
    for (const auto& [row, column] : {std::pair{0, 0}, {3, 3}, {1, 2}, {-1, 2}, {1, 4}})
        EXPECT_FALSE(tiles.press(row, column)) << row << "," << column;
    EXPECT_EQ(tiles.board(), kMiddle);
    EXPECT_EQ(tiles.moves(), 0);
}

TEST(SlidingTiles, TheLastMoveSolvesAndTheSolvedBoardTakesNoMore) {
    SlidingTiles tiles;
    ASSERT_TRUE(tiles.setBoard({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0, 15}));
    EXPECT_FALSE(tiles.solved());
    EXPECT_TRUE(tiles.slide(Slide::Left));
    EXPECT_TRUE(tiles.solved());
    EXPECT_FALSE(tiles.slide(Slide::Right));
    EXPECT_FALSE(tiles.press(3, 0));
    EXPECT_EQ(tiles.moves(), 1);
}

TEST(SlidingTiles, ABoardThatCannotBeSolvedOrIsNoBoardIsRefused) {
    SlidingTiles tiles;
    ASSERT_TRUE(tiles.setBoard(kMiddle));
    // 14 and 15 swapped: the old puzzle that has no solution
    EXPECT_FALSE(tiles.setBoard({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 14, 0}));
    EXPECT_FALSE(tiles.setBoard({1, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0}));
    EXPECT_FALSE(tiles.setBoard({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 0}));
    EXPECT_EQ(tiles.board(), kMiddle);
}

TEST(SlidingTiles, EveryDealCanBeSolvedAndIsNotSolvedAlready) {
    std::mt19937 random(12);
    const auto draw = [&random](int count) {
        return std::uniform_int_distribution<int>(0, count - 1)(random);
    };
    SlidingTiles tiles;
    for (int round = 0; round < 200; ++round) {
        // even a deal of two moves, which a walk back could undo
        tiles.deal(draw, round % 2 == 0 ? 2 : 300);
        EXPECT_TRUE(SlidingTiles::solvable(tiles.board()));
        EXPECT_FALSE(tiles.solved());
        EXPECT_EQ(tiles.moves(), 0);
    }
}

}  // namespace
}  // namespace plat::admin
