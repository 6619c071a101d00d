#pragma once
// Option structs of the table engine's calls: opening and creating tables,
// tags, appends, copies and buffering.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/expr/functions.h"
#include "platform/tables/dbf/header.h"
#include "platform/tables/dbf/structure.h"
#include "platform/values/codepage.h"
#include "platform/values/value.h"

namespace plat::tables {

/// How a table is opened in a data session.
struct OpenOptions {
    /// The name by which the session and expressions know the table; empty
    /// gives the file's stem in lower case.
    std::string alias;
    bool readOnly = false;
    /// Sole use: refused while any other opening (here or elsewhere) exists,
    /// and other openings are refused while it lasts.  Unset follows the
    /// session's exclusiveByDefault.
    std::optional<bool> exclusive;
    /// Allows a second opening of a file that the session already has open;
    /// it shares the first opening's locks and needs an alias of its own.
    bool again = false;
    /// Overrides the session's validation level for this opening.
    std::optional<dbf::Validation> validation;
};

/// A tag of a table's compound index, as it is asked for.
struct TagRequest {
    std::string name;    // at most 10 letters; kept upper case
    std::string key;     // key expression over the table's fields
    std::string filter;  // empty: every record
    bool descending = false;
    /// One record per key: the first when the tag is built; a later write
    /// that would give the key a second record is refused.
    bool unique = false;
    /// The tag lives in memory with this opening only (a list's sorted or
    /// filtered order); it is kept up by this session's writes.
    bool temporary = false;
    /// The functions the key and filter may call, for a temporary tag (a
    /// list's filter carries its typed values and marked keys as functions);
    /// null: the language's own.
    std::shared_ptr<const expr::FunctionLibrary> functions;
};

/// A tag as the table has it.
struct TagInfo {
    std::string name;  // upper case
    std::string key;
    std::string filter;
    bool descending = false;
    bool unique = false;
    bool temporary = false;
    values::Type keyType = values::Type::Text;
    int keyWidth = 0;  // bytes of the stored key
    /// The functions its key and filter were compiled with (a temporary
    /// tag's own); null: the language's own.
    std::shared_ptr<const expr::FunctionLibrary> functions;
};

/// Creating a table.
struct CreateOptions {
    std::vector<dbf::FieldDef> fields;
    std::vector<TagRequest> tags;
    values::CodePage codePage = values::CodePage::Windows1251;
    /// Replace an existing table of that name (its .fpt and .cdx too).
    bool overwrite = false;
    /// How the new table is opened afterwards; exclusive unless set.
    OpenOptions open;
};

/// A field's new value, by field name (any letter case).
struct Assignment {
    std::string field;
    values::Value value;
};

struct AppendOptions {
    /// The new record comes locked for this opening's session.
    bool lock = false;
};

/// What a copy to a new table takes along.
struct CopyOptions {
    /// Names of the fields to copy, in the new table's order; empty: all.
    std::vector<std::string> fields;
    /// Only records for which this condition holds (besides the table's
    /// own filter and range); empty: all visible records.
    std::string filter;
    /// Only the structure, no records.
    bool structureOnly = false;
    /// Build the new table's .cdx with the tags of this table.
    bool withTags = false;
    bool overwrite = true;
};

/// Appending the records of another table by field name.
struct AppendFromOptions {
    /// Only source records for which this condition holds (compiled over
    /// the source table).
    std::string filter;
};

struct AppendFromResult {
    uint32_t appended = 0;
};

/// How edits of the current row reach the file.
enum class Buffering {
    /// Every replace is written at once.
    None,
    /// Replaces collect in the row buffer of the current record; commit()
    /// writes them in one transaction, revert() drops them.  Moving off the
    /// row, a deletion mark and closing the table write them too.  Appends
    /// are written at once.
    Row,
};

/// The direction of an order, against the direction its tag was built in.
enum class Direction { AsTag, Ascending, Descending };

/// A range of keys on the current order.  Unset bounds are open; text
/// bounds match as prefixes (under the session's exactCompare rule), so the
/// range "А".."Б" holds every key beginning with "А" or "Б".
struct KeyRange {
    std::optional<values::Value> low;
    std::optional<values::Value> high;
};

}  // namespace plat::tables
