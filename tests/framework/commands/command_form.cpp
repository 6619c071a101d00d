/*
 * Plays the form that commands are stored in and run from, without a real timer: a stored command
 * waits until runTimer is called, and method calls are kept as text for comparison. Keys are sent
 * only after the form is active and the widget has focus.
 */
#include "command_form.h"

#include <QTest>

namespace plat::framework::test {

// The comma expression makes the application exist before the QWidget base is constructed, as Qt
// requires.
CommandForm::CommandForm(const char* name)
    : QWidget((qtApp(), nullptr)), list(new QListWidget(this)), text(new QLineEdit(this)) {
    setObjectName(name);
    list->setObjectName("list");
    list->addItems({"один", "два"});
    list->setGeometry(0, 40, 200, 100);
    text->setObjectName("text");
    text->setGeometry(0, 150, 200, 24);
    resize(640, 200);
}

values::Value CommandForm::callMethod(std::string_view method,
                                      const std::vector<values::Value>& arguments) {
    std::string call = std::string(method) + "(";
    for (const values::Value& argument : arguments) call += argument.toDisplay();
    calls.push_back(call + ")");
    return true;
}

void CommandForm::focus(QWidget& widget) {
    show();
    activateWindow();
    QApplication::setActiveWindow(this);
    widget.setFocus(Qt::OtherFocusReason);
}

void CommandForm::press(QWidget& widget, int key, Qt::KeyboardModifiers modifiers) {
    focus(widget);
    QTest::keyClick(&widget, static_cast<Qt::Key>(key), modifiers);
}

std::string CommandForm::runTimer() {
    // The slot is emptied before the command runs, so a command that stores another one does not
    // lose it.
    const Command waiting = std::exchange(timer, Command{});
    waiting();
    return waiting.text();
}

Command recording(const std::string& text, std::vector<std::string>& into) {
    // The text is copied but the vector is held by reference, so it must still exist when the
    // command runs.
    return Command(text, [text, &into] { into.push_back(text); });
}

}  // namespace plat::framework::test
