/*
 * Puts a Participant over pagers whose change counter moves in two handovers. On the reading side
 * changed() loads the stored counter into seen_ and refresh() adopts it; on the writing side
 * prepareCommit() stores counter_ + 1 through pending_ and committed() adopts that. refresh()
 * therefore relies on changed() having run just before it.
 */
#include "test_table.h"

#include <cstring>

namespace plat::tables::testing {

TestTable::TestTable(os::Vfs& vfs, std::string base, std::vector<std::string> extensions,
                     PagerOptions options)
    : vfs_(vfs), name_(base.substr(base.find_last_of('/') + 1)) {
    for (const std::string& ext : extensions)
        pagers_.push_back(std::make_unique<Pager>(vfs.open(base + ext, {.create = true}), options));
    for (auto& p : pagers_) pagerList_.push_back(p.get());
}

const std::vector<Pager*>& TestTable::pagers() {
    return pagerList_;
}

void TestTable::prepareCommit() {
    pending_ = counter_ + 1;
    // A new file is empty, so it is grown to eight bytes before the counter goes in.
    if (pagers_[0]->size() < 8) pagers_[0]->resize(8);
    pagers_[0]->write(0, std::as_bytes(std::span(&pending_, 1)));
}

bool TestTable::changed() {
    if (failChecks) throw os::IoError(pagers_[0]->name(), "нет доступа");
    seen_ = 0;
    Pager& head = *pagers_[0];
    if (head.size() < 8) head.dropCache();  // a file that was empty when opened
    if (head.size() >= 8) head.readUncached(0, std::as_writable_bytes(std::span(&seen_, 1)));
    // On an empty file seen_ stays 0 and equals the initial counter_, so only known_ forces the
    // first refresh.
    return !known_ || seen_ != counter_;
}

void TestTable::refresh() {
    ++refreshes;
    for (auto& p : pagers_) p->dropCache();
    ++cacheDrops;
    counter_ = seen_;
    known_ = true;
}

std::vector<std::vector<std::byte>> TestTable::contents() {
    ReadGuard guard(*this);
    std::vector<std::vector<std::byte>> out;
    for (auto& p : pagers_) {
        std::vector<std::byte> bytes(p->size());
        p->read(0, bytes);
        out.push_back(std::move(bytes));
    }
    return out;
}

uint64_t TestTable::number(size_t i, uint64_t offset) {
    ReadGuard guard(*this);
    uint64_t value = 0;
    // A number past the end reads as 0: offset 8 needs sixteen bytes.
    if (pagers_.at(i)->size() >= offset + 8)
        pagers_[i]->read(offset, std::as_writable_bytes(std::span(&value, 1)));
    return value;
}

void TestTable::setNumber(size_t i, uint64_t offset, uint64_t value) {
    pagers_.at(i)->write(offset, std::as_bytes(std::span(&value, 1)));
}

std::vector<std::byte> bytesOf(std::string_view text) {
    std::vector<std::byte> out(text.size());
    std::memcpy(out.data(), text.data(), text.size());
    return out;
}

}  // namespace plat::tables::testing
