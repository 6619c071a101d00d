#include "core/shell/lock_wait_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/os/clock.h"

namespace plat::core {

namespace {

const char* const kGiveUp = "Отказаться";

/// The window the wait stands over: the one the user works in (an edit
/// form on the desktop stays in front of the main window), else `fallback`.
QWidget* standingOver(QWidget* fallback) {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* active = QApplication::activeWindow()) return active;
    return fallback;
}

QString captionOf(QWidget* parent) {
    if (parent) return parent->window()->windowTitle();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w)) return w->windowTitle();
    return QString();
}

}  // namespace

LockWaitWindow::LockWaitWindow(const QString& text, QWidget* over)
    : QDialog(over, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowStaysOnTopHint),
      text_(new QLabel(text, this)) {
    setObjectName("lockWait");
    setWindowTitle(captionOf(over));
    setWindowModality(Qt::ApplicationModal);
    text_->setObjectName("waitText");
    // Wide enough for the text and for the caption beside the title buttons.
    text_->setMinimumWidth(
        std::max(fontMetrics().averageCharWidth() * 44,
                 fontMetrics().horizontalAdvance(windowTitle()) + fontMetrics().height() * 6));
    text_->setWordWrap(true);
    auto* running = new QProgressBar(this);  // no total: it runs while the loop turns
    running->setObjectName("waitBar");
    running->setRange(0, 0);
    running->setTextVisible(false);
    running->setFixedHeight(fontMetrics().height());
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* giveUp = buttons->addButton(kGiveUp, QDialogButtonBox::RejectRole);
    giveUp->setObjectName("giveUp");
    giveUp->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &LockWaitWindow::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(running);
    layout->addWidget(buttons);
    adjustSize();
    setFixedSize(size());
}

void LockWaitWindow::reject() {
    gaveUp_ = true;  // the window stays until the wait ends
}

void LockWaitWindow::closeEvent(QCloseEvent* event) {
    gaveUp_ = true;
    event->ignore();
}

LockWaiter::LockWaiter(QWidget* parent, std::function<void(const std::string&)> status,
                       LockWaitTiming timing)
    : parent_(parent), status_(std::move(status)), timing_(timing) {}

LockWaiter::~LockWaiter() = default;

bool LockWaiter::pause(const std::string& what, int attempt) {
    const os::Clock& clock = os::clock();
    const int64_t begun = clock.monotonicMillis();
    if (!waiting_ || attempt <= 1) {
        waiting_ = true;
        started_ = begun;
        window_.reset();
    }
    if (status_) status_(what);
    if (window_) window_->setText(QString::fromStdString(what));
    // Wakes the loop to look at the clock, which may be a test's.
    QTimer tick;
    tick.start(timing_.tickMillis);
    for (;;) {
        const int64_t now = clock.monotonicMillis();
        if (!window_ && now - started_ >= timing_.showAfterMillis) {
            window_ = std::make_unique<LockWaitWindow>(QString::fromStdString(what),
                                                       standingOver(parent_));
            // The window it stands over may go first and take it along.
            QObject::connect(window_.get(), &QObject::destroyed, [this] { window_.release(); });
            window_->show();
            window_->raise();
            window_->activateWindow();
        }
        if (window_ && window_->gaveUp()) return false;
        if (now - begun >= timing_.retryMillis) return true;
        QEventLoop::ProcessEventsFlags flags = QEventLoop::WaitForMoreEvents;
        if (!window_) flags |= QEventLoop::ExcludeUserInputEvents;
        QCoreApplication::processEvents(flags);
    }
}

void LockWaiter::end() {
    window_.reset();
    waiting_ = false;
    if (status_) status_("");
}

}  // namespace plat::core
