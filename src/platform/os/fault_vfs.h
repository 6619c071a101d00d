#pragma once
// FaultVfs: a file system for tests that wraps another and fails, cuts or
// loses its writes on demand.
//
// Every write (File::write, File::truncate) and every sync (File::sync,
// Vfs::syncDirectory) is counted in one sequence of events.  A Fault names the
// event at which something happens:
// - Fail: that event throws IoError (errno as given, e.g. ENOSPC for a full
//   disk) and does nothing; with `sticky` the disk stays full: a later write
//   that grows a file fails too, unless files were cut since by at least as
//   much; writes inside a file's present size still succeed.
// - Kill: the process is cut there: the event and every later call through
//   this FaultVfs and its files throw ProcessCut or do nothing (calls that
//   cannot throw, such as unlock, release for real: the locks of a dead
//   process are gone).  The event itself is not done.
// - PowerCut: as Kill, and besides every file written through this FaultVfs
//   falls back to what its last sync made durable; a file created since its
//   folder was last synced disappears.  With `keepSeed` non-zero a random
//   part of the unsynced writes survives (in order), as a disk may keep some.
//
// Durability is tracked only for writes made through this FaultVfs; a file
// counts as durable as it was when this FaultVfs first opened it.  Removal and
// renaming pass through and are durable at once.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/os/file.h"

namespace plat::os {

/// Ends a simulated process.  Deliberately not a std::exception, so that no
/// handler of the program catches it.
struct ProcessCut {};

enum class FaultKind { None, Fail, Kill, PowerCut };

struct Fault {
    FaultKind kind = FaultKind::None;
    uint64_t atEvent = 0;   // 1-based number of the write or sync
    int errnum = 5;         // EIO, for Fail
    bool sticky = false;    // Fail: the disk stays full from then on
    uint64_t keepSeed = 0;  // PowerCut: 0 loses every unsynced write
};

class FaultVfs final : public Vfs {
public:
    explicit FaultVfs(Vfs& inner);
    ~FaultVfs() override;

    void arm(Fault fault);
    /// Writes and syncs counted so far.
    uint64_t events() const;
    /// True once the process was cut.
    bool dead() const;
    /// Cuts the power now, as a PowerCut fault with `keepSeed` would.
    void cutPower(uint64_t keepSeed = 0);

    std::unique_ptr<File> open(const std::string& path, OpenMode mode) override;
    bool exists(const std::string& path) override;
    bool isDirectory(const std::string& path) override;
    void remove(const std::string& path) override;
    void rename(const std::string& from, const std::string& to) override;
    void createDirectories(const std::string& path) override;
    std::vector<std::string> list(const std::string& dir) override;
    void syncDirectory(const std::string& dir) override;
    int64_t modifiedTime(const std::string& path) override;

    // --- used by its files ---------------------------------------------------
    enum class Event { Write, Sync };
    /// Counts one event; throws when the armed fault strikes it.  False when
    /// the event is to be skipped (the process is dead and unwinding).
    /// `growth` is how many bytes the event adds to the file (negative when
    /// it cuts it).
    bool count(Event event, const std::string& path, int64_t growth = 0);
    void checkAlive() const;
    void noteWrite(const std::string& path, uint64_t offset, std::vector<std::byte> bytes);
    void noteTruncate(const std::string& path, uint64_t size);
    void noteSync(const std::string& path);

private:
    struct Pending {
        bool truncate = false;
        uint64_t offset = 0;  // or the new size
        std::vector<std::byte> bytes;
    };
    struct Shadow {
        bool existed = false;  // durable existence
        std::vector<std::byte> durable;
        std::vector<Pending> pending;
    };
    Shadow& shadow(const std::string& path);
    void powerCut();

    Vfs& inner_;
    mutable std::mutex mutex_;
    Fault fault_;
    uint64_t events_ = 0;
    bool dead_ = false;
    bool failing_ = false;
    int64_t freeBytes_ = 0;  // room that cuts made on the full disk
    std::map<std::string, Shadow> shadows_;
    std::set<std::string> createdUnsynced_;
};

}  // namespace plat::os
