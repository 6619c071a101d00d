// The open-windows toolbar.
#include "core/shell/windows_bar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <algorithm>

#include "core/shell/openable_form.h"

namespace plat::core {
namespace {

constexpr int kCaptionLength = 16;
constexpr int kButtonHeight = 14;
constexpr int kExtraWidth = 7;

// Compares through QString, so case is ignored for Cyrillic and other letters too, not just for
// Latin ones.
bool sameName(std::string_view a, std::string_view b) {
    return QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size()))
               .compare(QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size())),
                        Qt::CaseInsensitive) == 0;
}

}  // namespace

// Takes the form's own window name if the content is an OpenableForm, else the content's object
// name, and the frame's object name only when the frame is empty. Lists, buttons and lookups all
// identify a window by this result.
std::string windowNameOf(const QMdiSubWindow& window) {
    if (const auto* form = qobject_cast<const OpenableForm*>(window.widget()))
        return form->windowName();
    if (const QWidget* inside = window.widget()) return inside->objectName().toStdString();
    return window.objectName().toStdString();
}

WB_button::WB_button(WindowsBar& bar) : QToolButton(&bar), bar_(bar) {
    setCheckable(true);
    // A click must not take the keyboard from the form being worked in.
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setAutoRaise(false);
    QFont f("Arial");
    f.setPointSize(8);
    setFont(f);
    setMinimumHeight(kButtonHeight);
    setVisible(false);
    connect(this, &QToolButton::clicked, this, [this] { bar_.ActWin(*this); });
}

// Runs for new buttons and again on each rebuild that finds nothing changed, so it must be
// repeatable. If no window bears the name, the name itself becomes the caption and the icon is
// left alone.
void WB_button::Init(const std::string& windowName) {
    if (windowName.empty()) {
        wname_.clear();
        setVisible(false);
        return;
    }
    QMdiSubWindow* window = bar_.windowNamed(windowName);
    QString title = window ? window->windowTitle() : QString();
    // The title comes from the frame, then from the form inside it, and last from the window name.
    if (window && window->widget() && title.isEmpty()) title = window->widget()->windowTitle();
    if (title.isEmpty()) title = QString::fromStdString(windowName);
    if (window) {
        QIcon picture = window->widget() ? window->widget()->windowIcon() : QIcon();
        // The program's own icon stands on every window; only a form's own
        // picture is shown.
        if (picture.cacheKey() == QApplication::windowIcon().cacheKey()) picture = QIcon();
        // A new icon repaints the button even when it is the same.
        if (picture.cacheKey() != icon().cacheKey()) setIcon(picture);
    }
    QFont f = font();
    const QString style = QString::fromStdString(bar_.cfontstyle).toUpper();
    f.setItalic(style.contains('I'));
    f.setStrikeOut(style.contains('-'));
    f.setUnderline(style.contains('U'));
    // The checked state counts here as well, so refreshing the button of the front window does not
    // lose its bold type.
    f.setBold(style.contains('B') || isChecked());
    setFont(f);
    QString caption = title.toLower();
    // A title of 16 characters is shown whole and needs no tooltip; one of 20 shows its first 16
    // and two dots. The status tip carries the full title either way.
    if (caption.size() > kCaptionLength) {
        caption = caption.left(kCaptionLength) + "..";
        setToolTip(title);
    } else {
        setToolTip(QString());
    }
    setText(caption);
    setStatusTip(title);
    // Measured after the font is set, since bold text is wider. A caption of 60 pixels with a 16
    // pixel icon gives 60 + 20 + 7 = 87.
    const int iconWidth = icon().isNull() ? 0 : iconSize().width() + 4;
    setMinimumWidth(fontMetrics().horizontalAdvance(caption) + iconWidth + kExtraWidth);
    wname_ = windowName;
    setVisible(true);
}

void WB_button::setPressed(bool pressed) {
    setChecked(pressed);
    QFont f = font();
    // A style that contains "B" keeps the button bold after release. The font is set only when
    // boldness really changes, which spares a repaint.
    const bool bold = pressed || QString::fromStdString(bar_.cfontstyle).toUpper().contains('B');
    if (f.bold() != bold) {
        f.setBold(bold);
        setFont(f);
    }
}

