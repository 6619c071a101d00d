/*
 * Builds a journal's SELECT, runs it for the period, and leaves the rows in a .dbf opened under
 * the journal's result alias. The rows pass through a temporary alias first, so the earlier result
 * is closed only once the new query has succeeded.
 */
#include "documents/journals/journal_query.h"

#include "platform/os/paths.h"
#include "platform/tables/data_session.h"
#include "platform/tables/sql/query.h"
#include "platform/tables/table.h"

namespace plat::documents::journals {

std::string journalSql(const JournalQuery& query) {
    const JournalKind& kind = journalKind(query.journal);
    const std::string table = kind.table;
    std::string sql;
    if (query.journal == JournalId::Contracts) {
        // `postav` is joined twice, once for each key. These are inner joins, so a contract
        // lacking either card drops out of the list.
        sql =
            "SELECT dogovor.*, partner_row.name AS partner, firm_row.name AS dfirma"
            " FROM dogovor"
            " JOIN postav AS partner_row ON partner_row.kod = dogovor.p_id"
            " JOIN postav AS firm_row ON firm_row.kod = dogovor.f_id" +
            query.joins.tables;
    } else {
        sql = "SELECT " + table + ".* FROM " + table + query.joins.tables;
    }
    sql += " WHERE " + std::string(kind.dateField) + " >= ?1 AND " + kind.dateField + " <= ?2";
    // Each condition brings its own leading AND, so this text has to follow the WHERE above.
    sql += query.joins.conditions;
    // The record number settles ties, so documents with equal sort fields keep a fixed order.
    sql += " ORDER BY " + std::string(kind.orderBy) + ", " + table + ".rowid";
    return sql;
}

void closeResultTable(tables::DataSession& session, JournalId journal) {
    const std::string alias = journalKind(journal).resultTable;
    if (session.find(alias)) session.close(alias);
}

tables::Table& runJournalQuery(tables::DataSession& session, const JournalQuery& query) {
    const JournalKind& kind = journalKind(query.journal);
    const std::string sql = journalSql(query);
    const std::string rowsAlias = std::string("q_") + kind.resultTable;
    tables::Table& rows = tables::sql::query(
        session, sql, {values::Value(query.start), values::Value(query.end)}, {.alias = rowsAlias});
    // The earlier result uses the very file that copyTo overwrites, so it must be closed first.
    closeResultTable(session, query.journal);
    const std::string path =
        os::joinPath(session.defaultFolder(), std::string(kind.resultTable) + ".dbf");
    rows.copyTo(path, {.overwrite = true});
    session.close(rowsAlias);
    tables::Table& result = session.open(path, {.alias = kind.resultTable, .exclusive = false});
    result.goTop();
    return result;
}

}  // namespace plat::documents::journals
