#pragma once
// Buttons with a fixed action and the small parts screens place on their
// forms:
//   exitb   "Закрыть": releases the form;
//   printb  "Печать", excelb "Экспорт списка в Excel": the form's printrep
//           hook (screens give them their own click: setClick);
//   sprbut  "Справка": a right click is the form's;
//   sprtxt  an empty read-only line that stretches with the form ("h:");
//   linebox a frame that stretches with the form ("v:h:");
//   servbl  the four buttons of a list: new(1), new(2), new(3), delete().
// Every button shows its status text while it has the focus and its
// tooltip under the pointer; a click on a disabled one does nothing.

#include "framework/commands/command.h"
#include "framework/controls/base_controls.h"
#include "framework/controls/buttons.h"
#include "framework/controls/text_box.h"

namespace plat::framework {

class myform;

/// A picture button with a status text, whose click is a command.
class FormButton : public _button {
    Q_OBJECT
public:
    /// Replaces the click.
    void setClick(Command click) { click_ = std::move(click); }
    const Command& click() const { return click_; }

protected:
    FormButton(myform& form, const char* picture, const char* status, Command click);

private:
    Command click_;
};

/// exitb: closes the form.
class exitb final : public FormButton {
    Q_OBJECT
public:
    explicit exitb(myform& form);
};

/// printb: prints.
class printb final : public FormButton {
    Q_OBJECT
public:
    explicit printb(myform& form);
};

/// excelb: exports the list.
class excelb final : public FormButton {
    Q_OBJECT
public:
    explicit excelb(myform& form);
};

/// sprbut: "Справка".
class sprbut final : public sprav_but {
    Q_OBJECT
public:
    explicit sprbut(QWidget& form) : sprav_but(&form) { setObjectName("sprbut"); }
};

/// sprtxt: a read-only text line.
class sprtxt final : public _textb {
    Q_OBJECT
public:
    explicit sprtxt(QWidget& form);
};

/// linebox: a frame.
class linebox final : public _container {
    Q_OBJECT
public:
    explicit linebox(QWidget& form);
};

/// servbl: the new/copy/edit/delete button group of a list form.
class servbl final : public _commandgroup {
    Q_OBJECT
public:
    explicit servbl(myform& form);
};

}  // namespace plat::framework
