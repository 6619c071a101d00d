#pragma once
// mytimer: a 400 ms timer that keeps the controls of the two application
// toolbars enabled as the session allows.  On each tick:
//  - the editing toolbar's user and profile buttons are enabled exactly
//    while no framework form is open (ndscount 0);
//  - the search toolbar's controls are enabled exactly while the active
//    form's focused control is a grid (tested on its find button, so an
//    unchanged state touches nothing).
// No screen of the program runs one; a screen that wants the toolbars to
// follow it so may.

#include <QTimer>

namespace plat::framework {

class mytimer final : public QTimer {
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 400;
    explicit mytimer(QObject* parent = nullptr);
    /// One tick.
    void tick();
};

}  // namespace plat::framework
