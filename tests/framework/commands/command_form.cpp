#include "command_form.h"

#include <QTest>
#include <cstdlib>

namespace plat::framework::test {

// The font library keeps a cache for the life of the process, which the leak
// checker of sanitized builds would report after every test program.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

QApplication& qtApp() {
    if (auto* running = qobject_cast<QApplication*>(QCoreApplication::instance())) return *running;
    static int argc = 1;
    static char name[] = "commands_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new QApplication(argc, argv);  // lives to the end of the program
    }();
    return *app;
}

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
    const Command waiting = std::exchange(timer, Command{});
    waiting();
    return waiting.text();
}

Command recording(const std::string& text, std::vector<std::string>& into) {
    return Command(text, [text, &into] { into.push_back(text); });
}

}  // namespace plat::framework::test
