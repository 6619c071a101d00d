#include "framework/layout/splitter.h"

#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "core/shell/openable_form.h"
#include "framework/layout/tags.h"

namespace plat::framework {

SplitterBar::SplitterBar(QWidget& container) : QWidget(&container) {
    setCursor(Qt::SplitHCursor);
    setComment(*this, "V:");
    resize(4, container.height());
}

QWidget& SplitterBar::form() const {
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<core::OpenableForm*>(w)) return *w;
    return *window();
}

void SplitterBar::start() {
    saveminw = form().width();
    started_ = true;
    sinit();
}

void SplitterBar::showEvent(QShowEvent* event) {
    if (!started_) start();
    QWidget::showEvent(event);
}

int SplitterBar::bounded(int left) const {
    left = std::max(left, minleft);
    return std::min(left, form().width() - minright);
}

void SplitterBar::press() {
    ismove = true;
    savex = x();
    dragStarted();
}

void SplitterBar::moveTo(int pointerX) {
    if (!ismove) return;
    move(bounded(pointerX - width() / 2), y());
}

void SplitterBar::release() {
    if (!ismove) return;
    if (boundsOnRelease()) move(bounded(x()), y());
    dragEnded();
    ndeltax = x() - savex;
    ismove = false;
    if (QWidget* container = parentWidget()) sresize(*container, ndeltax);

    QWidget& f = form();
    int minimum = lrightstrech ? f.minimumWidth() + ndeltax : f.width() - (x() - minleft);
    minimum = minimum >= saveminw ? std::min(minimum, f.width()) : saveminw;
    f.setMinimumWidth(std::max(saveminw, minimum));
    const bool child = qobject_cast<QMdiSubWindow*>(f.parentWidget()) != nullptr;
    if (widensMaximised() && child && f.parentWidget()->isMaximized())
        f.resize(f.minimumWidth(), f.height());
}

void SplitterBar::sresize(QWidget& object, int d) {
    const auto children = object.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* control : children) {
        if (control->isWindow()) continue;
        const std::string tags = tagsOf(*control);
        if (!tags.empty()) {
            QRect g = control->geometry();
            if (tags.find("M:") != std::string::npos) g.moveLeft(g.left() + d);
            if (tags.find("L:") != std::string::npos) g.setWidth(g.width() + d);
            if (tags.find("R:") != std::string::npos) {
                g.moveLeft(g.left() + d);
                g.setWidth(g.width() - d);
            }
            if (g != control->geometry()) control->setGeometry(g);
        }
        if (auto* grid = dynamic_cast<TagResizable*>(control)) {
            if (tags.find("R:") != std::string::npos)
                grid->_resize(0, -d, true);
            else if (tags.find("L:") != std::string::npos)
                grid->_resize(0, d, true);
        } else {
            sresize(*control, d);
        }
    }
}

void SplitterBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) press();
}

void SplitterBar::mouseMoveEvent(QMouseEvent* event) {
    if (ismove && parentWidget())
        moveTo(parentWidget()->mapFromGlobal(event->globalPosition().toPoint()).x());
}

void SplitterBar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) release();
}

split::split(QWidget& container) : SplitterBar(container) {}

void split::dragStarted() {
    if (!ctsplit1_) {
        ctsplit1_ = new QWidget(this);
        ctsplit1_->setObjectName("ctsplit1");
        ctsplit1_->setEnabled(false);
        ctsplit1_->setAutoFillBackground(true);
        QPalette grey = ctsplit1_->palette();
        grey.setColor(QPalette::Window, QColor(128, 128, 128));
        ctsplit1_->setPalette(grey);
    }
    ctsplit1_->setGeometry(0, 0, width(), height());
    ctsplit1_->show();
    raise();
}

void split::dragEnded() {
    if (ctsplit1_) ctsplit1_->hide();
}

slice::slice(QWidget& container) : SplitterBar(container) {}

void slice::dragStarted() {
    raise();
}

void slice::dragEnded() {
    update();
}

void slice::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor pen = palette().color(QPalette::WindowText);
    const QColor shown =
        ismove ? pen : QColor(255 - pen.red(), 255 - pen.green(), 255 - pen.blue());
    painter.fillRect(rect(), ismove ? shown.darker(150) : shown.lighter(110));
}

}  // namespace plat::framework
