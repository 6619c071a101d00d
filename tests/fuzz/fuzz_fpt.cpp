// Reads every block of a fuzzed .fpt and appends to it.  Garbled headers,
// block numbers and lengths must end in a FormatError; an appended memo must
// read back as written.

#include <cstdlib>
#include <cstring>
#include <vector>

#include "../platform/tables/dbf/memory_store.h"
#include "platform/tables/dbf/memo_file.h"

using namespace plat::tables;
using namespace plat::tables::dbf;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::byte> bytes(size);
    if (size > 0) std::memcpy(bytes.data(), data, size);
    testing::MemoryStore store("fuzz.fpt", bytes);
    try {
        MemoFile memo(store);
        const uint64_t blocks = store.size() / memo.blockSize();
        std::string out;
        for (uint64_t block = 1; block <= blocks && block <= 2000; ++block) {
            try {
                memo.readInto(static_cast<uint32_t>(block), out);
            } catch (const FormatError&) {
            }
        }
        const std::string text = "appended memo";
        const uint32_t at = memo.append(text);
        if (memo.read(at).bytes != text) std::abort();
    } catch (const FormatError&) {
    } catch (const TableError&) {
        // a memo file whose blocks run out of 32-bit numbers
    }
    return 0;
}
