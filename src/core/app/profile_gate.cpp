// The profile gate: the profile list `setuplst` (name and folder list per
// profile), read as a copy of its own, chooses the profile whose folders
// become the search path.

#include "core/app/application.h"
#include "core/app/start_gates.h"
#include "core/ui/interaction.h"
#include "core/upkeep/search_path.h"
#include "core/upkeep/upkeep_context.h"
#include "platform/tables/table.h"

namespace plat::core {

namespace {

using values::trimmedText;

std::string quoted(const std::string& name) {
    return "\"" + name + "\"";
}

/// Moves to the first row that `accept` takes; false (at the end) for none.
template <class Accept>
bool locateRow(tables::Table& list, Accept accept) {
    for (list.goTop(); !list.eof(); list.skip())
        if (accept(trimmedText(list.value("setupname")))) return true;
    return false;
}

enum class Pick { Chosen, NotAllowed };

/// Positions `list` on the profile the choice leads to (at the end for an
/// empty list).
Pick pick(aplication& app, tables::Table& list, const ProfileChoice& choice) {
    const std::string preferred = choice.preferred.empty() ? app.profilname() : choice.preferred;
    list.goTop();
    if (!preferred.empty() &&
        !locateRow(list, [&](const std::string& n) { return n == preferred; }))
        list.goTop();
    if (!choice.allowed.empty() &&
        (list.eof() ||
         choice.allowed.find(quoted(trimmedText(list.value("setupname")))) == std::string::npos)) {
        const bool found = locateRow(list, [&](const std::string& n) {
            return choice.allowed.find(quoted(n)) != std::string::npos;
        });
        if (!found) return Pick::NotAllowed;
    }
    return Pick::Chosen;
}

std::optional<std::string> listPath(aplication& app) {
    tables::DataSession& s = app.session();
    if (s.searchPath().empty()) s.setSearchPath(app.programFolder());
    return s.findFile("setuplst");
}

}  // namespace

std::optional<std::string> chosenProfile(aplication& app, const ProfileChoice& choice) {
    const std::optional<std::string> path = listPath(app);
    if (!path) return std::nullopt;
    tables::DataSession own(app.vfs());
    tables::Table& list = own.open(*path, {.alias = "setuplst", .readOnly = true});
    if (pick(app, list, choice) != Pick::Chosen) return std::nullopt;
    return list.eof() ? std::string() : trimmedText(list.value("setupname"));
}

bool OpenProfile(aplication& app, const ProfileChoice& choice) {
    const std::optional<std::string> path = listPath(app);
    if (!path) {
        alert("Не найден указатель базы данных\n(setuplst.dbf)");
        return false;
    }
    tables::DataSession own(app.vfs());
    tables::Table& list = own.open(*path, {.alias = "setuplst", .readOnly = true});
    if (pick(app, list, choice) == Pick::NotAllowed) {
        alert("У вас нет прав для работы с каким либо профилем !!!");
        return false;
    }
    const std::string folders = list.eof() ? std::string() : trimmedText(list.value("pathstr"));
    const std::string name = list.eof() ? std::string() : trimmedText(list.value("setupname"));
    const UpkeepContext context = app.upkeepContext();
    if (folders.empty())
        path_make(context);
    else
        app.session().setSearchPath(trimmedText(values::Value(Trans_path(context, folders))));
    if (!choice.keepName) app.setProfilname(name);
    return true;
}

}  // namespace plat::core
