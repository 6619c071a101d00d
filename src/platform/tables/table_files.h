#pragma once
// The files of one table as one data session has them open: the .dbf, its
// .fpt and .cdx behind pagers, the header, the tags with their compiled keys,
// and the session's locks on the table.  Every cursor (Table) of the session
// over that file shares one TableFiles.
//
// Contract:
// - Reads happen under a ReadGuard, writes inside a Transaction that has
//   enlisted this object; changed() (called by both) re-reads the header
//   prefix and tells whether the change counter or the record count moved,
//   and refresh() then drops every cache.  version() grows whenever the
//   content may have changed, so cursors know when to re-read what they hold.
// - The kUse lock is held, shared or exclusive, for the life of the object.
// - Tags are compiled over keyView(); temporary tags live in memory and are
//   kept up by this session's writes only.

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/os/file.h"
#include "platform/tables/cdx/compound_index.h"
#include "platform/tables/dbf/header.h"
#include "platform/tables/dbf/record_codec.h"
#include "platform/tables/direct_store.h"
#include "platform/tables/options.h"
#include "platform/tables/record_view.h"
#include "platform/tables/storage/pager.h"
#include "platform/tables/storage/transaction.h"
#include "platform/tables/tag_keys.h"

namespace plat::tables {

struct TagState {
    cdx::TagDefinition definition;
    bool temporary = false;
    std::unique_ptr<TagKeys> keys;
    std::optional<cdx::Tag> tag;
    // A temporary tag's own index in memory.
    std::unique_ptr<DirectStore> store;
    std::optional<cdx::CompoundIndex> index;
    bool stale = false;  // a rolled-back write left it behind: build again
    std::shared_ptr<const expr::FunctionLibrary> functions;  // TagRequest::functions

    TagInfo info() const;
};

struct FilesConfig {
    os::Vfs* vfs = nullptr;
    std::string path;  // the .dbf, as found
    bool readOnly = false;
    bool exclusive = false;
    bool temporary = false;
    dbf::Validation validation = dbf::Validation::Structure;
    os::Vfs* scratchVfs = nullptr;  // for temporary tags
};

class TableFiles final : public Participant {
public:
    /// Opens the files, takes the use lock and reads the header.
    explicit TableFiles(const FilesConfig& config);
    ~TableFiles() override;

    // Participant
    std::string tableName() const override;
    os::Vfs& vfs() override { return *config_.vfs; }
    const std::vector<Pager*>& pagers() override;
    void prepareCommit() override;
    void committed() override;
    void rolledBack() override;
    bool changed() override;
    void refresh() override;

    const FilesConfig& config() const { return config_; }
    const std::string& path() const { return config_.path; }
    const std::string& cdxPath() const { return cdxPath_; }
    bool readOnly() const { return config_.readOnly; }
    const dbf::TableStructure& structure() const { return codec_->structure(); }
    const dbf::RecordCodec& codec() const { return *codec_; }
    dbf::MemoFile* memo() { return memo_ ? &*memo_ : nullptr; }
    Pager& dbfPager() { return *dbf_; }
    os::File& lockFile() { return dbf_->file(); }
    uint32_t recordCount() const { return recordCount_; }
    uint64_t version() const { return version_; }
    /// Grows whenever tags are added, dropped or read again.
    uint64_t tagsVersion() const { return tagsVersion_; }
    /// Called after every write: cursors re-read what they hold.
    void bump() { ++version_; }

    // --- records (under a guard) ---
    void readRecord(uint32_t recno, std::span<std::byte> out);
    /// Records [first, first + count) in one read that passes the cache by.
    void readRecords(uint32_t first, uint32_t count, std::span<std::byte> out);
    /// FormatError when the file holds fewer records than its header says:
    /// nothing is written over a truncated table.
    void checkIntact();
    /// Complete records the .dbf holds after its header.
    uint32_t recordsInFile();
    void setRecordCount(uint32_t count);

