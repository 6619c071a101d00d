#pragma once
// What the print of one payment order reads: the one-row cursor `plat`.
//
// The cursor holds every field of the order as `plat_por` stores it (lower
// case names, in the table's order, texts with their trailing blanks), then
// three made fields:
//   sumpr      the amount in words (Propis), padded with blanks to 200
//              characters; an amount of 10^15 or more has its quadrillions
//              spelled before the rest, and its words, which may take up to
//              220 characters, are never cut
//   strsum     the amount in figures with the field's decimals, trimmed, the
//              point replaced by "-": 1234.50 in an N(19,2) field is "1234-50"
//   sode_plat  the purpose `sod_plat` without its carriage returns (line
//              feeds stay)
// The delivered template "pl_por.frf" and any workbook template of report
// kind 15 read these names; the source of the template is `plat`.
//
// Nothing here writes: the order is only read.  No widgets.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/printing/data_source.h"
#include "platform/values/value.h"

namespace plat::tables {
class DataSession;
class Table;
}  // namespace plat::tables

namespace plat::documents {

/// The name of the print cursor and of the template's source.
inline constexpr std::string_view kOrderCursor = "plat";
/// Characters of `sumpr`.
inline constexpr size_t kAmountWordsWidth = 200;

/// The cursor of the order under `orders`' record pointer (a cursor over
/// `plat_por`, or anything with its fields).  std::invalid_argument when the
/// pointer stands at the end of the file.
printing::RowSet orderPrintRows(tables::Table& orders);

/// The cursor of the order whose `id` is `id`, read from `plat_por` of the
/// session: through a cursor of its own when the session has the table open,
/// under any alias (its pointer and order stay), else through a read-only
/// opening that is closed again.  nullopt when there is no such order.
std::optional<printing::RowSet> orderPrintRows(tables::DataSession& session, int64_t id);

/// `sumpr`: the amount in words, padded to kAmountWordsWidth characters
/// (never cut: a longer text is kept whole).
std::string amountInWords(const values::Value& amount);
/// `strsum`: the amount with `decimals` decimals, "-" for the point
/// ("1234-50"; "1234" when decimals is 0); null or not a number reads as 0.
std::string amountInFigures(const values::Value& amount, int decimals = 2);
/// `sode_plat`: the text without its carriage returns.
std::string withoutCarriageReturns(std::string_view text);

}  // namespace plat::documents