void WB_button::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        // The copy keeps the name steady: the rebuild in DelWin may hand this button to another
        // window or empty it. The release is not passed on, so a right click never counts as a
        // normal click.
        const std::string name = wname_;
        bar_.DelWin(name);  // may hide this button
        return;
    }
    QToolButton::mouseReleaseEvent(event);
}

WindowsBar::WindowsBar(QMdiArea& area) : QToolBar("Открытые окна"), area_(area) {
    setMovable(false);
    setFloatable(false);
    // Right presses are then delivered to the bar as mouse events, which mousePressEvent relies
    // on, instead of opening a context menu.
    setContextMenuPolicy(Qt::PreventContextMenu);
    // Sees the focus arrive (which control of each window had the keyboard
    // last, to give it back) and the key or click that ends a right press.
    qApp->installEventFilter(this);
    timer_.setInterval(kTickMs);
    connect(&timer_, &QTimer::timeout, this, &WindowsBar::tick);
    timer_.start();
}

// Where several windows share a name, the one opened first is found.
QMdiSubWindow* WindowsBar::windowNamed(const std::string& name) const {
    for (QMdiSubWindow* window : area_.subWindowList(QMdiArea::CreationOrder))
        if (sameName(windowNameOf(*window), name)) return window;
    return nullptr;
}

// The bar leaves itself out by its object name. The limit is applied after the filtering, so
// skipped windows use up none of the places.
std::vector<QMdiSubWindow*> WindowsBar::eligible() const {
    std::vector<QMdiSubWindow*> out;
    for (QMdiSubWindow* window : area_.subWindowList(QMdiArea::CreationOrder)) {
        const std::string name = windowNameOf(*window);
        if (name.empty() || !window->isVisible() || name.starts_with("__") ||
            sameName(name, "qwfind") || sameName(name, objectName().toStdString()))
            continue;
        out.push_back(window);
        if (static_cast<int>(out.size()) == kMaxWindows) break;
    }
    return out;
}

// Brings the pressed button in line with the window in front; it never activates a window itself.
// A hidden bar does no work.
void WindowsBar::tick() {
    if (!isVisible()) return;
    QMdiSubWindow* front = area_.activeSubWindow();
    // A floating toolbar that took the activation leaves the front as it was.
    if (!front && qobject_cast<QToolBar*>(QApplication::activeWindow()))
        front = area_.currentSubWindow();
    const auto all = area_.subWindowList();
    if (wcount() != static_cast<int>(all.size())) rebuild();
    if (!front) {
        if (active_) active_->setPressed(false);
        active_ = nullptr;
        return;
    }
    const std::string name = windowNameOf(*front);
    auto at = std::find_if(awins_.begin(), awins_.end(),
                           [&](const std::string& listed) { return sameName(listed, name); });
    if (at == awins_.end()) {
        rebuild();
        at = std::find_if(awins_.begin(), awins_.end(),
                          [&](const std::string& listed) { return sameName(listed, name); });
        // The front window may have no button even after a rebuild, for example when its name
        // begins with "__"; the pressed button then stays as it is.
        if (at == awins_.end()) return;
    }
    // The place is kept as a number because a rebuild may replace awins_ and leave the iterator
    // dangling. awins_ and buttons_ run in parallel, so one index serves both.
    const size_t k = static_cast<size_t>(at - awins_.begin());
    if (k >= buttons_.size() || !sameName(buttons_[k]->wname(), name)) rebuild();
    if (k >= buttons_.size()) return;
    press(buttons_[k]);
}

// Marks a button without touching its window, unlike ActWin. Releasing the former button first
// keeps a single one pressed, and a button already pressed is left alone, so repeated ticks do not
// repaint it.
void WindowsBar::press(WB_button* button) {
    if (active_ && active_ != button) active_->setPressed(false);
    active_ = button;
    if (!button->isChecked()) button->setPressed(true);
}

