#pragma once
// The event log: who did what and when.  Add_Log appends one row to `log`
// for an event of the catalogue `event`; the catalogue's information and
// analytic-date expressions are evaluated at that moment against the
// current record of every table open in the caller's data session.
//
// Callers rely on the order: a before image ("/") is logged while the
// record still holds its old values, the after image ("\") right after the
// new ones are written.
//
// The expressions see every open table as alias.field, the two names
// `event_f2` and `alias_f2` (the companion information and alias that the
// edit forms pass), and the functions GET_PARTNERLOG() and GET_USERLOG().

#include <string>

#include "platform/values/value.h"

namespace plat::tables {
class DataSession;
class Table;
}  // namespace plat::tables

namespace plat::core {

/// Who logs: the application object's user and the workstation.
struct LogAuthor {
    int user_id = 0;
    std::string user_name;
    /// "machine # user".
    std::string computer;
};

struct LogCall {
    int event = 0;
    /// "/" before image, "\" after image, empty for a single row.
    std::string mark;
    /// Handed to the expressions only, never stored.
    std::string event_f2;
    std::string alias_f2;
};

/// Add_Log.  Does nothing when `event` is not open in the session; shows
/// "Код события отсутствует в справочнике !!!" and writes nothing for an id
/// the catalogue lacks; opens `log` when it is not open.  An expression
/// that fails throws for the error handler.
void Add_Log(tables::DataSession& session, const LogCall& call, const LogAuthor& author);

/// Get_PartnerLog: the trimmed name of the current row of `postav`.
std::string Get_PartnerLog(tables::Table& postav);
/// Get_UserLog: the current row of `usern` as the log describes a user.
std::string Get_UserLog(tables::Table& usern);

}  // namespace plat::core
