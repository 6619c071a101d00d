#include "admin/journals/journal_keys.h"

#include "framework/commands/dogr.h"

namespace plat::admin::journals {

void addJournalKeys(framework::dogr& registry) {
    using framework::StdKey;
    // The print button of the list, with the workbook's picture: the export.
    framework::KeyData& excel = registry.setstdkey(StdKey::Excel);
    excel.ibutton = true;
    registry.setstdkey(StdKey::Close);
    registry.setkey({.pad = "-"});
    registry.setcolumnkeys();
}

}  // namespace plat::admin::journals
