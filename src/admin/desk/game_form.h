#pragma once
// game: the falling-blocks game "Т Е Т Р И С !!!" (falling_blocks.h) in a
// fixed window of 24 by 21 cells of 20 pixels: the board on the left; on
// the right the next piece, the list of winners (winners.h) and a panel
// with the score, the speed, the blinking "Пауза" and "Новая игра (N)".
//
// The window takes every key itself: Esc closes it, N (or Т) starts anew,
// P (or З) pauses, any other key resumes and then moves, turns (Up) or
// drops (Down, Space) the piece.  Ctrl+P, Ctrl+N and Esc are also its
// commands.  Minimising pauses.  At the end a score above 0 asks for the
// winner's name and is appended to the winners' table.

#include <QTimer>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "admin/desk/falling_blocks.h"
#include "admin/desk/winners.h"
#include "framework/controls/base_controls.h"
#include "framework/forms/myform.h"

class QTableWidget;

namespace plat::admin {

/// Paints the board, the falling piece and the next piece.
class GameBoard final : public QWidget {
    Q_OBJECT
public:
    GameBoard(const FallingBlocks& game, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const FallingBlocks& game_;
};

/// The game window (given name).
class game final : public framework::myform {
    Q_OBJECT
public:
    game();
    ~game() override;

    /// What asks for the winner's name (prompt, title, proposed text):
    /// the typed text, or nullopt when cancelled.  The window's own input
    /// box unless a test puts another here.
    std::function<std::optional<std::string>(const std::string&, const std::string&,
                                             const std::string&)>
        askName;

    void startnew();
    void setpause();
    void unsetpause();
    /// saverezults: the end of a game: the name asked and the score kept.
    void saverezults();
    /// showwinners: the list read again from the table.
    void showwinners();

    /// The game itself (what the board shows; tests set it up).
    FallingBlocks& rules() { return rules_; }
    QTimer& Timer1() { return timer1_; }
    /// One tick, as the timer runs it.
    void tick();

    bool open(const core::OpenArguments& arguments) override;
    bool previewKey(QKeyEvent& event) override;

protected:
    bool opendata() override;
    void commands(framework::dogr& registry) override;
    bool init2() override;
    void changeEvent(QEvent* event) override;

private:
    void react(GameEvent event);
    void showState();
    void blink();

    std::mt19937 random_;
    FallingBlocks rules_;
    GameBoard board_;
    framework::_label nextLabel_{"Следующая фигура:"};
    framework::_label winnersLabel_{"Победители:"};
    QTableWidget* winners_ = nullptr;
    framework::_container panel_;
    framework::_label scoreLabel_{"Очки:"};
    framework::_label score_{"0"};
    framework::_label speedLabel_{"Скорость:"};
    framework::_label speed_{"1"};
    framework::_label pause_;
    QPushButton newGame_{"Новая игра (N)"};
    QTimer timer1_;
    QTimer blink_;
    std::optional<WinnersTable> table_;
};

}  // namespace plat::admin
