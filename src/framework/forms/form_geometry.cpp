// The form base: the end of the opening (buttons, minimum size, restored
// geometry, first show) and the geometry kept in the settings file.
#include <QApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QResizeEvent>
#include <QScreen>
#include <QSizeGrip>

#include "core/settings/window_placement.h"
#include "core/shell/main_window.h"
#include "core/ui/interaction.h"
#include "framework/forms/form_impl.h"
#include "framework/layout/tag_resizer.h"
#include "framework/layout/tags.h"

namespace plat::framework {

namespace {

/// The button bar keeps as far from the form's right (or bottom) edge as
/// its first button stands from its left (or top) one.
constexpr int kBarMargin = 5;

/// The room a window may take: the main window's area for a sub-window,
/// else the screen it stands on.
QRect roomFor(QWidget& frame) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(&frame))
        if (QMdiArea* area = sub->mdiArea()) return area->viewport()->rect();
    QScreen* screen = QGuiApplication::screenAt(frame.geometry().center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

/// Moves (and if need be shrinks) `wanted` so that it lies inside `room`.
QRect ontoRoom(QRect wanted, const QRect& room) {
    if (room.isEmpty()) return wanted;
    wanted.setWidth(std::min(wanted.width(), room.width()));
    wanted.setHeight(std::min(wanted.height(), room.height()));
    if (wanted.right() > room.right()) wanted.moveRight(room.right());
    if (wanted.bottom() > room.bottom()) wanted.moveBottom(room.bottom());
    if (wanted.left() < room.left()) wanted.moveLeft(room.left());
    if (wanted.top() < room.top()) wanted.moveTop(room.top());
    return wanted;
}

/// The decoration that the window manager puts round a window of its own:
/// known once the window has been shown; until then the main window's is
/// the best guess.  None for a sub-window, whose geometry holds its own.
QMargins decorationOf(const QWidget& frame) {
    if (!frame.isWindow()) return {};
    auto decoration = [](const QWidget& w) {
        const QRect inner = w.geometry();
        const QRect outer = w.frameGeometry();
        return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                        outer.right() - inner.right(), outer.bottom() - inner.bottom());
    };
    const QMargins own = decoration(frame);
    if (!own.isNull()) return own;
    const QWidget* main = core::workplace().window;
    return main && main != &frame && main->isVisible() ? decoration(*main) : QMargins();
}

core::PlacedWindow placedOf(QWidget& form, bool maximizableChild) {
    QWidget& frame = frameOf(form);
    core::PlacedWindow placed;
    placed.present.state = frame.isMinimized()   ? core::WindowState::Minimized
                           : frame.isMaximized() ? core::WindowState::Maximized
                                                 : core::WindowState::Normal;
    const QRect at = placed.present.state == core::WindowState::Normal ? frame.geometry()
                                                                       : frame.normalGeometry();
    placed.present = {placed.present.state, at.x(), at.y(), at.width(), at.height()};
    placed.minimumWidth = frame.minimumWidth();
    placed.minimumHeight = frame.minimumHeight();
    placed.maximizableChild = maximizableChild;
    return placed;
}

}  // namespace

Qt::WindowFlags myform::windowHints() const {
    Qt::WindowFlags hints = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (options_.sizable) hints |= Qt::WindowMinMaxButtonsHint;
    return hints;
}

void myform::applyWindowHints() {
    if (options_.closeBox) return;
    // Placed by now: a sub-window takes the hints on its frame, which the
    // main window's area made with every decoration.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->setWindowFlags(Qt::SubWindow | windowHints());
    else if (isWindow())
        setWindowFlags(windowType() | windowHints());
}

void myform::placeOverMainWindow() {
    // A window of its own (a desktop form, a modal dialog) opens centred
    // over the main window, or over the screen when there is none, and
    // wholly on the screen; a saved placement may then say otherwise.
    if (&frameOf(*this) != this || !isWindow()) return;
    QWidget* over = core::workplace().window;
    if (!over || !over->isVisible()) over = parentWidget() ? parentWidget()->window() : nullptr;
    QScreen* screen = over && over->isVisible() ? over->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    const QPoint centre =
        over && over->isVisible() ? over->frameGeometry().center() : room.center();
    // move() places the window with its decoration
    QRect wanted(QPoint(0, 0), size().grownBy(decorationOf(*this)));
    wanted.moveCenter(centre);
    move(ontoRoom(wanted, room).topLeft());
}

bool myform::init_resize(bool noVisible, bool noRestore) {
    applyWindowHints();
    resizer_->setSaver([this] {
        os::IniFile* settings = core::workplace().settings;
        if (noshow || !settings) return;
        const bool child = options_.childWindow && options_.sizable &&
                           qobject_cast<QMdiSubWindow*>(parentWidget()) != nullptr;
        try {
            core::SaveWin(*settings, windowName(), placedOf(*this, child), core::WindowRole::Form);
        } catch (const std::exception& e) {
            core::interaction().status(std::string("Положение окна не сохранено: ") + e.what());
        }
    });
    if (noVisible) return true;  // out of sight until the caller shows it
    layOut(noRestore);
    show();
    if (QWidget& frame = frameOf(*this); &frame != this && !frame.isVisible()) frame.show();
    // The form opens in front with the keys, whatever the window manager's
    // habit with new windows: also a list opened inside the main window from
    // a window of its own (a chooser opened from an edit form).
    if (!options_.modal && !QApplication::activeModalWidget()) bringToFront(*this);
    if (start_control) {
        start_control->setFocus(Qt::OtherFocusReason);
    } else if (!isAncestorOf(QApplication::focusWidget())) {
        // Without a start control the keys go to the first control in the
        // tab order, inside the main window as in a window of its own.
        for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
            if (isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
                w->isVisibleTo(this)) {
                w->setFocus(Qt::OtherFocusReason);
                break;
            }
    }
    return true;
}

