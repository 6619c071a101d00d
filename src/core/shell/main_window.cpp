#include "core/shell/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTime>
#include <QToolBar>
#include <algorithm>

#include "core/shell/thermom.h"

namespace plat::core {

namespace {

/// The title bar and borders that a window manager draws round the window.
constexpr QMargins kFrameGuess(4, 24, 4, 4);

}  // namespace

MainWindow::MainWindow() : area_(new QMdiArea(this)), clock_(new QLabel(this)) {
    setObjectName("mainwindow");
    area_->setObjectName("forms");
    setCentralWidget(area_);
    // A form larger than the room there is (a small screen, a large scale)
    // is reached by scrolling, its buttons and edges included.
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A maximised form in front shows from its top left corner; then the
    // control with the keys is brought into sight.
    connect(area_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* front) {
        if (!front || !front->isMaximized()) return;
        area_->verticalScrollBar()->setValue(0);
        area_->horizontalScrollBar()->setValue(0);
    });
    // Once the focus has settled: a form that opens passes it on at once.
    connect(qApp, &QApplication::focusChanged, this, [this] {
        QTimer::singleShot(0, this, [this] { bringIntoView(QApplication::focusWidget()); });
    });
    defaultBackground_ = area_->background();
    clock_->setObjectName("clock");
    clock_->hide();
    statusBar()->addPermanentWidget(clock_);
    clockTimer_.setInterval(1000);
    connect(&clockTimer_, &QTimer::timeout, this,
            [this] { clock_->setText(QTime::currentTime().toString("HH:mm")); });
}

