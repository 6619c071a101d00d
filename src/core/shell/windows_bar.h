#pragma once
// WindowsBar, the open-windows toolbar (class "windowsbar"): one toggle
// button per open window of the main window, in a stable order, the button
// of the window in front pressed and drawn bold.  A click brings its window
// forward; a right click closes it.  A 400 ms timer keeps the buttons in
// step: it compares counts and the name in front, and rebuilds only when
// they differ, so an idle program repaints nothing.
//
// Listed windows: the main window's sub-windows in the order they were
// opened that have a name, are visible, whose names do not begin with "__",
// and that are not the quick-find window "qwfind".  A window keeps its
// button's place while it stays open; a new window's button comes last.
// The list holds at most 200 windows; further windows get no button.
//
// A button's caption is the window's title (else its name) in lower case,
// cut to 16 characters and ".." with the whole title as its tooltip; the
// form's icon stands left of it.  The bar cannot be dragged and has no
// close box; modal forms and quick find disable it while they are open.
// A right press on the bar beside the buttons holds Shift, Ctrl and Alt
// down until the next key or click, then brings the pressed button's window
// forward again.

#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <map>
#include <string>
#include <vector>

class QMdiArea;
class QMdiSubWindow;

namespace plat::core {

class WindowsBar;

/// WB_button: a toggle button for one window.
class WB_button final : public QToolButton {
    Q_OBJECT
public:
    explicit WB_button(WindowsBar& bar);
    /// Sets the button up for a window; an empty name hides it.
    void Init(const std::string& windowName);
    const std::string& wname() const { return wname_; }
    /// Pressed or released, drawn bold when pressed.
    void setPressed(bool pressed);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    WindowsBar& bar_;
    std::string wname_;
};

class WindowsBar final : public QToolBar {
    Q_OBJECT
public:
    static constexpr int kMaxWindows = 200;
    static constexpr int kTickMs = 400;

    explicit WindowsBar(QMdiArea& area);

    /// Font style letters of the buttons: "B", "I", "-", "U".
    std::string cfontstyle;

    void rebuild();
    void ActWin(WB_button& button);
    void DelWin(const std::string& windowName);

    const std::vector<std::string>& awins() const { return awins_; }
    int wcount() const { return static_cast<int>(awins_.size()); }
    WB_button* oactive() const { return active_; }
    /// The buttons, in order (spares hidden).
    const std::vector<WB_button*>& buttons() const { return buttons_; }
    QTimer& wb_timer() { return timer_; }
    /// The sub-window of that name, or nullptr.
    QMdiSubWindow* windowNamed(const std::string& name) const;
    /// One tick of the timer.
    void tick();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QMdiSubWindow*> eligible() const;
    void press(WB_button* button);
    void holdModifiers(bool down);
    void noteFocus(QWidget& widget, Qt::FocusReason reason);

    QMdiArea& area_;
    QTimer timer_;
    std::vector<std::string> awins_;
    std::vector<WB_button*> buttons_;
    std::vector<QAction*> actions_;  // the buttons' places on the bar
    QPointer<WB_button> active_;
    std::map<const QObject*, QPointer<QWidget>> lastFocus_;  // by window
    bool holding_ = false;
    bool tabbing_ = false;  // a Tab key is being handled
};

/// The name of a sub-window: its form's window name.
std::string windowNameOf(const QMdiSubWindow& window);

}  // namespace plat::core
