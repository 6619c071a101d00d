#include "core/upkeep/file_checks.h"

#include "core/ui/interaction.h"
#include "core/upkeep/dictionary_rows.h"
#include "core/upkeep/progress_window.h"
#include "core/upkeep/sole_use.h"
#include "core/upkeep/upkeep_context.h"
#include "platform/tables/data_session.h"
#include "platform/tables/errors.h"
#include "platform/values/codepage.h"

namespace plat::core {

namespace {

const std::string kCallProgrammer = "обратитесь к программисту !!!";

std::vector<ListRow> fileList(const UpkeepContext& context) {
    return readFileList(context.session).value_or(std::vector<ListRow>{});
}

}  // namespace

std::string GetFullName(std::string_view cfname, int type) {
    static const char* const kExtensions[] = {"", ".dbf", ".so", ".frf", ".frl"};
    std::string name = trimmed(cfname);
    if (type >= 1 && type <= 4) name += kExtensions[type];
    return name;
}

bool FileFind(const UpkeepContext& context) {
    tables::DataSession& session = context.session;
    std::optional<std::vector<ListRow>> list = readFileList(session);
    if (!list) {
        alert("Отсутствует файл:db_list.dbf\n" + kCallProgrammer);
        return false;
    }
    bool result = true;
    for (const ListRow& row : *list) {
        const std::string name = GetFullName(row.f_name, row.type);
        interaction().status("Проверяю наличие файла : " + values::toUpper(name));
        if (!session.findFile(name, "")) {
            alert("Отсутствует файл:" + name + "\n" + kCallProgrammer);
            result = false;
            break;
        }
        if (row.db_index && !session.findFile(row.f_name + ".cdx", "")) {
            alert("Отсутствует индекс :" + row.f_name + ".cdx\n" + kCallProgrammer);
            result = false;
            break;
        }
    }
    interaction().status("");
    return result;
}

void PackFile(const UpkeepContext& context) {
    std::vector<const ListRow*> flagged;
    std::vector<ListRow> list = fileList(context);
    for (const ListRow& row : list)
        if (row.db_pack) flagged.push_back(&row);
    ProgressWindow progress(static_cast<int>(flagged.size()), "Упаковка данных  ...");
    for (const ListRow* row : flagged) {
        progress.step(row->f_name);
        SoleUse use(context, row->f_name);
        use.table().pack();
    }
}

bool data_zap(const UpkeepContext& context) {
    bool result = true;
    for (const ListRow& row : fileList(context)) {
        if (row.type != 1 || !row.db_clear) continue;
        const std::string name = row.f_name + ".dbf";
        if (!context.session.findFile(name)) continue;
        try {
            SoleUse use(context, name);
            use.table().zap();
        } catch (const tables::TableError&) {
            result = false;
        } catch (const os::IoError&) {
            result = false;
        }
    }
    return result;
}

}  // namespace plat::core
