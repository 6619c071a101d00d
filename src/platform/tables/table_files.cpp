/*
 * Opens the .dbf, .fpt and .cdx of a table and keeps in memory the header figures, codec and
 * compiled tags that the other operations work from. The first refresh() loads all of that; later
 * ones only drop the page caches and take the record count and change counter from seen_, which
 * changed() must have filled just before. On commit, prepareCommit() writes the next counter value
 * and committed() adopts it in memory, while rolledBack() reads the header prefix and the tags
 * again. Tags are compiled over the single keyView_, so whoever computes keys first assigns a
 * record to it.
 */
#include "platform/tables/table_files.h"

#include <algorithm>
#include <cstring>

#include "platform/os/clock.h"
#include "platform/os/paths.h"
#include "platform/tables/errors.h"
#include "platform/tables/storage/lock_map.h"

namespace plat::tables {

namespace {

// Puts the number together byte by byte, lowest first, so the host's byte order does not matter:
// 05 01 00 00 gives 5 + 256 = 261.
uint32_t le32(const std::byte* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

/// The companion file of a table: found whatever its letter case, else named
/// in the case of the .dbf's extension.
std::string companion(os::Vfs& vfs, const std::string& dbf, const char* lower) {
    std::string ext = os::extensionOf(dbf);
    // Only the first letter of the extension decides: DBF asks for FPT or CDX, while dbf, or no
    // extension, keeps the lower case.
    bool upper = !ext.empty() && std::isupper(static_cast<unsigned char>(ext[0]));
    std::string wanted = lower;
    if (upper) std::transform(wanted.begin(), wanted.end(), wanted.begin(), ::toupper);
    std::string path = os::withExtension(dbf, wanted);
    // The path returned when nothing is found names a file that does not exist; openFiles() tests
    // for that, and ensureIndexFile() creates the .cdx under it.
    if (auto found = os::resolveCaseInsensitive(vfs, path)) return *found;
    return path;
}

}  // namespace

TagInfo TagState::info() const {
    TagInfo i{definition.name,       definition.key,    definition.filter,
              definition.descending, definition.unique, temporary};
    i.functions = functions;
    switch (keys->format().kind) {
        case cdx::KeyKind::Text:
            i.keyType = values::Type::Text;
            break;
        case cdx::KeyKind::Date:
            i.keyType = values::Type::Date;
            break;
        case cdx::KeyKind::Logical:
            i.keyType = values::Type::Logical;
            break;
        // Every key kind other than text, date and logical is reported as a number.
        default:
            i.keyType = values::Type::Number;
            break;
    }
    i.keyWidth = keys->format().length;
    return i;
}

// The companion paths must be known before openFiles() looks for them. The guard then finds
// loaded_ false, so changed() answers true and refresh() loads the header.
TableFiles::TableFiles(const FilesConfig& config) : config_(config) {
    fptPath_ = companion(*config_.vfs, config_.path, "fpt");
    cdxPath_ = companion(*config_.vfs, config_.path, "cdx");
    openFiles();
    ReadGuard guard(*this);  // refresh() reads the header
}

TableFiles::~TableFiles() = default;

void TableFiles::openFiles() {
    os::Vfs& vfs = *config_.vfs;
    std::unique_ptr<os::File> file;
    bool writable = true;
    try {
        file = vfs.open(config_.path, {});
    } catch (const os::IoError&) {
        // Exclusive use does not fall back to read-only. A shared opening does, and records it in
        // config_ so that readOnly() and setExclusive() see it.
        if (config_.exclusive) throw;
        file = vfs.open(config_.path, {.readOnly = true});
        writable = false;
        config_.readOnly = true;
    }
    os::LockKind use = config_.exclusive ? os::LockKind::Exclusive : os::LockKind::Shared;
    // The use lock comes before the companions are opened. On a conflict the local file is closed
    // as the exception leaves, and no pager has been set.
    if (!file->lock(lock_map::kUse, 1, use, false)) {
        throw ConflictError(
            config_.path, config_.exclusive
                              ? "Файл " + config_.path + " используется"
                              : "Файл " + config_.path + " открыт другим пользователем монопольно");
    }
    dbf_ = std::make_unique<Pager>(std::move(file));
    // The companions follow the mode the .dbf really got, not the one asked for.
    os::OpenMode mode{.readOnly = !writable};
    if (vfs.exists(fptPath_)) fpt_ = std::make_unique<Pager>(vfs.open(fptPath_, mode));
    if (vfs.exists(cdxPath_)) cdx_ = std::make_unique<Pager>(vfs.open(cdxPath_, mode));
    listPagers();
}

std::string TableFiles::tableName() const {
    return os::stemOf(config_.path);
}

const std::vector<Pager*>& TableFiles::pagers() {
    return pagerList_;
}

// The list holds raw pointers, so it must be made again whenever a pager is created, as
// openFiles() and ensureIndexFile() do.
void TableFiles::listPagers() {
    pagerList_ = {dbf_.get()};
    if (cdx_) pagerList_.push_back(cdx_.get());
    if (fpt_) pagerList_.push_back(fpt_.get());
}

// The order matters: keyView_ needs the codec and the memo file, and loadTags() compiles the tags
// over keyView_.
void TableFiles::loadHeader() {
    dbf::OpenedHeader header = dbf::readHeader(*dbf_, config_.validation);
    structure_ = header.structure;
    codec_ = std::make_unique<dbf::RecordCodec>(*structure_, config_.path);
    recordCount_ = header.prefix.recordCount;
    counter_ = header.prefix.changeCounter;
    cdxFlag_ = (header.prefix.flags & dbf::kFlagCdx) != 0;
    if (structure_->hasMemo()) {
        if (!fpt_) throw FormatError(fptPath_, "Не найден файл примечаний " + fptPath_);
        memo_.emplace(*fpt_);
    }
    keyView_ = std::make_unique<RecordView>(*codec_, memo());
    // The header flag decides, not the presence of the file: a .cdx beside an unflagged table is
    // not read, and a flagged table without its .cdx is refused.
    if (cdxFlag_) {
        if (!cdx_) throw TableError(cdxPath_, "Не найден индексный файл " + cdxPath_);
        loadTags();
    }
}

void TableFiles::loadTags() {
    // Temporary tags exist only in memory and could not be read back, so they are set aside and
    // put after the tags of the file. Positions in tags_ may shift, which the new tagsVersion_
    // announces.
    std::vector<TagState> kept;
    for (TagState& t : tags_)
        if (t.temporary) kept.push_back(std::move(t));
    tags_.clear();
    index_.reset();
    if (cdxFlag_ && cdx_ && cdx_->size() > 0) {
        index_.emplace(cdx::CompoundIndex::open(*cdx_));
        for (const cdx::TagDefinition& d : index_->tags()) tags_.push_back(compileTag(d, false));
    }
    for (TagState& t : kept) tags_.push_back(std::move(t));
    ++tagsVersion_;
}

TagState TableFiles::compileTag(const cdx::TagDefinition& definition, bool temporary) {
    TagState t;
    t.definition = definition;
    t.temporary = temporary;
    try {
        t.keys = std::make_unique<TagKeys>(definition.key, definition.filter, *keyView_,
                                           tableName(), cdxPath_, definition.keyLength);
    } catch (const expr::ExprError& e) {
        throw FormatError(cdxPath_, "Файл " + cdxPath_ + ": ошибка в выражении тега " +
                                        definition.name + ": " + e.what());
    }
    // The width stored in the .cdx must match what the expression yields, or lookups would compare
    // keys of different lengths. A stored width of 0 skips the check.
    if (definition.keyLength && t.keys->format().length != definition.keyLength)
        throw FormatError(cdxPath_, "Файл " + cdxPath_ + ": длина ключа тега " + definition.name +
                                        " не соответствует выражению");
    if (!temporary)
        t.tag.emplace(index_->tag(definition.name, cdx::paddingOf(t.keys->format().kind)));
    return t;
}

static_assert(dbf::kPrefixLength <= kChangeMarkBytes, "the counter lies in the change mark");

bool TableFiles::changed() {
    if (!loaded_) return true;
    // Read past the cache, since a cached page would hide another session's commit. The record
    // count lies at byte 4 and the change counter at byte 12.
    dbf_->readUncached(0, seen_);
    return le32(seen_ + 4) != recordCount_ || le32(seen_ + 12) != counter_;
}

void TableFiles::refresh() {
    // The files may have grown or shrunk since the pagers last looked.
    for (Pager* p : pagers()) p->dropCache();
    if (!loaded_) {
        loadHeader();
        loaded_ = true;
        return;
    }
    // Structure, codec and tags stay as loaded; only the two figures move.
    recordCount_ = le32(seen_ + 4);
    counter_ = le32(seen_ + 12);
    ++version_;
}

void TableFiles::prepareCommit() {
    stamped_ = false;
    std::vector<Pager*> all = pagers();
    if (std::none_of(all.begin(), all.end(), [](Pager* p) { return p->dirty(); })) return;
    // counter_ itself waits for committed(). With 41 in memory, 42 is written here and adopted
    // afterwards, so changed() does not take this session's own commit for a foreign one. A commit
    // with no dirty pager leaves the counter alone.
    dbf::writeChangeCounter(*dbf_, counter_ + 1);
    stamped_ = true;
}

void TableFiles::committed() {
    if (stamped_) ++counter_;
    stamped_ = false;
}

void TableFiles::rolledBack() {
    ++version_;
    // The indexes of temporary tags lie outside pagers(), so they may still hold entries of the
    // undone writes until rebuildStale() runs.
    for (TagState& t : tags_)
        if (t.temporary) t.stale = true;
    // A failure here is swallowed. Inverting counter_ makes it differ from the value just held, so
    // the next changed() reports a change.
    try {
        dbf::HeaderPrefix p = dbf::readPrefix(*dbf_);
        recordCount_ = p.recordCount;
        counter_ = p.changeCounter;
        cdxFlag_ = (p.flags & dbf::kFlagCdx) != 0;
        loadTags();
    } catch (...) {
        // The next guard's refresh finds the header again.
        counter_ = ~counter_;
    }
}

void TableFiles::readRecord(uint32_t recno, std::span<std::byte> out) {
    dbf_->read(structure().recordOffset(recno), out);
}

void TableFiles::readRecords(uint32_t first, uint32_t count, std::span<std::byte> out) {
    // The count is widened before multiplying, so a large block does not overflow 32 bits. `out`
    // may be longer than needed, but not shorter.
    dbf_->readUncached(structure().recordOffset(first),
                       out.first(size_t{count} * structure().recordLength()));
}

void TableFiles::checkIntact() {
    // The start of the record after the last is where the data must end: for 10 records, the
    // offset of record 11. A longer file passes.
    uint64_t end = structure().recordOffset(recordCount_ + 1);
    if (dbf_->size() < end)
        throw FormatError(config_.path,
                          "Файл " + config_.path + " поврежден: записей меньше, чем в заголовке");
}

uint32_t TableFiles::recordsInFile() {
    uint64_t size = dbf_->size(), header = structure().headerLength();
    // The division drops an incomplete last record: size 500, header 328 and length 50 give 172 /
    // 50 = 3. The first test keeps the unsigned subtraction from wrapping.
    return size <= header ? 0 : static_cast<uint32_t>((size - header) / structure().recordLength());
}

void TableFiles::setRecordCount(uint32_t count) {
    dbf::writeRecordCount(*dbf_, count, os::clock().today());
    recordCount_ = count;
}

int TableFiles::findTag(std::string_view name) const {
    // Stored names are compared as they are, which works because buildTags() stores them in upper
    // case.
    std::string upper = values::toUpper(name);
    for (size_t i = 0; i < tags_.size(); ++i)
        if (tags_[i].definition.name == upper) return static_cast<int>(i);
    return -1;
}

// The result runs parallel to tags_. checkUnique() and applyKeys() pair keys with tags by
// position, so no tag may be added or dropped between these calls.
std::vector<std::optional<std::string>> TableFiles::keysOf(std::span<const std::byte> record) {
    keyView_->assign(record);
    std::vector<std::optional<std::string>> keys;
    keys.reserve(tags_.size());
    for (TagState& t : tags_) keys.push_back(t.keys->keyOf());
    return keys;
}

}  // namespace plat::tables
