#pragma once
// The splitters: a bar the user drags sideways to move the border between
// two parts of a form (a tree and a list).  When the drag ends, every
// control of the splitter's container (and below) moves and stretches by
// the movement d through its tags (tags.h): M: left + d, L: width + d,
// R: left + d and width - d; a grid tagged L: or R: also spreads +d or -d
// over its columns.  The form's minimum width follows the splitter, never
// below the designed width (saveminw) and never above the form's width.
//
// The bar stays between minleft and the form's width less minright; sinit()
// sets those when the splitter starts (after saveminw is known).  Splitter
// positions are not saved: a form opens with its splitter where it was
// designed.
//
// split shows a grey drag bar while it is dragged and, on a maximised child
// window of the main window, sets the form's width to its new minimum;
// slice is drawn as a line and does neither.  The keyboard drives a
// splitter through press(), moveBy() and release().

#include <QWidget>

namespace plat::framework {

/// What split and slice share.
class SplitterBar : public QWidget {
    Q_OBJECT
public:
    explicit SplitterBar(QWidget& container);

    int minleft = 0;           // smallest left position
    int minright = 0;          // smallest distance from the form's right edge
    bool lrightstrech = true;  // the minimum width grows with the movement
    int saveminw = 0;          // the form's designed width
    bool ismove = false;       // a drag is under way
    int savex = 0;             // left position when the drag began
    int ndeltax = 0;           // movement of the last drag

    /// Takes the form's present width as its designed width, then sinit().
    void start();
    /// The drag, as the mouse drives it: press, pointer at `x` (in the
    /// container's coordinates), release.
    void press();
    void moveTo(int x);
    void moveBy(int pixels) { moveTo(this->x() + width() / 2 + pixels); }
    void release();

    /// Applies a movement `d` to the tagged controls of `object` and below.
    static void sresize(QWidget& object, int d);

    /// The form the splitter belongs to.
    QWidget& form() const;

protected:
    /// Sets minleft and minright; empty here.
    virtual void sinit() {}
    /// What a kind of splitter adds to the drag.
    virtual void dragStarted() {}
    virtual void dragEnded() {}
    virtual bool boundsOnRelease() const { return true; }
    virtual bool widensMaximised() const { return true; }

    int bounded(int left) const;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool started_ = false;
};

/// split: the splitter with a drag bar.
class split : public SplitterBar {
    Q_OBJECT
public:
    explicit split(QWidget& container);
    /// ctsplit1: the grey bar shown during a drag; nullptr before the first.
    QWidget* dragBar() const { return ctsplit1_; }

protected:
    void dragStarted() override;
    void dragEnded() override;

private:
    QWidget* ctsplit1_ = nullptr;
};

/// slice: the splitter drawn as a line.
class slice : public SplitterBar {
    Q_OBJECT
public:
    explicit slice(QWidget& container);

protected:
    void dragStarted() override;
    void dragEnded() override;
    bool boundsOnRelease() const override { return false; }
    bool widensMaximised() const override { return false; }
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace plat::framework
