// The pad "Прочее...": desk tools, password, user and profile, the program
// lock, toolbars, the main window's look, the grid fonts, the monitor and
// the game.
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QPointer>

#include "core/settings/font_settings.h"
#include "core/settings/settings_file.h"
#include "core/shell/form_registry.h"
#include "core/shell/main_window.h"
#include "core/shell/pictures.h"
#include "core/shell/service_menu.h"

namespace plat::core {

// Fills the pad from top to bottom in the order of the calls. The handlers and conditions capture
// this and run long after the method has returned, so the ServiceMenu must live as long as its
// actions can be triggered.
void ServiceMenu::buildOtherPad(QAction* before) {
    QMenu* menu = pad("Прочее...", "prochee", QKeySequence("Alt+P"), before);
    menu->menuAction()->setStatusTip("Вспомогательные программы ");
    gates_.push_back({menu->menuAction(), [this] { return rightDenied(200); }});

    // The first function is the bar's action, the second the condition under which the bar is not
    // to be used. The condition is a function because forms and hooks are looked up when it is
    // asked, not when the menu is built.
    QAction* calc = bar(
        *menu, "Калькулятор-строка", "calcul",
        [this] {
            // A second call while the calculator is open does nothing, so F11 pressed twice leaves
            // one instance.
            if (!forms_.GetFormByName("calcul")) forms_.ShowForm("calcul");
        },
        [this] { return !forms_.knows("calcul"); });
    calc->setStatusTip("Вызов программы-калькулятора");
    calc->setShortcut(QKeySequence("F11"));
    calc->setIcon(picture("calc.bmp"));
    QAction* calendar = bar(
        *menu, "Календарь", "calendar",
        [this] {
            if (forms_.GetWindow("calendar")) return;
            if (hooks_.openCalendar) hooks_.openCalendar();
        },
        [this] {
            // An empty openCalendar hook rules the bar out, while an empty win95 hook counts as
            // false and leaves it usable.
            return !forms_.knows("calendar") || !hooks_.openCalendar ||
                   (hooks_.win95 && hooks_.win95());
        });
    calendar->setStatusTip("Вызов программы - календаря");
    calendar->setShortcut(QKeySequence("F12"));
    calendar->setIcon(picture("calendar.bmp"));
    QAction* desk = formBar(*menu, "Калькулятор", "deskcalc", "deskcalc");
    desk->setShortcut(QKeySequence("Ctrl+F11"));
    desk->setIcon(picture("calculat.bmp"));
    formBar(*menu, "Установка рабочей даты", "td_set", "td_set");
    menu->addSeparator();
    QAction* password = formBar(*menu, "Смена пароля", "setpas", "setpas");
    password->setStatusTip("Изменить пароль пользователя");
    password->setIcon(picture("keys.bmp"));
    menu->addSeparator();
    QAction* user = bar(
        *menu, "Смена пользователя", "changeUser",
        [this] {
            // runModal is called without a test here; the condition below covers the empty hook,
            // and calling an empty std::function would throw.
            hooks_.runModal("getpas");  // a cancelled login leaves the session as it was
            // Runs whatever the login's outcome was, as no result is looked at here.
            if (hooks_.afterUserChange) hooks_.afterUserChange();
        },
        [this] { return formsOpen() || !hooks_.runModal || !forms_.knows("getpas"); });
    user->setStatusTip("Воити в программу под другим именем");
    user->setIcon(picture("user.bmp"));
    QAction* profile = formBar(*menu, "Смена профиля", "selprof", "selprof",
                               [this] { return formsOpen() || rightDenied(210); });
    profile->setStatusTip("Выбрать профиль данных");
    profile->setShortcut(QKeySequence("F6"));
    QAction* lock = bar(
        *menu, "Блокировка", "blk_app",
        [this] {
            // A window may go while the lock is open, and an exit that
            // begins meanwhile shows nothing of the program again.
            std::vector<QPointer<QWidget>> shown;
            // Only the windows visible now are remembered, so one that was hidden before the lock
            // stays hidden after it.
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible()) shown.emplace_back(top);
            for (QWidget* top : shown) top->hide();
            // The windows come back only after this call returns, so the hook has to block until
            // the lock form is closed.
            hooks_.runModal("blk_app");
            if (hooks_.exiting && hooks_.exiting()) return;
            // The QPointer of a window deleted during the lock has become null and is skipped.
            for (QWidget* top : shown)
                if (top) top->show();
        },
        [this] { return !hooks_.runModal || !forms_.knows("blk_app"); });
    lock->setShortcut(QKeySequence("Alt+F5"));
    lock->setIcon(picture("lock.bmp"));
    menu->addSeparator();
    formBar(*menu, "Панели инструментов", "tbset", "tbset", [this] {
        return rightDenied(220);
    })->setIcon(picture("toolbar.bmp"));
    buildLookMenu(*menu);
    buildFontMenus(*menu);
    menu->addSeparator();
    QAction* monitor = formBar(*menu, "Монитор пользователей", "umonitor", "umonitor",
                               [this] { return rightDenied(230); });
    monitor->setStatusTip("Монитор пользователей");
    monitor->setIcon(picture("monitor.bmp"));
    menu->addSeparator();
    QMenu* games = menu->addMenu("Игры");
    games->setObjectName("games");
    games->setIcon(picture("game.bmp"));
    formBar(*games, "Пятнашки", "puzzle", "puzzle");
    formBar(*games, "Тетрис", "Game", "Game");
}

