#pragma once
// What a contract does with its values, with no window in sight: the
// defaults of a new or copied contract, the number it is offered, the test
// for a number already given, and the one-row cursor `tmpdog` that its
// print reads.
//
// A contract (`dogovor`) keeps only the keys of its firm (`f_id`) and its
// partner (`p_id`); names and requisites are read from `postav` whenever
// they are shown, so a contract prints its partners as their cards stand.
//
// Numbers: a new or copied contract is offered the table's largest
// `dog_id` plus one when its form opens (1 in an empty table); no counter
// is used, so two workstations opening at once are offered the same number
// and the second save is refused.  The test is made again under the
// table's key lock (dataedit.h: save_locked), so of two saves at one
// moment exactly one wins.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/printing/data_source.h"
#include "platform/values/date.h"
#include "platform/values/value.h"

namespace plat::tables {
class DataSession;
class Table;
}  // namespace plat::tables

namespace plat::documents::contracts {

/// A contract's values by lower-case field name (the edit form's copy).
using ContractValues = std::map<std::string, values::Value>;

/// How the edit form was opened (dataedit's modes).
enum class ContractMode { New = 1, Copy = 2, Edit = 3 };

/// The months of a new contract's term.
inline constexpr int kContractTermMonths = 12;

/// The end of the term of a contract made on `day`: the same day twelve
/// months later, the month's last day where that day does not exist
/// (29.02.2028 gives 28.02.2029).
values::Date contractTerm(values::Date day);

/// The number offered: the largest `dog_id` of `contracts` plus one, 1 when
/// there is none.  Reads through a cursor of its own; the table's pointer
/// and order stay.
int64_t nextContractNumber(tables::Table& contracts);

/// Whether another contract than `ownId` already has `number` (read now,
/// through a cursor of its own over tag `dog_id`).
bool contractNumberTaken(tables::Table& contracts, const values::Value& number,
                         const values::Value& ownId);

/// The defaults of afte_new: a new or copied contract is dated `today`,
/// runs to contractTerm(today) and is offered `number`; a new one is made
/// with the default firm `firmdef` (a copy keeps its firm and partner).
/// An edited contract keeps everything.
void applyContractDefaults(ContractValues& contract, ContractMode mode, values::Date today,
                           int64_t number, const values::Value& firmdef);

/// The name of the print cursor and of the template's source.
inline constexpr const char* kContractCursor = "tmpdog";
/// Characters of the firm's bank line `f_schet`.
inline constexpr size_t kBankLineWidth = 200;

/// A partner's bank line: "Счет " + account, " корсчет " + correspondent
/// account when there is one, " в " + bank + " " + settlement centre +
/// ", БИК " + BIK, every part trimmed, cut to 200 characters.  `partners`
/// stands on the partner.
std::string contractBankLine(tables::Table& partners);

/// Why a contract cannot be printed.
enum class ContractGap { None, NoContract, NoFirm, NoPartner };

struct ContractPrint {
    ContractGap gap = ContractGap::None;
    std::optional<printing::RowSet> rows;  // set when gap is None
    values::Value number;                  // dog_id, when the contract was found
    values::Value missingKey;              // the firm's or partner's key not found
};

/// The cursor `tmpdog` of contract `id`: every field of the contract, then
/// f_name, f_inn, f_schet (padded to 200), f_pdat, p_name, p_pdat, fio,
/// p_schet, p_inn, p_adres, p_fone, d_sr (7) and d_pr ("Семь", 40
/// characters).  `dogovor` and `postav` are read through read-only
/// openings of their own in `session`, closed again.  A contract whose
/// firm or partner no longer exists gives no rows but the gap, so that the
/// print reports it rather than printing a blank.
ContractPrint contractPrintRows(tables::DataSession& session, int64_t id);

}  // namespace plat::documents::contracts
