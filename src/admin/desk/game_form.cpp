/*
 * Shows the game in a window and drives it: timer1_ calls tick, keys come in through previewKey,
 * and both end in react, which sets the timer to the pace of the rules, redraws, and on the end of
 * the game asks for a name and stores the score. The rules know nothing of timers, so pausing,
 * resuming and starting anew go through the form's own methods, which change the rules, timer1_
 * and the blinking label together. The winners' table is read again at each new game and after
 * each stored score.
 */
#include "admin/desk/game_form.h"

#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QPainter>
#include <QTableWidget>

#include "admin/desk/beside_field.h"
#include "core/app/application.h"
#include "core/app/system_paths.h"
#include "framework/controls/right_click.h"
#include "platform/os/clock.h"

namespace plat::admin {

namespace {

constexpr int kCell = 20;
constexpr int kWidth = 24 * kCell;
constexpr int kHeight = kBoardRows * kCell;
// The window is 480 by 420 pixels, with the board in the left 240.
constexpr int kRight = kBoardColumns * kCell;  // the right half starts here
constexpr int kBlinkMs = 50;

QColor colourOf(int code) {
    const Colour c = figurecolor(code);
    return {c.red, c.green, c.blue};
}

void paintCell(QPainter& painter, Cell cell, int code) {
    const QColor colour = colourOf(code);
    painter.setPen(colour.darker(150));
    painter.setBrush(colour);
    // The outline adds one pixel to the size given, so 19 fills exactly the 20 pixels of a cell
    // without touching its neighbours.
    painter.drawRect(cell.column * kCell, cell.row * kCell, kCell - 1, kCell - 1);
}

/// The game's meaning of a key; nullopt for a key it leaves alone.
std::optional<GameKey> gameKey(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
        case Qt::Key_AltGr:
            return std::nullopt;  // the start of a combination, not a key of its own
        case Qt::Key_Up:
            return GameKey::Rotate;
        case Qt::Key_Left:
            return GameKey::Left;
        case Qt::Key_Right:
            return GameKey::Right;
        case Qt::Key_Down:
        case Qt::Key_Space:
            return GameKey::Drop;
        default:
            break;
    }
    // N and P, and the Russian letters on the same keys
    const QString text = event.text();
    if (event.key() == Qt::Key_N || text == "N" || text == "n" || text == "Т" || text == "т")
        return GameKey::NewGame;
    if (event.key() == Qt::Key_P || text == "P" || text == "p" || text == "З" || text == "з")
        return GameKey::Pause;
    // Not ignored: a key without a meaning of its own still resumes a paused game.
    return GameKey::Other;
}

}  // namespace

GameBoard::GameBoard(const FallingBlocks& game, QWidget* parent) : QWidget(parent), game_(game) {
    setObjectName("board");
    setFocusPolicy(Qt::StrongFocus);
    framework::passRightClickUp(*this);
}

void GameBoard::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(0, 0, kRight, kHeight, QColor(16, 16, 32));
    painter.fillRect(kRight, 0, width() - kRight, kHeight, palette().window());
    for (int r = 0; r < kBoardRows; ++r)
        for (int c = 0; c < kBoardColumns; ++c)
            if (const std::optional<int> code = game_.settled({c, r}))
                paintCell(painter, {c, r}, *code);
    for (const Cell& cell : game_.falling().cells) paintCell(painter, cell, game_.falling().code);
    // the next piece at its start cells, 12 columns right and 2 rows down
    for (Cell cell : game_.next().cells) {
        // A start cell in column 5, row 0 is painted in column 17, row 2, that is at x 340, y 40,
        // between the two labels of the right half.
        cell.column += kBoardColumns;
        cell.row += 2;
        paintCell(painter, cell, game_.next().code);
    }
}

