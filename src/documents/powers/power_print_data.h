#pragma once
// What the print of one power of attorney reads:
//
// - the one-row cursor `dov_tmp1`: every field of the document, then
//     plat_schet  the payer's account, " к\с " + correspondent account when
//                 there is one, " в " + bank + " " + settlement centre +
//                 ", БИК " + BIK, every part trimmed, padded or cut to 200
//     pasp_dat    the employee's passport line
//     plat_adres  the document's payer text + " ," + the payer's address
//     firm_adres  the document's firm text + " ," + the firm's address
//                 (both trimmed parts, padded or cut to 200)
//     docum1      d_num + " от " + d_data (dd.mm.yy)
//     docum2      doc + " " + d_num + " от " + d_data
// - the table "dov_tmp2.dbf" in the working folder: every field of the
//   document's lines in the order they are stored, and `spropis`, the
//   quantity in figures and in words ("12 (Двенадцать)"; empty while 0),
//   and `npp`, the line's place in the list (1, 2, ...).
//   It is replaced at every print and stays until the next one; the
//   template reads it through its data connection.
//
// A document whose payer, firm or employee no longer exists in `postav`
// gives no rows but the gap, so that the print reports it.  No widgets.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/printing/data_source.h"
#include "platform/values/value.h"

namespace plat::tables {
class DataSession;
}

namespace plat::documents::powers {

/// The name of the print cursor and of the template's source.
inline constexpr const char* kPowerCursor = "dov_tmp1";
/// The lines' table in the working folder.
inline constexpr const char* kPowerLinesTable = "dov_tmp2";
/// Characters of the long made fields.
inline constexpr size_t kPowerLineWidth = 200;

/// `spropis` of a quantity: empty for 0, else its shortest decimal text and
/// the quantity rounded to a whole number in words, "12 (Двенадцать)", at
/// most 200 characters.
std::string quantityInWords(const values::Value& quantity);

/// Why a document cannot be printed.
enum class PowerGap { None, NoDocument, NoPayer, NoFirm, NoEmployee };

struct PowerPrint {
    PowerGap gap = PowerGap::None;
    std::optional<printing::RowSet> head;  // dov_tmp1, set when gap is None
    values::Value number;                  // num, when the document was found
    values::Value missingKey;              // the partner's key not found
};

/// The cursor of document `id`, read through read-only openings of its own
/// in `session` (closed again).
PowerPrint powerPrintRows(tables::DataSession& session, int64_t id);

/// Writes "dov_tmp2.dbf" with the lines of document `id` into `folder` (the
/// working folder), replacing what an earlier print left; the number of
/// lines written.
int64_t writePowerLines(tables::DataSession& session, int64_t id, const std::string& folder);

}  // namespace plat::documents::powers
