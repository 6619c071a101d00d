#include "documents/choice_focus/choice_focus.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

#include "framework/forms/myform.h"

namespace plat::documents {

namespace {
/// The moments after a choice at which the keys are put right again: the
/// window system and the form's own showing hand them about meanwhile.
constexpr int kSettleMillis[] = {0, 40, 120, 250, 400};
/// Keys within this time after the choice belong to the choice itself.
constexpr int kOwnKeyMillis = 20;
}  // namespace

ChoiceFocus::ChoiceFocus(framework::myform& form) : QObject(&form), form_(form) {
    form_.installEventFilter(this);
}

void ChoiceFocus::give(QWidget& control) {
    wanted_ = &control;
    given_.start();
    qApp->installEventFilter(this);  // a key typed ends the care
    control.setFocus(Qt::OtherFocusReason);
    const QPointer<QWidget> at(&control);
    for (const int millis : kSettleMillis)
        QTimer::singleShot(millis, this, [this, at] {
            if (wanted_ && wanted_ == at && wanted_->isVisible() &&
                QApplication::focusWidget() != wanted_)
                wanted_->setFocus(Qt::OtherFocusReason);
        });
    QTimer::singleShot(kSettleMillis[std::size(kSettleMillis) - 1] + 1, this, [this, at] {
        if (wanted_ == at) release();
    });
}

void ChoiceFocus::release() {
    wanted_ = nullptr;
    qApp->removeEventFilter(this);
}

bool ChoiceFocus::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == &form_ && type == QEvent::Show && form_.start_control) {
        // The first showing puts the keys on the start control; later ones
        // leave them be.
        QTimer::singleShot(0, this, [this] { form_.start_control = nullptr; });
    }
    // A key typed after the choice (not the one that made it, still on its
    // way) means the user goes on from where the keys are.
    if (wanted_ && type == QEvent::KeyPress && given_.elapsed() > kOwnKeyMillis) release();
    return QObject::eventFilter(watched, event);
}

}  // namespace plat::documents
