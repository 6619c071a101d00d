#pragma once
// dogr: the command registry and button bar of a form (its member
// `Dogroup`).  A form lists its commands once, in its `commands` hook, with
// setkey or setstdkey; from that one list the registry builds, on every
// showkey:
//  - the bars of the popup "ДЕЙСТВИЯ" under the service menu's pad
//    "Действия" (when the program has a service menu),
//  - the form's right-click popup (shortcutMenu()),
//  - once per filling of the list, a row or a column of buttons,
//  - the hot keys, as actions on the form's widget: they answer only while
//    the focus is inside this form, so that a key typed in one form never
//    runs another form's command, and a text box keeps its editing keys.
//
// A chosen bar or hot key never runs its command: it stores it in the
// active form's timer command (CommandHost::setTimerCommand).  A button
// runs its command at once.  Enter and Ctrl+Enter commands go to the form's
// onenter and onctrlenter and their bars answer to Alt+F1, Alt+F2 or
// Shift+F2 (the Enter routing of setkey).
//
// Buttons: in a row they touch, a gap opening only where a separator stands
// right before a button's record (its key label gives the gap, 7 when
// empty); in a column (butt_vert) or a fixed row (noautosize) they are 62
// wide, but never narrower than their caption.  The group takes the size of
// its buttons (sizeHint).  Of two records of one hot key the first in key
// order answers.  The registry's bars and submenus leave "Действия" with it.

#include <QKeySequence>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "framework/commands/command_host.h"
#include "framework/commands/key_data.h"

class QMenu;
class QPushButton;

namespace plat::framework {

/// The arguments of setkey, every one optional.
struct KeyEntry {
    std::string pad;            // caption of the bars; "-" separator; "Popup" submenu
    std::string key;            // hot key in menu notation
    std::string keyInfo;        // key label (separator: gap before the next button)
    std::string message;        // status-bar message
    std::string tooltip;        // button tooltip
    Command command;            // what it runs
    bool button = false;        // also a button on the form
    std::string buttonCaption;  // empty: the pad caption
    std::string order;          // four-digit ordering key; empty: the default key
    std::string icon;           // picture name such as "new.bmp"
};

/// The eleven standard commands of setstdkey.
enum class StdKey {
    New,
    Copy,
    Edit,
    Del,
    Print,
    Excel,
    Close,
    Sort,
    NextFind,
    SaveColumn,
    DefColumn
};

/// dogr: the per-form command registry.
class dogr final : public QWidget {
    Q_OBJECT
public:
    explicit dogr(CommandHost& form);
    ~dogr() override;

    /// Registers a command and hands back its record, which the caller may
    /// still change (its icon, its submenu).
    KeyData& setkey(const KeyEntry& item);
    /// One of the standard commands; `document` picks the document wording.
    KeyData& setstdkey(StdKey key, bool document = false);
    /// By name ("New", "Copy", ...); nullptr, after a message with the name,
    /// for a name outside the table (compared exactly, case included).
    KeyData* setstdkey(const std::string& name, bool document = false);
    /// The tail of a list's commands: sort, a separator, next find, a
    /// separator, and saving and restoring the columns.
    void setcolumnkeys(bool document = false);
    /// Builds both menus, the hot keys and, once, the buttons.
    void showkey();
    /// Empties the registry (unless keepRecords) and resets the buttons and
    /// the form's Enter slots.
    void clearkey(bool keepRecords = false);
    /// Removes a record by key or by 1-based position unless it is a
    /// submenu entry.
    void del_button(const std::string& key);
    void del_button(int position);

    /// Releases the submenus of the form's "Popup" entries (the collection's
    /// clean-up; the form calls it when it is deactivated).
    void releaseSubmenus();

    // --- state ---
    bool isnew = true;        // the form builds its surfaces when shown and activated
    bool butcreate = false;   // the buttons are built
    bool butt_vert = false;   // buttons in a column of fixed width
    bool noautosize = false;  // buttons in a row, all of one fixed width
    int Value = 0;            // number of the button last chosen

    /// The records; nullptr until the first setkey.
    KeyCollection* KeyInfo() { return keyInfo_.get(); }
    /// The commands of the buttons, by button number - 1.
    const std::vector<Command>& abutcomm() const { return abutcomm_; }
    /// The buttons, by number - 1.
    std::vector<QPushButton*> buttons() const;
    /// The form's right-click popup, rebuilt by showkey.
    QMenu& shortcutMenu();
    /// Presses button `number` (1-based) as a click would.
    void choose(int number);

    /// Stores the command of the hot key `key` in the active form's timer
    /// command, as the key itself would; false when the form has no enabled
    /// hot key of that combination.  The keyboard filter calls it so that a
    /// form's hot key comes before the main window's bars of the same key.
    bool runHotKey(const QKeySequence& key);
    /// The size of the button group, as showkey laid it out.
    QSize sizeHint() const override;

private:
    struct Impl;
    void storeCommand(const Command& command);
    void addBars(const KeyData& record, QMenu* menu, QMenu& shortcut, int position);
    void addHotKey(const KeyData& record);
    void placeButton(const KeyData& record, int& offset, int gapTotal);
    CommandHost& form_;
    std::unique_ptr<KeyCollection> keyInfo_;
    std::vector<Command> abutcomm_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace plat::framework
