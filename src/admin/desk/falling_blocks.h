#pragma once
// The rules of the falling-blocks game, without a window.
//
// The board has 12 columns (0 at the left) and 21 rows (0 at the top, 20 on
// the floor).  Pieces of four blocks, codes 1 to 10, appear at their start
// cells, fall one row per tick, move, turn and drop at the player's keys,
// and land at the tick after they came to rest; every full row goes and
// scores.  The tick starts at 400 ms and shrinks by 40 ms with every minute
// of play, down to 40 ms.  The game ends when a piece in the top row rests
// on a settled block, or when a new piece finds its cells taken.
//
// The game draws its codes through the function it is given, so that tests
// choose the pieces; the form draws them at random.

#include <array>
#include <functional>
#include <optional>

namespace plat::admin {

constexpr int kBoardColumns = 12;
constexpr int kBoardRows = 21;
constexpr int kStartInterval = 400;  // ms
constexpr int kLeastInterval = 40;
constexpr int kIntervalStep = 40;
constexpr int kSpeedStepMs = 60000;  // a speed step per minute of play

struct Cell {
    int column = 0;
    int row = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

struct Colour {
    int red = 0, green = 0, blue = 0;
};

/// The colour of a piece code (figurecolor).
Colour figurecolor(int code);
/// The start cells S1 to S4 of a piece code.
std::array<Cell, 4> startCells(int code);

/// A piece: its code, rotation frame (1 to 4) and the cells of S1 to S4.
struct Piece {
    int code = 0;
    int frame = 1;
    std::array<Cell, 4> cells{};
};

/// What a key means to the game (the form maps the keyboard onto these).
enum class GameKey { NewGame, Pause, Rotate, Left, Right, Drop, Other };

/// What a tick or a key brought about, for the form to show.
enum class GameEvent { None, Landed, Over };

class FallingBlocks {
public:
    /// `draw` hands out the next piece code (1 to 10).
    explicit FallingBlocks(std::function<int()> draw);

    /// startnew: an empty board, a falling and a next piece, score 0,
    /// 400 ms, running.
    void startnew();
    /// One tick: the position check, then a fall by one row or the landing,
    /// then the clock of the speed steps.
    GameEvent tick();
    /// A key, handled in the game's order: N starts anew, P pauses, any
    /// other key resumes and then takes its effect.
    GameEvent key(GameKey key);

    // --- the steps, reachable one by one ---
    /// moverblock: the position check; false when it has ended the game.
    bool moverblock();
    void rotate();
    bool foundleft() const;
    bool foundright() const;
    void moveLeft();
    void moveRight();
    /// Down the largest number of free rows; the next tick lands it.
    void drop();
    /// deleteline: removes full rows, top row first, and scores them.
    void deleteline();
    void setpause();
    void unsetpause();

    // --- state ---
    /// The code of the settled block in a cell, or nullopt when it is free.
    std::optional<int> settled(Cell cell) const;
    /// Places a settled block (the board of a test).
    void settle(Cell cell, int code);
    const Piece& falling() const { return falling_; }
    /// Puts the falling piece somewhere (tests).
    void setFalling(const Piece& piece) { falling_ = piece; }
    const Piece& next() const { return next_; }
    int nscore() const { return nscore_; }
    int ncurscoresession() const { return ncurscoresession_; }
    /// The tick interval in ms; 0 while paused or over.
    int interval() const { return interval_; }
    int ntimegame() const { return ntimegame_; }
    /// 1 at 400 ms up to 10 at 40 ms (the running interval while paused).
    int speedLevel() const;
    bool lisgameover() const { return lisgameover_; }
    bool paused() const { return !lisgameover_ && interval_ == 0; }
    bool running() const { return !lisgameover_ && interval_ > 0; }

private:
    Piece drawPiece();
    /// shapetop of one block: the row of the nearest settled block below
    /// it, or 21 for the floor.
    int shapetop(Cell cell) const;
    bool overlaps(const Piece& piece) const;
    void land();
    void gameOver();
    void genscore();

    std::function<int()> draw_;
    std::array<std::array<int, kBoardColumns>, kBoardRows> board_{};  // 0: free
    Piece falling_;
    Piece next_;
    int nscore_ = 0;
    int ncurscoresession_ = 0;
    int interval_ = kStartInterval;
    int noldtimeinterval_ = kStartInterval;
    int ntimegame_ = 0;
    bool lisgameover_ = false;
};

}  // namespace plat::admin
