// Pack and zap: rewriting a whole table, its memos and its tags in one
// transaction.

#include "platform/tables/data_session.h"
#include "platform/tables/errors.h"
#include "platform/tables/table_impl.h"

namespace plat::tables {

namespace {

// Rewrites a whole table under sole use, in one transaction over its files. Pack closes up the
// records that stay, then compacts the memos; zap sets the count to 0 and empties the memo file.
// The tags are rebuilt after that because they refer to record numbers. Both end with syncOrder
// and goTop, since the old position no longer means the same record.
void needSoleUse(CursorState& s) {
    s.checkWritable();
    if (!s.files->config().exclusive)
        throw ConflictError(s.files->path(),
                            "Таблица " + s.alias + " должна быть открыта монопольно",
                            ConflictError::Reason::SoleUseNeeded);
}

void copyStore(ByteStore& from, ByteStore& to) {
    std::vector<std::byte> chunk(size_t{256} << 10);
    uint64_t size = from.size();
    to.resize(size);
    for (uint64_t at = 0; at < size; at += chunk.size()) {
        size_t n = static_cast<size_t>(std::min<uint64_t>(chunk.size(), size - at));
        from.read(at, std::span(chunk).first(n));
        to.write(at, std::span<const std::byte>(chunk).first(n));
    }
}

void writeEnd(TableFiles& f, uint32_t count) {
    uint64_t end = f.structure().recordOffset(count + 1);
    // The end mark sits where the next record would begin; for count 0 that is the offset of
    // record 1.
    f.dbfPager().resize(end);
    const std::byte mark{dbf::kFileEnd};
    f.dbfPager().write(end, std::span<const std::byte>(&mark, 1));
    f.setRecordCount(count);
}

}  // namespace

void Table::pack() {
    CursorState& s = *impl_;
    // Buffered edits name their record by number, so they are written before the numbers shift.
    s.commitPending();
    needSoleUse(s);
    TableFiles& f = *s.files;
    Transaction tx;
    tx.enlist(f);
    f.checkIntact();
    const size_t length = f.structure().recordLength();
    uint32_t kept = 0;
    std::vector<std::byte> record(length);
    for (uint32_t r = 1; r <= f.recordCount(); ++r) {
        f.readRecord(r, record);
        if (dbf::RecordCodec::isDeleted(record)) continue;
        ++kept;
        // With records 1 to 5 and 2 and 4 deleted, 3 moves to 2, 5 moves to 3 and kept ends at 3.
        // The target never passes the record being read, so no unread record is overwritten.
        if (kept != r) f.dbfPager().write(f.structure().recordOffset(kept), record);
    }
    writeEnd(f, kept);
    if (dbf::MemoFile* memo = f.memo()) {
        // The memos are compacted into a scratch file because the old memo file is still being
        // read; the result is then copied over it.
        DirectStore fresh(session().scratchVfs().open(session().newCursorFolder() + "/pack.fpt",
                                                      {.create = true, .truncate = true}));
        dbf::MemoFile::create(fresh, memo->blockSize());
        dbf::MemoFile to(fresh);
        dbf::compactMemos(f.dbfPager(), f.codec(), kept, *memo, to);
        copyStore(fresh, *f.pagers().back());
    }
    f.reindex();
    tx.commit();
    s.syncOrder();
    goTop();
}

void Table::zap() {
    CursorState& s = *impl_;
    s.pending.clear();
    needSoleUse(s);
    TableFiles& f = *s.files;
    Transaction tx;
    tx.enlist(f);
    writeEnd(f, 0);
    if (dbf::MemoFile* memo = f.memo())
        dbf::MemoFile::create(*f.pagers().back(), memo->blockSize());
    f.reindex();
    tx.commit();
    s.syncOrder();
    goTop();
}

}  // namespace plat::tables
