/*
 * Implements a tab widget whose pages are addressed from 1, while Qt's own calls count from 0, so
 * each method that takes a page number subtracts one. Captions are kept unescaped in the pages and
 * escaped only on their way to a tab. Menu entries made by make_gosh lead back to go_page, which
 * switches the page and then places the focus. Mark counts arrive through showMarks, which
 * rewrites the caption and leaves the bold drawing to PageTabs.
 */
#include "framework/widgets/page_frame.h"

#include <QContextMenuEvent>
#include <QPointer>

#include "framework/commands/dogr.h"
#include "framework/forms/myform.h"
#include "framework/layout/tags.h"
#include "framework/widgets/page_tabs.h"

namespace plat::framework {

namespace {

constexpr int kPagesWithHotKeys = 9;  // Alt+1 to Alt+9

// Qt reads a single "&" in a tab's text as the mark of an access key, so it is doubled: "A&B" is
// stored as "A&&B" and drawn as "A&B". caption() reverses this.
QString shown(const std::string& caption) {
    return QString::fromStdString(caption).replace('&', "&&");
}

myform* formAbove(QWidget* widget) {
    for (; widget; widget = widget->parentWidget())
        if (auto* form = qobject_cast<myform*>(widget)) return form;
    return nullptr;
}

/// The page's first control in the tab order, or nullptr.
QWidget* firstTabStop(QWidget& page) {
    // The focus chain is a ring through the whole window, so the walk ends when it comes back to
    // the page, and widgets outside the page are passed over. Visibility is asked relative to the
    // page, so the answer does not depend on whether the page itself is on screen.
    for (QWidget* w = page.nextInFocusChain(); w && w != &page; w = w->nextInFocusChain()) {
        if (!page.isAncestorOf(w)) continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(&page)) return w;
    }
    return nullptr;
}

}  // namespace

_mypage::_mypage(std::string caption, QWidget* parent)
    : QWidget(parent), designed_(std::move(caption)) {}

void _mypage::contextMenuEvent(QContextMenuEvent* event) {
    event->ignore();  // Qt hands it to the frame, and on to the form
}

_pagefr::_pagefr(QWidget* parent) : QTabWidget(parent), tabs_(new PageTabs(this)) {
    setTabBar(tabs_);
    setComment(*this, "v:h:");
}

_mypage& _pagefr::addPage(std::string caption) {
    auto* page = new _mypage(std::move(caption), this);
    // count() is read before the tab is added, so the first page is named "Page1".
    page->setObjectName(QString("Page%1").arg(count() + 1));
    addTab(page, shown(page->designedCaption()));
    return *page;
}

_mypage& _pagefr::page(int number) const {
    // The number must lie in 1 to count(), since widget() gives null outside it. The cast also
    // relies on the tabs being _mypage objects, so pages should be added through addPage.
    return *static_cast<_mypage*>(widget(number - 1));
}

std::string _pagefr::caption(int number) const {
    return tabText(number - 1).replace("&&", "&").toStdString();
}

void _pagefr::setPageEnabled(int number, bool enabled) {
    setTabEnabled(number - 1, enabled);
}

bool _pagefr::emphasised(int number) const {
    return tabs_->emphasised(number - 1);
}

void _pagefr::go_page(int number) {
    if (number < 1 || number > count() || !isTabEnabled(number - 1)) return;
    setCurrentIndex(number - 1);
    // A start control takes precedence on page 1 only; without a form above or a start control,
    // page 1 is treated like the others.
    if (number == 1)
        if (myform* form = formAbove(this); form && form->start_control) {
            form->start_control->setFocus(Qt::OtherFocusReason);
            return;
        }
    if (QWidget* first = firstTabStop(page(number))) first->setFocus(Qt::TabFocusReason);
}

void _pagefr::make_gosh(dogr& registry) {
    registry.setkey({.pad = "-"});
    // The popup's name is kept because the later entries are tied to the submenu by assigning it
    // to their ipopupname.
    const std::string popup =
        registry.setkey({.pad = "Popup", .keyInfo = "Справочники", .icon = "prop.bmp"}).ipopupname;
    const std::string frame = objectName().toStdString();
    for (int number = 1; number <= count(); ++number) {
        const _mypage& each = page(number);
        const std::string caption =
            each.save_caption.empty() ? each.designedCaption() : each.save_caption;
        // The tenth page and those after it get an entry with an empty key, as there is no single
        // digit left for them.
        const std::string key = number <= kPagesWithHotKeys ? "Alt+" + std::to_string(number) : "";
        const std::string call = frame + ".go_page(" + std::to_string(number) + ")";
        registry
            .setkey({.pad = caption,
                     .key = key,
                     .keyInfo = key,
                     .message = caption,
                     .command = Command(call,
                                        [self = QPointer<_pagefr>(this), number] {
                                            // The registry may keep the command longer than the
                                            // frame lives; the QPointer is then null and the entry
                                            // does nothing.
                                            if (self) self->go_page(number);
                                        })})
            .ipopupname = popup;
        if (number == 1 && count() > 1) registry.setkey({.pad = "-"}).ipopupname = popup;
    }
}

void _pagefr::showMarks(int number, long long marked) {
    if (number < 1 || number > count()) return;
    const _mypage& each = page(number);
    // The text is rebuilt from the stored caption, not from the tab, so counts do not pile up:
    // marks of 3 and then 5 on "Группы" give "3:Группы" and then "5:Группы".
    std::string caption = each.save_caption.empty() ? each.designedCaption() : each.save_caption;
    if (marked != 0) caption = std::to_string(marked) + ":" + caption;
    setTabText(number - 1, shown(caption));
    tabs_->setEmphasised(number - 1, marked != 0);
}

void _pagefr::contextMenuEvent(QContextMenuEvent* event) {
    event->ignore();  // the form opens its shortcut menu
}

}  // namespace plat::framework
