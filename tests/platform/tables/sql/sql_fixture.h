#pragma once
// A scratch folder with a partners table, a payment-orders table and an event
// log with its catalogue, for the SQL tests.
//
// postav:   kod N(5), name C(30), firma L; tags KOD (kod), NAME (upper(name))
// plat_por: id N(6), nomd C(8), data D, p_id N(5), summa N(18,2), nazn M;
//           tags DATA, P_ID, SUMMA on the bare fields; record 6 is deleted
// log:      event_date D, event_time C(8), event_id N(3), user_name C(20),
//           event_info C(254), an_dat D, eflg C(1); tag EVENT_DATE
// event:    id N(3), event C(40); tag ID, descending

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../../../support/scratch_folder.h"
#include "platform/tables/data_session.h"
#include "platform/tables/sql/query.h"

namespace plat::tables::sql::testing {

using Folder = plat::test::ScratchFolder;

inline values::Value dec(const char* text) {
    return *values::Decimal::parse(text);
}
inline values::Value day(int y, int m, int d) {
    return *values::Date::fromYmd(y, m, d);
}

/// A value as the expected rows of the tests write it: numbers without
/// trailing zero decimals, dates as YYYY-MM-DD ('' when empty), logicals
/// T or F, null NULL.
std::string shown(const values::Value& v);

/// Every row of a query, each value shown().
std::vector<std::vector<std::string>> allRows(DataSession& session, std::string_view sql,
                                              const Params& params = {});

struct Fixture {
    /// Creates the tables in `folder` and leaves them open in `session`;
    /// without tags when `tags` is false.
    static void build(DataSession& session, const Folder& folder, bool tags = true);
};

}  // namespace plat::tables::sql::testing
