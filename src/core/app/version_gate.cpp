// The data-dictionary version gate: the stamp dbf_dic.mem in the program
// folder holds the last-modified time of dbfdict.dbf at the last upgrade
// that finished for every profile it covered ("dbf_DateTime=<time>").  A
// different time upgrades the profiles (while nobody else runs) and ends
// the start; the one-off order `updonly` steers the upgrade and is erased
// once its upgrade has succeeded.

#include "core/app/application.h"
#include "core/app/start_gates.h"
#include "core/ui/interaction.h"
#include "core/upkeep/dictionary_update.h"
#include "core/upkeep/search_path.h"
#include "core/upkeep/upkeep_context.h"
#include "platform/os/paths.h"
#include "platform/tables/errors.h"
#include "platform/tables/table.h"

namespace plat::core {

namespace {

constexpr std::string_view kStampKey = "dbf_DateTime=";

std::string trimmed(std::string t) {
    const size_t first = t.find_first_not_of(" \r\n");
    if (first == std::string::npos) return {};
    return t.substr(first, t.find_last_not_of(" \r\n") - first + 1);
}

std::string readAll(os::Vfs& vfs, const std::string& path) {
    auto file = vfs.open(path, {.readOnly = true});
    std::string text(file->size(), '\0');
    file->readExact(0, std::as_writable_bytes(std::span(text.data(), text.size())));
    return text;
}

std::string readStamp(aplication& app) {
    const std::optional<std::string> path = app.session().findFile("dbf_dic", "mem");
    if (!path) return {};
    const std::string text = trimmed(readAll(app.vfs(), *path));
    return text.rfind(kStampKey, 0) == 0 ? text.substr(kStampKey.size()) : std::string();
}

void writeStamp(aplication& app, const std::string& stamp) {
    const std::string path = os::joinPath(app.programFolder(), "dbf_dic.mem");
    const std::string scratch = path + ".new";
    {
        auto file = app.vfs().open(scratch, {.create = true, .truncate = true});
        file->write(0, std::string(kStampKey) + stamp + "\n");
        file->sync();
    }
    app.vfs().rename(scratch, path);
}

/// What updonly asks for: every profile (normal or full), or a full rebuild
/// of the profiles it names.
struct Order {
    std::optional<std::string> path;
    std::string list;
    bool full(const std::string& name) const {
        return !list.empty() && (list[0] == '*' || list.find(name) != std::string::npos);
    }
    bool covers(const std::string& name) const { return list.empty() || full(name); }
};

Order readOrder(aplication& app) {
    Order order;
    order.path = app.session().findFile("updonly");
    if (!order.path) return order;
    tables::DataSession own(app.vfs());
    tables::Table& t = own.open(*order.path, {.alias = "updonly", .readOnly = true});
    t.goTop();
    if (!t.eof() && t.value("set_list").isText()) order.list = trimmed(t.value("set_list").text());
    return order;
}

void eraseTable(os::Vfs& vfs, const std::string& dbf) {
    for (const char* ext : {"dbf", "fpt", "cdx"}) {
        const auto found = os::resolveCaseInsensitive(vfs, os::withExtension(dbf, ext));
        if (found) vfs.remove(*found);
    }
}

}  // namespace

bool Test_Version(aplication& app) {
    tables::DataSession& s = app.session();
    const std::optional<std::string> dictionary = s.findFile("dbfdict");
    if (!dictionary) {
        alert("Отсутствует словарь данных !!!");
        return false;
    }
    if (readStamp(app) == std::to_string(app.vfs().modifiedTime(*dictionary))) return true;
    if (s.find("reset")) s.close("reset");
    try {
        s.open("reset", {.alias = "reset", .exclusive = true});
    } catch (const tables::ConflictError&) {
        alert("Программа выполняется на другом компьютере\nобновление версии невозможно!!!");
        return false;
    }
    const Order order = readOrder(app);
    bool succeeded = true;
    {
        // The registry stays held: the upgrade works through that opening,
        // so nobody can start meanwhile.
        UpgradeScope scope(app);
        for (const ProfileEntry& profile : profileList(app)) {
            if (!order.covers(profile.name)) continue;
            if (!profile.folders.empty())
                s.setSearchPath(trimmed(Trans_path(app.upkeepContext(), profile.folders)));
            succeeded = cd_remake(app.upkeepContext(), !order.full(profile.name), profile.name);
            if (!succeeded) break;
        }
        scope.finish();
    }
    if (succeeded) {
        // Taken now: a rebuild of the dictionary's own tables changes its time.
        const std::optional<std::string> upgraded = s.findFile("dbfdict");
        if (upgraded) writeStamp(app, std::to_string(app.vfs().modifiedTime(*upgraded)));
        if (order.path) eraseTable(app.vfs(), *order.path);
    }
    if (s.find("reset")) s.close("reset");
    return false;
}

}  // namespace plat::core
