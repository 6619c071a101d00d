/*
 * Fills a combo box with the `datasort` rows that belong to one table and hands the chosen row's
 * two texts to a callback. start() and refresh_() both go through read(), which builds saved_ and
 * the combo in the same order, so that a combo index is also an index into saved_; choose() relies
 * on this. onApply has to be set before start(), since a default met without a callback is passed
 * over silently.
 */
#include "framework/filters/saved_filter_picker.h"

#include <QHBoxLayout>
#include <QPointer>

#include "core/shell/form_registry.h"
#include "core/shell/workplace.h"
#include "core/ui/interaction.h"
#include "framework/forms/myform.h"
#include "framework/layout/tags.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"
#include "platform/values/codepage.h"

namespace plat::framework {

namespace {

// A value that is not text gives an empty string, so such a row is still listed.
std::string memo(tables::Table& table, const char* field) {
    const values::Value& v = table.value(field);
    return v.isText() ? v.text() : std::string();
}

}  // namespace

sortsel::sortsel(myform& form) : _container(&form), _combo1(*this), _button1(*this), form_(form) {
    setObjectName(QStringLiteral("Sortsel1"));
    setFrameShape(QFrame::NoFrame);
    setComment(*this, "h+");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    row->addWidget(&_combo1, 1);
    row->addWidget(&_button1);
    _combo1.setObjectName(QStringLiteral("_combo1"));
    _button1.setObjectName(QStringLiteral("_button1"));
    _button1.setFixedWidth(_button1.fontMetrics().horizontalAdvance(QStringLiteral("...")) + 10);
    _combo1.setStatusTip(QStringLiteral("Выбор сортировки"));
    _combo1.setToolTip(_combo1.statusTip());
    _button1.setStatusTip(QStringLiteral("Открыть список сортировок"));
    _button1.setToolTip(_button1.statusTip());
    _button1.pressedFrom(_combo1);
    _combo1.onChoose = [this] { choose(); };
    _button1.onClick = [this] { openList(); };
}

// The result is a position among the matching rows, not a record number.
int sortsel::read() {
    saved_.clear();
    tables::Table* datasort = form_.session().find("datasort");
    if (!datasort) return -1;
    // The order and the current row are changed on this second cursor, not on the form's own
    // `datasort`.
    std::unique_ptr<tables::Table> walk = form_.session().independentCursor(*datasort);
    walk->setOrder("objectname");
    const std::string wanted = values::toUpper(table_);
    int chosen = -1;
    for (walk->goTop(); !walk->eof(); walk->skip()) {
        if (values::toUpper(values::trimmedText(walk->value("objectname"))) != wanted) continue;
        const values::Value& flag = walk->value("d_default");
        Saved s{values::trimmedText(walk->value("recordname")), memo(*walk, "objectdata"),
                memo(*walk, "sprdata"), flag.isLogical() && flag.logical()};
        // The size before push_back is the index this row is about to get. The first marked row
        // wins: flags .F., .T., .T. give 1.
        if (chosen < 0 && s.isDefault) chosen = static_cast<int>(saved_.size());
        saved_.push_back(std::move(s));
    }
    _combo1.clear();
    for (const Saved& s : saved_) _combo1.addItem(QString::fromStdString(s.name));
    return chosen;
}

void sortsel::start(const std::string& table, bool noDefault) {
    table_ = table;
    int chosen = -1;
    try {
        chosen = read();
    } catch (const std::exception& error) {
        core::interaction().status(error.what());
        return;
    }
    if (saved_.empty()) return;
    _combo1.setCurrentIndex(chosen < 0 ? 0 : chosen);
    // Without a default the first row is shown, but choose() is not called for it.
    if (chosen >= 0 && !noDefault) choose();
}

void sortsel::refresh_() {
    // Taken before read() empties the combo. The name is looked up again because positions shift:
    // a filter at 1 moves to 2 when a new one is listed before it.
    const QString current = _combo1.currentText();
    try {
        read();
    } catch (const std::exception& error) {
        core::interaction().status(error.what());
        return;
    }
    const int at = _combo1.findText(current);
    _combo1.setCurrentIndex(at >= 0 ? at : (saved_.empty() ? -1 : 0));
}

void sortsel::choose() {
    const int at = _combo1.currentIndex();
    // After a read() that found no `datasort`, saved_ is empty while the combo still has its
    // items, hence the upper bound.
    if (at < 0 || at >= static_cast<int>(saved_.size()) || !onApply) return;
    onApply(saved_[at].rows, saved_[at].selection);
}

void sortsel::openList() {
    core::FormRegistry* forms = core::workplace().forms;
    if (!forms) return;
    if (!forms->knows("datasort")) {
        core::interaction().status("Форма «datasort» в программе отсутствует");
        return;
    }
    QPointer<core::OpenableForm> list =
        forms->CallMetod({.inMethod = "set_key",
                          .formName = "datasort",
                          .caption = "Сортировка -" + form_.windowTitle().toStdString(),
                          .values = {values::Value(table_), values::Value(form_.windowName())}});
    // With `this` as the context, Qt drops the connection if the picker is destroyed before the
    // list closes.
    if (list) connect(list.data(), &core::OpenableForm::finished, this, [this] { refresh_(); });
}

}  // namespace plat::framework
