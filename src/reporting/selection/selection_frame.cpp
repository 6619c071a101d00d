/*
 * Adds the selection pages to a tab frame and moves their marks between grids, selection text,
 * record fields and other forms' frames. build() must run first, once the form's session has its
 * tables; nearly everything after it walks pages(), which starts at the first selection page and
 * so passes over the declared ones. Marks live in each grid's selection object. Code that changes
 * them from text or from another frame then refreshes the grid and renews the page caption.
 */
#include "reporting/selection/selection_frame.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QPointer>

#include "core/ui/interaction.h"
#include "framework/commands/dogr.h"
#include "framework/forms/myform.h"
#include "framework/grids/qfgrid.h"
#include "platform/values/codepage.h"
#include "platform/values/value.h"
#include "reporting/selection/copy_button.h"

namespace plat::reporting::selection {

namespace {

using values::Value;

bool sameName(const std::string& a, const std::string& b) {
    return values::toLower(values::trimBlanks(a)) == values::toLower(values::trimBlanks(b));
}

// The search starts with the widget itself and goes up, so the nearest enclosing form wins.
framework::myform* formOf(QWidget* widget) {
    for (; widget; widget = widget->parentWidget())
        if (auto* form = qobject_cast<framework::myform*>(widget)) return form;
    return nullptr;
}

/// The end of a group's key text: the next "}" that closes the text or is
/// followed by the next group's "{" (blanks and line ends between).
size_t groupEnd(const std::string& text, size_t from) {
    // A "}" inside a key does not end the group. In "{par,a}b}{usr,5}" the first "}" is followed
    // by "b" and is passed over; the second is followed by "{" and is the end.
    for (size_t close = text.find('}', from); close != std::string::npos;
         close = text.find('}', close + 1)) {
        size_t next = close + 1;
        while (next < text.size() && (text[next] == ' ' || text[next] == '\r' ||
                                      text[next] == '\n' || text[next] == '\t'))
            ++next;
        if (next == text.size() || text[next] == '{') return close;
    }
    return std::string::npos;
}

}  // namespace

sprp::sprp(framework::myform& form, int beginPage, std::string removeList)
    : _pagefr(&form), remove_list(std::move(removeList)), form_(form), beginPage_(beginPage) {
    // The copy button looks its frame up by this object name (the default of
    // rdragsprav::pgfr_name), so the two must agree.
    setObjectName(QStringLiteral("Sprlist"));
    setAcceptDrops(true);
    connect(this, &QTabWidget::currentChanged, this, &sprp::pageChanged);
}

sprp::~sprp() = default;

void sprp::build() {
    if (built_) return;
    // Set before the pages are made: a second call adds nothing, even if no page could be added
    // the first time.
    built_ = true;
    const std::string path = form_.formName() + "." + objectName().toStdString();
    for (const std::string& name : values::listItems(remove_list)) {
        std::unique_ptr<s_page> made = s_page::make(name, form_, path);
        if (!made) continue;
        s_page* page = made.release();
        // addTab makes the frame the page's owner, which is why the pointer was released. A single
        // "&" in a tab text would be taken as a shortcut mark, so it is doubled.
        addTab(page, QString::fromStdString(page->designedCaption()).replace('&', "&&"));
        page->orderTabs();
    }
    current_ = currentIndex();
}

// Page numbers are 1-based and tab indexes 0-based: with beginPage_ 2 and four tabs, the widgets
// 1, 2 and 3 are looked at. Pages on disabled tabs are included, so callers that care must test
// for that themselves.
std::vector<s_page*> sprp::pages() const {
    std::vector<s_page*> out;
    for (int number = beginPage_; number <= count(); ++number)
        if (auto* page = qobject_cast<s_page*>(widget(number - 1))) out.push_back(page);
    return out;
}

// Gives 0 for a widget that is not a page here, since indexOf then returns -1.
int sprp::numberOf(const QWidget& page) const {
    return indexOf(const_cast<QWidget*>(&page)) + 1;
}

s_page* sprp::page(const std::string& name) const {
    for (s_page* each : pages())
        if (sameName(each->name(), name)) return each;
    return nullptr;
}

framework::qfgrid* sprp::get_refspr(const std::string& name) const {
    s_page* found = page(name);
    return found ? &found->datalist() : nullptr;
}

void sprp::set_caption(s_page& page) {
    set_captionex(numberOf(page), page.datalist());
}

void sprp::clear_all() {
    // The focus is put back where it was after the grids are unmarked. QPointer turns null if that
    // widget is destroyed meanwhile.
    QPointer<QWidget> focused = QApplication::focusWidget();
    for (s_page* page : pages()) {
        page->datalist().all_unmark();
        // Pages on disabled tabs lose their marks too, but their captions are left alone.
        if (isTabEnabled(numberOf(*page) - 1)) set_caption(*page);
    }
    if (focused) focused->setFocus(Qt::OtherFocusReason);
}

void sprp::clear_page() {
    auto* page = qobject_cast<s_page*>(currentWidget());
    // On a declared page, such as the settings, the command does nothing.
    if (!page || currentIndex() + 1 < beginPage_) return;
    page->datalist().all_unmark();
    set_caption(*page);
}

// The commands capture this frame, so it must live as long as they can be run.
void sprp::clear_keys(framework::dogr& registry) {
    using framework::Command;
    registry.setkey({.pad = "(-) Все",
                     .key = "F4",
                     .keyInfo = "F4",
                     .message = "Сбросить выбор по всем справочникам",
                     .command = Command("Sprlist.clear_all()", [this] { clear_all(); }),
                     .button = true});
    registry.setkey({.pad = "(-) Текущий",
                     .key = "F5",
                     .keyInfo = "F5",
                     .message = "Сбросить выбор по текущему справочнику",
                     .command = Command("Sprlist.clear_page()", [this] { clear_page(); }),
                     .button = true});
}

void sprp::reset_tag() {
    for (s_page* page : pages()) page->reset();
}

std::string sprp::save_podbor() const {
    std::string text;
    for (s_page* page : pages()) {
        framework::qfgrid& grid = page->datalist();
        if (!grid.is_podbor()) continue;
        text += "{" + page->name() + "," + grid.selection()->keyText() + "}";
    }
    return text;
}

// For "{evn,3}{old,5}" the first group runs from 0 to 6 and gives "evn,3"; the search goes on at
// 7, and "old" is passed over if the frame has no such page. Pages that the text does not name are
// not touched, so their marks stay.
void sprp::restore_podbor(const std::string& text) {
    size_t from = 0;
    while ((from = text.find('{', from)) != std::string::npos) {
        const size_t end = groupEnd(text, from + 1);
        // A group without an end stops the reading; the groups before it have already been
        // applied.
        if (end == std::string::npos) return;
        const std::string group = text.substr(from + 1, end - from - 1);
        from = end + 1;
        // Only the first comma separates name and keys, so the keys may contain commas.
        const size_t comma = group.find(',');
        if (comma == std::string::npos) continue;
        s_page* target = page(group.substr(0, comma));
        if (!target) continue;  // a page this frame does not hold
        framework::qfgrid& grid = target->datalist();
        if (!grid.selection()) continue;
        grid.selection()->readKeyText(std::string_view(group).substr(comma + 1));
        grid.refresh();
        set_caption(*target);
    }
}

void sprp::copyFrom(sprp& source, const std::string& noCopy) {
    // Runs before any page is chosen, so pages named in noCopy and pages on disabled tabs end up
    // without marks, not with their old ones.
    clear_all();
    // The commas at both ends make whole names match: "par" is not found in ",par2,". Blanks are
    // not trimmed, so the list has to be written without them.
    const std::string excluded = "," + values::toLower(noCopy) + ",";
    for (s_page* page : pages()) {
        if (!isTabEnabled(numberOf(*page) - 1) || page->objectName() == "Page1") continue;
        if (excluded.find("," + values::toLower(page->name()) + ",") != std::string::npos) continue;
        s_page* from = source.page(page->name());
        if (!from || !from->datalist().is_podbor()) continue;
        framework::qfgrid& grid = page->datalist();
        if (!grid.selection()) continue;
        for (const Value& key : from->datalist().selection()->markedKeys())
            grid.selection()->set(key, true);
        grid.refresh();
        set_caption(*page);
    }
}

// Returns null for a drag from another program, which has no source object here, and for a button
// of this same form. That is why a drop on its own dialog is refused.
sprp* sprp::sourceFrame(QObject* dragSource) const {
    auto* button = qobject_cast<rdragsprav*>(dragSource);
    if (!button) return nullptr;
    framework::myform* other = formOf(button);
    if (!other || other == &form_) return nullptr;
    return other->findChild<sprp*>(QString::fromStdString(button->pgfr_name));
}

bool sprp::acceptsCopy(QObject* dragSource) const {
    return sourceFrame(dragSource) != nullptr;
}

bool sprp::dropCopy(QObject* dragSource) {
    sprp* source = sourceFrame(dragSource);
    if (!source) return false;
    copyFrom(*source);
    core::interaction().status("Скопированно ...");
    return true;
}

void sprp::dragEnterEvent(QDragEnterEvent* event) {
    if (acceptsCopy(event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void sprp::dragMoveEvent(QDragMoveEvent* event) {
    if (acceptsCopy(event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void sprp::dropEvent(QDropEvent* event) {
    if (dropCopy(event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void sprp::pageChanged(int index) {
    // Leaving a page shows its marks in its caption; the page entered
    // gives its grid the focus.
    if (current_ >= 0 && current_ < count())
        if (auto* left = qobject_cast<s_page*>(widget(current_))) set_caption(*left);
    current_ = index;
    // Pages added while the frame is not yet visible are not activated, so building the frame
    // neither moves the focus nor starts the loading of a tree.
    if (auto* entered = qobject_cast<s_page*>(widget(index)); entered && isVisible())
        entered->activate();
}

// The settings page is page 1, which is why the base gets 2 as its first selection page. The
// declared page must be added before build() appends the others.
sprpage::sprpage(framework::myform& form, std::string settingsCaption, std::string removeList)
    : sprp(form, 2, std::move(removeList)) {
    addPage(std::move(settingsCaption));
}

spr_user::spr_user(framework::myform& form, std::string removeList)
    : sprp(form, 3, std::move(removeList)) {
    addPage("Пользователи");
    addPage("Права");
}

void spr_user::load_spr(const std::map<std::string, Value>& record) {
    for (s_page* page : pages()) {
        // field_name is searched by the exact page name, unlike page(), which ignores letter case
        // and outer blanks.
        auto field = field_name.find(page->name());
        if (field == field_name.end()) continue;
        auto value = record.find(field->second);
        framework::qfgrid& grid = page->datalist();
        // A missing field or a value that is not text leaves the page's marks as they are.
        if (value == record.end() || !value->second.isText() || !grid.selection()) continue;
        grid.selection()->readKeyText(value->second.text());
        grid.refresh();
        set_caption(*page);
    }
}

void spr_user::save_spr(std::map<std::string, Value>& record) const {
    for (s_page* page : pages()) {
        auto field = field_name.find(page->name());
        if (field == field_name.end() || !page->datalist().selection()) continue;
        // Also written when the page has no marks, so clearing a page replaces the keys the record
        // held before.
        record[field->second] = Value(page->datalist().selection()->keyText());
    }
}

}  // namespace plat::reporting::selection
