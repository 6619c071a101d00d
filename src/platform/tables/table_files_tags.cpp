// Building, dropping and keeping up the tags of a table.

#include <atomic>

#include "platform/tables/cdx/tag_cursor.h"
#include "platform/tables/errors.h"
#include "platform/tables/table_files.h"

namespace plat::tables {

namespace {

constexpr size_t kScanBytes = size_t{256} << 10;

uint32_t recordsPerChunk(const dbf::TableStructure& s) {
    // Records of 100 bytes give 262144 / 100 = 2621 per read. At least 1 is returned even for a
    // longer record, since 0 would keep scanRecords() from advancing.
    return static_cast<uint32_t>(std::max<size_t>(1, kScanBytes / s.recordLength()));
}

std::string scratchName() {
    // Each name is used once per process, so opening a new scratch file with truncate does not
    // empty another tag's.
    static std::atomic<uint64_t> next{1};
    return "/orders/tag" + std::to_string(next++) + ".cdx";
}

}  // namespace

void TableFiles::ensureIndexFile() {
    if (cdx_) return;
    // The new file is empty; buildTags() writes the index structure into it when index_ is not
    // set. The pager list must then take in the new pager.
    cdx_ = std::make_unique<Pager>(config_.vfs->open(cdxPath_, {.create = true, .truncate = true}));
    listPagers();
}

void TableFiles::scanRecords(
    const std::function<void(uint32_t, std::span<const std::byte>)>& each) {
    const uint32_t per = recordsPerChunk(structure());
    const size_t length = structure().recordLength();
    std::vector<std::byte> chunk(size_t{per} * length);
    for (uint32_t first = 1; first <= recordCount_; first += per) {
        // The last read is cut to what remains: with 5000 records and 2621 per read, the second
        // starts at 2622 and takes 2379. The span handed to `each` points into the shared chunk,
        // so it must not be kept after the call.
        uint32_t n = std::min(per, recordCount_ - first + 1);
        readRecords(first, n, chunk);
        for (uint32_t i = 0; i < n; ++i)
            each(first + i, std::span<const std::byte>(chunk).subspan(i * length, length));
    }
}

void TableFiles::buildTags(const std::vector<TagRequest>& wantedTags) {
    // Everything that can be refused is refused before anything is written.
    if (recordCount_ > 0) {
        std::vector<std::byte> first(structure().recordLength());
        readRecord(1, first);
        keyView_->assign(first);
    } else {
        // The expressions are compiled over keyView_, which has to hold some record at that point,
        // if only a blank one.
        keyView_->setBlank();
    }
    std::vector<TagState> built;
    for (const TagRequest& wanted : wantedTags) {
        TagState t;
        t.temporary = wanted.temporary;
        t.functions = wanted.functions;
        // The 0 states no expected key width; the definition takes the width that the compiled key
        // reports.
        t.keys = std::make_unique<TagKeys>(
            wanted.key, wanted.filter, *keyView_, tableName(), config_.path, 0,
            wanted.functions ? *wanted.functions : expr::FunctionLibrary::builtins());
        // The name is stored in upper case because findTag() looks it up that way.
        t.definition = {values::toUpper(wanted.name), wanted.key,        wanted.filter,
                        t.keys->format().length,      wanted.descending, wanted.unique};
        const std::string& n = t.definition.name;
        if (n.empty() || n.size() > cdx::kMaxTagName || n.find(' ') != std::string::npos)
            throw TableError(config_.path, "Недопустимое имя тега " + wanted.name);
        built.push_back(std::move(t));
    }
    // The keys go end to end into one list per tag, through one buffer.
    std::vector<cdx::KeyList> entries;
    for (const TagState& t : built) entries.emplace_back(t.keys->format().length);
    std::string key;
    scanRecords([&](uint32_t recno, std::span<const std::byte> record) {
        keyView_->assign(record);
        // One pass over the table serves all the tags. A record for which keyInto() returns false
        // gets no entry in that tag.
        for (size_t i = 0; i < built.size(); ++i)
            if (built[i].keys->keyInto(key)) entries[i].add(key, recno);
    });
    bool inFile = std::any_of(built.begin(), built.end(), [](auto& t) { return !t.temporary; });
    // The first tag in the file also sets the .cdx flag in the header, keeping the other flags.
    // Without it, loadHeader() would ignore the index at the next opening.
    if (inFile && !index_) {
        index_.emplace(cdx::CompoundIndex::create(*cdx_));
        dbf::writeFlags(*dbf_, dbf::readPrefix(*dbf_).flags | dbf::kFlagCdx);
        cdxFlag_ = true;
    }
    for (size_t i = 0; i < built.size(); ++i) {
        TagState& t = built[i];
        cdx::KeyPadding padding = cdx::paddingOf(t.keys->format().kind);
        // A temporary tag gets an index and a store of its own in the scratch file system, so the
        // table's .cdx is not touched.
        if (t.temporary) {
            t.store = std::make_unique<DirectStore>(
                config_.scratchVfs->open(scratchName(), {.create = true, .truncate = true}));
            t.index.emplace(cdx::CompoundIndex::create(*t.store));
            t.tag.emplace(t.index->addTag(t.definition, padding, entries[i]));
        } else {
            t.tag.emplace(index_->addTag(t.definition, padding, entries[i]));
        }
        int existing = findTag(t.definition.name);
        if (existing >= 0) {
            // Only a temporary tag taking the place of one in the file needs this delete. When
            // both are in the file, addTag() has just written the new tag under that name, and
            // deleting by name would hit it.
            if (!tags_[existing].temporary && t.temporary) index_->deleteTag(t.definition.name);
            tags_.erase(tags_.begin() + existing);
        }
        tags_.push_back(std::move(t));
    }
    ++version_;
    ++tagsVersion_;
}

void TableFiles::dropTag(std::string_view name) {
    int i = findTag(name);
    if (i < 0) throw std::out_of_range("Нет тега " + std::string(name));
    // A temporary tag has no entry in the .cdx; erasing its state frees its store too.
    if (!tags_[i].temporary) index_->deleteTag(tags_[i].definition.name);
    tags_.erase(tags_.begin() + i);
    ++version_;
    ++tagsVersion_;
}

void TableFiles::dropAllTags() {
    // index_ stays set, so a later buildTags() adds to the same index instead of creating one.
    if (index_) index_->deleteAllTags();
    tags_.clear();
    ++version_;
    ++tagsVersion_;
}

void TableFiles::reindex() {
    // The definitions are copied out first, because the next steps erase the file tags that hold
    // them. Temporary tags stay in place and are refilled through rebuildStale().
    std::vector<TagRequest> wantedTags;
    for (const TagState& t : tags_)
        if (!t.temporary)
            wantedTags.push_back({t.definition.name, t.definition.key, t.definition.filter,
                                  t.definition.descending, t.definition.unique, false});
    std::erase_if(tags_, [](const TagState& t) { return !t.temporary; });
    if (index_) index_->deleteAllTags();
    for (TagState& t : tags_) t.stale = true;
    rebuildStale();
    if (!wantedTags.empty()) buildTags(wantedTags);
    ++version_;
    ++tagsVersion_;
}

void TableFiles::rebuildStale() {
    for (TagState& t : tags_) {
        if (!t.stale) continue;
        cdx::KeyList entries(t.keys->format().length);
        std::string key;
        scanRecords([&](uint32_t recno, std::span<const std::byte> record) {
            keyView_->assign(record);
            if (t.keys->keyInto(key)) entries.add(key, recno);
        });
        // The compiled keys and the store are reused; only the index in the store is made anew.
        // `stale` is cleared last, so a tag whose rebuild throws is tried again next time.
        t.index.emplace(cdx::CompoundIndex::create(*t.store));
        t.tag.emplace(
            t.index->addTag(t.definition, cdx::paddingOf(t.keys->format().kind), entries));
        t.stale = false;
    }
}

void TableFiles::checkUnique(uint32_t recno, const Keys& before, const Keys& after) {
    for (size_t i = 0; i < tags_.size(); ++i) {
        TagState& t = tags_[i];
        // Nothing to check where the filter leaves the record out or the key is unchanged. A stale
        // tag is passed over because its index does not match the records.
        if (!t.definition.unique || t.stale || !after[i] || after[i] == before[i]) continue;
        cdx::TagCursor c(*t.tag);
        // The key is compared again after the seek, and an entry of the record itself is no
        // conflict.
        if (c.seekExact(*after[i]) && c.entry().key == *after[i] && c.entry().recno != recno)
            throw ConflictError(
                config_.path,
                "Повтор уникального ключа тега " + t.definition.name + " в таблице " + tableName(),
                ConflictError::Reason::UniqueKey);
    }
}

void TableFiles::applyKeys(uint32_t recno, const Keys& before, const Keys& after) {
    for (size_t i = 0; i < tags_.size(); ++i) {
        TagState& t = tags_[i];
        if (t.stale || before[i] == after[i]) continue;
        // A unique tag lists one record per key, so removing its entry may leave another record
        // with that key unlisted. If records 3 and 7 both have key A and 3 is listed, changing 3
        // to B removes A for 3, and reoffer() then enters 7.
        if (before[i] && t.tag->remove(*before[i], recno) && t.definition.unique)
            reoffer(t, *before[i], recno);
        if (after[i]) t.tag->insert(*after[i], recno);
    }
}

void TableFiles::reoffer(TagState& t, const std::string& key, uint32_t except) {
    // Records count from 1, so 0 means none found. The lowest record with the key wins, and
    // `except` is skipped whatever bytes the file holds for it. The scan reads the whole table and
    // leaves keyView_ on another record.
    uint32_t holder = 0;
    scanRecords([&](uint32_t recno, std::span<const std::byte> record) {
        if (holder || recno == except) return;
        keyView_->assign(record);
        if (t.keys->keyOf() == key) holder = recno;
    });
    if (holder) t.tag->insert(key, holder);
}

}  // namespace plat::tables
