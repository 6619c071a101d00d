/*
 * Files each registered command as a record, takes commands for Enter aside into the form's two
 * slots, and finds the form that a chosen command goes to. Registering or removing a record
 * changes no menu or hot key by itself: the caller fills the list and then calls showkey, which
 * reads it. The bars, submenus and buttons live in Impl and are held so that Qt may destroy many
 * of them first.
 */
#include "framework/commands/dogr.h"

#include <QApplication>
#include <algorithm>

#include "core/shell/main_window.h"
#include "core/shell/workplace.h"
#include "framework/commands/dogr_impl.h"
#include "framework/commands/layout_keys.h"

namespace plat::framework {

namespace {

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Strips blanks and tabs only; a name made of nothing else comes back empty, which iconOf reads as
// no picture.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// A name for a submenu that no other submenu of this run bears.
std::string newPopupName() {
    static int made = 0;
    return "popup_" + std::to_string(++made);
}

// The walk starts at the widget itself, and a null widget gives nullptr, so callers need not test
// what Qt hands them.
CommandHost* hostAbove(QWidget* widget) {
    for (; widget; widget = widget->parentWidget())
        if (auto* host = dynamic_cast<CommandHost*>(widget)) return host;
    return nullptr;
}

}  // namespace

// The first match wins: the main window's active form, then a modal dialog, the focus widget and
// the active window. The fallback is the form that registered the command.
CommandHost& activeCommandHost(CommandHost& fallback) {
    if (core::MainWindow* window = core::workplace().window)
        if (CommandHost* host = hostAbove(window->activeForm())) return *host;
    if (CommandHost* host = hostAbove(QApplication::activeModalWidget())) return *host;
    if (CommandHost* host = hostAbove(QApplication::focusWidget())) return *host;
    if (CommandHost* host = hostAbove(QApplication::activeWindow())) return *host;
    return fallback;
}

// The form's widget must be the direct parent, because registryAbove in layout_keys.cpp finds a
// registry among direct children only.
dogr::dogr(CommandHost& form)
    : QWidget(&form.hostWidget()), form_(form), impl_(std::make_unique<Impl>()) {
    setObjectName("Dogroup");
    impl_->shortcutMenu = std::make_unique<QMenu>();
    impl_->shortcutMenu->setObjectName("_popShortcutMenu");
    // Hot keys give way to a text box's editing keys only through the
    // program's keyboard filter.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        installLayoutKeys(*app);
}

dogr::~dogr() {
    // Bars left in the shared "Действия" menu must not outlive the form.
    for (const QPointer<QAction>& bar : impl_->actionBars) delete bar.data();
    releaseSubmenus();
}

// The returned reference points into the map and holds until that record is erased or the list is
// cleared.
KeyData& dogr::setkey(const KeyEntry& item) {
    if (!keyInfo_) keyInfo_ = std::make_unique<KeyCollection>();
    std::string keyName = item.key;
    std::string keyInfo = item.keyInfo;
    std::string tooltip = item.tooltip;
    const std::string keyUpper = upper(keyName);
    // Enter is never a menu hot key: the form's key handler runs it, and
    // the bar answers to a placeholder.
    if (!keyName.empty() && keyUpper.find("ENTER") != std::string::npos) {
        if (keyUpper.find("CTRL") != std::string::npos) {
            if (form_.onctrlenter.empty()) {
                form_.onctrlenter = item.command;
                keyName = "ALT+F2";
            } else {
                keyName = keyInfo = tooltip = "Shift+F2";
            }
        } else if (form_.onenter.empty()) {
            form_.onenter = item.command;
            keyName = "ALT+F1";
        } else {
            form_.onctrlenter = item.command;
            keyName = "Alt+F2";
            keyInfo = tooltip = "Ctrl+Enter";
        }
    }
    // The default key must be taken before at() adds the record, since it depends on the count.
    const std::string key = item.order.empty() ? keyInfo_->defaultKey() : item.order;
    KeyData& record = keyInfo_->at(key);
    // A reused key must not keep fields of its former record, such as a submenu name.
    record = KeyData{};
    record.ipadname = item.pad;
    record.ikeyname = keyName;
    record.ikeyinfo = keyInfo;
    record.imessage = item.message;
    record.itoolttext = tooltip;
    record.ikommand = item.command;
    record.ibutton = item.button;
    record.ibname = item.buttonCaption.empty() ? item.pad : item.buttonCaption;
    record.iiconname = trimmed(item.icon);
    if (item.pad == "Popup") record.ipopupname = newPopupName();
    return record;
}

void dogr::clearkey(bool keepRecords) {
    if (!keepRecords) {
        releaseSubmenus();
        if (keyInfo_) keyInfo_->clear();
    }
    // The next showkey with records in the list then deletes the old buttons and builds new ones.
    // The Enter slots are emptied even when the records stay, and only setkey fills them again.
    butcreate = false;
    form_.onenter = {};
    form_.onctrlenter = {};
    if (!keepRecords) showkey();
}

void dogr::del_button(const std::string& key) {
    if (!keyInfo_) return;
    if (const KeyData* record = keyInfo_->find(key); record && !record->isSubmenu())
        keyInfo_->erase(key);
}

void dogr::del_button(int position) {
    // A position out of range gives an empty key, under which setkey never files a record, so
    // nothing is removed.
    if (keyInfo_) del_button(keyInfo_->keyAt(position));
}

void dogr::releaseSubmenus() {
    impl_->submenus.clear();
}

std::vector<QPushButton*> dogr::buttons() const {
    std::vector<QPushButton*> list;
    for (const QPointer<QPushButton>& button : impl_->buttons)
        if (button) list.push_back(button);
    return list;
}

QMenu& dogr::shortcutMenu() {
    return *impl_->shortcutMenu;
}

QSize dogr::sizeHint() const {
    return impl_->groupSize;
}

}  // namespace plat::framework
