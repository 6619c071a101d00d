/*
 * Decides whether a session may start and, when the registry `reset` has a row that no running
 * copy holds locked, repairs that session's profile first. start_prog chains the gates, Test_Exit
 * finds the dead row and takes the registry exclusively, and restore_index rebuilds inside an
 * UpgradeScope. The session's search path is shared state: entering a profile changes it and the
 * scope puts it back. restore_index needs `reset` already open exclusively, and Test_Exit closes
 * it only afterwards.
 */
#include "core/app/start_gates.h"

#include <map>
#include <vector>

#include "core/app/application.h"
#include "core/errors/crash_log.h"
#include "core/ui/interaction.h"
#include "core/upkeep/dictionary_update.h"
#include "core/upkeep/done_list.h"
#include "core/upkeep/file_checks.h"
#include "core/upkeep/search_path.h"
#include "core/upkeep/upkeep_context.h"
#include "platform/os/paths.h"
#include "platform/tables/errors.h"
#include "platform/tables/table.h"
#include "platform/values/codepage.h"

namespace plat::core {

namespace {

using values::trimmedText;

// A profile with no folders leaves the search path as the previous step set it.
void enterProfile(aplication& app, const ProfileEntry& profile) {
    if (!profile.folders.empty())
        app.session().setSearchPath(
            trimmedText(values::Value(Trans_path(app.upkeepContext(), profile.folders))));
}

// Reopens the registry by the path it already had, so a changed search path cannot lead to another
// file. After false it is closed altogether; errors other than a conflict pass to the caller.
bool openRegistry(tables::DataSession& s, bool exclusive) {
    std::string path = "reset";
    if (tables::Table* open = s.find("reset")) {
        path = open->path();
        s.close(*open);
    }
    try {
        s.open(path, {.alias = "reset", .exclusive = exclusive});
        return true;
    } catch (const tables::ConflictError&) {
        return false;
    }
}

}  // namespace

UpgradeScope::UpgradeScope(aplication& app) : app_(app), searchPath_(app.session().searchPath()) {
    for (tables::DataSession* s : app.dataSessions()) aside_.closeShared(*s);
    createDoneList(app.session());
}

// Runs after finish() as well, so these steps must bear being done twice. aside_ is a member and
// is destroyed after this body, when the search path is already back.
UpgradeScope::~UpgradeScope() {
    try {
        tables::DataSession& s = app_.session();
        dropDoneList(s);
        s.settings().exclusiveByDefault = false;
        s.setSearchPath(searchPath_);
    } catch (...) {
        // May run while an upgrade's error unwinds; the start ends anyway.
    }
}

void UpgradeScope::finish() {
    tables::DataSession& s = app_.session();
    dropDoneList(s);
    s.settings().exclusiveByDefault = false;
    s.setSearchPath(searchPath_);
    // Comes last so that the tables are opened again under the session's own path and without the
    // exclusive default.
    aside_.restore();
}

std::vector<ProfileEntry> profileList(aplication& app) {
    std::vector<ProfileEntry> result;
    const std::optional<std::string> path = app.session().findFile("setuplst");
    if (!path) return result;
    // The list is opened in a local session, which ends with this function. That session has no
    // search path of its own, so the file is located through the program's session first.
    tables::DataSession own(app.vfs());
    tables::Table& list = own.open(*path, {.alias = "setuplst", .readOnly = true});
    for (list.goTop(); !list.eof(); list.skip())
        result.push_back(
            {trimmedText(list.value("setupname")), trimmedText(list.value("pathstr"))});
    return result;
}

bool start_prog(aplication& app) {
    // The order matters: a failed gate stops the later ones, which look for their files through
    // the search path that OpenProfile sets.
    return TestAdminLock(app) && OpenProfile(app) && Test_Version(app) && Test_Exit(app) &&
           FileFind(app.upkeepContext());
}

bool Test_Exit(aplication& app) {
    tables::DataSession& s = app.session();
    if (!openRegistry(s, false)) {
        alert("Программа запущена в сервисном режиме на другом компьютере !!!");
        return false;
    }
    tables::Table& reset = s.table("reset");
    bool dead = false;
    // A running copy keeps its own row locked, so a lock that succeeds marks a dead session. With
    // row 1 in use and row 2 abandoned, the lock on 1 fails, the one on 2 succeeds and the loop
    // ends.
    for (reset.goTop(); !reset.eof() && !dead; reset.skip()) dead = reset.lockRecord(reset.recno());
    if (!dead) return true;
    if (!reset.lockFile()) return true;  // others run: the recovery waits for a lone start
    // Another copy may open the registry between the shared closing and this opening. The start
    // then goes on in shared use and the dead row waits for a later start.
    if (!openRegistry(s, true)) {
        openRegistry(s, false);
        return true;
    }
    restore_index(app, os::joinPath(app.programFolder(), kCrashLog),
                  os::joinPath(app.programFolder(), kCrashHistory));
    // The start ends whatever restore_index returned. A row whose rebuild failed stays unlocked in
    // the table, so the next start finds it again.
    s.close("reset");
    return false;
}

bool restore_index(aplication& app, const std::string& runtimeLog, const std::string& ownLog) {
    tables::DataSession& s = app.session();
    const std::vector<ProfileEntry> list = profileList(app);
    // The rows name the profiles of the dead sessions.  They are read first
    // and deleted at the end, since a rebuild may rebuild the registry too.
    std::vector<std::string> named;
    {
        tables::Table& reset = s.table("reset");
        for (reset.goTop(); !reset.eof(); reset.skip())
            named.push_back(values::toUpper(trimmedText(reset.value("pathstr"))));
    }
    std::map<std::string, bool> rebuilt;  // by upper-case profile name
    {
        UpgradeScope scope(app);
        for (const std::string& name : named) {
            // Two dead sessions of one profile need one rebuild: rows "Main" and "MAIN" share the
            // key "MAIN", and its outcome then decides both rows.
            if (rebuilt.count(name)) continue;
            for (const ProfileEntry& p : list) {
                if (values::toUpper(p.name) != name) continue;
                enterProfile(app, p);
                // The false asks for the full rebuild, as Test_Version does for profiles its order
                // marks as full.
                rebuilt[name] = cd_remake(app.upkeepContext(), false, p.name);
                break;
            }
        }
        scope.finish();
    }
    bool failed = false;
    // Looked up again because a rebuild may have replaced the opening that the first loop used.
    tables::Table& reset = s.table("reset");
    for (reset.goTop(); !reset.eof(); reset.skip()) {
        const auto outcome = rebuilt.find(values::toUpper(trimmedText(reset.value("pathstr"))));
        // A name that is not in the profile list has no outcome, so its row is deleted too;
        // otherwise it would force a recovery at each start.
        if (outcome != rebuilt.end() && !outcome->second)
            failed = true;
        else
            reset.markDeleted();
    }
    os::Vfs& vfs = app.vfs();
    if (vfs.exists(runtimeLog)) {
        auto from = vfs.open(runtimeLog, {.readOnly = true});
        std::string text(from->size(), '\0');
        from->readExact(0, std::as_writable_bytes(std::span(text.data(), text.size())));
        auto to = vfs.open(ownLog, {.create = true});
        // Appends at the end of the program's log and syncs before the source is removed, so an
        // interruption can leave the text twice but not lose it.
        to->write(to->size(), text);
        to->sync();
        from.reset();
        vfs.remove(runtimeLog);
    }
    return !failed;
}

}  // namespace plat::core
