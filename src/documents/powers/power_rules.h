#pragma once
// What a power of attorney does with its values, with no window in sight:
// the defaults of a new or copied document, the defaults the user keeps
// for new documents (Ctrl+F7, Ctrl+F9), and the number taken at save.
//
// A power of attorney (`dover`) names its firm, payer, employee and
// supplier by key and keeps their texts (form of ownership and name) as
// editable copies that only a new choice replaces.  Its item lines
// (`dov_sod`) are the edit form's cursor `tmpdata`, written with the
// document in one transaction (framework/editing/record_editor.h).
//
// Kept defaults: the term in days and the keys of the firm, the payer, the
// employee and the supplier, each a constant of its own in `konst` (ids
// below, numbers; 0 means "none kept").  A new document takes every one
// that names a partner still in `postav`; a copy takes the term and the
// firm and keeps its own payer, employee and supplier.
//
// Numbers: a document whose `num` is 0 takes, at save, the next number of
// counter kind 31 of its firm, counted per firm whatever the per-firm
// setting says (core/services/numbering.h); a number typed by hand stays.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/services/lock_wait.h"
#include "core/services/numbering.h"
#include "platform/values/date.h"
#include "platform/values/value.h"

namespace plat::tables {
class DataSession;
class Table;
}  // namespace plat::tables

namespace plat::documents::powers {

/// A document's values by lower-case field name (the edit form's copy).
using PowerValues = std::map<std::string, values::Value>;

/// How the edit form was opened (dataedit's modes).
enum class PowerMode { New = 1, Copy = 2, Edit = 3 };

/// The counter kind of powers of attorney.
inline constexpr int kPowerNumberKind = 31;
/// The days a new document is valid unless another term is kept.
inline constexpr int kPowerTermDays = 7;

/// The four partners a document names: key field, text field.
enum class PowerParty { Firm, Payer, Employee, Supplier };
struct PartyFields {
    const char* key;
    const char* text;
};
PartyFields partyFields(PowerParty party);

/// What Ctrl+F7 keeps and Ctrl+F9 clears.
enum class PowerDefault { Term, Firm, Payer, Employee, Supplier };
/// The constant that keeps it.
int defaultConstant(PowerDefault which);

/// The defaults kept now; 0 where none is.
struct KeptDefaults {
    int64_t termDays = 0;
    int64_t firm = 0, payer = 0, employee = 0, supplier = 0;
};

/// Reads the kept defaults from `konst` (open in `session`); a constant not
/// yet there is made holding 0.
KeptDefaults readKeptDefaults(tables::DataSession& session,
                              const core::LockWait& wait = core::lockWait());
/// Keeps `value` (days or a partner's key; 0 clears it).  False when the
/// wait for the constant's lock was given up.
bool keepDefault(tables::DataSession& session, PowerDefault which, int64_t value,
                 const core::LockWait& wait = core::lockWait());

/// The defaults of afte_new over `partners` (postav, open with tag `kod`;
/// its pointer moves).  Modes 1 and 2: dated `today`, valid for the kept
/// term (else 7 days), no number; the firm is the kept firm, else `firmdef`,
/// when that partner exists; when a partner with key 0 exists it becomes the
/// payer, the employee and the supplier; a new document then takes the kept
/// payer, employee and supplier that exist.  Mode 3 keeps everything.
void applyPowerDefaults(PowerValues& power, PowerMode mode, values::Date today,
                        tables::Table& partners, const values::Value& firmdef,
                        const KeptDefaults& kept);

/// Puts the partner under `partners`' pointer into `party`: its key and its
/// form of ownership and name.
void takeParty(tables::Table& partners, PowerParty party, PowerValues& power);

/// save_befor's numbering: when `num` is 0 the document takes its firm's
/// next number of kind 31 (`nom_doc` and `subst_n` open in `session`).  The
/// number given, or nullopt when it kept its own or the wait was given up.
std::optional<int64_t> numberPower(tables::DataSession& session, PowerValues& power,
                                   const core::NumberingSwitches& switches,
                                   const core::LockWait& wait = core::lockWait());

}  // namespace plat::documents::powers
