// The form base: bound values, locking every control, and the column
// layout of the focused grid.
#include <QAbstractItemView>
#include <QApplication>
#include <QGroupBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <stdexcept>

#include "core/ui/interaction.h"
#include "framework/forms/form_impl.h"
#include "framework/forms/grid_hooks.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::framework {

namespace {

constexpr const char* kLockMark = "lock_all";  // "1": it was disabled before lock_all

// Compared as Unicode, so that Cyrillic letters match without regard to case too.
bool sameName(std::string_view a, std::string_view b) {
    return QString::fromUtf8(a.data(), qsizetype(a.size()))
               .compare(QString::fromUtf8(b.data(), qsizetype(b.size())), Qt::CaseInsensitive) == 0;
}

// An exact key is preferred; only then are the entries walked without regard to case, so "ID"
// finds "id". The result points into the map and is null when nothing matches.
template <class Map>
auto findNamed(Map& map, std::string_view name) -> decltype(&map.begin()->second) {
    if (auto exact = map.find(std::string(name)); exact != map.end()) return &exact->second;
    for (auto& [key, value] : map)
        if (sameName(key, name)) return &value;
    return nullptr;
}

struct Source {
    std::string alias;
    std::string field;
};

// Cuts at the first point: "firm.name" gives firm and name, while "name" alone gets the main
// alias.
Source split(std::string_view source, const std::string& mainAlias) {
    const size_t point = source.find('.');
    if (point == std::string_view::npos) return {mainAlias, std::string(source)};
    return {std::string(source.substr(0, point)), std::string(source.substr(point + 1))};
}

/// Controls whose children lock_all walks: plain containers, not page
/// frames or grids, and not the parts of composite controls.
bool plainContainer(const QWidget& w) {
    if (qobject_cast<const QTabWidget*>(&w) || qobject_cast<const QStackedWidget*>(&w) ||
        qobject_cast<const QAbstractItemView*>(&w))
        return false;
    // The class name is compared exactly because a cast to QFrame would also accept its
    // subclasses, such as QLabel.
    const QByteArray kind = w.metaObject()->className();
    return kind == "QWidget" || kind == "QFrame" || kind == "QGroupBox" ||
           qobject_cast<const dogr*>(&w) != nullptr;
}

// Direct children only; dialogs and other windows parented to the form are left out.
QList<QWidget*> controlsOf(QWidget& root) {
    QList<QWidget*> controls;
    for (QWidget* w : root.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!w->isWindow()) controls.push_back(w);
    return controls;
}

void markDisabled(QWidget& root) {
    for (QWidget* w : controlsOf(root)) {
        if (plainContainer(*w)) {
            markDisabled(*w);
            continue;
        }
        // WA_ForceDisabled is set on a control disabled by itself, whereas isEnabled() is also
        // false for one that merely stands in a disabled parent.
        if (w->testAttribute(Qt::WA_ForceDisabled)) w->setProperty(kLockMark, "1");
    }
}

void disableMarked(QWidget& root) {
    for (QWidget* w : controlsOf(root)) {
        if (plainContainer(*w)) {
            disableMarked(*w);
            continue;
        }
        if (w->property(kLockMark).toString() == "1") {
            w->setEnabled(false);
            // The mark is removed once used, so that the next locking starts without old marks.
            w->setProperty(kLockMark, QVariant());
        }
    }
}

}  // namespace

// A record copy goes before the table. When the copy lacks the field, the search goes on to the
// table's current row, and it throws only if that fails too.
values::Value myform::boundValue(std::string_view source) const {
    const Source s = split(source, mainAlias_);
    if (const auto* copy = findNamed(recordCopies_, s.alias))
        if (const values::Value* value = findNamed(*copy, s.field)) return *value;
    auto& self = const_cast<myform&>(*this);
    tables::Table* table = self.session().find(s.alias);
    if (!table || !table->fieldIndex(s.field))
        throw std::out_of_range("Форма " + options_.name + ": нет поля " + std::string(source));
    return table->value(s.field);
}

// Searches in the same order as boundValue(), so a value stored here is the one read back. A field
// held in a copy leaves the table untouched.
void myform::setBoundValue(std::string_view source, const values::Value& value) {
    const Source s = split(source, mainAlias_);
    if (auto* copy = findNamed(recordCopies_, s.alias)) {
        if (values::Value* held = findNamed(*copy, s.field)) {
            *held = value;
            return;
        }
    }
    tables::Table* table = session().find(s.alias);
    if (!table || !table->fieldIndex(s.field))
        throw std::out_of_range("Форма " + options_.name + ": нет поля " + std::string(source));
    table->replace(s.field, value);
}

// Asks the table alone, even when the value lives in a record copy, since the copy holds values
// without type or width.
std::optional<tables::dbf::FieldDef> myform::boundField(std::string_view source) const {
    const Source s = split(source, mainAlias_);
    auto& self = const_cast<myform&>(*this);
    tables::Table* table = self.session().find(s.alias);
    if (!table) return std::nullopt;
    const auto index = table->fieldIndex(s.field);
    if (!index) return std::nullopt;
    return table->field(*index).def;
}

void myform::lock_all(QWidget* root) {
    QWidget& at = root ? *root : *this;
    // Has to come before the loop: afterwards the controls disabled by the loop could not be told
    // from those that were disabled already.
    markDisabled(at);
    // Disabling the direct children is enough, as Qt disables what stands inside them.
    for (QWidget* w : controlsOf(at)) w->setEnabled(false);
}

void myform::unlock_all(QWidget* root) {
    QWidget& at = root ? *root : *this;
    // Everything is enabled first and the marked controls are disabled again after it; in the
    // reverse order this loop would enable marked direct children.
    for (QWidget* w : controlsOf(at)) w->setEnabled(true);
    disableMarked(at);
}

namespace {
ColumnLayoutOwner* focusedGrid(QWidget& form) {
    QWidget* focus = QApplication::focusWidget();
    // A grid focused in another form is not touched.
    if (!focus || !form.isAncestorOf(focus)) return nullptr;
    return findGridHook<ColumnLayoutOwner>(focus, &form);
}

bool asked(const char* question, const ColumnLayoutOwner& grid) {
    return core::alert({.text = question,
                        .icon = core::AlertIcon::Question,
                        .yesNo = true,
                        .defaultButton = 2,
                        .title = grid.layoutTitle()});
}
}  // namespace

// Without a focused grid in this form no question is asked and nothing is saved; clear_grd_data()
// works the same way.
void myform::save_grd_data() {
    if (ColumnLayoutOwner* grid = focusedGrid(*this))
        if (asked("Сохранить расположение колонок ?", *grid)) grid->saveLayout();
}

void myform::clear_grd_data() {
    if (ColumnLayoutOwner* grid = focusedGrid(*this))
        if (asked("Установить расположение колонок по умолчанию?", *grid)) grid->clearLayout();
}

}  // namespace plat::framework
