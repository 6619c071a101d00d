#include "core/shell/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QStatusBar>
#include <QTime>
#include <QToolBar>

#include "core/shell/thermom.h"

namespace plat::core {

MainWindow::MainWindow() : area_(new QMdiArea(this)), clock_(new QLabel(this)) {
    setObjectName("mainwindow");
    area_->setObjectName("forms");
    setCentralWidget(area_);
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
        placed->setParent(this, placed->windowFlags() | Qt::Window);
        return;
    }
    QMdiSubWindow* frame = area_->addSubWindow(placed);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    // The form closes itself; its frame goes with it.
    connect(placed, &QObject::destroyed, frame, &QObject::deleteLater);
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
    // Nothing stored: the window keeps the place the window manager gives it.
    if (placement == placed().present || placement.width <= 0 || placement.height <= 0) return;
    setGeometry(placement.left, placement.top, placement.width, placement.height);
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
