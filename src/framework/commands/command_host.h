#pragma once
// What the command registry needs of the form that carries it: the slots of
// the Enter and Ctrl+Enter commands, the command waiting for the form's
// timer, and the form's methods by name (for the standard commands).  The
// form base (forms/myform.h) is the one implementation.

#include <string_view>
#include <vector>

#include "framework/commands/command.h"
#include "platform/values/value.h"

class QWidget;

namespace plat::framework {

class CommandHost {
public:
    virtual ~CommandHost() = default;

    /// The command Enter runs; empty: none.
    Command onenter;
    /// The command Ctrl+Enter runs; empty: none.
    Command onctrlenter;

    /// Stores the command for the form's 250 ms timer; a second one stored
    /// before the timer fires replaces the first.
    virtual void setTimerCommand(Command command) = 0;
    /// Calls a method the call protocol may reach, by name.
    virtual values::Value callMethod(std::string_view method,
                                     const std::vector<values::Value>& arguments) = 0;
    /// The form's widget: buttons, shortcut actions and menus hang on it.
    virtual QWidget& hostWidget() = 0;
};

}  // namespace plat::framework