void myform::layOut(bool noRestore) {
    if (impl_->laidOut) return;
    if (startwidth) startwidth = width();
    if (dogroup_->isnew && !dogroup_->butcreate) {
        dogroup_->showkey();
        placeButtons();
    }
    setMinimumSize(size());
    if (impl_->grip) {
        const QSize grip = impl_->grip->sizeHint();
        impl_->grip->setGeometry(width() - grip.width(), height() - grip.height(), grip.width(),
                                 grip.height());
    }
    resizer_->start();
    impl_->laidOut = true;
    placeOverMainWindow();
    if (!noRestore) restorePlacement();
    resizer_->do_resize();
    afte_resiize();
    setUpdatesEnabled(true);
}

void myform::placeButtons() {
    dogr& bar = *dogroup_;
    if (bar.buttons().empty() || bar.size().isEmpty()) {
        bar.hide();
        return;
    }
    QSize content = impl_->content;
    if (content.isEmpty()) content = size();
    if (bar.butt_vert) {
        setComment(bar, "H+");
        bar.move(content.width(), 0);
        resize(content.width() + bar.width(),
               std::max(content.height(), bar.height() + kBarMargin));
    } else {
        setComment(bar, "V+");
        bar.move(0, content.height());
        resize(std::max(content.width(), bar.width() + kBarMargin),
               content.height() + bar.height());
    }
    impl_->barPlaced = true;
    bar.show();
}

void myform::rebuildButtons() {
    if (!impl_->laidOut) return;  // the first layout builds and places them
    dogr& bar = *dogroup_;
    bar.showkey();
    if (bar.buttons().empty() || bar.size().isEmpty()) {
        bar.hide();
        return;
    }
    if (!impl_->barPlaced) {
        // A form that opened without buttons makes room for them at its
        // bottom (or right) edge: its stretching controls give way, as if
        // the form had shrunk by the bar.
        setComment(bar, "");
        if (bar.butt_vert)
            resizer::make_resize(*this, 0, -bar.width());
        else
            resizer::make_resize(*this, -bar.height(), 0);
        setComment(bar, bar.butt_vert ? "H+" : "V+");
        bar.move(bar.butt_vert ? width() - bar.width() : 0,
                 bar.butt_vert ? 0 : height() - bar.height());
        impl_->barPlaced = true;
    }
    // The form grows when the new buttons need more room than it has.
    QSize needed = size();
    if (bar.butt_vert)
        needed.setHeight(std::max(needed.height(), bar.y() + bar.height() + kBarMargin));
    else
        needed.setWidth(std::max(needed.width(), bar.x() + bar.width() + kBarMargin));
    if (needed != size()) {
        setMinimumSize(minimumSize().expandedTo(needed));
        QWidget& frame = frameOf(*this);
        frame.resize(frame.size() + (needed - size()));
    }
    bar.show();
}

void myform::restorePlacement() {
    os::IniFile* settings = core::workplace().settings;
    if (!settings) return;
    QWidget& frame = frameOf(*this);
    const bool child = options_.childWindow && options_.sizable && &frame != this;
    const core::WindowPlacement placement =
        core::RestoreWin(*settings, windowName(), placedOf(*this, child), core::WindowRole::Form);
    switch (placement.state) {
        case core::WindowState::Maximized:
            // a sub-window takes its state only once it is shown
            if (&frame != this)
                frame.showMaximized();
            else
                frame.setWindowState(Qt::WindowMaximized);
            return;
        case core::WindowState::Minimized:
            frame.setWindowState(Qt::WindowMinimized);
            return;
        case core::WindowState::Normal:
            break;
    }
    QRect wanted(placement.left, placement.top, placement.width, placement.height);
    wanted.setSize(wanted.size().expandedTo(frame.minimumSize()));
    // A place saved on a larger screen, or on one that is gone, comes back
    // onto the room there is now, title bar and all.
    const QMargins decoration = decorationOf(frame);
    wanted = ontoRoom(wanted.marginsAdded(decoration), roomFor(frame)).marginsRemoved(decoration);
    if (wanted != frame.geometry()) frame.setGeometry(wanted);
}

void myform::resizeEvent(QResizeEvent* event) {
    core::OpenableForm::resizeEvent(event);
    if (!impl_->laidOut) return;
    resizer_->do_resize();
    if (impl_->grip) impl_->grip->setVisible(!frameOf(*this).isMaximized());
}

}  // namespace plat::framework
