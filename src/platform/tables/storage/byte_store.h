#pragma once
// The bytes of one table file (.dbf, .fpt or .cdx) as the format code sees
// them.  The format code reads and writes through this interface only; the
// storage layer behind it (pager.h) caches pages, keeps the writes of the
// running transaction apart until commit, and journals them.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace plat::tables {

class ByteStore {
public:
    virtual ~ByteStore() = default;
    /// Name of the file, for error messages.
    virtual const std::string& name() const = 0;
    /// Logical size, the writes of the running transaction included.
    virtual uint64_t size() = 0;
    /// Reads exactly out.size() bytes at `offset`; throws FormatError (naming
    /// the file) when the range passes the end.
    virtual void read(uint64_t offset, std::span<std::byte> out) = 0;
    /// Writes at `offset`, extending the file when it passes the end.
    virtual void write(uint64_t offset, std::span<const std::byte> data) = 0;
    /// Cuts or extends (with zeros) the file to `size`.
    virtual void resize(uint64_t size) = 0;
};

}  // namespace plat::tables
