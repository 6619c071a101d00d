#pragma once
// A table for the storage tests: a few files behind pagers, with a change
// counter in the first eight bytes of the first file, as a real table keeps
// one in its header.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/os/file.h"
#include "platform/tables/storage/pager.h"
#include "platform/tables/storage/transaction.h"

namespace plat::tables::testing {

class TestTable final : public Participant {
public:
    /// Opens (creating when missing) `base` + each of `extensions`.
    TestTable(os::Vfs& vfs, std::string base, std::vector<std::string> extensions = {".dbf"},
              PagerOptions options = {});

    std::string tableName() const override { return name_; }
    os::Vfs& vfs() override { return vfs_; }
    const std::vector<Pager*>& pagers() override;
    void prepareCommit() override;
    void committed() override { counter_ = pending_; }
    void rolledBack() override { ++rollbacks; }
    bool changed() override;
    void refresh() override;

    Pager& file(size_t i) { return *pagers_.at(i); }
    uint64_t counter() const { return counter_; }
    /// Every file's bytes, read under a ReadGuard.
    std::vector<std::vector<std::byte>> contents();
    /// A number stored at `offset` of file `i` (read under a ReadGuard unless
    /// the caller writes the table).
    uint64_t number(size_t i, uint64_t offset);
    void setNumber(size_t i, uint64_t offset, uint64_t value);

    /// changed() fails with an IoError, as a read of a file that is gone does.
    bool failChecks = false;
    int refreshes = 0;
    int cacheDrops = 0;
    int rollbacks = 0;

private:
    os::Vfs& vfs_;
    std::string name_;
    std::vector<std::unique_ptr<Pager>> pagers_;
    std::vector<Pager*> pagerList_;
    uint64_t counter_ = 0;
    uint64_t pending_ = 0;
    uint64_t seen_ = 0;  // the counter as changed() last read it
    bool known_ = false;
};

std::vector<std::byte> bytesOf(std::string_view text);

}  // namespace plat::tables::testing
