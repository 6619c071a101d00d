#pragma once
// selprof, "Выбор профиля данных": the data profiles of `setuplst` that the
// user may use (all of them when the allowed list of the user's group row,
// or of the user's own row without a group, is empty; otherwise those whose
// name, in double quotes, occurs in that list), in the table's order, the
// current profile current.  Quick find goes by profile name (an order in
// memory of this opening only: the shared table is never written).
//
// "Выбор" (Enter, or a double click) switches to the current row's profile:
//  - refused with "Необходимо закрыть все окна !!!" while another framework
//    form is open; the form stays;
//  - refused, with nothing changed, when the user's row is gone or switched
//    off, or the user's group row is gone: the session keeps its profile
//    and its rights (it never ends with an empty deny list);
//  - a row without a name closes the form and changes nothing;
//  - otherwise the search path, the profile name (constants and toolbar
//    follow it) and the session record take the profile, and the rights
//    are read again for it: the group's per-profile row when there is one,
//    else the group's (or the ungrouped user's own) row.
// "Закрыть" (Esc) closes without a change.

#include <memory>
#include <string>

#include "framework/forms/myform.h"

namespace plat::tables {
class Table;
}
namespace plat::framework {
class qfgrid;
}

namespace plat::admin {

class selprof final : public framework::myform {
    Q_OBJECT
public:
    selprof();
    ~selprof() override;

    framework::qfgrid& Qfgrid1() { return *grid_; }
    /// The allowed list as it is tested (line ends removed); empty: all.
    const std::string& allowed() const { return allowed_; }
    /// "Выбор".
    void save();

protected:
    bool opendata() override;
    bool befor_init() override;
    void commands(framework::dogr& registry) override;

private:
    /// Whether the current row of setuplst is listed.
    bool listed();
    /// The test before anything changes; false after its message.
    bool userStillValid();
    void reloadRights(const std::string& profile);

    tables::Table* profiles_ = nullptr;
    tables::Table* usern_ = nullptr;
    std::string allowed_;
    std::unique_ptr<framework::qfgrid> grid_;
};

/// Whether a profile name is in an allowed list: its right-trimmed name in
/// double quotes occurs in the text.
bool profileAllowed(std::string_view allowed, std::string_view setupname);

}  // namespace plat::admin