    // --- tags ---
    std::vector<TagState>& tags() { return tags_; }
    /// Index of a tag by name (any case), or -1.
    int findTag(std::string_view name) const;
    RecordView& keyView() { return *keyView_; }
    using Keys = std::vector<std::optional<std::string>>;
    /// The tags' keys of a record (nullopt where a filter leaves it out).
    Keys keysOf(std::span<const std::byte> record);
    /// ConflictError when `after` gives a unique tag's key a second record.
    void checkUnique(uint32_t recno, const Keys& before, const Keys& after);
    /// Moves the record's entries from `before` to `after` in every tag.
    void applyKeys(uint32_t recno, const Keys& before, const Keys& after);
    /// Adds (or replaces) tags built from every record in one pass; needs a
    /// transaction for tags in the file, and ensureIndexFile() before it.
    void buildTags(const std::vector<TagRequest>& wantedTags);
    /// Every record in record order, in large reads.
    void scanRecords(const std::function<void(uint32_t, std::span<const std::byte>)>& each);
    void dropTag(std::string_view name);
    void dropAllTags();
    /// Builds every tag again from the records (needs a transaction).
    void reindex();
    /// Builds a temporary tag again when a rollback left it behind.
    void rebuildStale();
    /// Makes sure the .cdx exists and is open (before a transaction
    /// enlists the table).
    void ensureIndexFile();

    // --- locks of this session (table_files_locks.cpp) ---
    bool lockRecord(uint32_t recno, bool multiple);
    bool lockWholeFile();
    bool canLockRecord(uint32_t recno);
    bool canLockWholeFile();
    bool holdsRecord(uint32_t recno) const;
    bool holdsFile() const { return fileLocked_; }
    const std::set<uint32_t>& heldRecords() const { return records_; }
    void unlockRecord(uint32_t recno);
    void unlockAll();
    /// True when another session's lock forbids writing `recno` (0: an
    /// append) now.
    bool writeBlocked(uint32_t recno);
    /// Takes sole use of the table or gives it back by changing the kind of
    /// the use lock on the open files, so that cursors, caches and this
    /// session's record and file locks stay as they are.  ConflictError
    /// (SoleUseNeeded) while the table is open anywhere else, another session
    /// of this process included; TableError for a read-only opening.  A
    /// cursor in memory is always its session's alone and stays so.
    void setExclusive(bool exclusive);

private:
    void openFiles();
    void loadHeader();
    /// Brings pagers() in line with the files that are open.
    void listPagers();
    void loadTags();
    void reoffer(TagState& tag, const std::string& key, uint32_t except);
    TagState compileTag(const cdx::TagDefinition& definition, bool temporary);
    void takeFileLockShare();
    void releaseFileLockShare();

    FilesConfig config_;
    std::string cdxPath_, fptPath_;
    std::unique_ptr<Pager> dbf_, fpt_, cdx_;
    std::vector<Pager*> pagerList_;  // dbf_, then cdx_ and fpt_ when open
    std::optional<dbf::TableStructure> structure_;
    std::unique_ptr<dbf::RecordCodec> codec_;
    std::optional<dbf::MemoFile> memo_;
    std::optional<cdx::CompoundIndex> index_;
    std::unique_ptr<RecordView> keyView_;
    std::vector<TagState> tags_;
    uint32_t recordCount_ = 0;
    uint32_t counter_ = 0;
    std::byte seen_[dbf::kPrefixLength] = {};  // the prefix as changed() last read it
    uint64_t version_ = 1;
    uint64_t tagsVersion_ = 1;
    bool loaded_ = false;
    bool stamped_ = false;  // this commit moves the change counter
    bool cdxFlag_ = false;
    std::set<uint32_t> records_;
    bool fileLocked_ = false;
    bool fileShare_ = false;  // kFile shared, taken while record locks are held
};

}  // namespace plat::tables
