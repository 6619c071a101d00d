/*
 * Shows the sliding-tile puzzle in a window and turns clicks and keys into moves. The window owns
 * the SlidingTiles object and the board paints from a reference to it, so neither keeps a copy of
 * the position. A click goes through TileBoard to press and comes back as the moved signal; an
 * arrow key goes from previewKey straight to slide. Both ways end in showState, which renews the
 * status line and asks for a repaint.
 */
#include "admin/desk/puzzle_form.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

namespace plat::admin {

namespace {

constexpr int kGap = 4;  // between tiles and around them

QString movesText(int moves) {
    // "ход", "хода", "ходов" by the last digits
    const int tens = moves % 100, ones = moves % 10;
    // 11 to 14 are tested first because their last digit would mislead: 1 and 21 take "ход", 3 and
    // 23 take "хода", but 11 and 112 take "ходов".
    const char* word = (tens >= 11 && tens <= 14) ? "ходов"
                       : ones == 1                ? "ход"
                       : (ones >= 2 && ones <= 4) ? "хода"
                                                  : "ходов";
    return QString::number(moves) + " " + QString::fromUtf8(word);
}

}  // namespace

TileBoard::TileBoard(SlidingTiles& tiles, QWidget* parent) : QWidget(parent), tiles_(tiles) {
    setObjectName("tiles");
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Painting, the size hint and the hit test all use this value, so they agree on where a tile lies;
// 48 is the least side.
int TileBoard::tileSide() const {
    return std::max(48, fontMetrics().height() * 3);
}

QSize TileBoard::sizeHint() const {
    // There is one gap more than there are tiles in a row, as the outer edges have one too.
    const int side = kTilesSide * tileSide() + (kTilesSide + 1) * kGap;
    return {side, side};
}

void TileBoard::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(70, 52, 40));
    const bool solved = tiles_.solved();
    const QColor face = solved ? QColor(150, 205, 140) : QColor(238, 214, 170);
    QFont font = this->font();
    font.setBold(true);
    font.setPixelSize(tileSide() * 2 / 5);
    painter.setFont(font);
    const int side = tileSide();
    for (int row = 0; row < kTilesSide; ++row)
        for (int column = 0; column < kTilesSide; ++column) {
            const int tile = tiles_.at(row, column);
            // Tile 0 is the gap; the background stays visible there.
            if (tile == 0) continue;
            const QRectF cell(kGap + column * (side + kGap), kGap + row * (side + kGap), side,
                              side);
            painter.setPen(QPen(face.darker(160), 1.5));
            painter.setBrush(face);
            // Drawn half a pixel inside the cell, so that the outline does not spill far into the
            // gap.
            painter.drawRoundedRect(cell.adjusted(0.5, 0.5, -0.5, -0.5), side / 8.0, side / 8.0);
            painter.setPen(QColor(60, 40, 30));
            painter.drawText(cell, Qt::AlignCenter, QString::number(tile));
        }
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void TileBoard::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    setFocus();
    const int step = tileSide() + kGap;
    const QPoint at = event->position().toPoint() - QPoint(kGap, kGap);
    // Must come before the division, which rounds towards zero: a click in the outer margin at -3
    // would otherwise count as column 0.
    if (at.x() < 0 || at.y() < 0) return;
    const int column = at.x() / step, row = at.y() / step;
    // a click on the gap between two tiles belongs to neither
    if (at.x() % step >= tileSide() || at.y() % step >= tileSide()) return;
    // press refuses a tile that is not in line with the gap and any tile of a solved board; then
    // nothing is signalled or redrawn.
    if (tiles_.press(row, column)) emit moved();
}

// board_ keeps a reference to tiles_, so tiles_ has to stay declared before it in the class.
puzzle::puzzle()
    : DeskWindow("puzzle", "Пятнашки", "game.bmp"),
      random_(std::random_device{}()),
      board_(tiles_, this),
      status_(this) {
    auto* layout = new QVBoxLayout(this);
    // Ties the window to the layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(&board_, 0, Qt::AlignHCenter);
    status_.setObjectName("status");
    status_.setAlignment(Qt::AlignCenter);
    layout->addWidget(&status_);
    newGame_.setObjectName("newGame");
    // Clicking the button leaves the keyboard focus on the board.
    newGame_.setFocusPolicy(Qt::NoFocus);
    newGame_.setToolTip("Перемешать фишки (F2)");
    layout->addWidget(&newGame_);
    connect(&newGame_, &QPushButton::clicked, this, [this] { newGame(); });
    connect(&board_, &TileBoard::moved, this, [this] { showState(); });
}

bool puzzle::open(const core::OpenArguments& /*arguments*/) {
    newGame();
    return true;
}

// Each draw must lie between 0 and count - 1, hence the inclusive upper bound. The generator is
// seeded once per window and runs on from game to game.
void puzzle::newGame() {
    tiles_.deal(
        [this](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); });
    showState();
    board_.setFocus();
}

void puzzle::showState() {
    status_.setText(tiles_.solved() ? "Собрано за " + movesText(tiles_.moves()) + "!"
                                    : "Сделано " + movesText(tiles_.moves()));
    board_.update();
}

// Returns true for a key it has used. Shift and the keypad flag are ignored, so keypad arrows and
// a capital letter work; with Ctrl, Alt or another modifier the key is passed on.
bool puzzle::previewKey(QKeyEvent& event) {
    const Qt::KeyboardModifiers mods =
        event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (mods != Qt::NoModifier) return false;
    std::optional<Slide> slide;
    switch (event.key()) {
        case Qt::Key_Left:
            slide = Slide::Left;
            break;
        case Qt::Key_Right:
            slide = Slide::Right;
            break;
        case Qt::Key_Up:
            slide = Slide::Up;
            break;
        case Qt::Key_Down:
            slide = Slide::Down;
            break;
        case Qt::Key_Escape:
            close();
            return true;
        case Qt::Key_F2:
            newGame();
            return true;
        default: {
            const QString text = event.text();
            // The Russian letter is recognised by its text in either case, as the key code tested
            // is the Latin N.
            if (event.key() == Qt::Key_N || text == "т" || text == "Т") {
                newGame();
                return true;
            }
            return false;
        }
    }
    // Only the four arrow cases get here, so slide holds a value. The key counts as used even when
    // no tile could move.
    if (tiles_.slide(*slide)) showState();
    return true;
}

}  // namespace plat::admin
