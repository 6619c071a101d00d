#pragma once
// The commands that the session journal and the error journal share after
// their own: the export to a workbook, also on the print button (Ctrl+F7),
// Close (Esc), Sort (Ctrl+F2), NextFind (Ctrl+N), SaveColumn (Ctrl+K) and
// DefColumn (Ctrl+R), with a separator before Sort, before NextFind and
// before SaveColumn.

namespace plat::framework {
class dogr;
}

namespace plat::admin::journals {

void addJournalKeys(framework::dogr& registry);

}  // namespace plat::admin::journals
