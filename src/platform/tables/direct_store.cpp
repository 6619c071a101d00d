/*
 * Reads, writes and size changes go straight to the file, while the size is kept in memory and
 * updated here.
 */
#include "platform/tables/direct_store.h"

#include "platform/tables/errors.h"

namespace plat::tables {

DirectStore::DirectStore(std::unique_ptr<os::File> file) : file_(std::move(file)) {
    size_ = file_->size();
}

void DirectStore::read(uint64_t offset, std::span<std::byte> out) {
    // Subtracting only once offset is known not to exceed size_ avoids a sum that could wrap.
    if (offset > size_ || out.size() > size_ - offset)
        throw FormatError(name(), "Файл " + name() + " короче, чем ожидалось");
    file_->readExact(offset, out);
}

void DirectStore::write(uint64_t offset, std::span<const std::byte> data) {
    file_->write(offset, data);
    size_ = std::max(size_, offset + data.size());
}

void DirectStore::resize(uint64_t size) {
    file_->truncate(size);
    size_ = size;
}

}  // namespace plat::tables
