#pragma once
// puzzle: the sliding-tile puzzle "Пятнашки" (sliding_tiles.h) in a desk
// accessory's window (desk_window.h), shown centred over the main window.
//
// The arrow keys slide the tile beside the gap into it; a click on a tile
// in the gap's row or column slides it and those between.  The line below
// the board counts the moves and tells when the board is solved.  "Новая
// игра" (also F2, and N or the Russian Т on the same key) deals again; Esc
// closes the window.

#include <QLabel>
#include <QPushButton>
#include <random>

#include "admin/desk/desk_window.h"
#include "admin/desk/sliding_tiles.h"

namespace plat::admin {

/// Paints the tiles and takes the clicks on them.
class TileBoard final : public QWidget {
    Q_OBJECT
public:
    TileBoard(SlidingTiles& tiles, QWidget* parent);

    /// The side of one tile in pixels (from the font, so that a larger
    /// scale gives larger tiles).
    int tileSide() const;
    QSize sizeHint() const override;

signals:
    /// A tile moved.
    void moved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    SlidingTiles& tiles_;
};

/// The puzzle window (given name).
class puzzle final : public DeskWindow {
    Q_OBJECT
public:
    puzzle();

    bool open(const core::OpenArguments& arguments) override;
    bool previewKey(QKeyEvent& event) override;

    /// Deals a new board and counts from 0.
    void newGame();
    /// The puzzle itself (what the board shows; tests set it up).
    SlidingTiles& rules() { return tiles_; }
    /// The line below the board.
    QString status() const { return status_.text(); }

private:
    void showState();

    std::mt19937 random_;
    SlidingTiles tiles_;
    TileBoard board_;
    QLabel status_;
    QPushButton newGame_{"Новая игра"};
};

}  // namespace plat::admin
