#pragma once
// The drop-down list "Группа" of the user editor: the groups by name, then
// "Нет".  It shows a group's name and writes the group's id into
// `group_id` (right-aligned in five characters; "Нет" writes blanks).  A
// row whose group_id names no group of the list shows nothing chosen and
// keeps its group_id until the user chooses.

#include <string>
#include <vector>

#include "framework/controls/bound_control.h"
#include "framework/controls/choice_controls.h"

namespace plat::admin::users {

/// One entry of the list (tmpgrp): a name and the group_id it stores.
struct GroupEntry {
    std::string name;
    std::string id;  // five characters, blank for "Нет"
};

class GroupChoice final : public framework::_combo, public framework::BoundControl {
    Q_OBJECT
public:
    GroupChoice(const framework::Place& place, std::string source,
                framework::ControlOptions options = {});

    /// Fills the list; what the source holds is shown again.
    void setGroups(std::vector<GroupEntry> groups);
    const std::vector<GroupEntry>& groups() const { return groups_; }

    values::Value value() const override;
    bool setValue(const values::Value& value) override;
    void refresh() override;
    QWidget& widget() override { return *this; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void show(const values::Value& value);

    std::vector<GroupEntry> groups_;
};

}  // namespace plat::admin::users
