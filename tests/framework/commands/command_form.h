#pragma once
// A small form for the command tests: a command host with a registry, a
// list and a text box to focus, that records the commands stored for its
// timer and the methods the standard commands call.

#include <QLineEdit>
#include <QListWidget>
#include <string>
#include <vector>

#include "../../support/qt_app.h"
#include "framework/commands/command_host.h"
#include "framework/commands/dogr.h"

namespace plat::framework::test {

using plat::test::qtApp;

class CommandForm final : public QWidget, public CommandHost {
public:
    explicit CommandForm(const char* name = "form");

    void setTimerCommand(Command command) override { timer = std::move(command); }
    values::Value callMethod(std::string_view method,
                             const std::vector<values::Value>& arguments) override;
    QWidget& hostWidget() override { return *this; }

    /// Shows the form, makes it the active window and focuses `widget`.
    void focus(QWidget& widget);
    /// Presses a key on `widget` as the user would.
    void press(QWidget& widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    /// Runs the command waiting for the timer, as the timer would; its text.
    std::string runTimer();

    Command timer;                   // what a bar or hot key stored
    std::vector<std::string> calls;  // "new(1)", "delete()"
    QListWidget* list;
    QLineEdit* text;
    dogr registry{*this};
};

/// A command that records its text into `into` when run.
Command recording(const std::string& text, std::vector<std::string>& into);

}  // namespace plat::framework::test
