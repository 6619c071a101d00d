/*
 * Builds the program's menu pads and keeps their bars enabled or disabled as the session changes.
 * Each pad gets its own Gates object, which holds a copy of the hooks and a list of actions with
 * their conditions. The conditions are evaluated when an action is added, when the popup is about
 * to show and when the change hook fires. showMenu() fills the hooks from the running workplace;
 * the other two public functions work with whatever hooks they are given.
 */
#include "documents/app/main_menu.h"

#include <QShortcut>
#include <memory>
#include <vector>

#include "core/app/application.h"
#include "core/shell/form_registry.h"
#include "core/shell/workplace.h"

namespace plat::documents {

namespace {

/// The conditions of one popup's pad and bars, read again on every change.
class Gates final : public QObject {
public:
    // The pad owns this object, so the lambdas below may keep references to it and to its hooks
    // for as long as the pad exists.
    Gates(QMenu& pad, const MainMenuHooks& hooks) : QObject(&pad), hooks_(hooks) {
        connect(&pad, &QMenu::aboutToShow, this, &Gates::refresh);
        // A disabled pad does not pop up for the user, so its own action relies on this hook, not
        // on aboutToShow, to become enabled again.
        if (hooks_.onChange) hooks_.onChange(this, [this] { refresh(); });
    }
    void add(QAction* action, std::function<bool()> disabled) {
        gates_.push_back({action, std::move(disabled)});
        // Evaluated at once, so the action starts in the right state before any popup or change.
        action->setEnabled(!gates_.back().disabled());
    }
    void refresh() {
        for (const Gate& gate : gates_) gate.action->setEnabled(!gate.disabled());
    }
    // True means refused, as with the hook itself. Without the hook no right is denied.
    bool denied(int code) const { return hooks_.isright && hooks_.isright(code); }
    const MainMenuHooks& hooks() const { return hooks_; }

private:
    struct Gate {
        QAction* action;
        std::function<bool()> disabled;
    };
    // A copy, because the caller's hooks may be a local variable, as in showMenu(), while the menu
    // lives on.
    MainMenuHooks hooks_;
    std::vector<Gate> gates_;
};

struct PadEntry {
    const char* title;
    const char* name;
    const char* key;
    char16_t cyrillic;    // the letter on the same key in the Russian layout
    const char* message;  // status-bar message; empty: none
};

/// A pad with its hot key, which opens it while it is enabled.
QMenu* addPad(QMenuBar& bar, QAction* before, const PadEntry& item) {
    auto* menu = new QMenu(item.title, &bar);
    menu->setObjectName(item.name);
    menu->menuAction()->setObjectName(QString(item.name) + "Pad");
    menu->menuAction()->setStatusTip(item.message);
    bar.insertMenu(before, menu);
    // The shortcuts live on the window, as the service pads' do, and go with
    // the pad.  The key answers under the Russian layout too, also where no
    // Latin layout is installed: its Cyrillic letter is a second shortcut.
    const QKeySequence latin(item.key);
    // Takes the modifiers of the Latin key and swaps the letter: "Alt+G" with 'П' gives Alt+П.
    // This works because Qt's key codes for such letters equal their Unicode capitals, so the
    // entry must hold a capital letter.
    const QKeySequence cyrillic((latin[0].keyboardModifiers() | Qt::Key(item.cyrillic)));
    for (const QKeySequence& sequence : {latin, cyrillic}) {
        auto* key = new QShortcut(sequence, bar.window());
        key->setObjectName(QString(item.name) + (sequence == latin ? "Key" : "CyrillicKey"));
        key->setContext(Qt::ApplicationShortcut);
        // The shortcut's parent is the window, which outlives a rebuilt menu; without this
        // connection, old shortcuts would pile up and make the keys ambiguous.
        QObject::connect(menu, &QObject::destroyed, key, &QObject::deleteLater);
        // With `menu` as the context, the connection ends when the pad goes, so the captured
        // pointer is not used afterwards.
        QObject::connect(key, &QShortcut::activated, menu, [&bar, menu] {
            if (menu->menuAction()->isEnabled()) bar.setActiveAction(menu->menuAction());
        });
    }
    return menu;
}

/// A bar that opens a form by name; disabled while the program does not
/// list the form or `disabled` holds.
void formBar(Gates& gates, QMenu& menu, const char* prompt, const char* form,
             std::function<bool()> disabled = {}) {
    QAction* action = menu.addAction(prompt);
    action->setObjectName(form);
    const std::string name = form;
    const MainMenuHooks& hooks = gates.hooks();
    QObject::connect(action, &QAction::triggered, &menu, [&hooks, name] {
        if (hooks.showForm) hooks.showForm(name);
    });
    // A missing `knows` hook disables the bar, whereas a missing `isright` hook denies nothing.
    // For a listed form the extra condition decides: "dogovor" is disabled when right 402 is
    // denied.
    gates.add(action, [&hooks, name, disabled = std::move(disabled)] {
        return !(hooks.knows && hooks.knows(name)) || (disabled && disabled());
    });
}

}  // namespace

void addMainMenu(QMenuBar& bar, QAction* before, const MainMenuHooks& hooks) {
    // Each pad is inserted before the same action, so the pads stand in the order in which they
    // are made here.
    QMenu* data = addPad(bar, before, {"Данные", "dannye", "Alt+G", u'П', "Журналы документов"});
    auto* dataGates = new Gates(*data, hooks);
    Gates& d = *dataGates;
    d.add(data->menuAction(), [&d] { return d.denied(400); });
    formBar(d, *data, "Доверенности", "dover1", [&d] { return d.denied(401); });
    formBar(d, *data, "Договора", "dogovor", [&d] { return d.denied(402); });
    formBar(d, *data, "Платежные поручения", "plat_por", [&d] { return d.denied(616); });
    data->addSeparator();
    // Both rights are needed: a denial of either 600 or 614 disables the bar.
    formBar(d, *data, "Партнеры", "postavn", [&d] { return d.denied(600) || d.denied(614); });
    formBar(d, *data, "Группы партнеров", "pgroup1",
            [&d] { return d.denied(684) || d.denied(614); });

    QMenu* reports = addPad(bar, before, {"Отчеты", "otchety", "Alt+Y", u'Н', "Отчеты"});
    Gates& r = *new Gates(*reports, hooks);
    r.add(reports->menuAction(), [&r] { return r.denied(100); });
    // The report bars have no right of their own; right 100 on the pad governs them together.
    formBar(r, *reports, "Платежные поручения", "plat_gur");
    formBar(r, *reports, "Доверенности", "dov_gur");
    formBar(r, *reports, "Договора", "dog_gur");

    QMenu* settings = addPad(bar, before, {"Настройка", "nastroika", "Alt+B", u'И', ""});
    Gates& s = *new Gates(*settings, hooks);
    s.add(settings->menuAction(), [&s] { return s.denied(500); });
    formBar(s, *settings, "Настройка программы", "prog_set");
    formBar(s, *settings, "Установка границы периода", "sd_set", [&s] { return s.denied(722); });
    formBar(s, *settings, "Константы", "konst_s", [&s] { return s.denied(725); });
    settings->addSeparator();
    formBar(s, *settings, "Номера документов", "number", [&s] {
        // A missing `formsOpen` hook counts as no form being open, which leaves the two rights to
        // decide.
        return (s.hooks().formsOpen && s.hooks().formsOpen()) || s.denied(615) || s.denied(614);
    });
}

void addAboutMenu(QMenuBar& bar, const MainMenuHooks& hooks) {
    // A null position appends the pad, so it comes last only if the other pads are already in the
    // bar or are inserted before an existing one.
    QMenu* help = addPad(bar, nullptr, {"Помощь", "pomosch", "Ctrl+H", u'Р', ""});
    Gates& h = *new Gates(*help, hooks);
    formBar(h, *help, "О программе", "info");
}

void showMenu(QMenuBar& bar, QAction* before) {
    const core::Workplace& place = core::workplace();
    core::aplication* app = place.app;
    core::FormRegistry* forms = place.forms;
    MainMenuHooks hooks;
    // Either object may be absent. Without `app` no right is denied; without `forms` the form bars
    // stay disabled, since nothing lists their forms. The lambdas keep plain pointers, so both
    // objects must outlive the menus.
    if (app) {
        hooks.isright = [app](int code) { return app->isright(code); };
        hooks.formsOpen = [app] { return app->ndscount != 0; };
    }
    if (forms) {
        hooks.knows = [forms](const std::string& name) { return forms->knows(name); };
        hooks.showForm = [forms](const std::string& name) { forms->ShowForm(name); };
        hooks.onChange = [forms](QObject* context, std::function<void()> refresh) {
            // `context` is the pad's Gates object, so Qt drops the connection when the pad is
            // deleted and no refresh reaches a dead menu.
            QObject::connect(forms, &core::FormRegistry::formsChanged, context, std::move(refresh));
        };
    }
    addMainMenu(bar, before, hooks);
    addAboutMenu(bar, hooks);
}

}  // namespace plat::documents
