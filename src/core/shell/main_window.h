#pragma once
// The program's main window: the forms inside it (a multiple-document area,
// which also carries the wallpaper and the background colour), the status
// bar with its clock, and the one menu bar.  It places the forms that the
// registry makes (FormHost); a form that stands on the desktop is a window
// of its own that the window manager keeps in front of it.  A form larger
// than the area is reached by scrolling; a form that goes while maximised
// leaves the one behind it maximised.  The window's placement never reaches
// beyond the screen.
//
// Closing: until the session is registered a request to close the window
// quits at once; afterwards it is handed to the deferred exit.  While a
// progress window exists every request is refused.

#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QSet>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>

#include "core/settings/window_placement.h"
#include "core/shell/form_registry.h"

namespace plat::core {

enum class CloseRoute {
    QuitAtOnce,  // before the session exists
    Deferred,    // a registered session: the deferred exit runs
};

class MainWindow final : public QMainWindow, public FormHost {
    Q_OBJECT
public:
    MainWindow();

    // FormHost
    void place(std::unique_ptr<OpenableForm> form) override;
    OpenableForm* activeForm() const override;

    QMdiArea& area() { return *area_; }

    /// Wallpaper (an image file; empty or unreadable: none) and background
    /// colour (a colour number as the settings file keeps it: red + green *
    /// 256 + blue * 65536; nullopt: the default).
    void setWallpaper(const std::string& picture);
    void setBackColor(std::optional<long long> colorNumber);
    const std::string& wallpaper() const { return wallpaper_; }
    std::optional<long long> backColor() const { return backColor_; }
    /// The colour number of a colour and back.
    static long long colorNumber(const QColor& color);
    static QColor colorOf(long long number);

    /// The clock of the status bar.
    void showClock();

    /// The window's facts for SaveWin and the placement RestoreWin gave.
    PlacedWindow placed() const;
    void apply(const WindowPlacement& placement);

    void setCloseRoute(CloseRoute route) { route_ = route; }
    /// Called for a close request of a registered session.
    void onExitRequest(std::function<void()> request) { exitRequest_ = std::move(request); }
    /// Called when a close request of the unregistered window quits.
    void onQuit(std::function<void()> quit) { quit_ = std::move(quit); }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintBackground();
    /// The window shrunk to the screen's free room and, with `move`, moved
    /// onto it.
    void fitOntoScreen(bool move);
    /// The form in front maximised, after a maximised one went.
    void maximizeFront();
    /// The area scrolled so that `control`, a control of a form in it, shows.
    void bringIntoView(QWidget* control);

    QMdiArea* area_;
    /// The frames whose forms went while maximised, until the frames go.
    QSet<QObject*> leftMaximized_;
    QLabel* clock_;
    QTimer clockTimer_;
    std::string wallpaper_;
    std::optional<long long> backColor_;
    QBrush defaultBackground_;
    CloseRoute route_ = CloseRoute::QuitAtOnce;
    std::function<void()> exitRequest_;
    std::function<void()> quit_;
};

}  // namespace plat::core
