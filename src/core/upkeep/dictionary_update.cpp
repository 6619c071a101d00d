#include "core/upkeep/dictionary_update.h"

#include <cstdlib>

#include "core/ui/interaction.h"
#include "core/upkeep/dictionary_rows.h"
#include "core/upkeep/done_list.h"
#include "core/upkeep/index_update.h"
#include "core/upkeep/progress_window.h"
#include "core/upkeep/rebuild.h"
#include "core/upkeep/repair.h"
#include "core/upkeep/sole_use.h"
#include "core/upkeep/upkeep_context.h"
#include "platform/tables/data_session.h"
#include "platform/tables/errors.h"
#include "platform/values/codepage.h"

namespace plat::core {

namespace {

using tables::dbf::FieldDef;
using tables::dbf::FieldType;

const std::string kCallProgrammer = "обратитесь к программисту !!!";

struct Shape {
    std::vector<FieldDef> fields;
    values::CodePage codePage = values::CodePage::Windows1251;
};

bool differs(const Shape& table, const std::vector<FieldRow>& dictionary, std::string_view name,
             values::CodePage codePage) {
    std::vector<const FieldRow*> rows;
    for (const FieldRow& r : dictionary)
        if (sameTable(r.f_name, name)) rows.push_back(&r);
    if (rows.size() != table.fields.size() || table.codePage != codePage) return true;
    for (size_t i = 0; i < rows.size(); ++i) {
        const FieldDef& have = table.fields[i];
        const FieldRow& want = *rows[i];
        if (want.field.name != have.name) return true;
        if (want.typeLetter != tables::dbf::fieldTypeLetter(have.type)) return true;
        if (have.type != FieldType::Memo && want.field.width != have.width) return true;
        if (want.field.decimals != have.decimals) return true;
    }
    return false;
}

/// Opens the table for sole use in up to three attempts and reads its shape;
/// nullopt when it cannot be opened.
std::optional<Shape> readShape(const UpkeepContext& context, const std::string& path, bool fullMode,
                               bool autorepair) {
    tables::DataSession& session = context.session;
    auto attempt = [&](std::optional<tables::dbf::Validation> level) -> std::optional<Shape> {
        try {
            SoleUse use(context, path, level);
            const tables::dbf::TableStructure& s = use.table().structure();
            Shape shape{{}, s.codePage()};
            for (const tables::dbf::Field& f : s.fields()) shape.fields.push_back(f.def);
            return shape;
        } catch (const tables::TableError&) {
            return std::nullopt;
        } catch (const os::IoError&) {
            return std::nullopt;
        }
    };
    // A table that this program holds open has opened whole: its index
    // stays, and the index step builds its tags again in full mode.
    const bool held = !openingsOf(context, path).empty();
    auto detach = [&] {
        // A damaged or missing index file must not keep the table closed:
        // the index step builds its tags again.  A table too damaged for
        // that is judged by the next opening.
        if (held) return;
        try {
            detachIndex(session.vfs(), path);
        } catch (const tables::TableError&) {
        } catch (const os::IoError&) {
        }
    };
    if (fullMode && companionOf(session.vfs(), path, "cdx")) detach();
    if (auto shape = attempt(tables::dbf::Validation::Full)) return shape;
    detach();
    Fixing(context, path, autorepair, true);
    if (auto shape = attempt(tables::dbf::Validation::Full)) return shape;
    return attempt(std::nullopt);
}

void endProgram(const UpkeepContext& context) {
    if (context.endProgram)
        context.endProgram();
    else
        std::exit(1);
}

}  // namespace

bool Dict_Upd(const UpkeepContext& context, bool ltest_cdx, std::string_view caddinfo) {
    tables::DataSession& session = context.session;
    session.settings().exclusiveByDefault = true;
    if (!session.findFile("dbfdict")) {
        alert("Отсутствует файл словаря данных\n" + kCallProgrammer);
        return false;
    }
    std::vector<FieldRow> dictionary =
        readFieldDictionary(session).value_or(std::vector<FieldRow>{});
    std::optional<std::vector<ListRow>> list = readFileList(session);
    if (!list) {
        alert("Отсутствует файл:\nDB_LIST.DBF\n" + kCallProgrammer);
        return false;
    }
    std::vector<const ListRow*> tablesToCheck;
    for (const ListRow& r : *list)
        if (r.type == 1 && !r.nomod) tablesToCheck.push_back(&r);

    ProgressWindow progress(static_cast<int>(tablesToCheck.size()), "Модифицирую  ...");
    for (const ListRow* row : tablesToCheck) {
        const std::string n = row->f_name + ".dbf";
        std::optional<std::string> path = session.findFile(n);
        if (!path) {
            alert("Отсутствует файл:\n" + values::toUpper(n) + "\n" + kCallProgrammer);
            return false;
        }
        if (isDone(session, *path)) continue;
        progress.step(std::string(caddinfo) + " :  " + n);
        std::vector<FieldDef> fields = fieldsOf(dictionary, row->f_name);
        if (fields.empty()) continue;
        completeCutSwap(context, *path);
        std::optional<Shape> shape = readShape(context, *path, !ltest_cdx, row->autorepair);
        if (!shape) {
            alert("Поврежден файл данных :\n" + values::toUpper(n) + "\n" + kCallProgrammer);
            endProgram(context);
            return false;
        }
        if (differs(*shape, dictionary, row->f_name, context.codePage))
            ReStruct(context, *path, fields);
    }
    return true;
}

bool cd_remake(const UpkeepContext& context, bool lnocdxdel, std::string_view cinfo) {
    return Dict_Upd(context, lnocdxdel, cinfo) &&
           Ind_Dict_Upd(context, lnocdxdel, cinfo) == ReindexResult::Done;
}

}  // namespace plat::core
