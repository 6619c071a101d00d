// The form base: the end of the opening (buttons, minimum size, restored
// geometry, first show) and the geometry kept in the settings file.
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QResizeEvent>
#include <QScreen>
#include <QSizeGrip>

#include "core/settings/window_placement.h"
#include "core/ui/interaction.h"
#include "framework/forms/form_impl.h"
#include "framework/layout/tag_resizer.h"
#include "framework/layout/tags.h"

namespace plat::framework {

namespace {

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

bool myform::init_resize(bool noVisible, bool noRestore) {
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
    if (start_control) start_control->setFocus(Qt::OtherFocusReason);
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
        resize(content.width() + bar.width(), std::max(content.height(), bar.height()));
    } else {
        setComment(bar, "V+");
        bar.move(0, content.height());
        resize(std::max(content.width(), bar.width()), content.height() + bar.height());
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
    // onto the room there is now.
    wanted = ontoRoom(wanted, roomFor(frame));
    if (wanted != frame.geometry()) frame.setGeometry(wanted);
}

void myform::resizeEvent(QResizeEvent* event) {
    core::OpenableForm::resizeEvent(event);
    if (!impl_->laidOut) return;
    resizer_->do_resize();
    if (impl_->grip) impl_->grip->setVisible(!frameOf(*this).isMaximized());
}

}  // namespace plat::framework
