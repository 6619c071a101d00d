#pragma once
// resizer: the member RESIZER1 of every form.  It remembers the form's size
// at the last adjustment (at first its designed size) and, on every resize,
// moves and stretches the tagged controls (tags.h) by the change dv of the
// height and dh of the width: V: height + dv, H: width + dh, V+ top + dv,
// H+ left + dh, each held at 0 or more.  The same dv and dh apply at every
// depth, inside containers and on the pages of page frames; a control that
// spreads a change itself (TagResizable, the grids) is called instead of
// walked into.  A size cut at 0 does not come back: adjustments are
// relative to the last one.
//
// It also saves the form's window geometry once: save_data() when the form
// hands its result back, otherwise when the resizer goes with the form;
// never for a form opened hidden (the saver decides that).

#include <QPointer>
#include <QWidget>
#include <functional>

namespace plat::framework {

class resizer final {
public:
    /// `form` is the widget whose size is watched and whose controls move.
    explicit resizer(QWidget& form);
    ~resizer();
    resizer(const resizer&) = delete;
    resizer& operator=(const resizer&) = delete;

    int save_height = 0;   // the form's height at the last adjustment
    int save_width = 0;    // and its width
    bool savedata = true;  // the geometry still has to be saved

    /// Takes the form's present size as its designed size.
    void start();
    /// Adjusts the controls to the form's present size.
    void do_resize();
    /// Applies dv and dh to the controls of `object` and below.
    static void make_resize(QWidget& object, int dv, int dh);

    /// What saving the geometry means for this form (set by the form).
    void setSaver(std::function<void()> saver) { saver_ = std::move(saver); }
    /// Saves the geometry, once.
    void save_data();

private:
    QPointer<QWidget> form_;
    std::function<void()> saver_;
};

}  // namespace plat::framework
