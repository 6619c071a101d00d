/*
 * Turns a matched row of `usern` into the session's rights and profile. Store_User_dat checks the
 * row, may move to its group's row, sets `cright` and `usergroup_id`, and calls Enable_Prof to
 * enter a profile; it then looks for a row made for that profile, which replaces the rights.
 * Searches use cursors of their own, but the caller's table can be left on the group's row.
 */
#include "core/app/user_activation.h"

#include "core/app/application.h"
#include "core/app/start_gates.h"
#include "core/services/value_utilities.h"
#include "core/ui/interaction.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"
#include "platform/values/codepage.h"

namespace plat::core {

namespace {

using values::Value;

// A value that is not text reads as empty, so later tests treat it like a blank field.
std::string trimmed(const Value& v) {
    if (!v.isText()) return {};
    const std::string& t = v.text();
    const size_t first = t.find_first_not_of(" \r\n\t");
    if (first == std::string::npos) return {};
    return t.substr(first, t.find_last_not_of(" \r\n\t") - first + 1);
}

// An id that is not a number counts as 0, which can never match a group, since group 0 means none.
long long idOf(tables::Table& t) {
    const Value& v = t.value("id");
    return v.isNumber() ? v.number().toInt64() : 0;
}

bool isOn(const Value& v) {
    return v.isLogical() && v.logical();
}

/// The allowed profiles of a row, side by side: the memo without line ends.
std::string allowedOf(tables::Table& row) {
    std::string text = trimmed(row.value("profile"));
    // Names on separate lines are joined, their quotes keeping them apart: "A" and "B" on two
    // lines become "A""B".
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

}  // namespace

uint32_t firstUserRow(tables::Table& usern, const std::function<bool(tables::Table&)>& accept) {
    std::unique_ptr<tables::Table> cursor = usern.session().independentCursor(usern);
    // With no order set, "first" means the lowest matching record, whatever index the caller uses.
    cursor->setOrder("");
    for (cursor->goTop(); !cursor->eof(); cursor->skip())
        if (accept(*cursor)) return cursor->recno();
    return 0;
}

Activation Store_User_dat(aplication& app, tables::Table& usern, bool lnoalert, bool lnogroup) {
    if (isOn(usern.value("us_off"))) {
        if (!lnoalert) alert("Пользователь отключен ...");
        return Activation::Disabled;
    }
    // This and the own id are read before the move to the group's row, after which they would
    // describe the group.
    const bool isOverride = trimmed(usern.value("name")).empty();
    const long long ownId = idOf(usern);
    const long long group = leadingInteger(trimmed(usern.value("group_id")));
    if (group != 0 && !lnogroup) {
        const uint32_t found = firstUserRow(usern, [group](tables::Table& t) {
            return idOf(t) == group && !trimmed(t.value("name")).empty();
        });
        if (!found) {
            if (!lnoalert) alert("Осутствует группа ,присвоенная пользователю !!!");
            return Activation::Refused;
        }
        // From here the current row is the group's. For a user with id 7 and group 3,
        // `usergroup_id` becomes 3 while ownId stays 7, so the per-profile search tries 7 and then
        // 3.
        usern.go(found);
    }
    const std::string allowed = allowedOf(usern);
    // Only tests the choice, before anything in the session is changed, so a refusal leaves rights
    // and profile as they were.
    if (!allowed.empty() &&
        !chosenProfile(app, {.allowed = allowed, .preferred = trimmed(usern.value("profil"))})) {
        if (!lnoalert) alert("У вас нет прав для работы с каким либо профилем !!!");
        return Activation::Refused;
    }
    const long long id = idOf(usern);
    app.usergroup_id = static_cast<int>(id);
    // The added comma ends the last entry like the others; empty rights become a single comma.
    app.cright = trimmed(usern.value("user_right")) + ",";
    Enable_Prof(app, usern, usern.recno());
    if (isOverride) return Activation::Done;
    // The per-profile row of the profile now entered replaces the rights, as
    // the profile choice would make it do: the user's own row first, else
    // the group's.  Its allowed profiles apply too; usergroup_id stays the
    // named row's, whose allowed profiles a later opening reads.
    const std::string profile = values::toUpper(app.profilname());
    auto overrideOf = [&](long long rowId) {
        return firstUserRow(usern, [&](tables::Table& t) {
            return idOf(t) == rowId && trimmed(t.value("name")).empty() &&
                   values::toUpper(trimmed(t.value("profil"))) == profile;
        });
    };
    uint32_t override = overrideOf(ownId);
    if (!override && id != ownId) override = overrideOf(id);
    if (override) {
        std::unique_ptr<tables::Table> cursor = usern.session().independentCursor(usern);
        cursor->go(override);
        // Replaces the rights set above instead of adding to them. If the call below switches the
        // profile again, no further row is looked up for it.
        app.cright = trimmed(cursor->value("user_right")) + ",";
        Enable_Prof(app, usern, override);
    }
    return Activation::Done;
}

void Enable_Prof(aplication& app, tables::Table& usern, uint32_t nrecord) {
    std::unique_ptr<tables::Table> userpr = usern.session().independentCursor(usern);
    if (nrecord) {
        if (!userpr->go(nrecord)) return;
    } else {
        const uint32_t found = firstUserRow(usern, [&](tables::Table& t) {
            return idOf(t) == app.usergroup_id && !trimmed(t.value("name")).empty();
        });
        // With no such record the profile stays as it is, and the caller is not told.
        if (!found || !userpr->go(found)) return;
    }
    const std::string allowed = allowedOf(*userpr);
    if (allowed.empty()) return;
    // The result is not passed on; OpenProfile shows its own message when it fails.
    OpenProfile(app, {.allowed = allowed, .preferred = trimmed(userpr->value("profil"))});
}

}  // namespace plat::core
