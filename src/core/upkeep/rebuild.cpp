#include "core/upkeep/rebuild.h"

#include <algorithm>
#include <optional>

#include "core/ui/interaction.h"
#include "core/upkeep/record_fit.h"
#include "core/upkeep/set_aside.h"
#include "core/upkeep/sole_use.h"
#include "core/upkeep/table_swap.h"
#include "core/upkeep/upkeep_context.h"
#include "platform/os/paths.h"
#include "platform/tables/data_session.h"
#include "platform/tables/errors.h"
#include "platform/tables/storage/transaction.h"
#include "platform/values/codepage.h"

namespace plat::core {

namespace {

using tables::DataSession;
using tables::Table;

void addOnce(std::vector<std::string>& names, const std::string& name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

/// Copies the visible records of `from` into `to`, noting what is lost.
void copyRecords(Table& from, Table& to, RebuildResult& result) {
    std::vector<std::pair<size_t, size_t>> pairs;  // old field, new field
    std::vector<size_t> dropped;
    for (size_t i = 0; i < from.fieldCount(); ++i) {
        if (auto j = to.fieldIndex(from.field(i).name()))
            pairs.push_back({i, *j});
        else
            dropped.push_back(i);
    }
    tables::Transaction tx;
    from.setOrder({});
    for (from.goTop(); !from.eof(); from.skip(1)) {
        if (from.isDeleted()) continue;
        for (size_t i : dropped)
            if (!from.value(i).isEmpty()) addOnce(result.droppedFields, from.field(i).name());
        std::vector<tables::Assignment> row;
        for (auto [i, j] : pairs) {
            FittedValue fitted = fitValue(from.value(i), to.field(j));
            if (fitted.lost) addOnce(result.cutFields, to.field(j).name());
            if (fitted.value) row.push_back({to.field(j).name(), std::move(*fitted.value)});
        }
        // What the engine still refuses (a letter outside the code page)
        // is left empty, field by field.
        for (size_t tries = 0;; ++tries) {
            try {
                to.append(row);
                break;
            } catch (const tables::FieldError& e) {
                auto refused =
                    std::find_if(row.begin(), row.end(), [&](const tables::Assignment& a) {
                        return values::toUpper(a.field) == values::toUpper(e.field());
                    });
                if (refused == row.end() || tries > row.size()) throw;
                addOnce(result.cutFields, refused->field);
                row.erase(refused);
            }
        }
    }
    tx.commit();
}

/// What the copy lost, without the name of the file that keeps the old data.
std::string lossText(const std::string& table, const RebuildResult& r) {
    auto joined = [](const std::vector<std::string>& names) {
        std::string s;
        for (const std::string& n : names) s += (s.empty() ? "" : ", ") + n;
        return s;
    };
    std::string text =
        "При перестройке таблицы " + values::toUpper(table) + " потеряна часть данных.";
    if (!r.droppedFields.empty()) text += "\nУдалены заполненные поля: " + joined(r.droppedFields);
    if (!r.cutFields.empty())
        text += "\nУсечены или очищены значения полей: " + joined(r.cutFields);
    return text;
}

/// An opening that this program keeps, read from by the copy: its order and
/// record are put back afterwards.
class KeptPlace {
public:
    explicit KeptPlace(Table& t) : t_(t), order_(t.order()), recno_(t.eof() ? 0 : t.recno()) {}
    ~KeptPlace() {
        try {
            if (t_.tag(order_)) t_.setOrder(order_);
            if (recno_) t_.go(recno_);
        } catch (...) {
            // The opening is set aside and opened again in any case.
        }
    }
    KeptPlace(const KeptPlace&) = delete;
    KeptPlace& operator=(const KeptPlace&) = delete;

private:
    Table& t_;
    std::string order_;
    uint32_t recno_;
};

/// Copies the table into the new files beside it, from `source` when this
/// program holds the table for exclusive use, else from an opening of its own.
void copyBeside(const UpkeepContext& context, const std::string& path, Table* source,
                const std::vector<tables::dbf::FieldDef>& fields, RebuildResult& result) {
    DataSession& session = context.session;
    const bool hidden = session.settings().deletedHidden;
    session.settings().deletedHidden = true;
    Table* own = nullptr;
    try {
        if (!source) own = &session.open(path, {.alias = "upkeep_old", .exclusive = true});
        Table& old = source ? *source : *own;
        std::optional<KeptPlace> place;
        if (source) place.emplace(*source);
        tables::CreateOptions create{
            .fields = fields, .codePage = context.codePage, .overwrite = true};
        create.open = {.alias = "upkeep_tmp_dbf", .exclusive = true};
        Table& fresh = session.create(scratchOf(path), create);
        interaction().status("Копирую " + path);
        try {
            copyRecords(old, fresh, result);
        } catch (...) {
            session.close(fresh);
            throw;
        }
        session.close(fresh);
    } catch (...) {
        if (own) session.close(*own);
        session.settings().deletedHidden = hidden;
        interaction().status("");
        eraseScratch(session.vfs(), path);
        throw;
    }
    if (own) session.close(*own);
    session.settings().deletedHidden = hidden;
    interaction().status("");
}

}  // namespace

void completeCutSwap(const UpkeepContext& context, const std::string& table) {
    os::Vfs& vfs = context.session.vfs();
    SetAside aside;
    if (swapPending(vfs, table))
        for (Table* t : openingsOf(context, table)) aside.close(*t);
    const std::string report = finishInterruptedSwap(vfs, table);
    aside.restore();
    if (!report.empty()) alert(report);
}

RebuildResult ReStruct(const UpkeepContext& context, std::string_view file_upd,
                       const std::vector<tables::dbf::FieldDef>& fields) {
    DataSession& session = context.session;
    std::optional<std::string> found = session.findFile(file_upd);
    if (!found)
        throw tables::TableError(std::string(file_upd), "Не найден файл " + std::string(file_upd));
    RebuildResult result;
    result.path = *found;
    completeCutSwap(context, *found);

    // This program's own openings of the table: one held for exclusive use
    // is read from and set aside only while the files are swapped; shared
    // ones are set aside for the whole rebuild, which needs sole use.
    Table* source = nullptr;
    for (Table* t : openingsOf(context, *found))
        if (t->isExclusive()) source = t;
    SetAside aside;
    if (!source)
        for (Table* t : openingsOf(context, *found)) aside.close(*t);
    copyBeside(context, *found, source, fields, result);

    const bool lost = !result.droppedFields.empty() || !result.cutFields.empty();
    for (Table* t : openingsOf(context, *found)) aside.close(*t);
    const SwapResult swapped =
        swapIn(session.vfs(), *found, lost ? lossText(os::fileNameOf(*found), result) : "");
    result.backup = swapped.backup;
    try {
        aside.restore();
    } catch (...) {
        if (!swapped.report.empty()) alert(swapped.report);
        throw;
    }
    if (!swapped.report.empty()) alert(swapped.report);
    return result;
}

}  // namespace plat::core
