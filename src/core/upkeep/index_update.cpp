/*
 * Brings the tags of the indexed tables into line with the tag dictionary, one table at a time.
 * Ind_Dict_Upd reads both dictionaries into memory, then takes each listed table for sole use,
 * compares its tags with the wanted rows if asked to, and rebuilds them where needed. A finished
 * table is noted in the done-list, which lets a later call skip it as long as the caller keeps
 * that list; a list made here goes away with the call.
 */
#include "core/upkeep/index_update.h"

#include "core/ui/interaction.h"
#include "core/upkeep/dictionary_rows.h"
#include "core/upkeep/done_list.h"
#include "core/upkeep/progress_window.h"
#include "core/upkeep/sole_use.h"
#include "core/upkeep/upkeep_context.h"
#include "platform/tables/data_session.h"
#include "platform/tables/errors.h"

namespace plat::core {

namespace {

// The pointers lead into `dictionary`, which must outlive the result and stay unchanged.
// Dictionary order is kept, and both the comparison and the rebuild rely on it.
std::vector<const TagRow*> tagsOf(const std::vector<TagRow>& dictionary, const std::string& table) {
    std::vector<const TagRow*> rows;
    for (const TagRow& r : dictionary)
        if (sameTable(r.f_name, table)) rows.push_back(&r);
    return rows;
}

bool tagsDiffer(const tables::Table& table, const std::vector<const TagRow*>& wanted) {
    std::vector<tables::TagInfo> have;
    for (const tables::TagInfo& t : table.tags())
        if (!t.temporary) have.push_back(t);
    if (have.size() != wanted.size()) return true;
    // Position counts: tags A, B against wanted rows B, A differ at i = 0 and cause a rebuild,
    // though the sets are equal.
    for (size_t i = 0; i < have.size(); ++i) {
        const TagRow& w = *wanted[i];
        if (w.tag_name != have[i].name || w.ind_exp != have[i].key ||
            w.filt_exp != have[i].filter || w.ind_desc != have[i].descending ||
            w.ind_uniq != have[i].unique)
            return true;
    }
    return false;
}

/// Builds the tags again; the order and the record pointer of an opening
/// that the main session keeps are put back.
void rebuildTags(tables::Table& table, const std::vector<const TagRow*>& wanted,
                 const std::string& name) {
    // Order and record are taken before the tags go, since the order names one of them. At end of
    // file recno becomes 0, which is no record number and means that there is no place to return
    // to.
    const std::string order = table.order();
    const uint32_t recno = table.eof() ? 0 : table.recno();
    if (!table.tags().empty()) table.deleteAllTags();
    interaction().status("Индексирую " + name);
    for (const TagRow* w : wanted)
        table.addTag({.name = w->tag_name,
                      .key = w->ind_exp,
                      .filter = w->filt_exp,
                      .descending = w->ind_desc,
                      .unique = w->ind_uniq});
    interaction().status("");
    // The old order may name a tag that the dictionary no longer gives; the table is then left
    // without an order.
    table.setOrder(table.tag(order) ? order : std::string());
    if (recno) table.go(recno);
}

/// The done-list of this call when the caller gave none.
class OwnDoneList {
public:
    explicit OwnDoneList(tables::DataSession& session)
        : session_(session), own_(createDoneList(session)) {}
    ~OwnDoneList() {
        if (own_) dropDoneList(session_);
    }
    OwnDoneList(const OwnDoneList&) = delete;
    OwnDoneList& operator=(const OwnDoneList&) = delete;

private:
    tables::DataSession& session_;
    bool own_;
};

}  // namespace

ReindexResult Ind_Dict_Upd(const UpkeepContext& context, bool lcdxcomare,
                           std::string_view caddinfo) {
    tables::DataSession& session = context.session;
    const bool uniqueTags = session.settings().uniqueTags;
    // Checked before any setting is touched, so this early return leaves the session as it was.
    if (!session.findFile("cdxdict")) return ReindexResult::NoIndexDictionary;
    session.settings().exclusiveByDefault = true;
    session.settings().uniqueTags = false;
    struct Restore {
        tables::DataSession& s;
        bool unique;
        ~Restore() { s.settings().uniqueTags = unique; }
    } restore{session, uniqueTags};

    std::vector<TagRow> dictionary = readTagDictionary(session).value_or(std::vector<TagRow>{});
    OwnDoneList doneList(session);
    std::vector<ListRow> list = readFileList(session).value_or(std::vector<ListRow>{});
    std::vector<const ListRow*> indexed;
    for (const ListRow& r : list)
        if (r.type == 1 && r.db_index && !r.nomod) indexed.push_back(&r);

    // The total includes tables that are skipped later, because the step is taken before the
    // done-list is asked.
    ProgressWindow progress(static_cast<int>(indexed.size()), "Индексирую  ...");
    for (const ListRow* row : indexed) {
        const std::string n = row->f_name + ".DBF";
        progress.step(std::string(caddinfo) + " :   " + n);
        std::optional<std::string> path = session.findFile(n);
        if (path && isDone(session, *path)) continue;
        std::vector<const TagRow*> wanted = tagsOf(dictionary, row->f_name);
        std::optional<SoleUse> use;
        // Only the opening is guarded. An error while tags are built passes to the caller, with
        // the guards above still undoing their part.
        try {
            use.emplace(context, n);
        } catch (const tables::TableError&) {
            // Tables handled so far stay in a done-list of the caller's, so a repeated call goes
            // on after them.
            return ReindexResult::TableNotOpened;
        } catch (const os::IoError&) {
            return ReindexResult::TableNotOpened;
        }
        // Without dictionary rows the existing tags are kept and the table is not marked as done.
        if (wanted.empty()) continue;
        if (!lcdxcomare || tagsDiffer(use->table(), wanted)) rebuildTags(use->table(), wanted, n);
        // The path is copied out first, as the table is not to be used after close. A table whose
        // tags already matched is marked too.
        const std::string handled = use->table().path();
        use->close();
        markDone(session, handled);
    }
    return ReindexResult::Done;
}

}  // namespace plat::core
