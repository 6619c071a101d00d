#pragma once
// What a payment order does with its values, with no window in sight: the
// defaults of a new or copied order, the requisites copied from a chosen
// partner, and the number taken at save.
//
// An order's values are the edit form's record copy of `plat_por` (field
// names in lower case).  A partner is the current row of a cursor over
// `postav`; the order keeps copies of its name and requisites, so a later
// change of the partner's card leaves stored orders as they were.
//
// Numbers: an order whose `nomd` is 0 takes the next number of counter kind
// 30 of its payer firm (`fr_id`; firm 0 when no payer is chosen), counted
// per firm whatever the per-firm setting says.  The counter is advanced and
// stored at once, under its row's lock (core/services/numbering.h), so no
// two savers anywhere get one number.  A number typed by hand stays as
// typed, also when another order has it.

#include <map>
#include <optional>
#include <string>

#include "core/services/numbering.h"
#include "platform/values/date.h"
#include "platform/values/value.h"

namespace plat::tables {
class DataSession;
class Table;
}  // namespace plat::tables

namespace plat::documents::orders {

/// An order's values by lower-case field name (the edit form's record copy).
using OrderValues = std::map<std::string, values::Value>;

/// The counter kind of payment orders.
inline constexpr int kOrderNumberKind = 30;

/// The two sides of an order that name a partner.
enum class OrderSide { Payer, Recipient };

/// How an edit form was opened (dataedit's modes).
enum class OrderMode { New = 1, Copy = 2, Edit = 3 };

/// The defaults of afte_new: a new or copied order is dated `today` and has
/// no number; a new one is paid "01", delivered "Электронно" and has its
/// tax basis, period, document number, type and payer's status empty.  An
/// edited order keeps everything; a copy keeps all else of its source.
void applyOrderDefaults(OrderValues& order, OrderMode mode, values::Date today);

/// A partner as documents show it: its form of ownership and its name,
/// each trimmed, joined by one blank (no blank when either is empty).
std::string partnerText(tables::Table& partners);
/// The expression that gives partnerText() over the current row of `postav`.
inline constexpr const char* kPartnerTextExpression = "ALLTRIM(ALLTRIM(fsname)+' '+ALLTRIM(name))";

/// Copies the partner under `partners`' record pointer into `side` of the
/// order: its key, its text and its seven requisites (account, bank,
/// correspondent account, settlement centre, BIK, INN, KPP), overwriting
/// whatever the order held.  Nothing changes when the pointer stands at the
/// end of the file.
void copyPartner(tables::Table& partners, OrderSide side, OrderValues& order);

/// save_befor's numbering: when `nomd` is 0 the order takes its payer firm's
/// next number (`switches` as the screen properties stand; only inc_set
/// matters, per-firm counting is forced).  `nom_doc` and `subst_n` must be
/// open in `session`.  The number given, or nullopt when the order kept its
/// own number or the wait for the counter was given up (it then keeps 0).
std::optional<int64_t> numberOrder(tables::DataSession& session, OrderValues& order,
                                   const core::NumberingSwitches& switches,
                                   const core::LockWait& wait = core::lockWait());

}  // namespace plat::documents::orders
