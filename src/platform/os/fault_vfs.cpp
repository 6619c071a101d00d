#include "platform/os/fault_vfs.h"

#include <algorithm>
#include <exception>
#include <random>
#include <string_view>

namespace plat::os {

namespace {

/// After the cut, the dead process's remaining calls: those made while its
/// stack unwinds or a handler runs do nothing, any other ends it again.
bool proceedAfterCut() {
    if (std::uncaught_exceptions() > 0 || std::current_exception()) return false;
    throw ProcessCut{};
}

std::vector<std::byte> readAll(Vfs& vfs, const std::string& path) {
    if (!vfs.exists(path)) return {};
    auto file = vfs.open(path, {.readOnly = true});
    std::vector<std::byte> bytes(file->size());
    file->read(0, bytes);
    return bytes;
}

class FaultFile final : public File {
public:
    FaultFile(FaultVfs& vfs, std::unique_ptr<File> inner) : vfs_(vfs), inner_(std::move(inner)) {}

    const std::string& path() const override { return inner_->path(); }

    size_t read(uint64_t offset, std::span<std::byte> out) override {
        if (vfs_.dead() && !proceedAfterCut()) return 0;
        return inner_->read(offset, out);
    }
    void write(uint64_t offset, std::span<const std::byte> data) override {
        int64_t growth = vfs_.dead() ? 0 : growthTo(offset + data.size());
        if (!vfs_.count(FaultVfs::Event::Write, path(), std::max<int64_t>(growth, 0))) return;
        inner_->write(offset, data);
        vfs_.noteWrite(path(), offset, {data.begin(), data.end()});
    }
    uint64_t size() override {
        if (vfs_.dead() && !proceedAfterCut()) return 0;
        return inner_->size();
    }
    void truncate(uint64_t size) override {
        int64_t growth = vfs_.dead() ? 0 : growthTo(size);
        if (!vfs_.count(FaultVfs::Event::Write, path(), growth)) return;
        inner_->truncate(size);
        vfs_.noteTruncate(path(), size);
    }
    void sync() override {
        if (!vfs_.count(FaultVfs::Event::Sync, path())) return;
        inner_->sync();
        vfs_.noteSync(path());
    }
    bool lock(uint64_t offset, uint64_t length, LockKind kind, bool wait) override {
        if (vfs_.dead() && !proceedAfterCut()) return false;
        return inner_->lock(offset, length, kind, wait);
    }
    void unlock(uint64_t offset, uint64_t length) override { inner_->unlock(offset, length); }
    bool canLock(uint64_t offset, uint64_t length, LockKind kind) override {
        if (vfs_.dead() && !proceedAfterCut()) return false;
        return inner_->canLock(offset, length, kind);
    }

private:
    int64_t growthTo(uint64_t end) {
        return static_cast<int64_t>(end) - static_cast<int64_t>(inner_->size());
    }

