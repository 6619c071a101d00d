#include "core/upkeep/rebuild.h"

#include <algorithm>

#include "core/ui/interaction.h"
#include "core/upkeep/record_fit.h"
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

std::string lossMessage(const std::string& table, const RebuildResult& r) {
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
    return text + "\nПрежние данные сохранены в файле " + r.backup;
}

}  // namespace

RebuildResult ReStruct(const UpkeepContext& context, std::string_view file_upd,
                       const std::vector<tables::dbf::FieldDef>& fields) {
    DataSession& session = context.session;
    os::Vfs& vfs = session.vfs();
    std::optional<std::string> found = session.findFile(file_upd);
    if (!found)
        throw tables::TableError(std::string(file_upd), "Не найден файл " + std::string(file_upd));
    RebuildResult result;
    result.path = *found;
    finishInterruptedSwap(vfs, *found);

    bool hidden = session.settings().deletedHidden;
    session.settings().deletedHidden = true;
    try {
        Table& old = session.open(*found, {.alias = "upkeep_old", .exclusive = true});
        try {
            tables::CreateOptions create{
                .fields = fields, .codePage = context.codePage, .overwrite = true};
            create.open = {.alias = "upkeep_tmp_dbf", .exclusive = true};
            Table& fresh = session.create(scratchOf(*found), create);
            interaction().status("Копирую " + *found);
            try {
                copyRecords(old, fresh, result);
            } catch (...) {
                session.close(fresh);
                throw;
            }
            session.close(fresh);
        } catch (...) {
            session.close(old);
            throw;
        }
        session.close(old);
    } catch (...) {
        session.settings().deletedHidden = hidden;
        interaction().status("");
        eraseScratch(vfs, *found);
        throw;
    }
    session.settings().deletedHidden = hidden;
    interaction().status("");

    const bool lost = !result.droppedFields.empty() || !result.cutFields.empty();
    result.backup = swapIn(vfs, *found, lost);
    if (lost) alert(lossMessage(os::fileNameOf(*found), result));
    return result;
}

}  // namespace plat::core