// Merges the open windows into the present order. With a, b, c listed and c, d, a open, b is
// dropped and d appended, giving a, c, d. Windows that share a name get one button between them.
void WindowsBar::rebuild() {
    const std::vector<QMdiSubWindow*> windows = eligible();
    std::vector<std::string> names;
    names.reserve(windows.size());
    for (QMdiSubWindow* window : windows) names.push_back(windowNameOf(*window));
    auto listed = [](const std::vector<std::string>& list, const std::string& name) {
        return std::any_of(list.begin(), list.end(),
                           [&](const std::string& other) { return sameName(other, name); });
    };
    // The names that stay keep their order; new ones come last.
    std::vector<std::string> next = awins_;
    std::erase_if(next, [&](const std::string& name) { return !listed(names, name); });
    for (const std::string& name : names)
        if (!listed(next, name)) next.push_back(name);
    // Nothing is rearranged if the list is unchanged, each button bears the name at its place and
    // the spare buttons have empty names.
    bool same = next == awins_;
    for (size_t i = 0; same && i < buttons_.size(); ++i) {
        const std::string& shown = buttons_[i]->wname();
        same = i < next.size() ? shown == next[i] : shown.empty();
    }
    if (same) {
        // Titles may change while the window stays.
        for (size_t i = 0; i < next.size(); ++i) buttons_[i]->Init(next[i]);
        return;
    }
    // Painting is held back until all buttons are set, so the change appears in one go.
    setUpdatesEnabled(false);
    awins_ = std::move(next);
    // Buttons are added but never removed; surplus ones are hidden and used again. buttons_ is
    // therefore never shorter than awins_, which the indexing above depends on.
    while (buttons_.size() < awins_.size()) {
        auto* button = new WB_button(*this);
        button->setObjectName(QString("WB_button%1").arg(buttons_.size() + 1));
        actions_.push_back(addWidget(button));
        buttons_.push_back(button);
    }
    for (size_t i = 0; i < buttons_.size(); ++i) {
        WB_button* button = buttons_[i];
        const std::string name = i < awins_.size() ? awins_[i] : std::string();
        // When a window to the left closes, names move to other buttons, and the pressed one may
        // now stand for a different window. It is released before Init, which replaces the name
        // compared here and takes the bold type from the checked state. The next tick presses the
        // right button.
        if (button == active_ && !sameName(button->wname(), name)) {
            button->setPressed(false);
            active_ = nullptr;
        }
        button->Init(name);
        // A toolbar shows or hides its widgets through their actions.
        actions_[i]->setVisible(!name.empty());
    }
    setUpdatesEnabled(true);
}

// Serves both a click and the end of a right press on the bar. A button without a name has no
// window to bring forward, so only the list is renewed.
void WindowsBar::ActWin(WB_button& button) {
    if (button.wname().empty()) {
        rebuild();
        return;
    }
    if (active_ && active_ != &button) active_->setPressed(false);
    active_ = &button;
    if (QMdiSubWindow* window = windowNamed(button.wname())) {
        // The click has already toggled the button, so clicking the pressed one would leave it
        // released; this sets it again.
        button.setPressed(true);
        // The keys go to the window chosen, to the control it had focused
        // last; the activation alone would put them on its first control.
        const auto last = lastFocus_.find(window);
        // The remembered control may have been deleted, which empties the guarded pointer. The
        // form's own focus widget is tried next, then the frame itself.
        QPointer<QWidget> focus = last != lastFocus_.end() ? last->second : nullptr;
        if (!focus && window->widget()) focus = window->widget()->focusWidget();
        area_.setActiveSubWindow(window);
        window->raise();
        (focus ? focus.data() : static_cast<QWidget*>(window))->setFocus(Qt::OtherFocusReason);
    } else {
        // No window bears this name any more; the button stays released until a rebuild removes
        // it.
        button.setPressed(false);
    }
}

void WindowsBar::DelWin(const std::string& windowName) {
    // The frame closes its form first; a form that refuses stays.
    if (QMdiSubWindow* window = windowNamed(windowName)) window->close();
    // Renews the bar at once instead of waiting for the timer. A closed window is no longer
    // visible, so eligible() skips it even if its object still exists; one that refused to close
    // keeps its button.
    rebuild();
}

