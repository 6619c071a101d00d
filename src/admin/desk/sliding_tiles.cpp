/*
 * Keeps the position of the sliding-tile puzzle as a row-by-row array, with 0 for the gap, and
 * lets only legal moves change it. press and slide are the player's moves: slide finds the
 * neighbour of the gap and passes it to press, which checks it, calls shift and counts. deal
 * shuffles by calling shift directly, and setBoard accepts a given position after solvable has
 * approved it. gap_ must point at the 0 in board_ throughout, because shift starts from it.
 */
#include "admin/desk/sliding_tiles.h"

namespace plat::admin {

namespace {

SlidingTiles::Board solvedBoard() {
    SlidingTiles::Board board{};
    // Cell 0 gets tile 1 and so on; the last cell keeps the 0 of the initialisation and is the
    // gap.
    for (int cell = 0; cell < kTilesCells - 1; ++cell) board[cell] = cell + 1;
    return board;
}

}  // namespace

SlidingTiles::SlidingTiles() : board_(solvedBoard()) {}

bool SlidingTiles::solvable(const Board& board) {
    std::array<bool, kTilesCells> seen{};
    int gap = -1;
    for (int cell = 0; cell < kTilesCells; ++cell) {
        const int tile = board[cell];
        // With every value in range and none repeated, each tile occurs exactly once, so the gap
        // is certain to be found and gap is not -1 below.
        if (tile < 0 || tile >= kTilesCells || seen[tile]) return false;
        seen[tile] = true;
        if (tile == 0) gap = cell;
    }
    // On a board of even width a move across rows changes the parity of the
    // tiles' inversions and the gap's row together, so their sum keeps its
    // parity: odd, counting the gap's row from 1 at the bottom, as solved.
    int inversions = 0;
    for (int a = 0; a < kTilesCells; ++a)
        for (int b = a + 1; b < kTilesCells; ++b)
            if (board[a] != 0 && board[b] != 0 && board[a] > board[b]) ++inversions;
    const int gapRowFromBottom = kTilesSide - gap / kTilesSide;
    // The solved board has 0 inversions and the gap in row 1, sum 1; swapping its last two tiles
    // gives 1 + 1 = 2, which is refused.
    return (inversions + gapRowFromBottom) % 2 == 1;
}

// A refused board leaves the position and the count as they were.
bool SlidingTiles::setBoard(const Board& board) {
    if (!solvable(board)) return false;
    board_ = board;
    for (int cell = 0; cell < kTilesCells; ++cell)
        if (board_[cell] == 0) gap_ = cell;
    moves_ = 0;
    return true;
}

// Shuffles by real moves from the solved board, so the result can always be solved.
void SlidingTiles::deal(const std::function<int(int)>& draw, int moves) {
    board_ = solvedBoard();
    gap_ = kTilesCells - 1;
    int previous = -1;  // the cell the gap came from
    // Goes on past the requested number while the board happens to be solved, so even 0 moves
    // makes one step.
    for (int made = 0; made < moves || solved(); ++made) {
        std::array<int, 4> from{};
        int count = 0;
        const int row = gapRow(), column = gapColumn();
        const int around[4][2] = {
            {row - 1, column}, {row + 1, column}, {row, column - 1}, {row, column + 1}};
        for (const auto& [r, c] : around) {
            const int cell = r * kTilesSide + c;
            // Leaving out the cell the gap came from keeps a step from undoing the one before. A
            // gap in a corner still has one neighbour left.
            if (r < 0 || r >= kTilesSide || c < 0 || c >= kTilesSide || cell == previous) continue;
            from[count++] = cell;
        }
        const int drawn = draw(count);
        // A draw outside 0 to count - 1 falls back to the first candidate instead of reading
        // beyond the list.
        const int cell = from[drawn >= 0 && drawn < count ? drawn : 0];
        // Taken before shift, which moves gap_.
        previous = gap_;
        shift(cell / kTilesSide, cell % kTilesSide);
    }
    moves_ = 0;
}

// The target must share the gap's row or column, which the callers ensure. The gap walks towards
// it and each tile passed moves one cell the other way: with the gap in column 3 and the target in
// column 0, tiles 2, 1 and 0 each go one to the right.
void SlidingTiles::shift(int row, int column) {
    const int rowStep = row == gapRow() ? 0 : (row > gapRow() ? 1 : -1);
    const int columnStep = column == gapColumn() ? 0 : (column > gapColumn() ? 1 : -1);
    int r = gapRow(), c = gapColumn();
    while (r != row || c != column) {
        const int next = (r + rowStep) * kTilesSide + (c + columnStep);
        board_[r * kTilesSide + c] = board_[next];
        r += rowStep;
        c += columnStep;
    }
    gap_ = row * kTilesSide + column;
    board_[gap_] = 0;
}

// A solved board takes no more moves until it is dealt or set anew. Sliding several tiles at once
// counts as one move.
bool SlidingTiles::press(int row, int column) {
    if (solved() || row < 0 || row >= kTilesSide || column < 0 || column >= kTilesSide)
        return false;
    if (row != gapRow() && column != gapColumn()) return false;
    if (row == gapRow() && column == gapColumn()) return false;
    shift(row, column);
    ++moves_;
    return true;
}

// With the gap in the last column, Left asks for a column outside the board, and press turns it
// down.
bool SlidingTiles::slide(Slide direction) {
    // the tile that moves stands on the side opposite to the direction
    int row = gapRow(), column = gapColumn();
    switch (direction) {
        case Slide::Left:
            ++column;
            break;
        case Slide::Right:
            --column;
            break;
        case Slide::Up:
            ++row;
            break;
        case Slide::Down:
            --row;
            break;
    }
    return press(row, column);
}

bool SlidingTiles::solved() const {
    return board_ == solvedBoard();
}

}  // namespace plat::admin
