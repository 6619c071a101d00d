#pragma once
// Building the IoError messages of this folder, so that every file error reads
// alike: "<action> <path>: <system text>".  Private to platform/os.

#include <string>
#include <string_view>

#include "platform/os/file.h"

namespace plat::os::detail {

/// The system's text for an errno value.
std::string systemText(int errnum);

/// IoError "<action> <path>: <system text>" with errnum kept.
IoError ioError(std::string_view action, const std::string& path, int errnum);

// The actions, one wording per operation.
inline constexpr std::string_view kOpen = "Ошибка открытия файла";
inline constexpr std::string_view kRead = "Ошибка чтения файла";
inline constexpr std::string_view kWrite = "Ошибка записи файла";
inline constexpr std::string_view kSize = "Ошибка чтения размера файла";
inline constexpr std::string_view kTruncate = "Ошибка изменения размера файла";
inline constexpr std::string_view kSync = "Ошибка сброса на диск файла";
inline constexpr std::string_view kLock = "Ошибка блокировки файла";
inline constexpr std::string_view kUnlock = "Ошибка снятия блокировки файла";
inline constexpr std::string_view kRemove = "Ошибка удаления файла";
inline constexpr std::string_view kRename = "Ошибка переименования файла";
inline constexpr std::string_view kStat = "Ошибка чтения сведений о файле";
inline constexpr std::string_view kMakeDir = "Ошибка создания папки";
inline constexpr std::string_view kListDir = "Ошибка чтения папки";
inline constexpr std::string_view kSyncDir = "Ошибка сброса на диск папки";

/// Refuses a lock range that is empty or passes the largest file offset.
void checkLockRange(const std::string& path, uint64_t offset, uint64_t length);

}  // namespace plat::os::detail