void WindowsBar::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();  // the toolkit's own reaction is not wanted
}

void WindowsBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton || holding_) {
        QToolBar::mousePressEvent(event);
        return;
    }
    event->accept();
    // The event filter has already seen this press while holding_ was false, so the press cannot
    // end the hold that it starts.
    holdModifiers(true);
    holding_ = true;
}

void WindowsBar::noteFocus(QWidget& widget, Qt::FocusReason reason) {
    // A control that loses the keyboard because it is hidden or disabled
    // hands it on as if by Tab; only a real Tab counts.  A window that is
    // being activated puts the keyboard back where it thinks fit; only
    // what happens in the window in front counts.
    const bool tab = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
    if ((tab && !tabbing_) || reason == Qt::ActiveWindowFocusReason ||
        reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason)
        return;
    // Climbs from the control to the sub-window around it. A control outside any sub-window, such
    // as one on a toolbar, runs off the top and is not remembered.
    for (QWidget* up = &widget; up; up = up->parentWidget()) {
        auto* window = qobject_cast<QMdiSubWindow*>(up);
        if (!window) continue;
        if (window->mdiArea() != &area_ || window != area_.activeSubWindow()) return;
        // An entry lasts as long as its window, so the signal is connected once per window.
        // Erasing it on destruction keeps a later window at the same address from inheriting a
        // stale control.
        if (!lastFocus_.contains(window))
            connect(window, &QObject::destroyed, this,
                    [this, window] { lastFocus_.erase(window); });
        lastFocus_[window] = &widget;
        return;
    }
}

// Installed on the application, so it sees the events of all its objects. It only observes and
// leaves the result to the base class.
bool WindowsBar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && watched->isWidgetType() &&
        watched == QApplication::focusWidget()) {
        noteFocus(*static_cast<QWidget*>(watched), static_cast<QFocusEvent*>(event)->reason());
    } else if (event->type() == QEvent::KeyPress && !tabbing_) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            tabbing_ = true;  // until the key has been handled
            QTimer::singleShot(0, this, [this] { tabbing_ = false; });
        }
    }
    if (holding_ &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)) {
        const auto* key =
            event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
        // Shift, Ctrl and Alt do not end the hold, whether they come from the user or from
        // holdModifiers.
        const bool modifierKey =
            key && (key->key() == Qt::Key_Shift || key->key() == Qt::Key_Control ||
                    key->key() == Qt::Key_Alt);
        if (!modifierKey) {
            // Cleared before anything is sent or activated, so events caused by the steps below
            // cannot end the hold a second time.
            holding_ = false;
            holdModifiers(false);
            if (active_) ActWin(*active_);
        }
    }
    return QToolBar::eventFilter(watched, event);
}

// Sends the key events to the control that has the focus; without one it does nothing.
void WindowsBar::holdModifiers(bool down) {
    QWidget* target = QApplication::focusWidget();
    if (!target) return;
    const QEvent::Type type = down ? QEvent::KeyPress : QEvent::KeyRelease;
    Qt::KeyboardModifiers held =
        down ? Qt::NoModifier : Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    const std::pair<Qt::Key, Qt::KeyboardModifier> keys[] = {{Qt::Key_Shift, Qt::ShiftModifier},
                                                             {Qt::Key_Control, Qt::ControlModifier},
                                                             {Qt::Key_Alt, Qt::AltModifier}};
    // Each event carries the modifiers as they stand after it. Pressing gives Shift, then Shift
    // and Ctrl, then all three; releasing gives Ctrl and Alt, then Alt, then none.
    for (const auto& [key, modifier] : keys) {
        if (down)
            held |= modifier;
        else
            held &= ~modifier;
        QKeyEvent synthesised(type, key, held);
        // sendEvent returns only after delivery, so an event on the stack is sufficient.
        QApplication::sendEvent(target, &synthesised);
    }
}

}  // namespace plat::core
