/*
 * Plays the game on a grid of codes in which 0 means free; the falling piece is kept apart from
 * the grid until it lands. The owner calls startnew first, then tick at the pace interval() gives,
 * and key in between. Both check the position through moverblock and return Over in the one call
 * that ends the game. interval_ doubles as the run state: it is 0 while paused or over, and
 * noldtimeinterval_ holds the pace to resume with. A turn, a shift or a drop moves the whole piece
 * or leaves it alone.
 */
#include "admin/desk/falling_blocks.h"

#include <algorithm>

namespace plat::admin {

namespace {

constexpr int kShift = kBoardColumns / 2 - 2;  // the shapes stand 4 columns in

struct Shape {
    std::array<Cell, 4> cells;  // before the shift
    Colour colour;
};

// The shapes by code; 8, 9 and 10 repeat 5, 6 and 4 in other colours.
const std::array<Shape, 10> kShapes = {{
    {{{{1, 0}, {2, 0}, {0, 1}, {1, 1}}}, {255, 0, 0}},
    {{{{1, 0}, {2, 0}, {2, 1}, {3, 1}}}, {0, 0, 255}},
    {{{{1, 0}, {2, 0}, {1, 1}, {2, 1}}}, {64, 128, 128}},
    {{{{1, 0}, {2, 0}, {3, 0}, {3, 1}}}, {255, 0, 255}},
    {{{{1, 0}, {2, 0}, {3, 0}, {1, 1}}}, {0, 255, 0}},
    {{{{1, 0}, {2, 0}, {3, 0}, {4, 0}}}, {255, 128, 0}},
    {{{{1, 0}, {0, 1}, {1, 1}, {2, 1}}}, {128, 0, 255}},
    {{{{1, 0}, {2, 0}, {3, 0}, {1, 1}}}, {255, 128, 192}},
    {{{{1, 0}, {2, 0}, {3, 0}, {4, 0}}}, {0, 255, 255}},
    {{{{1, 0}, {2, 0}, {3, 0}, {3, 1}}}, {255, 0, 0}},
}};

/// Where the anchor's column and row may be for a turn.
struct Bounds {
    // The defaults allow the whole board, so a turn names only the sides it has to keep away from.
    int minColumn = 0, maxColumn = kBoardColumns - 1;
    int minRow = 0, maxRow = kBoardRows - 1;
};

/// One turn from a frame: the new cells as offsets from the anchor's cell.
struct Turn {
    // Offsets count from the cell the anchor block held before the turn, and the anchor moves too.
    // Entry i is the new place of the same block i, so the order matters: the next turn looks up
    // its anchor by index, and four turns bring the start shape back.
    std::array<Cell, 4> offsets;
    Bounds allowed;
};

struct Rotation {
    int anchor;  // index of the anchor block, S1 = 0
    std::array<Turn, 4> turns;
};

constexpr Bounds rowsUpTo(int r) {
    return {.maxRow = r};
}
constexpr Bounds rowsFrom(int r) {
    return {.minRow = r};
}
constexpr Bounds columnsUpTo(int c) {
    return {.maxColumn = c};
}
constexpr Bounds columnsFrom(int c) {
    return {.minColumn = c};
}

// Example: code 1 starts at (5,0) (6,0) (4,1) (5,1) with S4 at (5,1) as anchor; the first turn
// gives (5,1) (5,2) (4,0) (4,1).
const Rotation kSShape = {3,
                          {{{{{{0, 0}, {0, 1}, {-1, -1}, {-1, 0}}}, rowsUpTo(19)},
                            {{{{0, 0}, {-1, 0}, {1, -1}, {0, -1}}}, columnsFrom(1)},
                            {{{{0, 0}, {0, -1}, {1, 1}, {1, 0}}}, rowsFrom(1)},
                            {{{{0, 0}, {1, 0}, {-1, 1}, {0, 1}}}, columnsUpTo(10)}}}};
const Rotation kZShape = {2,
                          {{{{{{0, -1}, {0, 0}, {-1, 0}, {-1, 1}}}, rowsUpTo(19)},
                            {{{{1, 0}, {0, 0}, {0, -1}, {-1, -1}}}, columnsFrom(1)},
                            {{{{0, 1}, {0, 0}, {1, 0}, {1, -1}}}, rowsFrom(1)},
                            {{{{-1, 0}, {0, 0}, {0, 1}, {1, 1}}}, columnsUpTo(10)}}}};
const Rotation kRightHook = {2,
                             {{{{{{0, -1}, {0, 0}, {0, 1}, {-1, 1}}}, rowsFrom(1)},
                               {{{{1, 0}, {0, 0}, {-1, 0}, {-1, -1}}}, columnsUpTo(10)},
                               {{{{0, 1}, {0, 0}, {0, -1}, {1, -1}}}, rowsUpTo(19)},
                               {{{{-1, 0}, {0, 0}, {1, 0}, {1, 1}}}, columnsFrom(1)}}}};
const Rotation kLeftHook = {1,
                            {{{{{{0, 0}, {0, 1}, {0, 2}, {-1, 0}}}, rowsUpTo(18)},
                              {{{{0, 0}, {-1, 0}, {-2, 0}, {0, -1}}}, columnsFrom(2)},
                              {{{{0, 0}, {0, -1}, {0, -2}, {1, 0}}}, rowsFrom(2)},
                              {{{{0, 0}, {1, 0}, {2, 0}, {0, 1}}}, columnsUpTo(9)}}}};
// Row 2 is the least for the first turn, as the bar then reaches two rows above its anchor: a new
// bar cannot turn until it has fallen two rows.
const Rotation kBar = {
    1,
    {{{{{{0, -2}, {0, -1}, {0, 0}, {0, 1}}}, {.minRow = 2, .maxRow = 19}},
      {{{{2, 0}, {1, 0}, {0, 0}, {-1, 0}}}, {.minColumn = 1, .maxColumn = 9}},
      {{{{0, 2}, {0, 1}, {0, 0}, {0, -1}}}, {.minRow = 1, .maxRow = 18}},
      {{{{-2, 0}, {-1, 0}, {0, 0}, {1, 0}}}, {.minColumn = 2, .maxColumn = 10}}}}};
const Rotation kTee = {2,
                       {{{{{{0, 0}, {-1, -1}, {-1, 0}, {-1, 1}}}, rowsUpTo(19)},
                         {{{{0, 0}, {1, -1}, {0, -1}, {-1, -1}}}, columnsFrom(1)},
                         {{{{0, 0}, {1, 1}, {1, 0}, {1, -1}}}, rowsFrom(1)},
                         {{{{0, 0}, {-1, 1}, {0, 1}, {1, 1}}}, columnsUpTo(10)}}}};

/// The turns of a code; nullptr for the square, which does not turn.
const Rotation* rotationOf(int code) {
    switch (code) {
        case 1:
            return &kSShape;
        case 2:
            return &kZShape;
        case 4:
        case 10:
            return &kRightHook;
        case 5:
        case 8:
            return &kLeftHook;
        case 6:
        case 9:
            return &kBar;
        case 7:
            return &kTee;
        default:
            return nullptr;
    }
}

bool onBoard(Cell cell) {
    return cell.column >= 0 && cell.column < kBoardColumns && cell.row >= 0 &&
           cell.row < kBoardRows;
}

// A code out of range takes the nearest shape: 0 gives the first, 11 the tenth.
const Shape& shapeOf(int code) {
    return kShapes.at(static_cast<size_t>(std::clamp(code, 1, 10) - 1));
}

}  // namespace

Colour figurecolor(int code) {
    return shapeOf(code).colour;
}

std::array<Cell, 4> startCells(int code) {
    std::array<Cell, 4> cells = shapeOf(code).cells;
    for (Cell& cell : cells) cell.column += kShift;
    return cells;
}

// Draws no piece yet: until startnew the falling piece has code 0 and all four cells at (0, 0).
FallingBlocks::FallingBlocks(std::function<int()> draw) : draw_(std::move(draw)) {}

Piece FallingBlocks::drawPiece() {
    // Clamped here as well, because the code is later written to the board, where 0 would read as
    // a free cell.
    const int code = std::clamp(draw_(), 1, 10);
    return {code, 1, startCells(code)};
}

void FallingBlocks::startnew() {
    for (auto& row : board_) row.fill(0);
    lisgameover_ = false;
    falling_ = drawPiece();
    next_ = drawPiece();
    ntimegame_ = 0;
    nscore_ = 0;
    ncurscoresession_ = 0;
    interval_ = kStartInterval;
    noldtimeinterval_ = kStartInterval;
}

// A cell off the board reads as free, so overlaps, foundleft and foundright see no walls and no
// floor; whoever moves a piece tests the edges separately.
std::optional<int> FallingBlocks::settled(Cell cell) const {
    if (!onBoard(cell)) return std::nullopt;
    const int code = board_[cell.row][cell.column];
    if (code == 0) return std::nullopt;
    return code;
}

void FallingBlocks::settle(Cell cell, int code) {
    if (onBoard(cell)) board_[cell.row][cell.column] = code;
}

int FallingBlocks::speedLevel() const {
    // The pause sets interval_ to 0, so the saved pace stands in. At 280 ms the level is (400 -
    // 280) / 40 + 1 = 4.
    const int running = interval_ > 0 ? interval_ : noldtimeinterval_;
    return (kStartInterval - running) / kIntervalStep + 1;
}

// The column must be on the board, as it is used as an index unchecked. A block rests when the
// result is its own row + 1; on the floor that is 21 for row 20.
int FallingBlocks::shapetop(Cell cell) const {
    for (int row = cell.row + 1; row < kBoardRows; ++row)
        if (board_[row][cell.column] != 0) return row;
    return kBoardRows;
}

bool FallingBlocks::overlaps(const Piece& piece) const {
    return std::any_of(piece.cells.begin(), piece.cells.end(),
                       [this](Cell cell) { return settled(cell).has_value(); });
}

// With the flag set the game counts neither as running nor as paused, so unsetpause cannot bring
// it back; only startnew does.
void FallingBlocks::gameOver() {
    interval_ = 0;
    lisgameover_ = true;
}

bool FallingBlocks::moverblock() {
    for (const Cell& cell : falling_.cells)
        if (cell.row == 0 && shapetop(cell) == 1) {
            gameOver();
            return false;
        }
    // A piece that stands on settled blocks has nowhere to go.
    if (overlaps(falling_)) {
        gameOver();
        return false;
    }
    return true;
}

GameEvent FallingBlocks::tick() {
    if (!running()) return GameEvent::None;
    if (!moverblock()) return GameEvent::Over;
    GameEvent event = GameEvent::None;
    const bool resting = std::any_of(falling_.cells.begin(), falling_.cells.end(),
                                     [this](Cell cell) { return shapetop(cell) == cell.row + 1; });
    if (!resting) {
        for (Cell& cell : falling_.cells) ++cell.row;
    } else {
        land();
        event = GameEvent::Landed;
        // land() has already put the next piece in falling_ and cleared the full rows, so this
        // tests the new piece against the board as it is after scoring.
        if (overlaps(falling_)) {
            gameOver();
            return GameEvent::Over;
        }
    }
    ++ntimegame_;
    // ntimegame_ counts ticks at the present pace, so their product is the time played at it: 150
    // ticks at 400 ms make 60000 and bring 360 ms, where the next step takes 167 ticks. Paused
    // time does not count, as tick returns before this.
    if (ntimegame_ * interval_ >= kSpeedStepMs) {
        ntimegame_ = 0;
        if (interval_ > kLeastInterval) interval_ -= kIntervalStep;
    }
    return event;
}

// The order matters: the old piece must be on the board before it is replaced and before rows are
// tested, and next_ must be handed on before a new one is drawn.
void FallingBlocks::land() {
    for (const Cell& cell : falling_.cells) settle(cell, falling_.code);  // newshape
    falling_ = next_;                                                     // addshape
    next_ = drawPiece();
    deleteline();
}

void FallingBlocks::deleteline() {
    ncurscoresession_ = 0;
    for (int row = 0; row < kBoardRows; ++row) {
        const auto& cells = board_[row];
        if (std::find(cells.begin(), cells.end(), 0) != cells.end()) continue;
        genscore();
        ++ncurscoresession_;
        // Going from the top down, the rows that sink have been tested already, so none is
        // skipped. With rows 19 and 20 full, clearing 19 leaves 20 in place for the next round.
        for (int above = row; above > 0; --above) board_[above] = board_[above - 1];
        board_[0].fill(0);
    }
}

// Reads the count of rows cleared before this one, so deleteline raises it only afterwards. The
// rows of one landing bring 10, 40, 100 and 280 points, 430 for four.
void FallingBlocks::genscore() {
    int points = 10;
    if (ncurscoresession_ >= 1) {
        int power = 1;
        for (int k = 0; k < ncurscoresession_; ++k) power *= 3;
        points += 10 * power;
    }
    nscore_ += points;
}

bool FallingBlocks::foundleft() const {
    return std::any_of(falling_.cells.begin(), falling_.cells.end(), [this](Cell cell) {
        return settled({cell.column - 1, cell.row}).has_value();
    });
}

bool FallingBlocks::foundright() const {
    return std::any_of(falling_.cells.begin(), falling_.cells.end(), [this](Cell cell) {
        return settled({cell.column + 1, cell.row}).has_value();
    });
}

void FallingBlocks::rotate() {
    const Rotation* rotation = rotationOf(falling_.code);
    if (!rotation) return;
    // Frames run from 1 to 4 and index the turns from 0; at() throws for a frame outside that
    // range.
    const Turn& turn = rotation->turns.at(static_cast<size_t>(falling_.frame - 1));
    const Cell anchor = falling_.cells.at(static_cast<size_t>(rotation->anchor));
    const Bounds& allowed = turn.allowed;
    if (anchor.column < allowed.minColumn || anchor.column > allowed.maxColumn ||
        anchor.row < allowed.minRow || anchor.row > allowed.maxRow)
        return;
    // Worked out on a copy, so a turn that is refused leaves both the cells and the frame as they
    // were.
    Piece turned = falling_;
    for (size_t i = 0; i < 4; ++i)
        turned.cells[i] = {anchor.column + turn.offsets[i].column,
                           anchor.row + turn.offsets[i].row};
    // The bounds cover the sides the present frame does not rule out by itself; this catches the
    // rest, such as a piece put at an odd place by setFalling.
    if (!std::all_of(turned.cells.begin(), turned.cells.end(), onBoard)) return;
    if (overlaps(turned)) return;  // back where it was, in its frame
    turned.frame = falling_.frame % 4 + 1;
    falling_ = turned;
}

void FallingBlocks::moveLeft() {
    const bool atEdge = std::any_of(falling_.cells.begin(), falling_.cells.end(),
                                    [](Cell cell) { return cell.column == 0; });
    if (atEdge || foundleft()) return;
    for (Cell& cell : falling_.cells) --cell.column;
}

void FallingBlocks::moveRight() {
    const bool atEdge = std::any_of(falling_.cells.begin(), falling_.cells.end(),
                                    [](Cell cell) { return cell.column == kBoardColumns - 1; });
    if (atEdge || foundright()) return;
    for (Cell& cell : falling_.cells) ++cell.column;
}

void FallingBlocks::drop() {
    int rows = kBoardRows;
    for (const Cell& cell : falling_.cells) {
        // the lowest block of the piece in this column
        int lowest = cell.row;
        for (const Cell& other : falling_.cells)
            if (other.column == cell.column) lowest = std::max(lowest, other.row);
        // Free rows under the column's lowest block: with that block in row 4 and a settled one in
        // row 10 it is 10 - 4 - 1 = 5. The smallest count over the columns decides, so that no
        // block passes through another.
        rows = std::min(rows, shapetop({cell.column, lowest}) - lowest - 1);
    }
    if (rows <= 0) return;
    for (Cell& cell : falling_.cells) cell.row += rows;
}

void FallingBlocks::setpause() {
    // A second pause stops here; otherwise it would save 0 as the pace to resume with.
    if (!running()) return;
    noldtimeinterval_ = interval_;
    interval_ = 0;
}

void FallingBlocks::unsetpause() {
    if (!paused()) return;
    interval_ = noldtimeinterval_;
}

GameEvent FallingBlocks::key(GameKey key) {
    if (key == GameKey::NewGame) {
        startnew();
        return GameEvent::None;
    }
    if (key == GameKey::Pause) {
        setpause();
        return GameEvent::None;
    }
    unsetpause();
    if (!running()) return GameEvent::None;
    // A settled block directly beside the piece, on either side, prevents the turn even if the
    // turned cells would be free.
    if (key == GameKey::Rotate && !foundleft() && !foundright()) rotate();
    // Comes after the turn but before a shift or drop, so a key can end the game as a tick can,
    // and the piece then stays where it is.
    if (!moverblock()) return GameEvent::Over;
    if (key == GameKey::Left) moveLeft();
    if (key == GameKey::Right) moveRight();
    if (key == GameKey::Drop) drop();
    return GameEvent::None;
}

}  // namespace plat::admin
