#pragma once
// The .tjn journal of one table: the old images of the pages that a
// transaction overwrites, so that a commit cut anywhere can be undone.
//
// It lies beside the .dbf as <table>.tjn: an extension that no table file
// has, so other programs and the program's own file lists pass it by.
//
// Layout (little-endian).  It is rewritten from offset 0 by every commit and
// kept between commits, so that no commit creates or removes a folder entry:
//   0   magic "PLTJRNL1" (8); zeros once the journal is retired
//   8   transaction id (8)
//   16  role (4): 1 leader, 2 follower
//   20  reserved (4)
//   24  length of the name block (4)
//   28  reserved (4)
//   32  checksum of bytes 0-31 and the name block, salted with the id (8)
//   40  name block: the table's files (name relative to the journal's folder,
//       size before the transaction); for a follower, the leader's journal
//   then, from the next multiple of 512, records of kRecordSize bytes:
//       kind or file index (4), page number (8), length (4), checksum (8),
//       kPageSize bytes: the old image of a page of that file, or (kind
//       kMembers) the journals of other tables of the transaction, which a
//       leader lists.
// Records run until the first whose checksum fails: it, and all after it,
// were never made durable, nor was any data written that they would cover.
// A header whose checksum fails belongs to a journal that was never
// completed: nothing needs undoing.  The header is written once per
// transaction and never rewritten, only retired.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/file.h"

namespace plat::tables::journal {

enum class Role : uint32_t { Leader = 1, Follower = 2 };

struct FileEntry {
    std::string name;  // relative to the journal's folder
    uint64_t sizeBefore = 0;
};

struct Record {
    uint32_t file = 0;
    uint64_t page = 0;
    std::vector<std::byte> bytes;  // the old image, at most kPageSize bytes
};

struct Header {
    uint64_t id = 0;
    Role role = Role::Leader;
    std::vector<FileEntry> files;
    std::string leader;      // a follower's leader journal (relative path)
    uint64_t recordsAt = 0;  // offset of the first record
};

struct Contents {
    std::vector<Record> pages;
    std::vector<std::string> members;  // a leader's other journals (relative)
};

/// A fresh transaction id (never 0).
uint64_t newId();
/// The header, padded to where the records begin.
std::vector<std::byte> encodeHeader(const Header& header);
/// Records for appending: the page images, then the member list.
std::vector<std::byte> encodeRecords(uint64_t id, const std::vector<Record>& pages,
                                     const std::vector<std::string>& members = {});
/// The header when the journal is live and complete; nothing when it is
/// retired or torn.
std::optional<Header> readHeader(os::File& file);
/// False when the journal is surely not live (retired, empty or not a
/// journal), from its first bytes alone; true means readHeader() must tell.
bool mayBeLive(os::File& file);
/// The records that were made durable, in order.
Contents readRecords(os::File& file, const Header& header);
/// Marks the journal as done (not synced).
void retire(os::File& file);
/// Size of the header's fixed part, which retire() clears.
constexpr size_t kFixedHeader = 40;

/// Path helpers over "/"-separated paths (journal_paths.cpp).
std::string folderOf(const std::string& path);
std::string relativeTo(const std::string& folder, const std::string& path);
std::string resolve(const std::string& folder, const std::string& relative);

}  // namespace plat::tables::journal
