#pragma once
// modalform: the base of every modal dialog (the login, the password and
// program-lock dialogs, value prompts, the calculator, the calendar, the
// About box).  A dialog shares the main data session (the tables it opens
// stay open after it unless closedata() closes them), stands on the
// desktop over the main window, and counts the modal nesting: the screen
// property Modal_Levell is the number of open dialogs of this family, and a
// dialog's modal_levell is its depth.  The innermost dialog takes the front
// back whenever another window of the program gets it (a message box it
// opens itself is left alone); with its level above 1 it sends that window
// to the bottom first.  Its menus are rebuilt when it gets the focus.
//
// Its result is the first value given to returntoform (myform::result()).

#include "framework/forms/myform.h"

namespace plat::framework {

class modalform : public myform {
    Q_OBJECT
public:
    explicit modalform(FormOptions options);

    /// Its nesting level, set when it loads.
    int modal_levell = 0;

protected:
    bool load() override;
    void unload() override;
    void activated() override;
    void deactivated() override;

private:
    bool counted_ = false;
};

}  // namespace plat::framework
