// The profile choice.
#include "admin/profiles/profile_choice_form.h"

#include "admin/common/list_dialog.h"
#include "core/app/application.h"
#include "core/app/system_paths.h"
#include "core/app/user_activation.h"
#include "core/services/value_utilities.h"
#include "core/ui/interaction.h"
#include "framework/grids/qfgrid.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

namespace plat::admin {
namespace {

using values::Value;

// Cuts spaces at the end only; leading ones stay. For "AB  " the last other character is at 1, so
// two characters are kept; a blank or empty text gives an empty one.
std::string rtrim(std::string_view text) {
    const size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

// A value that is not text comes back empty, so the callers can test for a blank name without
// asking for the type first.
std::string trimmed(const Value& v) {
    if (!v.isText()) return {};
    return values::trimBlanks(v.text());
}

// A value that is not a number gives 0.
long long idOf(tables::Table& t) {
    const Value& v = t.value("id");
    return v.isNumber() ? v.number().toInt64() : 0;
}

}  // namespace

// The quotes make the match a whole name: with "Main 2" in the list, a search for "Main" with its
// closing quote finds nothing. The comparison is case sensitive.
bool profileAllowed(std::string_view allowed, std::string_view setupname) {
    const std::string quoted = "\"" + rtrim(setupname) + "\"";
    return allowed.find(quoted) != std::string_view::npos;
}

selprof::selprof()
    : myform({.name = "selprof",
              .caption = "Выбор профиля данных",
              .childWindow = false,
              .sizable = false}) {}

selprof::~selprof() = default;

bool selprof::opendata() {
    usern_ = &session().open("usern", {.readOnly = true});
    const int group = app().usergroup_id;
    // The name must be filled, because rows with the same id and a blank name are the per-profile
    // rows that reloadRights looks for.
    const uint32_t row = core::firstUserRow(*usern_, [group](tables::Table& t) {
        return idOf(t) == group && !trimmed(t.value("name")).empty();
    });
    if (row && usern_->go(row)) {
        const Value& list = usern_->value("profile");
        if (list.isText()) {
            allowed_ = list.text();
            // A name broken over two lines in the stored text would not be found by
            // profileAllowed; with the line ends gone its halves join again.
            std::erase_if(allowed_, [](char c) { return c == '\r' || c == '\n'; });
            // listed() takes only an empty text as "no restriction", so a list of nothing but
            // blanks is emptied here.
            if (values::trimBlanks(allowed_).empty()) allowed_.clear();
        }
    }
    profiles_ = &session().open("setuplst", {.readOnly = true});
    // Quick find's order, in memory of this opening only.
    profiles_->addTag({.name = "setupname", .key = "setupname", .temporary = true});
    profiles_->setOrder("setupname");
    // The allowed list must be read by now, since listed() tests the row just found. The fallback
    // runs while the name order is still set, so it goes to the first profile by name and not by
    // place in the table.
    if (!profiles_->seek(Value(app().profilname())) || !listed()) profiles_->goTop();
    const uint32_t current = profiles_->recno();
    // The name order was needed for the seek only. The record number is taken before the order is
    // dropped, and the table is put back on it, so the form shows table order with the same row
    // current.
    profiles_->setOrder("");
    profiles_->go(current);
    setMainAlias(profiles_->alias());
    return true;
}

bool selprof::listed() {
    if (allowed_.empty()) return true;
    return profileAllowed(allowed_, trimmed(profiles_->value("setupname")));
}

bool selprof::befor_init() {
    // Quick find works on the tag that opendata added, so the two names must stay the same. A
    // double click counts as Enter and so runs "Выбор".
    framework::QfgridOptions options{.grid = {.name = "Qfgrid1",
                                              .columns = {{.source = "setupname",
                                                           .caption = "Профиль данных",
                                                           .width = 220,
                                                           .sortable = false}},
                                              .path = "selprof.Qfgrid1",
                                              .is_sorted = false},
                                     .lqfenable = true,
                                     .ctagname = "setupname",
                                     .lnonum = false,
                                     .dblclick_as_enter = true};
    grid_ = std::make_unique<framework::qfgrid>(*profiles_, std::move(options), this);
    // The test looks at the record on which profiles_ stands, not at a row passed to it. Without
    // an allowed list no test is set and every row shows.
    if (!allowed_.empty()) grid_->rows().setRowTest([this] { return listed(); });
    fillDialog(*grid_, 220, grid_->rowHeightPixels(), 8);
    withoutMaximise(*this);
    grid_->rows().refresh();
    grid_->showCurrent();
    arrange(framework::Column{*grid_});
    start_control = grid_.get();
    return true;
}

void selprof::commands(framework::dogr& registry) {
    addActCloseKeys(
        registry, "Выбор", [this] { save(); }, [this] { release(); });
}

// Reads the user's rows afresh through firstUserRow and changes nothing in the session, so save()
// can still stop after a false.
bool selprof::userStillValid() {
    core::aplication& a = app();
    const int userId = a.user_id;
    const uint32_t own = core::firstUserRow(*usern_, [userId](tables::Table& t) {
        return idOf(t) == userId && !trimmed(t.value("name")).empty();
    });
    std::unique_ptr<tables::Table> row = session().independentCursor(*usern_);
    // A us_off that is not a logical value counts as not switched off. The tests run in this order
    // because the field can be read only once the cursor stands on the user's row.
    if (!own || !row->go(own) ||
        (row->value("us_off").isLogical() && row->value("us_off").logical())) {
        core::alert("Пользователь отключен ...");
        return false;
    }
    // group_id is kept as text. Zero, which a blank field gives as well, means a user without a
    // group, for whom no group row is looked up.
    const long long group = core::leadingInteger(trimmed(row->value("group_id")));
    if (group != 0 && !core::firstUserRow(*usern_, [group](tables::Table& t) {
            return idOf(t) == group && !trimmed(t.value("name")).empty();
        })) {
        core::alert("Осутствует группа ,присвоенная пользователю !!!");
        return false;
    }
    return true;
}

void selprof::save() {
    core::aplication& a = app();
    // This form counts itself, so 1 means that no other form is open. Open forms would go on
    // working with the tables of the old profile.
    if (a.ndscount != 1) {
        core::alert("Необходимо закрыть все окна !!!");
        return;
    }
    // An empty list, or a current row that the allowed list excludes, does nothing and leaves the
    // form open.
    if (profiles_->eof() || !grid_->rows().passes()) return;
    const std::string name = trimmed(profiles_->value("setupname"));
    if (name.empty()) {
        release();
        return;
    }
    // The last test before the session changes: the steps below are not undone, so a refusal has
    // to come first.
    if (!userStillValid()) return;
    // The path and the name are set before openprof, and the rights are read last, for the profile
    // now in force.
    core::SetNewPath(a, trimmed(profiles_->value("pathstr")));
    a.setProfilname(name);
    a.openprof();
    reloadRights(name);
    release();
}

void selprof::reloadRights(const std::string& profile) {
    core::aplication& a = app();
    const int group = a.usergroup_id;
    // The per-profile row has the group's id, a blank name and the profile's name in "profil". For
    // group 5 and profile "Main", a row with id 5 and a filled name is the group itself and does
    // not match.
    const uint32_t override = core::firstUserRow(*usern_, [&](tables::Table& t) {
        return idOf(t) == group && trimmed(t.value("name")).empty() &&
               rtrim(t.value("profil").isText() ? t.value("profil").text() : "") == profile;
    });
    std::unique_ptr<tables::Table> row = session().independentCursor(*usern_);
    if (override) {
        row->go(override);
    } else {
        const int userId = a.user_id;
        row->go(core::firstUserRow(*usern_, [userId](tables::Table& t) {
            return idOf(t) == userId && !trimmed(t.value("name")).empty();
        }));
        // Moves to the group's row when the user is grouped.
        core::Store_User_dat(a, *row, true);
    }
    // Runs for both branches: by now the cursor stands on the per-profile row, or on the row that
    // the first call settled on.
    core::Store_User_dat(a, *row, true, true);
}

}  // namespace plat::admin
