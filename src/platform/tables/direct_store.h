#pragma once
// A ByteStore straight over an open file, without cache or transaction.
//
// For files that nobody else sees while they are written: a table being
// created, the packed copy of a table built beside it, and the index of a
// temporary order (in a file system in memory).  The caller syncs.

#include <memory>

#include "platform/os/file.h"
#include "platform/tables/storage/byte_store.h"

namespace plat::tables {

class DirectStore final : public ByteStore {
public:
    explicit DirectStore(std::unique_ptr<os::File> file);

    const std::string& name() const override { return file_->path(); }
    uint64_t size() override { return size_; }
    void read(uint64_t offset, std::span<std::byte> out) override;
    void write(uint64_t offset, std::span<const std::byte> data) override;
    void resize(uint64_t size) override;

    os::File& file() { return *file_; }
    void sync() { file_->sync(); }

private:
    std::unique_ptr<os::File> file_;
    uint64_t size_ = 0;
};

}  // namespace plat::tables