// The draw function uses random_, which blink() also draws its colours from, so the pieces that
// follow depend on how long the game was paused.
game::game()
    : myform(
          {.name = "game", .caption = "Т Е Т Р И С !!!", .childWindow = false, .sizable = false}),
      random_(std::random_device{}()),
      rules_([this] { return std::uniform_int_distribution<int>(1, 10)(random_); }),
      board_(rules_, this),
      panel_(this) {
    setFixedSize(kWidth, kHeight);
    board_.setGeometry(0, 0, kWidth, kHeight);
    nextLabel_.setParent(this);
    nextLabel_.setGeometry(kRight + 10, 6, 200, 20);
    winnersLabel_.setParent(this);
    winnersLabel_.setGeometry(kRight + 10, 96, 200, 20);

    winners_ = new QTableWidget(0, 3, this);
    winners_->setObjectName("winners");
    winners_->setHorizontalHeaderLabels({"№", "Победитель", "очки"});
    winners_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    winners_->setSelectionMode(QAbstractItemView::NoSelection);
    // A click on the table must not take the keyboard focus away from the board; the same goes for
    // the new game button below.
    winners_->setFocusPolicy(Qt::NoFocus);
    winners_->verticalHeader()->hide();
    winners_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    winners_->setColumnWidth(0, 30);
    winners_->setColumnWidth(2, 50);
    winners_->setGeometry(kRight + 10, 118, kWidth - kRight - 20, 176);
    framework::passRightClickUp(*winners_);
    // Mouse events over the cells arrive at the viewport, a widget of its own, so the table alone
    // is not enough.
    framework::passRightClickUp(*winners_->viewport());

    panel_.setObjectName("panel");
    panel_.setFrameShape(QFrame::StyledPanel);
    // Must come before the label and the button are placed, as they take their widths from the
    // panel: 220 and 200 pixels.
    panel_.setGeometry(kRight + 10, 302, kWidth - kRight - 20, 110);
    framework::passRightClickUp(panel_);
    for (QWidget* label : std::initializer_list<QWidget*>{&scoreLabel_, &score_, &speedLabel_,
                                                          &speed_, &pause_, &newGame_})
        label->setParent(&panel_);
    score_.setObjectName("score");
    speed_.setObjectName("speed");
    pause_.setObjectName("pause");
    newGame_.setObjectName("newGame");
    scoreLabel_.setGeometry(10, 6, 80, 20);
    score_.setGeometry(100, 6, 100, 20);
    speedLabel_.setGeometry(10, 28, 80, 20);
    speed_.setGeometry(100, 28, 100, 20);
    pause_.setGeometry(0, 50, panel_.width(), 20);
    pause_.setAlignment(Qt::AlignCenter);
    QFont bold = pause_.font();
    bold.setBold(true);
    pause_.setFont(bold);
    newGame_.setGeometry(10, 76, panel_.width() - 20, 26);
    newGame_.setFocusPolicy(Qt::NoFocus);
    connect(&newGame_, &QPushButton::clicked, this, [this] { startnew(); });

    timer1_.setObjectName("Timer1");
    connect(&timer1_, &QTimer::timeout, this, &game::tick);
    blink_.setInterval(kBlinkMs);
    connect(&blink_, &QTimer::timeout, this, &game::blink);
    // Kept in a variable so that it can be replaced. nullopt means the dialog was cancelled, an
    // empty string that it was confirmed with nothing typed.
    askName = [this](const std::string& prompt, const std::string& title,
                     const std::string& proposed) -> std::optional<std::string> {
        bool ok = false;
        const QString typed = QInputDialog::getText(
            this, QString::fromStdString(title), QString::fromStdString(prompt), QLineEdit::Normal,
            QString::fromStdString(proposed), &ok);
        if (!ok) return std::nullopt;
        return typed.toStdString();
    };
}

game::~game() = default;

bool game::open(const core::OpenArguments& arguments) {
    titleAndCloseBox(*this, true);
    return myform::open(arguments);
}

// Until this has run table_ is empty, and the game plays on without reading or storing winners.
bool game::opendata() {
    table_.emplace(session(), core::GetExeDir(app()));
    table_->ensure();  // found by name, or made empty in the program folder
    return true;
}

void game::commands(framework::dogr& registry) {
    using framework::Command;
    registry.setkey({.pad = "Пауза...",
                     .key = "Ctrl+P",
                     .message = "Приостановить (продолжить ) игру",
                     .command = Command("setpause()", [this] { setpause(); })});
    registry.setkey({.pad = "Новая игра",
                     .key = "Ctrl+N",
                     .message = "Начать новую игру",
                     .command = Command("startnew()", [this] { startnew(); })});
    registry.setkey(
        {.pad = "Выход", .key = "Esc", .message = "Выход", .command = Command("release()", [this] {
                                                               release();
                                                           })});
}

bool game::init2() {
    startnew();
    board_.setFocus();
    return true;
}

