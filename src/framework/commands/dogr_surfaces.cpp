// showkey: the two menus, the hot keys and, once, the buttons, all built
// from the records in key order.
#include <algorithm>

#include "core/errors/error_handler.h"
#include "core/shell/pictures.h"
#include "core/shell/service_menu.h"
#include "core/shell/workplace.h"
#include "framework/commands/dogr.h"
#include "framework/commands/dogr_impl.h"
#include "framework/commands/key_notation.h"

namespace plat::framework {

namespace {

// Must equal the margin of the same name in dogr_buttons.cpp: placeButton sets the buttons by that
// one, and showkey works out the group's size from this one.
constexpr int kMargin = 5;        // from the group's edge to the first button
constexpr int kSeparatorGap = 7;  // a separator's gap when it names none

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

/// A caption as a menu or a button shows it: "&" is no access key here.
QString shown(const std::string& s) {
    return text(s).replace('&', "&&");
}

QIcon iconOf(const KeyData& record) {
    return record.iiconname.empty() ? QIcon() : core::picture(record.iiconname);
}

// Reads the leading number of the label: "12" gives 12 and "-3" gives 0, while an empty label,
// "abc" or a number too large for int gives 7.
int gapAfter(const KeyData& separator) {
    if (separator.ikeyinfo.empty()) return kSeparatorGap;
    try {
        return std::max(0, std::stoi(separator.ikeyinfo));
    } catch (const std::exception&) {
        return kSeparatorGap;
    }
}

}  // namespace

void dogr::showkey() {
    QMenu* actions = core::workplace().menu ? core::workplace().menu->actionsMenu() : nullptr;
    // The menu is shared, so clearing it also removes bars that another form's registry put there;
    // it shows the list of whichever registry ran showkey last.
    if (actions) actions->clear();
    impl_->actionBars.clear();
    impl_->shortcutMenu->hide();
    impl_->shortcutMenu->clear();
    // These actions belong to the registry and hang on the form's widget, so clearing the menus
    // does not reach them. Left alone, an old key would go on answering and would block its
    // successor in addHotKey.
    for (const QPointer<QAction>& key : impl_->hotKeys) delete key.data();
    impl_->hotKeys.clear();
    // With no records the menus stay empty and butcreate is untouched, so the first real filling
    // still builds its buttons.
    if (!keyInfo_ || keyInfo_->empty()) return;

    // Numbers run from 1 in key order over the button records only: with buttons on the first and
    // third record, these get 1 and 2 and the second gets 0. The command list must have its size
    // before placeButton writes to it by number.
    int buttonCount = 0;
    for (KeyData* record : keyInfo_->ordered())
        record->ibcount = record->ibutton ? ++buttonCount : 0;
    if (buttonCount > 0) abutcomm_.resize(static_cast<size_t>(buttonCount));

    // All submenus are made before any bar, because a record may sort ahead of the "Popup" entry
    // it belongs to.
    impl_->submenus.clear();
    for (const KeyData* record : keyInfo_->ordered()) {
        if (!record->isSubmenu() || record->ipopupname.empty()) continue;
        Impl::Submenu& submenu = impl_->submenus[record->ipopupname];
        submenu.menu = std::make_unique<QMenu>(shown(record->ikeyinfo));
        submenu.menu->setObjectName(text(record->ipopupname));
        submenu.shortcut = std::make_unique<QMenu>(shown(record->ikeyinfo));
        submenu.shortcut->setObjectName(text(record->ipopupname + "_"));
        submenu.menu->setIcon(iconOf(*record));
        submenu.shortcut->setIcon(iconOf(*record));
    }

    const bool building = !butcreate;
    if (building) {
        for (const QPointer<QPushButton>& old : impl_->buttons) delete old.data();
        impl_->buttons.clear();
        impl_->groupSize = {0, 0};
    }
    // offset sums the sizes of the buttons placed, gapTotal the gaps between them. In a row of a
    // 40 wide button, a separator of 7 and a 50 wide button, the first stands at 5 and the second
    // at 5 + 40 + 7 = 52.
    int position = 0, offset = 0, gapTotal = 0, pendingGap = 0;
    for (const KeyData* record : keyInfo_->ordered()) {
        ++position;
        // No submenu is filed under an empty name, so a record without one, or with a name not
        // found, lands at the top level.
        const auto submenu = impl_->submenus.find(record->ipopupname);
        const bool inSubmenu = !record->isSubmenu() && submenu != impl_->submenus.end();
        if (record->isSubmenu()) {
            if (submenu != impl_->submenus.end()) {
                if (actions) actions->addMenu(submenu->second.menu.get());
                impl_->shortcutMenu->addMenu(submenu->second.shortcut.get());
            }
        } else if (inSubmenu) {
            addBars(*record, submenu->second.menu.get(), *submenu->second.shortcut, position);
        } else {
            addBars(*record, actions, *impl_->shortcutMenu, position);
        }
        if (building && record->ibutton) {
            gapTotal += pendingGap;
            placeButton(*record, offset, gapTotal);
        }
        // Any other record resets the gap, so a separator counts only when the button's record
        // follows it directly.
        pendingGap = record->isSeparator() ? gapAfter(*record) : 0;
    }
    if (building) {
        butcreate = true;
        // Up to here the size holds the widest and the tallest button; now it becomes that of the
        // whole group. Two column buttons of 62 by 18 without a gap give 72 by 46. Without buttons
        // it stays 0 by 0.
        QSize& size = impl_->groupSize;
        if (!impl_->buttons.empty()) {
            if (butt_vert)
                size = {kMargin + size.width() + kMargin, kMargin + offset + gapTotal + kMargin};
            else
                size = {kMargin + offset + gapTotal, kMargin + size.height() + kMargin};
        }
        setFixedSize(size);
        updateGeometry();
    }
}

void dogr::addBars(const KeyData& record, QMenu* menu, QMenu& shortcut, int /*position*/) {
    if (record.isSeparator()) {
        if (menu) impl_->actionBars.push_back(menu->addSeparator());
        shortcut.addSeparator();
        return;
    }
    // The closures hold a copy of the command, so a record changed after showkey takes effect only
    // at the next one.
    const Command command = record.ikommand;
    const auto choose = [self = QPointer<dogr>(this), command] {
        if (self) self->storeCommand(command);
    };
    if (menu) {
        QString prompt = shown(record.ipadname);
        // Menus draw what follows the tab in their shortcut column. It is text only; the key
        // itself works through addHotKey.
        if (!record.ikeyname.empty() && !record.ikeyinfo.empty())
            prompt += "\t" + text(record.ikeyinfo);
        auto* bar = new QAction(iconOf(record), prompt, menu);
        bar->setStatusTip(text(record.imessage));
        connect(bar, &QAction::triggered, this, choose);
        menu->addAction(bar);
        impl_->actionBars.push_back(bar);
    }
    // Each menu owns its own action, so clearing one does not take the bar from the other.
    auto* bar = new QAction(iconOf(record), shown(record.ipadname), &shortcut);
    bar->setStatusTip(text(record.imessage));
    connect(bar, &QAction::triggered, this, choose);
    shortcut.addAction(bar);
    if (!record.ikeyname.empty()) addHotKey(record);
}

void dogr::addHotKey(const KeyData& record) {
    const QKeySequence key = keyOfNotation(record.ikeyname);
    if (key.isEmpty()) return;
    // Two records of one key: the first in key order answers, as two
    // shortcuts of one key would otherwise both go dead.
    for (const QPointer<QAction>& taken : impl_->hotKeys)
        if (taken && taken->shortcut() == key) return;
    auto* action = new QAction(text(record.ipadname), this);
    action->setShortcut(key);
    // This context counts from the widget the action is added to, hence the form's widget below
    // and not the registry, which is only the owner.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(action, &QAction::triggered, this,
            [self = QPointer<dogr>(this), command = record.ikommand] {
                if (self) self->storeCommand(command);
            });
    form_.hostWidget().addAction(action);
    impl_->hotKeys.push_back(action);
}

bool dogr::runHotKey(const QKeySequence& key) {
    for (const QPointer<QAction>& action : impl_->hotKeys)
        if (action && action->isEnabled() && action->shortcut() == key) {
            // Goes the same way as the typed key. The result is true even for an empty command, so
            // the key still counts as used.
            action->trigger();
            return true;
        }
    return false;
}

void dogr::storeCommand(const Command& command) {
    // An empty command must not replace one that already waits for the timer.
    if (!command) return;
    // The form that registered it may close before the timer fires.
    const QPointer<QWidget> owner(&form_.hostWidget());
    // The timer may be that of another form than the one that registered the command, which is why
    // the closure checks the owner when it runs.
    activeCommandHost(form_).setTimerCommand(Command(command.text(), [owner, command] {
        if (owner) command();
    }));
}

}  // namespace plat::framework