    FaultVfs& vfs_;
    std::unique_ptr<File> inner_;
};

}  // namespace

FaultVfs::FaultVfs(Vfs& inner) : inner_(inner) {}
FaultVfs::~FaultVfs() = default;

void FaultVfs::arm(Fault fault) {
    std::lock_guard lock(mutex_);
    fault_ = fault;
    failing_ = false;
}

uint64_t FaultVfs::events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

bool FaultVfs::dead() const {
    std::lock_guard lock(mutex_);
    return dead_;
}

void FaultVfs::cutPower(uint64_t keepSeed) {
    std::lock_guard lock(mutex_);
    dead_ = true;
    fault_.keepSeed = keepSeed;
    powerCut();
}

void FaultVfs::checkAlive() const {
    if (dead()) proceedAfterCut();
}

bool FaultVfs::count(Event event, const std::string& path, int64_t growth) {
    std::lock_guard lock(mutex_);
    if (dead_) return proceedAfterCut();
    ++events_;
    if (failing_ && growth > freeBytes_) throw IoError(path, "write failed", fault_.errnum);
    if (failing_) freeBytes_ -= growth;
    if (fault_.kind == FaultKind::None || fault_.atEvent != events_) return true;
    switch (fault_.kind) {
        case FaultKind::Fail:
            failing_ = fault_.sticky;
            freeBytes_ = 0;
            throw IoError(path, event == Event::Write ? "write failed" : "sync failed",
                          fault_.errnum);
        case FaultKind::Kill:
            dead_ = true;
            throw ProcessCut{};
        case FaultKind::PowerCut:
            dead_ = true;
            powerCut();
            throw ProcessCut{};
        case FaultKind::None:
            break;
    }
    return true;
}

FaultVfs::Shadow& FaultVfs::shadow(const std::string& path) {
    auto it = shadows_.find(path);
    if (it != shadows_.end()) return it->second;
    Shadow s;
    s.existed = inner_.exists(path);
    s.durable = readAll(inner_, path);
    return shadows_.emplace(path, std::move(s)).first->second;
}

void FaultVfs::noteWrite(const std::string& path, uint64_t offset, std::vector<std::byte> bytes) {
    std::lock_guard lock(mutex_);
    shadow(path).pending.push_back({false, offset, std::move(bytes)});
}

void FaultVfs::noteTruncate(const std::string& path, uint64_t size) {
    std::lock_guard lock(mutex_);
    shadow(path).pending.push_back({true, size, {}});
}

void FaultVfs::noteSync(const std::string& path) {
    std::lock_guard lock(mutex_);
    Shadow& s = shadow(path);
    s.durable = readAll(inner_, path);
    s.pending.clear();
}

void FaultVfs::powerCut() {
    std::mt19937_64 random(fault_.keepSeed);
    for (auto& [path, s] : shadows_) {
        if (!s.existed || createdUnsynced_.count(path)) {
            inner_.remove(path);
            continue;
        }
        auto file = inner_.open(path, {.create = true, .truncate = true});
        file->write(0, std::span<const std::byte>(s.durable));
        if (fault_.keepSeed == 0) continue;
        for (const Pending& p : s.pending) {
            if (random() % 2) continue;
            if (p.truncate)
                file->truncate(p.offset);
            else
                file->write(p.offset, std::span<const std::byte>(p.bytes));
        }
    }
}

std::unique_ptr<File> FaultVfs::open(const std::string& path, OpenMode mode) {
    checkAlive();
    std::lock_guard lock(mutex_);
    bool existed = inner_.exists(path);
    shadow(path);
    auto file = inner_.open(path, mode);
    if (!existed) createdUnsynced_.insert(path);
    if (mode.truncate && existed) shadows_[path].pending.push_back({true, 0, {}});
    return std::make_unique<FaultFile>(*this, std::move(file));
}

bool FaultVfs::exists(const std::string& path) {
    checkAlive();
    return inner_.exists(path);
}

bool FaultVfs::isDirectory(const std::string& path) {
    checkAlive();
    return inner_.isDirectory(path);
}

void FaultVfs::remove(const std::string& path) {
    checkAlive();
    std::lock_guard lock(mutex_);
    inner_.remove(path);
    shadows_.erase(path);
    createdUnsynced_.erase(path);
}

void FaultVfs::rename(const std::string& from, const std::string& to) {
    checkAlive();
    std::lock_guard lock(mutex_);
    inner_.rename(from, to);
    shadows_.erase(from);
    shadows_.erase(to);
    createdUnsynced_.erase(from);
    createdUnsynced_.erase(to);
}

void FaultVfs::createDirectories(const std::string& path) {
    checkAlive();
    inner_.createDirectories(path);
}

std::vector<std::string> FaultVfs::list(const std::string& dir) {
    checkAlive();
    return inner_.list(dir);
}

void FaultVfs::syncDirectory(const std::string& dir) {
    if (!count(Event::Sync, dir)) return;
    inner_.syncDirectory(dir);
    std::lock_guard lock(mutex_);
    for (auto it = createdUnsynced_.begin(); it != createdUnsynced_.end();) {
        size_t slash = it->find_last_of('/');
        std::string_view name = *it;
        std::string_view parent = slash == std::string::npos ? std::string_view(".")
                                  : slash == 0               ? std::string_view("/")
                                                             : name.substr(0, slash);
        if (parent == dir) {
            shadows_[*it].existed = true;
            it = createdUnsynced_.erase(it);
        } else {
            ++it;
        }
    }
}

int64_t FaultVfs::modifiedTime(const std::string& path) {
    checkAlive();
    return inner_.modifiedTime(path);
}

}  // namespace plat::os
