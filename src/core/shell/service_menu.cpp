/*
 * Builds the main window's menu bar and keeps its bars enabled or disabled by conditions. pad()
 * makes a top-level popup with its hot key, bar() adds a command to it, and formBar() adds one
 * that opens a form. Conditions are kept in gates_ as pairs of an action and a test, which
 * refresh() runs again whenever a popup made by pad() opens or the form registry reports a change.
 * build() drops the old bar with everything that points into it before it makes the new one.
 */
#include "core/shell/service_menu.h"

#include <QShortcut>

#include "core/errors/error_handler.h"
#include "core/shell/form_registry.h"
#include "core/shell/main_window.h"

namespace plat::core {

ServiceMenu::ServiceMenu(MainWindow& window, FormRegistry& forms, os::IniFile& settings,
                         ServiceMenuHooks hooks)
    : QObject(&window),
      window_(window),
      forms_(forms),
      settings_(settings),
      hooks_(std::move(hooks)) {
    connect(&forms_, &FormRegistry::formsChanged, this, &ServiceMenu::refresh);
}

// Without the hook no right counts as denied.
bool ServiceMenu::rightDenied(int code) const {
    return hooks_.isright && hooks_.isright(code);
}

bool ServiceMenu::formsOpen() const {
    return forms_.frameworkFormCount() > 0;
}

// The key must not be empty: an action without a shortcut has an empty key and would match it.
bool ServiceMenu::keyTaken(const QKeySequence& key) const {
    for (const QShortcut* shortcut : window_.findChildren<QShortcut*>())
        if (shortcut->key() == key) return true;
    for (const QAction* action : window_.menuBar()->findChildren<QAction*>())
        if (action->shortcut() == key) return true;
    return false;
}

// The pad goes in front of `before`; with nullptr it is added at the end of the bar.
QMenu* ServiceMenu::pad(const QString& title, const char* name, QKeySequence key, QAction* before) {
    auto* menu = new QMenu(title, window_.menuBar());
    menu->setObjectName(name);
    window_.menuBar()->insertMenu(before, menu);
    connect(menu, &QMenu::aboutToShow, this, &ServiceMenu::refresh);
    // A key that a pad built earlier already carries stays with that pad:
    // "Подбор" and the main menu's "Данные" both name Alt+G, and two
    // shortcuts on one key would leave the key to neither.
    if (!key.isEmpty() && !keyTaken(key)) {
        // The shortcut belongs to the window and not to the menu, so build() has to delete it
        // separately. Its application-wide context lets the key work while another window of the
        // program is active.
        auto* shortcut = new QShortcut(key, &window_);
        shortcut->setContext(Qt::ApplicationShortcut);
        connect(shortcut, &QShortcut::activated, menu, [this, menu] {
            if (menu->menuAction()->isEnabled())
                window_.menuBar()->setActiveAction(menu->menuAction());
        });
    }
    return menu;
}

// The name is copied into the command, since a caller may pass the text of a temporary string.
// Without `disabled` the bar gets no gate, and refresh() never touches it.
QAction* ServiceMenu::bar(QMenu& menu, const QString& prompt, const char* name,
                          std::function<void()> run, std::function<bool()> disabled) {
    QAction* action = menu.addAction(prompt);
    action->setObjectName(name);
    if (run)
        connect(action, &QAction::triggered, this,
                [command = std::string(name), run = std::move(run)] { runCommand(command, run); });
    if (disabled) gates_.push_back({action, std::move(disabled)});
    return action;
}

// The test for a known form comes first, so the caller's own condition is asked only for a form
// that the registry knows.
QAction* ServiceMenu::formBar(QMenu& menu, const QString& prompt, const char* name,
                              const char* form, std::function<bool()> disabled) {
    const std::string formName = form;
    return bar(
        menu, prompt, name, [this, formName] { forms_.ShowForm(formName); },
        [this, formName, disabled = std::move(disabled)] {
            return !forms_.knows(formName) || (disabled && disabled());
        });
}

void ServiceMenu::refresh() {
    for (const Gate& gate : gates_) gate.action->setEnabled(!gate.disabled());
}

void ServiceMenu::build(const std::function<void(QMenuBar&, QAction* before)>& mainMenu) {
    mainMenu_ = mainMenu;
    // Gates and the kept pointers refer to actions of the menus that go away below, so they are
    // emptied first; a later refresh() would otherwise reach deleted actions.
    gates_.clear();
    fontSizeBars_.clear();
    fontBoldBar_ = entryLock_ = selectionPad_ = nullptr;
    // Deleted at once, not later: keyTaken() would still find the old Alt+D and the new pad would
    // get no hot key.
    for (QShortcut* key : window_.findChildren<QShortcut*>(Qt::FindDirectChildrenOnly)) delete key;
    window_.menuBar()->clear();
    // clear() takes the actions off the bar but leaves the menus as its children. They are deleted
    // from the event loop, because a rebuild may be started by a bar of one of these menus that is
    // still running.
    for (QMenu* old : window_.menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        old->deleteLater();

    // "Окна" is built early because the later pads are inserted before it. This keeps "Правка"
    // first and "Окна" last, with the main menu and the service pads between them in the order of
    // the calls.
    buildEditPad();
    buildWindowPad();
    if (mainMenu) mainMenu(*window_.menuBar(), windowPad_);

    actions_ = pad("Действия", "deistviya", QKeySequence("Alt+D"), windowPad_);
    gates_.push_back({actions_->menuAction(), [this] { return !formsOpen(); }});
    buildSelectionPad(windowPad_);
    buildOtherPad(windowPad_);
    buildServicePad(windowPad_);

    window_.menuBar()->show();
    refresh();
    // Has to follow refresh(), whose gate for this pad could enable it again. The next refresh()
    // decides by that gate anew.
    selectionPad_->setEnabled(false);
}

void ServiceMenu::buildSelectionPad(QAction* before) {
    QMenu* menu = pad("Подбор", "podbor", QKeySequence("Alt+G"), before);
    selectionPad_ = menu->menuAction();
    selectionPad_->setStatusTip("Операции с набором записей");
    gates_.push_back({selectionPad_, [this] {
                          return !hooks_.selection ||
                                 (hooks_.selectionDisabled && hooks_.selectionDisabled());
                      }});
    // `code` and `argument` go to the selection hook as they are. Rows may share a code and differ
    // in the argument: the first three all pass 1, with an empty value, -1 and 1. A null prompt
    // makes a separator.
    struct Row {
        const char* prompt;
        const char* message;
        const char* key;
        const char* label;
        int code;
        values::Value argument;
    };
    const Row rows[] = {
        {"Выделить", "Выбрать (отменить) текущую строку", "Ctrl+Right", "Ctrl+Прав", 1, {}},
        {"Выделить вверх", "Выбрать (отменить) текущую строку со сдвигом вверх", "Ctrl+Up",
         "Ctrl+Верх", 1, -1},
        {"Выделить вниз", "Выбрать (отменить) текущую строку со сдвигом вниз", "Ctrl+Down",
         "Ctrl+Низ", 1, 1},
        {nullptr, nullptr, nullptr, nullptr, 0, {}},
        {"Отменить все выделенное", "Отменить все выделенное", "", "", 2, {}},
        {"Выделить все", "Выбрать все строки", "", "", 3, {}},
        {"Инвертировать", "Обратить выбор для всех строк", "", "", 3, true},
        {nullptr, nullptr, nullptr, nullptr, 0, {}},
        {"Искать первую выбранную строку",
         "Поиск первой выбранной строки в списке",
         "Ctrl+L",
         "CTRL+L",
         5,
         {}},
        {"Искать следующую выбранную строку",
         "Поиск следующей выбранной строки",
         "Ctrl+K",
         "CTRL+K",
         6,
         {}},
        {nullptr, nullptr, nullptr, nullptr, 0, {}},
        {"Показать выбранное", "Показать выбранные строки", "", "", 4, true},
        {"Показать все", "Показать все строки", "", "", 4, false},
    };
    int number = 0;
    for (const Row& row : rows) {
        // Separators are counted too, so names follow the position in the popup: the fourth row is
        // a separator, and "Отменить все выделенное" becomes "podbor5".
        ++number;
        if (!row.prompt) {
            menu->addSeparator();
            continue;
        }
        QString prompt = row.prompt;
        // QMenu shows the text after a tab in the shortcut column in place of its own key text, so
        // "Ctrl+Right" appears as "Ctrl+Прав". The key itself works through setShortcut() below.
        if (*row.label) prompt += QString("\t") + row.label;
        const std::string name = "podbor" + std::to_string(number);
        // Code and argument are captured by value, because the table is gone when the bar is
        // chosen.
        QAction* action =
            bar(*menu, prompt, name.c_str(), [this, code = row.code, argument = row.argument] {
                if (hooks_.selection) hooks_.selection(code, argument);
            });
        action->setStatusTip(row.message);
        if (*row.key) action->setShortcut(QKeySequence(row.key));
    }
}

}  // namespace plat::core
