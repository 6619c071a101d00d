/*
 * Keeps a combo box and a bound field in step: refresh() selects the group whose id the field
 * holds, and a user's choice goes back through write(). The field is the authority, so a refused
 * write puts its value back on show.
 */
#include "admin/users/group_choice.h"

#include <QShowEvent>

#include "admin/users/user_rules.h"

namespace plat::admin::users {

GroupChoice::GroupChoice(const framework::Place& place, std::string source,
                         framework::ControlOptions options)
    : _combo(place.parent), BoundControl(place, std::move(source), std::move(options)) {
    setUp(*this);
    connect(this, &QComboBox::activated, this, [this] {
        if (write(value())) refresh();  // refused: show what the source holds
    });
}

void GroupChoice::setGroups(std::vector<GroupEntry> groups) {
    groups_ = std::move(groups);
    clear();
    for (const GroupEntry& group : groups_) addItem(QString::fromStdString(group.name));
    setCurrentIndex(-1);
    refresh();
}

values::Value GroupChoice::value() const {
    // With nothing chosen the field's own value is returned, so an id that names no group is not
    // lost.
    const int index = currentIndex();
    if (index < 0 || index >= static_cast<int>(groups_.size())) return read();
    return values::Value(groups_[index].id);
}

bool GroupChoice::setValue(const values::Value& value) {
    const values::Value before = read();
    // Shown before writing because value() takes the id from the selected entry.
    show(value);
    if (write(this->value())) {
        show(before);
        return false;
    }
    return true;
}

void GroupChoice::show(const values::Value& value) {
    const int64_t id = groupIdOf(values::trimmedText(value));
    for (size_t i = 0; i < groups_.size(); ++i)
        if (groupIdOf(groups_[i].id) == id) {
            setCurrentIndex(static_cast<int>(i));
            return;
        }
    setCurrentIndex(-1);
}

void GroupChoice::refresh() {
    show(read());
}

void GroupChoice::focusInEvent(QFocusEvent* event) {
    showStatus();
    _combo::focusInEvent(event);
}

void GroupChoice::showEvent(QShowEvent* event) {
    // Spontaneous shows come from the window system, such as restoring a minimised window, and
    // need no new reading.
    if (!event->spontaneous()) refresh();
    _combo::showEvent(event);
}

}  // namespace plat::admin::users
