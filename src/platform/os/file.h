#pragma once
// All file access of the program goes through Vfs and File, so that tests can
// fail, cut or lose any write (see fault_vfs.h) and so that a port touches
// only this folder.
//
// Locks are byte-range locks of the open file description: they belong to one
// File object (not to the process), die with it and with the process, and two
// File objects of one process exclude each other as two processes do.  Lock
// offsets may lie far beyond the end of the file.  A child made by fork()
// shares the parent's open files and so their locks: it opens its own.
//
// Errors throw IoError, which names the file.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace plat::os {

class IoError : public std::runtime_error {
public:
    IoError(std::string path, std::string what, int errnum = 0);
    const std::string& path() const { return path_; }
    int errnum() const { return errnum_; }  // errno, or 0
    bool diskFull() const;

private:
    std::string path_;
    int errnum_;
};

enum class LockKind { Shared, Exclusive };

class File {
public:
    virtual ~File() = default;
    virtual const std::string& path() const = 0;
    /// Reads up to out.size() bytes at `offset`; fewer only at the end of file.
    virtual size_t read(uint64_t offset, std::span<std::byte> out) = 0;
    virtual void write(uint64_t offset, std::span<const std::byte> data) = 0;
    virtual uint64_t size() = 0;
    virtual void truncate(uint64_t size) = 0;
    /// Makes every write so far durable (data and size).
    virtual void sync() = 0;
    /// Takes a lock on [offset, offset + length).  With wait, blocks until it
    /// is granted; without, returns false at once when another holder
    /// conflicts.  Taking a lock over a range this File already holds changes
    /// its kind.  The range must be non-empty and end below 2^63, and a
    /// read-only File takes no exclusive lock (IoError otherwise).
    virtual bool lock(uint64_t offset, uint64_t length, LockKind kind, bool wait) = 0;
    virtual void unlock(uint64_t offset, uint64_t length) = 0;
    /// True when the lock could be taken now; takes nothing.  Ranges this File
    /// holds itself do not conflict.  On a read-only File it tells whether
    /// another holds a conflicting lock.
    virtual bool canLock(uint64_t offset, uint64_t length, LockKind kind) = 0;

    // Helpers over the virtual calls.
    void readExact(uint64_t offset, std::span<std::byte> out);  // IoError when short
    void write(uint64_t offset, std::string_view data);
};

struct OpenMode {
    bool create = false;    // create when missing
    bool truncate = false;  // empty an existing file
    bool readOnly = false;
};

class Vfs {
public:
    virtual ~Vfs() = default;
    virtual std::unique_ptr<File> open(const std::string& path, OpenMode mode) = 0;
    virtual bool exists(const std::string& path) = 0;
    virtual bool isDirectory(const std::string& path) = 0;
    /// Removing a missing file is not an error.
    virtual void remove(const std::string& path) = 0;
    /// Replaces `to` atomically when it exists.
    virtual void rename(const std::string& from, const std::string& to) = 0;
    virtual void createDirectories(const std::string& path) = 0;
    /// Names (not paths) of the entries of a folder; empty when it is missing.
    virtual std::vector<std::string> list(const std::string& dir) = 0;
    /// Makes the creation, removal and renaming of the folder's entries durable.
    virtual void syncDirectory(const std::string& dir) = 0;
    /// Last change of a file, in milliseconds since 1970; 0 when missing.
    virtual int64_t modifiedTime(const std::string& path) = 0;
};

/// The real file system (POSIX, OFD locks).
Vfs& realVfs();

/// A file system in memory, for temporary cursors and tests.  Its locks behave
/// like real ones between File objects.  Thread-safe.  Unlike the real one it
/// creates a file without its folder having been made first, and holds files
/// of up to 4 GiB.
std::unique_ptr<Vfs> makeMemoryVfs();

}  // namespace plat::os