// Each bar writes its choice to the settings and then applies it to the window, so that the file
// and the screen agree. Wallpaper and colour are kept apart: MainWindow::paintBackground paints
// the colour only when no wallpaper can be loaded.
void ServiceMenu::buildLookMenu(QMenu& other) {
    QMenu* menu = other.addMenu("Обои,фон");
    menu->setObjectName("oboifon");
    bar(*menu, "Выбрать обои", "chooseWallpaper", [this] {
        QFileDialog dialog(&window_, "Обои");
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilter("Рисунки (*.bmp *.jpg *.jpeg *.png *.gif)");
        dialog.setLabelText(QFileDialog::Accept, "Выбрать");
        dialog.setLabelText(QFileDialog::FileName, "Обои");
        // A cancelled dialog leaves both the settings and the present wallpaper as they were.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
        const std::string path = dialog.selectedFiles().front().trimmed().toStdString();
        WritePrivStr(kProgDefaults, kPicture, path, settings_);
        window_.setWallpaper(path);
    });
    bar(*menu, "Без обоев", "noWallpaper", [this] {
        WritePrivStr(kProgDefaults, kPicture, "", settings_);
        // With no wallpaper the area falls back to the chosen colour, or to the default background
        // if none was chosen.
        window_.setWallpaper("");
    });
    menu->addSeparator();
    bar(*menu, "Выбрать фон", "chooseColor", [this] {
        // Without a chosen colour there is no number to convert, so the dialog starts from the
        // window's palette colour.
        const QColor present = window_.backColor() ? MainWindow::colorOf(*window_.backColor())
                                                   : window_.palette().color(QPalette::Window);
        const QColor chosen = QColorDialog::getColor(present, &window_);
        // An invalid colour means that the dialog was cancelled.
        if (!chosen.isValid()) return;
        // Red 255, green 128 and blue 0 give 255 + 128 * 256 = 33023, which colorOf turns back
        // into the same colour.
        const long long number = MainWindow::colorNumber(chosen);
        WritePrivStr(kProgDefaults, kBackColor, std::to_string(number), settings_);
        window_.setBackColor(number);
    });
    bar(*menu, "Фон по умолчанию", "defaultColor", [this] {
        WritePrivStr(kProgDefaults, kBackColor, "", settings_);
        // nullopt, unlike the number 0, which is black, brings back the brush the area had when
        // the main window was built.
        window_.setBackColor(std::nullopt);
    });
}

void ServiceMenu::buildFontMenus(QMenu& other) {
    QMenu* sizes = other.addMenu("Размер Шрифта");
    sizes->setObjectName("razmerfont");
    // Runs parallel to prompts, entry by entry: the bar "8" hands 0 to SaveFontSize, the bar "10"
    // hands 10. A new size needs an entry in both arrays and a higher loop bound.
    const int sizeOf[] = {0, 9, 10, 11, 12};
    const char* prompts[] = {"8", "9", "10", "11", "12"};
    for (int i = 0; i < 5; ++i) {
        const std::string name = "fontSize" + std::string(prompts[i]);
        // The size is captured by value, since sizeOf and i are gone by the time the bar is
        // chosen.
        QAction* action = bar(*sizes, prompts[i], name.c_str(), [this, size = sizeOf[i]] {
            const FontSizeChoice choice = SaveFontSize(settings_, size, false);
            if (hooks_.fontSizeChosen) hooks_.fontSizeChosen(choice.size);
            // A checkable action toggles its own mark when triggered, so all the marks are set
            // again from what SaveFontSize answered.
            checkFontSize(choice.checkedBar);
        });
        action->setCheckable(true);
        // The order of insertion matters: checkFontSize finds a bar by its place in this list.
        fontSizeBars_.push_back(action);
    }
    QMenu* bold = other.addMenu("Жирный шрифт");
    bold->setObjectName("fnt_bold");
    fontBoldBar_ = bar(*bold, "Жирный шрифт включен", "fontBold", [this] {
        const int present = hooks_.fontBold ? hooks_.fontBold() : 0;
        // A present value of 1 becomes 0; anything else, the 0 of a missing hook included, becomes
        // 1.
        const FontBoldChoice choice = SaveFontBold(settings_, present == 1 ? 0 : 1, false);
        if (hooks_.fontBoldChosen) hooks_.fontBoldChosen(choice.bold);
        checkFontBold(choice.checked);
    });
    fontBoldBar_->setCheckable(true);
}

// Bars count from 1 and the list from 0: bar 3 checks entry 2, the prompt "10". Every other entry
// is unchecked, and nullopt clears them all.
void ServiceMenu::checkFontSize(std::optional<int> bar) {
    for (size_t i = 0; i < fontSizeBars_.size(); ++i)
        fontSizeBars_[i]->setChecked(bar && *bar == static_cast<int>(i) + 1);
}

void ServiceMenu::checkFontBold(bool checked) {
    if (fontBoldBar_) fontBoldBar_->setChecked(checked);
}

}  // namespace plat::core
