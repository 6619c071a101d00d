#pragma once
// The workstation's settings file <cappname>.ini: where it lies, how a key is
// read and written, and the keys of section "ProgDefaults" that the start-up,
// the service menu and the login form share.
//
// The file lies in the folder "plat_por" of the user's configuration folder
// (user_registry.h), so every copy of the program that the user runs on the
// workstation shares it, whatever its working folder.  It is UTF-8 text in the
// private-profile format of ini_file.h; each write replaces one key in a
// whole-file write under a lock, so copies that write at once lose nothing.
//
// Every value is text.  A read names a buffer length: the value comes back cut
// to one character less.  A number is the number at the start of the value;
// a value that does not begin with one reads as 0.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/os/file.h"
#include "platform/os/ini_file.h"

namespace plat::core {

/// The settings file named `fileName`: a bare name ("plat_por.ini") lies in
/// settingsFolder(); a name with a folder is taken as it stands.
os::IniFile settingsFile(std::string_view fileName, os::Vfs& vfs = os::realVfs());
/// <user's configuration folder>/plat_por.
std::string settingsFolder();

// Buffer lengths of the reads.
inline constexpr size_t kPictureLength = 200;  // Picture
inline constexpr size_t kShortLength = 20;     // BackColor, UserDefault
inline constexpr size_t kValueLength = 10;     // every other key

/// GetPrivStr: the value of the key, or `fallback` when the file, the section
/// or the key is missing or the file cannot be read, cut to bufferLength - 1
/// characters, without NUL characters.
std::string GetPrivStr(std::string_view section, std::string_view key, std::string_view fallback,
                       size_t bufferLength, const os::IniFile& file);
/// WritePrivStr: sets the key, creating the file, section and key as needed;
/// an empty value keeps the key, empty.  Throws IoError when the file cannot
/// be written (the old file then stands whole).
void WritePrivStr(std::string_view section, std::string_view key, std::string_view value,
                  os::IniFile& file);

/// What the start tells the user, once, of a settings file that has lines
/// it cannot read, or that cannot be read at all: the file, the first such
/// line, and that the values in question are the defaults while the lines
/// stay in the file as they stand (writes keep them).  nullopt for a sound
/// or missing file.
std::optional<std::string> settingsFileDamage(const os::IniFile& file);

/// The number at the start of `text` (blanks, a sign and digits; what follows
/// is ignored): "12abc" -> 12, "abc" -> 0, "" -> 0.  Held to the range of the
/// type.
long long leadingNumber(std::string_view text);
/// The key read with `bufferLength` as a number; `fallback` when it is missing.
long long readNumber(std::string_view section, std::string_view key, long long fallback,
                     const os::IniFile& file, size_t bufferLength = kValueLength);
/// readNumber held to the range of int (pixels, states, sizes).
int readInteger(std::string_view section, std::string_view key, int fallback,
                const os::IniFile& file);

// Section "ProgDefaults".
inline constexpr std::string_view kProgDefaults = "ProgDefaults";
inline constexpr std::string_view kPicture = "Picture";
inline constexpr std::string_view kBackColor = "BackColor";
inline constexpr std::string_view kUserDefault = "UserDefault";

/// The main window's look as the start-up takes it from the file.
struct MainWindowLook {
    std::string picture;                 // wallpaper path, trimmed; empty: none
    std::optional<long long> backColor;  // RGB number; nullopt: the window's own
};
MainWindowLook readMainWindowLook(const os::IniFile& file);

/// The last user who logged in on this workstation (empty when none).
std::string readUserDefault(const os::IniFile& file);

}  // namespace plat::core
