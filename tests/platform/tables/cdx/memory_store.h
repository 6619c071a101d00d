/*
 * Keeps a whole index file in memory, so that tests can run the index code on it, then compare,
 * damage or reopen its bytes through bytes().
 */
#pragma once
// A ByteStore over a vector, for the index tests.

#include <cstring>
#include <string>
#include <vector>

#include "platform/tables/errors.h"
#include "platform/tables/storage/byte_store.h"

namespace plat::tables::cdx::testing {

class MemoryStore final : public ByteStore {
public:
    explicit MemoryStore(std::string name = "test.cdx") : name_(std::move(name)) {}
    MemoryStore(std::string name, std::vector<std::byte> bytes)
        : name_(std::move(name)), bytes_(std::move(bytes)) {}

    const std::string& name() const override { return name_; }
    uint64_t size() override { return bytes_.size(); }
    void read(uint64_t offset, std::span<std::byte> out) override {
        // Subtracting keeps a huge offset from wrapping round; the first test must come first, or
        // the difference itself would wrap.
        if (offset > bytes_.size() || out.size() > bytes_.size() - offset)
            throw FormatError(name_, "read past the end of " + name_);
        std::memcpy(out.data(), bytes_.data() + offset, out.size());
    }
    void write(uint64_t offset, std::span<const std::byte> data) override {
        ++writes;
        // A write past the end grows the store, with zeros in the gap: 512 bytes at 1536 turn 1024
        // bytes into 2048.
        if (offset + data.size() > bytes_.size()) bytes_.resize(offset + data.size());
        std::memcpy(bytes_.data() + offset, data.data(), data.size());
    }
    void resize(uint64_t size) override { bytes_.resize(size); }

    std::vector<std::byte>& bytes() { return bytes_; }
    int writes = 0;

private:
    std::string name_;
    std::vector<std::byte> bytes_;
};

}  // namespace plat::tables::cdx::testing
