// The system pads of the menu bar: "Правка" acts on the widget that has the
// focus, or on the active form when it offers the file commands; "Окна"
// arranges, hides and closes the forms of the main window.
#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "core/shell/form_registry.h"
#include "core/shell/main_window.h"
#include "core/shell/service_menu.h"

namespace plat::core {

namespace {

// Looks the name up in Qt's meta-object: "undo" becomes "undo()", and an index of -1 means the
// method is absent. Only methods callable without arguments are found, and a null target offers
// nothing.
bool offers(const QObject* target, const char* slot) {
    return target && target->metaObject()->indexOfMethod(
                         QMetaObject::normalizedSignature((std::string(slot) + "()").c_str())) >= 0;
}

/// Runs `slot` of the focused editing widget.
void onFocus(const char* slot) {
    // The call goes by name, so any editor class that declares the slot works without a cast.
    // Focus is read at the click, and a widget lacking the slot is left alone.
    QWidget* focus = QApplication::focusWidget();
    if (offers(focus, slot)) QMetaObject::invokeMethod(focus, slot);
}

bool focusOffers(const char* slot) {
    return offers(QApplication::focusWidget(), slot);
}

}  // namespace

// In both tables below, the slot string serves as the bar's name, the method to invoke and the
// skip test. Changing one means changing the matching slot in the widgets or forms as well.
void ServiceMenu::buildEditPad() {
    QMenu* menu = pad("Правка", "edit", {}, nullptr);
    struct Row {
        const char* prompt;
        const char* slot;
        QKeySequence::StandardKey key;
    };
    const Row rows[] = {
        {"Отменить", "undo", QKeySequence::Undo},   {"Повторить", "redo", QKeySequence::Redo},
        {"Вырезать", "cut", QKeySequence::Cut},     {"Копировать", "copy", QKeySequence::Copy},
        {"Вставить", "paste", QKeySequence::Paste},
    };
    for (const Row& row : rows) {
        // The lambdas copy the slot pointer and not the row: the table ends with this function,
        // while the string literal lives on.
        QAction* action = bar(
            *menu, row.prompt, row.slot, [slot = row.slot] { onFocus(slot); },
            [slot = row.slot] { return !focusOffers(slot); });
        action->setShortcut(row.key);
        action->setShortcutContext(Qt::WidgetShortcut);  // the editor's own key stays its own
    }
    bar(
        *menu, "Очистить", "clear",
        [] {
            // A Delete key press removes the selection, or the character after the cursor when
            // nothing is selected. The editors' own clear() would wipe the whole text. The bar is
            // open where the focused widget offers "cut".
            if (QWidget* focus = QApplication::focusWidget()) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
                QApplication::sendEvent(focus, &press);
            }
        },
        [] { return !focusOffers("cut"); });
    bar(
        *menu, "Выделить все", "selectAll", [] { onFocus("selectAll"); },
        [] { return !focusOffers("selectAll"); });

    // Commands the active form carries as slots of these names.
    struct FormRow {
        const char* prompt;
        const char* slot;
        const char* message;
        const char* key;
    };
    const FormRow formRows[] = {
        {"Найти", "find", "", ""},
        {"Заменить", "replace", "", ""},
        {"Свойства", "properties", "", ""},
        {nullptr, nullptr, nullptr, nullptr},
        {"&Разметка страницы...", "pageSetup", "Изменить разметку страницы и параметры принтера",
         ""},
        {"Со&хранить", "save", "Сохранить изменения, внесенные в текущий файл", "Ctrl+S"},
        {"Сохр&анить как...", "saveAs", "Сохранить текущий файл с новым именем", ""},
        {"&Вернуть", "revert", "Вернуться к последней сохраненной версии текущего файла", ""},
    };
    for (const FormRow& row : formRows) {
        // The row of null pointers stands for a separator and must be caught before its strings
        // are used.
        if (!row.prompt) {
            menu->addSeparator();
            continue;
        }
        QAction* action = bar(
            *menu, row.prompt, row.slot,
            [this, slot = row.slot] {
                // The active form is looked up again at the click, since it may differ from the
                // one the skip condition saw; offers() also covers the case of no form.
                if (QObject* form = window_.activeForm(); offers(form, slot))
                    QMetaObject::invokeMethod(form, slot);
            },
            [this, slot = row.slot] { return !offers(window_.activeForm(), slot); });
        action->setStatusTip(row.message);
        // An empty key string means no shortcut. Ctrl+S keeps Qt's default window-wide context,
        // unlike the editing keys above.
        if (*row.key) action->setShortcut(QKeySequence(row.key));
    }
}

void ServiceMenu::buildWindowPad() {
    QMenu* menu = pad("Окна", "window", {}, nullptr);
    windowPad_ = menu->menuAction();
    // The lambdas keep this pointer, so the area must live as long as the menu's actions.
    QMdiArea* area = &window_.area();
    // Hidden subwindows stay in the list. With three forms all hidden it still holds three, so
    // "Показать все" remains available to bring them back.
    const auto noForms = [area] { return area->subWindowList().isEmpty(); };
    bar(
        *menu, "Каскадом", "cascade", [area] { area->cascadeSubWindows(); }, noForms);
    bar(
        *menu, "Упорядочить все", "tile", [area] { area->tileSubWindows(); }, noForms);
    bar(
        *menu, "Цикл", "cycle", [area] { area->activateNextSubWindow(); }, noForms);
    menu->addSeparator();
    bar(
        *menu, "Скрыть", "hide",
        [area] {
            // With no active subwindow the pointer is null, so it is tested here as well as in the
            // skip condition.
            if (QMdiSubWindow* active = area->activeSubWindow()) active->hide();
        },
        [area] { return area->activeSubWindow() == nullptr; })
        ->setStatusTip("Скрыть текущее окно");
    bar(
        *menu, "Скрыть все", "hideAll",
        [area] {
            for (QMdiSubWindow* w : area->subWindowList()) w->hide();
        },
        noForms)
        ->setStatusTip("Скрыть все окна");
    bar(
        *menu, "Показать все", "showAll",
        [area] {
            for (QMdiSubWindow* w : area->subWindowList()) w->show();
        },
        noForms)
        ->setStatusTip("Показать все скрытые окна");
    menu->addSeparator();
    bar(
        *menu, "&Закрыть текущее окно", "closeWindow", [area] { area->closeActiveSubWindow(); },
        [area] { return area->activeSubWindow() == nullptr; })
        ->setStatusTip("Закрыть текущее окно");
    // The area closes only its own subwindows; forms that the registry still lists as open after
    // that are closed one by one.
    bar(*menu, "Закрыть все окна", "closeAll", [this, area] {
        area->closeAllSubWindows();
        for (OpenableForm* form : forms_.openForms()) form->close();
    })->setStatusTip("Закрыть все окна");
    QAction* quit = bar(*menu, "Закрыть программу", "quit", [this] {
        // With the session's hooks this runs exit_app(false) directly, without the delay of
        // Exit_2app. Without a hook the bar does nothing.
        if (hooks_.exitApp) hooks_.exitApp();
    });
    quit->setStatusTip("Завершить работу с программой");
    quit->setShortcut(QKeySequence("Ctrl+Q"));
}

}  // namespace plat::core
