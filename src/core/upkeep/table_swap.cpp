/*
 * Replaces a table's files with rebuilt ones by renaming, in steps that a later run can pick up.
 * All progress is kept on disk under names derived from the table's path, with nothing held in
 * memory between calls. A rebuild writes to the scratch name and then calls swapIn(); after an
 * interruption, finishInterruptedSwap() decides by the marker whether to go forward or to discard
 * the new files.
 */
#include "core/upkeep/table_swap.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/os/file.h"
#include "platform/os/paths.h"

namespace plat::core {

namespace {

// For "data/dover.dbf" this is "data/dover", which leads to the marker "data/dover_new.swp" and
// the scratch table "data/dover_new.dbf".
std::string base(const std::string& table) {
    return os::withExtension(table, "");
}
std::string markerOf(const std::string& table) {
    return base(table) + "_new.swp";
}

std::optional<std::string> existing(os::Vfs& vfs, const std::string& path) {
    return os::resolveCaseInsensitive(vfs, path);
}

void copyFile(os::Vfs& vfs, const std::string& from, const std::string& to) {
    std::unique_ptr<os::File> in = vfs.open(from, {.readOnly = true});
    std::unique_ptr<os::File> out = vfs.open(to, {.create = true, .truncate = true});
    std::vector<std::byte> chunk(size_t{256} << 10);
    uint64_t at = 0;
    // A read of zero bytes ends the copy. A file of 600 KiB is read as 256, 256 and 88 KiB, so
    // only the first `n` bytes of the buffer are written each time.
    while (size_t n = in->read(at, chunk)) {
        out->write(at, std::span<const std::byte>(chunk).first(n));
        at += n;
    }
    out->sync();
}

/// "<name>_old", or "<name>_old2", ...: the first whose .dbf and .fpt are free.
std::string backupBase(os::Vfs& vfs, const std::string& table) {
    // Either file alone makes a name taken, because copyFile() truncates its target. With
    // "dover_old.dbf" and "dover_old2.fpt" present, the result is "dover_old3".
    for (int n = 1;; ++n) {
        std::string candidate = base(table) + "_old" + (n == 1 ? "" : std::to_string(n));
        if (!existing(vfs, candidate + ".dbf") && !existing(vfs, candidate + ".fpt"))
            return candidate;
    }
}

constexpr const char* kBackupLine = "\nПрежние данные сохранены в файле ";

/// What a marker tells: the backup's .dbf and the report of the loss.
struct Told {
    std::string backup;
    std::string report;
};

Told readMarker(os::Vfs& vfs, const std::string& marker) {
    std::unique_ptr<os::File> in = vfs.open(marker, {.readOnly = true});
    std::string text(in->size(), '\0');
    in->readExact(0, std::as_writable_bytes(std::span(text.data(), text.size())));
    // Only the first line break separates the two parts, since the report has line breaks of its
    // own. Text without one is taken as the backup's name with nothing lost.
    const size_t end = text.find('\n');
    if (end == std::string::npos) return {text, {}};
    return {text.substr(0, end), text.substr(end + 1)};
}

void removeBackup(os::Vfs& vfs, const std::string& backupDbf) {
    if (backupDbf.empty()) return;
    for (const char* ext : {"dbf", "fpt"})
        if (auto f = existing(vfs, os::withExtension(backupDbf, ext))) vfs.remove(*f);
    vfs.syncDirectory(os::parentOf(backupDbf));
}

}  // namespace

std::string scratchOf(const std::string& table) {
    return base(table) + "_new.dbf";
}

void eraseScratch(os::Vfs& vfs, const std::string& table) {
    for (const char* ext : {"dbf", "fpt", "cdx", "tjn"})
        if (auto f = existing(vfs, os::withExtension(scratchOf(table), ext))) vfs.remove(*f);
}

bool swapPending(os::Vfs& vfs, const std::string& table) {
    return existing(vfs, markerOf(table)).has_value();
}

std::string finishInterruptedSwap(os::Vfs& vfs, const std::string& table) {
    std::string report;
    if (std::optional<std::string> marker = existing(vfs, markerOf(table))) {
        const Told told = readMarker(vfs, *marker);
        // The new files were complete: the renames are finished in order.
        if (auto fpt = existing(vfs, os::withExtension(scratchOf(table), "fpt"))) {
            // An existing memo file is replaced under the name it has on disk, whatever its letter
            // case; a fixed ".fpt" could put a second file beside a ".FPT".
            std::optional<std::string> oldMemo = existing(vfs, os::withExtension(table, "fpt"));
            vfs.rename(*fpt, oldMemo ? *oldMemo : os::withExtension(table, "fpt"));
        }
        if (auto dbf = existing(vfs, scratchOf(table))) vfs.rename(*dbf, table);
        // The marker outlives both renames, and each rename is made only if its source still
        // exists. If this function is itself cut short before here, the next call resumes with
        // what is left.
        vfs.remove(*marker);
        if (auto cdx = existing(vfs, os::withExtension(table, "cdx"))) vfs.remove(*cdx);
        vfs.syncDirectory(os::parentOf(table));
        if (told.report.empty())
            removeBackup(vfs, told.backup);
        else
            report = told.report;
    }
    // Without a marker this is the only step taken; after a completed swap it clears the remaining
    // scratch files.
    eraseScratch(vfs, table);
    return report;
}

SwapResult swapIn(os::Vfs& vfs, const std::string& table, std::string_view loss) {
    const std::string folder = os::parentOf(table);
    const std::string scratch = scratchOf(table);
    const std::string old = backupBase(vfs, table);
    std::optional<std::string> oldMemo = existing(vfs, os::withExtension(table, "fpt"));
    std::optional<std::string> newMemo = existing(vfs, os::withExtension(scratch, "fpt"));
    // Built before any file is touched, because the marker must already hold the final report.
    // With an empty `loss` the report stays empty, while the backup is still named so that it can
    // be found and erased.
    const SwapResult kept{old + ".dbf", loss.empty()
                                            ? std::string()
                                            : std::string(loss) + kBackupLine + old + ".dbf"};
    try {
        copyFile(vfs, table, old + ".dbf");
        if (oldMemo) copyFile(vfs, *oldMemo, old + ".fpt");
        {
            auto marker = vfs.open(markerOf(table), {.create = true, .truncate = true});
            marker->write(0, kept.backup + "\n" + kept.report);
            marker->sync();
        }
        // The names of the backup and the marker must be on disk before the first rename, or an
        // interruption could leave a half-swapped table with nothing to tell of it.
        vfs.syncDirectory(folder);
    } catch (...) {
        // The marker goes first: if the clean-up is cut short after this, the new files count as
        // an unfinished rebuild and are not swapped in.
        vfs.remove(markerOf(table));
        vfs.remove(old + ".dbf");
        vfs.remove(old + ".fpt");
        eraseScratch(vfs, table);
        throw;
    }
    // From here on an exception does not roll back. Until the marker is removed,
    // finishInterruptedSwap() can complete the renames.
    if (newMemo) vfs.rename(*newMemo, oldMemo ? *oldMemo : os::withExtension(table, "fpt"));
    vfs.rename(scratch, table);
    vfs.remove(markerOf(table));
    if (oldMemo && !newMemo) vfs.remove(*oldMemo);
    // The new table has no index; the old .cdx would not fit it.
    if (auto cdx = existing(vfs, os::withExtension(table, "cdx"))) vfs.remove(*cdx);
    eraseScratch(vfs, table);
    vfs.syncDirectory(folder);
    if (!kept.report.empty()) return kept;
    // Erased only after the folder has been synced, so the old data's copy outlasts the renames
    // that replaced it.
    removeBackup(vfs, kept.backup);
    return {};
}

}  // namespace plat::core
