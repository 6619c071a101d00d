#pragma once
// The menu bar of the main window: the system pads "Правка" and "Окна",
// the main menu of the documents (built by a hook), and the service pads
// "Действия", "Подбор", "Прочее..." and "Сервис", all before "Окна".
//
// Bars are enabled by their conditions each time their popup opens and each
// time a form opens or goes: a denied right (isright true), or a framework
// form open where the bar needs every form closed, disables a bar.  A bar
// that opens a form the program does not list stays disabled.  The pads
// answer to their hot keys (Alt+D, Alt+G, Alt+P, Alt+N).
//
// Alt+G is named by both "Подбор" and the main menu's "Данные"; the main
// menu is built first and keeps it.
//
// The build rebuilds everything: check marks of the entry lock and of the
// fonts are not carried over (the start applies the fonts again).

#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/ini_file.h"
#include "platform/values/value.h"

namespace plat::core {

class FormRegistry;
class MainWindow;

/// What the service menu asks of the session.
struct ServiceMenuHooks {
    std::function<bool(int)> isright;  // true: the right is denied
    std::function<bool()> win95;       // the calendar bar is disabled
    /// Podbor_proc(code, argument) and its skip condition; without them the
    /// pad "Подбор" stays disabled.
    std::function<void(int, const values::Value&)> selection;
    std::function<bool()> selectionDisabled;
    /// Runs a form modally by name and hands back its result (DoForm).
    std::function<values::Value(const std::string&)> runModal;
    std::function<void()> afterUserChange;  // the toolbar's user label
    std::function<void()> packData;         // packfile
    std::function<void()> reindexData;      // indfile
    std::function<bool()> adminLock;
    std::function<void()> adminUnlock;
    std::function<void()> exitApp;  // exit_app
    /// True once the exit has begun: what the lock hid stays hidden.
    std::function<bool()> exiting;
    std::function<void(int)> fontSizeChosen;  // DefFontSize
    std::function<void(int)> fontBoldChosen;  // DefFontBold
    std::function<int()> fontBold;            // the present DefFontBold
    /// Opens the calendar form with today's date.
    std::function<void()> openCalendar;
};

class ServiceMenu final : public QObject {
    Q_OBJECT
public:
    ServiceMenu(MainWindow& window, FormRegistry& forms, os::IniFile& settings,
                ServiceMenuHooks hooks);

    /// showmenu: the whole bar; `mainMenu` adds the documents' pads before
    /// the given pad.  Then the pad "Подбор" is disabled.
    void build(const std::function<void(QMenuBar&, QAction* before)>& mainMenu = {});
    /// The whole bar again, with the main menu of the last build.
    void rebuild() { build(std::function<void(QMenuBar&, QAction*)>(mainMenu_)); }
    /// Enables the bars by their conditions.
    void refresh();

    /// The popup "ДЕЙСТВИЯ" that the active form fills.
    QMenu* actionsMenu() const { return actions_; }
    /// The pad "Подбор", which a grid with a selection enables.
    QAction* selectionPad() const { return selectionPad_; }
    /// Check marks that the fonts and the entry lock set.
    void checkFontSize(std::optional<int> bar);
    void checkFontBold(bool checked);
    QAction* entryLockBar() const { return entryLock_; }

private:
    struct Gate {
        QAction* action;
        std::function<bool()> disabled;
    };
    bool keyTaken(const QKeySequence& key) const;
    QMenu* pad(const QString& title, const char* name, QKeySequence key, QAction* before);
    QAction* bar(QMenu& menu, const QString& prompt, const char* name, std::function<void()> run,
                 std::function<bool()> disabled = {});
    QAction* formBar(QMenu& menu, const QString& prompt, const char* name, const char* form,
                     std::function<bool()> disabled = {});
    bool rightDenied(int code) const;
    bool formsOpen() const;

    void buildEditPad();
    void buildWindowPad();
    void buildSelectionPad(QAction* before);
    void buildOtherPad(QAction* before);
    void buildLookMenu(QMenu& other);
    void buildFontMenus(QMenu& other);
    void buildServicePad(QAction* before);

    MainWindow& window_;
    FormRegistry& forms_;
    os::IniFile& settings_;
    ServiceMenuHooks hooks_;
    std::vector<Gate> gates_;
    std::vector<QAction*> fontSizeBars_;
    QAction* fontBoldBar_ = nullptr;
    QAction* entryLock_ = nullptr;
    QAction* windowPad_ = nullptr;
    QAction* selectionPad_ = nullptr;
    QMenu* actions_ = nullptr;
    std::function<void(QMenuBar&, QAction* before)> mainMenu_;
};

}  // namespace plat::core