void MainWindow::place(std::unique_ptr<OpenableForm> form) {
    OpenableForm* placed = form.release();  // Qt owns it from here
    if (placed->onDesktop()) {
        // A window of its own that belongs to the main window: the window
        // manager keeps it in front of it (a click on the main window, a
        // message box that closes) and minimises it with it.  Only a dialog
        // tells it which window that is.
        placed->setParent(this, placed->windowFlags() | Qt::Dialog);
        return;
    }
    QMdiSubWindow* frame = area_->addSubWindow(placed);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    placed->installEventFilter(this);
    // The form closes itself; its frame goes with it.
    connect(placed, &QObject::destroyed, frame, &QObject::deleteLater);
    connect(frame, &QObject::destroyed, this, [this, frame] {
        if (leftMaximized_.remove(frame)) QTimer::singleShot(0, this, [this] { maximizeFront(); });
    });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // A form that goes while maximised leaves the one behind it maximised,
    // as every form with a maximise button opened: the form hides itself
    // first, while its frame is still maximised, and the frame goes later.
    const QEvent::Type type = event->type();
    if ((type == QEvent::Hide || type == QEvent::Show) && watched->isWidgetType()) {
        if (auto* frame =
                qobject_cast<QMdiSubWindow*>(static_cast<QWidget*>(watched)->parentWidget())) {
            if (type == QEvent::Hide && frame->isMaximized())
                leftMaximized_.insert(frame);
            else if (type == QEvent::Show)
                leftMaximized_.remove(frame);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::bringIntoView(QWidget* control) {
    QWidget* view = area_->viewport();
    if (!control || !view->isAncestorOf(control)) return;
    // The control that takes the keys is scrolled into sight; one larger
    // than the room only so far that its top and left edge show.
    const QRect at(control->mapTo(view, QPoint()), control->size());
    auto follow = [](QScrollBar* bar, int first, int last, int roomFirst, int roomLast) {
        const bool fits = last - first <= roomLast - roomFirst;
        if (first < roomFirst)
            bar->setValue(bar->value() - (roomFirst - first));
        else if (fits && last > roomLast)
            bar->setValue(bar->value() + (last - roomLast));
        else if (!fits && first > roomLast)
            bar->setValue(bar->value() + (first - roomFirst));
    };
    const QRect room = view->rect().marginsRemoved(QMargins(4, 4, 4, 4));
    follow(area_->verticalScrollBar(), at.top(), at.bottom(), room.top(), room.bottom());
    follow(area_->horizontalScrollBar(), at.left(), at.right(), room.left(), room.right());
}

void MainWindow::maximizeFront() {
    QMdiSubWindow* front = area_->activeSubWindow();
    if (!front) {
        const QList<QMdiSubWindow*> order = area_->subWindowList(QMdiArea::ActivationHistoryOrder);
        for (auto it = order.rbegin(); it != order.rend() && !front; ++it)
            if ((*it)->isVisible()) front = *it;
    }
    if (!front || !front->isVisible() || front->isMaximized() || front->isMinimized()) return;
    if (front->windowFlags() & Qt::WindowMaximizeButtonHint) front->showMaximized();
}

OpenableForm* MainWindow::activeForm() const {
    if (auto* modal = qobject_cast<OpenableForm*>(QApplication::activeModalWidget())) return modal;
    if (auto* window = qobject_cast<OpenableForm*>(QApplication::activeWindow())) return window;
    if (const QMdiSubWindow* frame = area_->activeSubWindow())
        return qobject_cast<OpenableForm*>(frame->widget());
    // A floating toolbar that took the activation leaves the form in front
    // the active one.
    if (qobject_cast<QToolBar*>(QApplication::activeWindow()))
        if (const QMdiSubWindow* frame = area_->currentSubWindow())
            return qobject_cast<OpenableForm*>(frame->widget());
    return nullptr;
}

long long MainWindow::colorNumber(const QColor& color) {
    return color.red() + color.green() * 256LL + color.blue() * 65536LL;
}

QColor MainWindow::colorOf(long long number) {
    return QColor(static_cast<int>(number & 0xFF), static_cast<int>((number >> 8) & 0xFF),
                  static_cast<int>((number >> 16) & 0xFF));
}

void MainWindow::setWallpaper(const std::string& picture) {
    wallpaper_ = picture;
    paintBackground();
}

void MainWindow::setBackColor(std::optional<long long> colorNumber) {
    backColor_ = colorNumber;
    paintBackground();
}

void MainWindow::paintBackground() {
    if (!wallpaper_.empty()) {
        const QPixmap picture(QString::fromStdString(wallpaper_));
        if (!picture.isNull()) {
            area_->setBackground(picture);
            return;
        }
    }
    area_->setBackground(backColor_ ? QBrush(colorOf(*backColor_)) : defaultBackground_);
}

void MainWindow::showClock() {
    clock_->setText(QTime::currentTime().toString("HH:mm"));
    clock_->show();
    clockTimer_.start();
}

PlacedWindow MainWindow::placed() const {
    PlacedWindow window;
    window.present.state = isMinimized()   ? WindowState::Minimized
                           : isMaximized() ? WindowState::Maximized
                                           : WindowState::Normal;
    const QRect normal =
        window.present.state == WindowState::Normal ? geometry() : normalGeometry();
    window.present.left = normal.x();
    window.present.top = normal.y();
    window.present.width = normal.width();
    window.present.height = normal.height();
    window.minimumWidth = minimumWidth();
    window.minimumHeight = minimumHeight();
    return window;
}

void MainWindow::apply(const WindowPlacement& placement) {
    switch (placement.state) {
        case WindowState::Minimized:
            setWindowState(Qt::WindowMinimized);
            return;
        case WindowState::Maximized:
            setWindowState(Qt::WindowMaximized);
            return;
        case WindowState::Normal:
            break;
    }
    setWindowState(Qt::WindowNoState);
    // Nothing stored: the window keeps the place the window manager gives it,
    // and no more than the screen's room.
    if (placement == placed().present || placement.width <= 0 || placement.height <= 0) {
        fitOntoScreen(false);
        return;
    }
    setGeometry(placement.left, placement.top, placement.width, placement.height);
    fitOntoScreen(true);
}

void MainWindow::fitOntoScreen(bool move) {
    QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shown) return;
    // A size or place kept from a larger screen, or a scale that makes the
    // designed size too large, would put the title bar or the status bar
    // out of reach: the window comes onto the room there is, with a guess
    // of the frame that the window manager adds.
    const QRect room = shown->availableGeometry().marginsRemoved(kFrameGuess);
    QRect wanted = geometry();
    wanted.setWidth(std::min(wanted.width(), room.width()));
    wanted.setHeight(std::min(wanted.height(), room.height()));
    if (!move) {
        if (wanted.size() != size()) resize(wanted.size());
        return;
    }
    if (wanted.right() > room.right()) wanted.moveRight(room.right());
    if (wanted.bottom() > room.bottom()) wanted.moveBottom(room.bottom());
    if (wanted.left() < room.left()) wanted.moveLeft(room.left());
    if (wanted.top() < room.top()) wanted.moveTop(room.top());
    if (wanted != geometry()) setGeometry(wanted);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (thermom::closeBlocked()) {
        event->ignore();
        return;
    }
    if (route_ == CloseRoute::Deferred) {
        event->ignore();
        if (exitRequest_) exitRequest_();
        return;
    }
    event->accept();
    if (quit_) quit_();
}

}  // namespace plat::core
