/*
 * Keeps the settings of each journal in one constant array and hands out an entry by its id. The
 * dialog, the query and the run all read the same entry, so its names must agree with one another
 * and with the SQL that journalSql builds.
 */
#include "documents/journals/journal_kinds.h"

namespace plat::documents::journals {

namespace {

using reporting::ReportKind;

// Entries stand in the order of JournalId, because journalKind uses the enum value as the index:
// Contracts is 2 and takes the third entry. The `id` member is not consulted there, so a new
// journal needs its enumerator and its entry at the same position. `dfirma` in the contracts'
// orderBy is no field of `dogovor` but the alias that journalSql gives the firm's name.
const JournalKind kKinds[] = {
    {.id = JournalId::Orders,
     .formName = "plat_gur",
     .caption = "Журнал платежных поручений",
     .kind = ReportKind::PaymentOrderJournal,
     .table = "plat_por",
     .partnerField = "plat_por.p_id",
     .firmField = "plat_por.fr_id",
     .dateField = "plat_por.data",
     .resultTable = "tmp_plat",
     .orderBy = "plat_por.plat, plat_por.data",
     .reportName = "plat_por",
     .generatorTitle = "Журнал платежных поручений ...",
     .generatorProgress = true,
     .workbookName = "Журнал платежных поручений.xls",
     .filterColumn = "nomd",
     .listForm = "plat_por"},
    {.id = JournalId::Powers,
     .formName = "dov_gur",
     .caption = "Журнал доверенностей",
     .kind = ReportKind::PowerOfAttorneyJournal,
     .table = "dover",
     .partnerField = "dover.plat_kod",
     .firmField = "dover.firm_kod",
     .dateField = "dover.data",
     .resultTable = "tmp_dov",
     .orderBy = "dover.firma, dover.data",
     .reportName = "dover",
     .generatorTitle = "Журнал доверенностей...",
     .generatorProgress = true,
     .workbookName = "Журнал доверенностей.xls",
     .filterColumn = "num",
     .listForm = "dover1"},
    {.id = JournalId::Contracts,
     .formName = "dog_gur",
     .caption = "Журнал договоров",
     .kind = ReportKind::ContractJournal,
     .table = "dogovor",
     .partnerField = "dogovor.p_id",
     .firmField = "dogovor.f_id",
     .dateField = "dogovor.d_data",
     .resultTable = "tmp_dog",
     .orderBy = "dfirma, dogovor.d_data",
     .reportName = "dogovor",
     .generatorTitle = "Журнал договоров...",
     .generatorProgress = false,
     .workbookName = "Журнал договоров.xls",
     .filterColumn = "dog_id",
     .listForm = "dogovor"},
};

}  // namespace

const JournalKind& journalKind(JournalId id) {
    return kKinds[static_cast<int>(id)];
}

}  // namespace plat::documents::journals
