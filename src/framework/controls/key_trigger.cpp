/*
 * Runs an action for one key combination on a widget through an event filter, which sees the key
 * before the widget does. The filter object is the widget's child, so Qt deletes both together.
 */
#include "framework/controls/key_trigger.h"

#include <QEvent>
#include <QKeyEvent>

namespace plat::framework {

namespace {

class KeyTrigger final : public QObject {
public:
    KeyTrigger(QWidget& widget, QKeyCombination key, std::function<bool()> action)
        : QObject(&widget), key_(key), action_(std::move(action)) {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
            return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        // Qt marks keys of the numeric pad with a modifier of their own; without the mask they
        // would not match.
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (key->key() != key_.key() || mods != key_.keyboardModifiers()) return false;
        // Once this is accepted, Qt sends the key again as a KeyPress, and only that runs the
        // action.
        if (type == QEvent::ShortcutOverride) {
            key->accept();  // the key is the widget's, not a shortcut's
            return false;
        }
        return action_();
    }

private:
    QKeyCombination key_;
    std::function<bool()> action_;
};

}  // namespace

void onKey(QWidget& widget, QKeyCombination key, std::function<bool()> action) {
    new KeyTrigger(widget, key, std::move(action));  // a child of the widget
}

}  // namespace plat::framework
