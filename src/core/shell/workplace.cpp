#include "core/shell/workplace.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace plat::core {

namespace {

Workplace current;

class KeyRouter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
        // A key that no control took travels up to the parents: it was
        // previewed already when it reached the first of them.
        if (event == lastEvent_ && type == lastType_ && lastReceiver_ &&
            isAncestor(receiver, lastReceiver_))
            return false;
        lastEvent_ = event;
        lastType_ = type;
        lastReceiver_ = receiver;
        KeyPreview* preview = previewOf(receiver);
        if (!preview) return false;
        auto& key = *static_cast<QKeyEvent*>(event);
        if (type == QEvent::KeyPress) return preview->previewKey(key);
        if (!preview->holdsKeys()) return false;
        key.accept();  // no shortcut runs: the press comes and is swallowed
        return true;
    }

private:
    static bool isAncestor(const QObject* older, const QObject* of) {
        for (const QObject* o = of->parent(); o; o = o->parent())
            if (o == older) return true;
        return false;
    }
    /// The window that previews the keys of `receiver`; a key typed in
    /// another window (a message box, a list that drops down) is its own.
    static KeyPreview* previewOf(QObject* receiver) {
        for (QObject* o = receiver; o; o = o->parent()) {
            if (auto* preview = dynamic_cast<KeyPreview*>(o)) return preview;
            if (o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) return nullptr;
        }
        return nullptr;
    }

    const QEvent* lastEvent_ = nullptr;
    QEvent::Type lastType_ = QEvent::None;
    QPointer<QObject> lastReceiver_;
};

}  // namespace

const Workplace& workplace() {
    return current;
}

void setWorkplace(const Workplace& place) {
    current = place;
}

void installKeyRouter() {
    static QPointer<KeyRouter> router;
    if (!qApp) return;
    if (!router) router = new KeyRouter(qApp);
    // Installed again it comes first again: the form sees a key before any
    // filter installed after it.
    qApp->installEventFilter(router);
}

}  // namespace plat::core
