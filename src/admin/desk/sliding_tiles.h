#pragma once
// The rules of the sliding-tile puzzle "Пятнашки", without a window.
//
// Fifteen tiles numbered 1 to 15 and one gap on a board of 4 by 4 cells.
// A tile in the gap's row or column slides towards the gap and pushes the
// tiles between along; an arrow key moves the tile beside the gap into it
// in the arrow's direction (Left takes the tile to the right of the gap).
// The puzzle is solved when the tiles read 1 to 15 row by row with the gap
// in the bottom right corner; a solved board takes no more moves until it
// is dealt again.  A deal is a run of random moves from the solved board,
// so every board dealt can be solved.

#include <array>
#include <functional>

namespace plat::admin {

constexpr int kTilesSide = 4;
constexpr int kTilesCells = kTilesSide * kTilesSide;

/// The direction in which a tile slides into the gap.
enum class Slide { Left, Right, Up, Down };

class SlidingTiles {
public:
    /// The cells row by row; 0 is the gap.
    using Board = std::array<int, kTilesCells>;

    /// The solved board.
    SlidingTiles();

    /// Deals a new board: `moves` random moves from the solved one, none
    /// undoing the one before; `draw(n)` hands out a number from 0 to n-1.
    /// A deal that came back to the solved board goes on until it is not.
    /// The count of moves starts again from 0.
    void deal(const std::function<int(int)>& draw, int moves = 300);
    /// Puts a board (tests and saved games): false, changing nothing, for a
    /// board that is not the numbers 0 to 15 once each or cannot be solved.
    bool setBoard(const Board& board);

    /// The tile in a cell, 0 for the gap.
    int at(int row, int column) const { return board_[row * kTilesSide + column]; }
    int gapRow() const { return gap_ / kTilesSide; }
    int gapColumn() const { return gap_ % kTilesSide; }
    const Board& board() const { return board_; }

    /// The tile in the cell and those between it and the gap slide towards
    /// the gap: false for a cell outside the gap's row and column, for the
    /// gap itself and on a solved board.
    bool press(int row, int column);
    /// The tile beside the gap slides into it in that direction: false when
    /// there is none on that side, and on a solved board.
    bool slide(Slide direction);

    bool solved() const;
    /// The moves since the deal: one per press or slide, however many tiles
    /// it pushed.
    int moves() const { return moves_; }

    /// True for a board of the numbers 0 to 15 once each that the moves can
    /// bring to the solved one.
    static bool solvable(const Board& board);

private:
    /// Slides the tiles between the cell and the gap; no checks, no count.
    void shift(int row, int column);

    Board board_{};
    int gap_ = kTilesCells - 1;
    int moves_ = 0;
};

}  // namespace plat::admin