void game::startnew() {
    // Held back until everything is set, so the old board, the new list and the cleared label do
    // not show up one after another.
    setUpdatesEnabled(false);
    showwinners();
    blink_.stop();
    pause_.clear();
    rules_.startnew();
    // Follows the start of the rules, which sets the interval back to 400 ms; start() also
    // restarts a timer that is already running.
    timer1_.start(rules_.interval());
    showState();
    setUpdatesEnabled(true);
    board_.setFocus();
}

void game::setpause() {
    rules_.setpause();
    // Still not paused means the game is over: nothing to stop and no label to show. On a game
    // already paused the call goes through again and leaves it paused; it does not toggle.
    if (!rules_.paused()) return;
    timer1_.stop();
    pause_.setText("Пауза");
    // Gives the first colour at once instead of after the first 50 ms.
    blink();
    blink_.start();
}

void game::unsetpause() {
    if (!rules_.paused()) return;
    rules_.unsetpause();
    blink_.stop();
    pause_.clear();
    // Counts a full interval from now, whatever was left of the one the pause cut short.
    timer1_.start(rules_.interval());
}

void game::blink() {
    std::uniform_int_distribution<int> channel(0, 255);
    QPalette shade = pause_.palette();
    shade.setColor(QPalette::WindowText,
                   QColor(channel(random_), channel(random_), channel(random_)));
    pause_.setPalette(shade);
}

void game::tick() {
    react(rules_.tick());
}

void game::react(GameEvent event) {
    // The timer is restarted only when the pace has changed or it stands still. Restarting it on
    // each key would put off the next tick every time, and a key held down would keep the piece in
    // the air.
    if (rules_.interval() == 0)
        timer1_.stop();
    else if (timer1_.interval() != rules_.interval() || !timer1_.isActive())
        timer1_.start(rules_.interval());
    // Comes before the name is asked for, so the final score and board can be seen behind the
    // dialog. Over is returned once per game, so a score is stored at most once.
    showState();
    if (event == GameEvent::Over) saverezults();
}

void game::showState() {
    score_.setText(QString::number(rules_.nscore()));
    speed_.setText(QString::number(rules_.speedLevel()));
    board_.update();
}

void game::saverezults() {
    timer1_.stop();
    // A game without points asks for no name and leaves no entry.
    if (rules_.nscore() == 0) return;
    const std::optional<std::string> typed =
        askName ? askName("Введите ваше имя...", "Победитель! ", "Победитель") : std::nullopt;
    // A cancelled dialog still stores the score, under an empty name.
    if (table_)
        table_->append(typed.value_or(""), rules_.nscore(), app().workstation(), os::clock().now());
    showwinners();
}

void game::showwinners() {
    if (!table_) return;
    const std::optional<std::vector<Winner>> list = table_->winners();
    if (!list) return;  // the list stays as it was
    // An empty list does clear the table, unlike a missing one.
    winners_->setRowCount(static_cast<int>(list->size()));
    int row = 0;
    for (const Winner& winner : *list) {
        // The table owns its items and deletes the old one when another is set in its place, so
        // nothing has to be freed here.
        winners_->setItem(row, 0, new QTableWidgetItem(QString::number(winner.nnumber)));
        winners_->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(winner.cwiner)));
        auto* score = new QTableWidgetItem(QString::number(winner.nscore));
        score->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        winners_->setItem(row, 2, score);
        ++row;
    }
}

bool game::previewKey(QKeyEvent& event) {
    // Shift and the keypad flag are dropped, so a capital N and the arrows of the keypad count as
    // plain keys.
    const Qt::KeyboardModifiers mods =
        event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (mods != Qt::NoModifier) return false;  // Ctrl+P, Ctrl+N and the like: the commands
    if (event.key() == Qt::Key_Escape) {
        release();  // the running game's score is not kept
        return true;
    }
    const std::optional<GameKey> key = gameKey(event);
    // Shift or Ctrl pressed alone is swallowed here and does not resume a paused game.
    if (!key) return true;
    if (*key == GameKey::NewGame) {
        startnew();
        return true;
    }
    if (*key == GameKey::Pause) {
        setpause();
        return true;
    }
    // The form resumes before the rules see the key. If it were left to rules_.key, the pause
    // would end there but the label would go on blinking. New game and pause are dealt with above
    // for the same reason: the timers must follow.
    unsetpause();
    react(rules_.key(*key));
    return true;
}

void game::changeEvent(QEvent* event) {
    myform::changeEvent(event);
    // Minimising pauses the game; restoring the window does not resume it, a key does.
    if (event->type() == QEvent::WindowStateChange && isMinimized()) setpause();
}

}  // namespace plat::admin
