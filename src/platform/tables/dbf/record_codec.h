#pragma once
// Decoding and encoding the fields of one .dbf record.
//
// A record is recordLength() bytes: the deletion mark (blank, or "*" when
// deleted) and the fields at their offsets.  The codec works on raw record
// bytes that the caller reads and writes; it never touches the .dbf itself.
// Decoding one field does not look at the others, so a scan that needs one or
// two fields of every record decodes only those.
//
// Values: C and M fields are Text (UTF-8, C padded with blanks to its width);
// N, F, I, Y and B are Number, exact Decimals (B is stored as a double and
// reads as the shortest Decimal that gives that double back);
// D is Date (blanks are the empty date); L is Logical; T is DateTime (zeros
// are the empty one).  A nullable field whose null flag is set is Null.
//
// Encoding refuses, with a FieldError that names the field, every value that
// does not fit: a text longer than the field or holding a character outside
// the table's code page, a number too wide for N(w,d) after rounding its
// decimals half away from zero, a value of the wrong type, null for a field
// that does not accept it.  A refused value leaves the record unchanged.
// Blanks past the width of a C field are dropped, as they lose nothing; a
// T field also takes a Date (at midnight).
// Nothing is ever stored as "?" or as stars.
//
// Memo fields need the table's MemoFile (a non-owning pointer that may be
// null for tables without memos; a memo field then throws FormatError).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/tables/dbf/memo_file.h"
#include "platform/tables/dbf/structure.h"
#include "platform/values/value.h"

namespace plat::tables::dbf {

/// What a blank field of that type reads as: an empty text, .F., the empty
/// date or date-time, zero.
values::Value blankValueOf(FieldType type);

using RecordBytes = std::span<const std::byte>;
using MutableRecordBytes = std::span<std::byte>;

class RecordCodec {
public:
    /// `fileName` names the table in errors.
    RecordCodec(TableStructure structure, std::string fileName);

    const TableStructure& structure() const { return structure_; }
    const std::string& fileName() const { return fileName_; }

    /// A new record: not deleted, every field blank (texts and numbers blanks,
    /// dates empty, logicals "F", binary fields zeros, no memos), no field null.
    std::vector<std::byte> blankRecord() const;

    static bool isDeleted(RecordBytes record);
    static void setDeleted(MutableRecordBytes record, bool deleted);

    bool isNull(RecordBytes record, size_t field) const;

    values::Value decode(RecordBytes record, size_t field, MemoFile* memo = nullptr) const;
    /// Every field in order.
    std::vector<values::Value> decodeAll(RecordBytes record, MemoFile* memo = nullptr) const;
    /// A C field (padded) or a memo into `out`, reusing its buffer.  Null
    /// reads as an empty text.  Throws std::invalid_argument for other types.
    void decodeText(RecordBytes record, size_t field, std::string& out,
                    MemoFile* memo = nullptr) const;

    /// Stores `value` into the field; a memo is appended to `memo` (an empty
    /// text stores block 0).
    void encode(MutableRecordBytes record, size_t field, const values::Value& value,
                MemoFile* memo = nullptr) const;
    /// Checks that `value` would be stored by encode() (FieldError otherwise)
    /// without storing it.
    void check(size_t field, const values::Value& value) const;

    /// Memo block number of an M field (0 when empty).  A garbled number is a
    /// FormatError.
    uint32_t memoBlock(RecordBytes record, size_t field) const;
    void setMemoBlock(MutableRecordBytes record, size_t field, uint32_t block) const;

private:
    void checkRecord(RecordBytes record) const;
    void setNull(MutableRecordBytes record, const Field& f, bool null) const;
    /// The stored bytes of `value` for a non-memo field, or the code page
    /// bytes of a memo's text; refuses what does not fit.
    void render(const Field& f, const values::Value& value, std::string& bytes) const;
    [[noreturn]] void refuse(const Field& f, const std::string& why) const;
    [[noreturn]] void garbled(const Field& f, const std::string& why) const;

    TableStructure structure_;
    std::string fileName_;
};

/// Copies the live memos of every record of `table` from `from` into the
/// fresh memo file `to` and rewrites the records' memo numbers.  Deleted
/// records keep their memos too; a pack removes them before calling this.
void compactMemos(ByteStore& table, const RecordCodec& codec, uint32_t recordCount, MemoFile& from,
                  MemoFile& to);

}  // namespace plat::tables::dbf
