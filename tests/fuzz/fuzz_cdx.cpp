// Opens a fuzzed .cdx and does with every tag what a reader does.  Anything
// but a FormatError (a crash, a hang, another exception) is a finding.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "platform/tables/cdx/compound_index.h"
#include "platform/tables/cdx/tag_cursor.h"
#include "platform/tables/errors.h"

namespace {

using namespace plat::tables;

// Serves the fuzz input from memory as a byte store, opens it as a compound index and drives it in
// two stages. First each listed tag is walked under both key paddings, then the first tag is added
// again and deleted. All of this goes through one index over one store. A FormatError inside a
// walk ends that walk only, while one from opening, adding or deleting ends the run quietly.
class FuzzStore final : public ByteStore {
public:
    FuzzStore(const uint8_t* data, size_t size)
        : bytes_(reinterpret_cast<const std::byte*>(data),
                 reinterpret_cast<const std::byte*>(data) + size) {}
    const std::string& name() const override { return name_; }
    uint64_t size() override { return bytes_.size(); }
    void read(uint64_t offset, std::span<std::byte> out) override {
        // Testing the offset first keeps the subtraction from wrapping below zero. With 10 bytes
        // held, 3 bytes at offset 8 are refused because 3 > 10 - 8.
        if (offset > bytes_.size() || out.size() > bytes_.size() - offset)
            throw FormatError(name_, "read past the end");
        std::memcpy(out.data(), bytes_.data() + offset, out.size());
    }
    void write(uint64_t offset, std::span<const std::byte> data) override {
        if (offset + data.size() > bytes_.size()) bytes_.resize(offset + data.size());
        std::memcpy(bytes_.data() + offset, data.data(), data.size());
    }
    void resize(uint64_t size) override { bytes_.resize(size); }

private:
    std::string name_ = "FUZZ.CDX";
    std::vector<std::byte> bytes_;
};

// The cursor does all its moves before the tag is changed and is not used afterwards.
void walk(cdx::Tag tag) {
    cdx::TagCursor c(tag);
    for (bool ok = c.first(); ok; ok = c.next()) {
    }
    for (bool ok = c.last(); ok; ok = c.prev()) {
    }
    c.seek("M");
    c.seekLast("M");
    tag.count();
    // The key is exactly as long as the tag's own definition says, and remove() names the same key
    // and number as insert().
    std::string key(static_cast<size_t>(tag.definition().keyLength), 'K');
    tag.insert(key, 12345);
    tag.remove(key, 12345);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzStore store(data, size);
    try {
        auto index = cdx::CompoundIndex::open(store);
        for (const cdx::TagDefinition& d : index.tags()) {
            for (auto padding : {cdx::KeyPadding::Blank, cdx::KeyPadding::Zero}) {
                try {
                    walk(index.tag(d.name, padding));
                } catch (const FormatError&) {
                }
            }
        }
        std::vector<cdx::TagDefinition> tags = index.tags();
        if (!tags.empty()) {
            // Rebuilt in place, then gone.
            cdx::TagDefinition d = tags.front();
            std::string key(static_cast<size_t>(d.keyLength), 'R');
            try {
                index.addTag(d, cdx::KeyPadding::Blank, {{key, 1}, {key, 2}});
            } catch (const std::invalid_argument&) {
                // a definition read from the file need not be one we write
            }
            // Reached even when addTag() refused the definition, so deletion is tried either way.
            index.deleteTag(d.name);
        }
    } catch (const FormatError&) {
    }
    return 0;
}
