// The settings file: its place, its reads and writes, "ProgDefaults".
#include "core/settings/settings_file.h"

#include <algorithm>
#include <limits>

#include "platform/os/user_registry.h"
#include "platform/values/codepage.h"

namespace plat::core {
namespace {

constexpr std::string_view kFolderName = "plat_por";

std::string trimmed(std::string_view s) {
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    // A non-blank character is known to exist here, so the second search succeeds. For "  a b "
    // first is 2 and the last is 4, which gives three characters, "a b".
    return std::string(s.substr(first, s.find_last_not_of(" \t") - first + 1));
}

/// The value as the file holds it; nullopt when it is missing or the file
/// cannot be read (an unreadable file reads as a missing one; its next write
/// reports the error).
std::optional<std::string> stored(std::string_view section, std::string_view key,
                                  const os::IniFile& file) {
    try {
        return file.value(section, key);
    } catch (const os::IoError&) {
        return std::nullopt;
    }
}

/// The text as a buffer of `bufferLength` characters receives it.
std::string cut(std::string text, size_t bufferLength) {
    // NULs go before the cut, so they take no room from the characters that are kept.
    std::erase(text, '\0');
    // Without this test bufferLength - 1 would wrap round to the largest size_t and nothing would
    // be cut.
    if (bufferLength == 0) return {};
    return std::string(values::substrChars(text, 0, bufferLength - 1));
}

}  // namespace

std::string settingsFolder() {
    return os::userConfigFolder() + "/" + std::string(kFolderName);
}

os::IniFile settingsFile(std::string_view fileName, os::Vfs& vfs) {
    // Either slash makes the name a path, on every platform. "plat_por.ini" goes to
    // settingsFolder(), while "./plat_por.ini" is left to the working folder.
    const bool bare = fileName.find_first_of("/\\") == std::string_view::npos;
    return os::IniFile(
        vfs, bare ? settingsFolder() + "/" + std::string(fileName) : std::string(fileName));
}

std::string GetPrivStr(std::string_view section, std::string_view key, std::string_view fallback,
                       size_t bufferLength, const os::IniFile& file) {
    // The fallback is cut like a stored value. A key that is present but empty yields the empty
    // text, not the fallback.
    return cut(stored(section, key, file).value_or(std::string(fallback)), bufferLength);
}

std::optional<std::string> settingsFileDamage(const os::IniFile& file) {
    std::optional<size_t> line;
    try {
        // A read error becomes a message instead of an exception, so the start can go on; stored()
        // answers the same error with the defaults that the message speaks of.
        line = file.firstUnreadableLine();
    } catch (const os::IoError& error) {
        return std::string("Файл настроек не читается: ") + error.what() +
               "\nПрограмма работает с настройками по умолчанию.";
    }
    if (!line) return std::nullopt;
    return "Файл настроек " + file.path() + " поврежден: не читается строка " +
           std::to_string(*line) +
           ".\nВместо непрочитанных настроек действуют значения по умолчанию; "
           "строки файла сохраняются как есть.";
}

void WritePrivStr(std::string_view section, std::string_view key, std::string_view value,
                  os::IniFile& file) {
    // Unlike the reads, a write lets IoError through to the caller.
    file.write(section, key, value);
}

long long leadingNumber(std::string_view text) {
    size_t i = text.find_first_not_of(" \t");
    if (i == std::string_view::npos) return 0;
    const bool negative = text[i] == '-';
    // Just one sign is taken: "+-5" stops at the minus and gives 0, as does a lone "-".
    if (text[i] == '-' || text[i] == '+') ++i;
    constexpr long long kMax = std::numeric_limits<long long>::max();
    long long n = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const int digit = text[i] - '0';
        // Tests before multiplying, since signed overflow is undefined. With n at
        // 922337203685477580 a digit 7 still fits, as (kMax - 7) / 10 equals n; for 8 the quotient
        // is one less, so the result is held at the limit. For a negative number that limit is
        // exactly -9223372036854775808.
        if (n > (kMax - digit) / 10) return negative ? std::numeric_limits<long long>::min() : kMax;
        n = n * 10 + digit;
    }
    return negative ? -n : n;
}

long long readNumber(std::string_view section, std::string_view key, long long fallback,
                     const os::IniFile& file, size_t bufferLength) {
    const auto text = stored(section, key, file);
    // The cut comes before the parsing, so with the default length of 10 the text "1234567890" is
    // read as 123456789. The fallback serves a missing key or an unreadable file; an empty value
    // gives 0.
    return text ? leadingNumber(cut(*text, bufferLength)) : fallback;
}

int readInteger(std::string_view section, std::string_view key, int fallback,
                const os::IniFile& file) {
    // The explicit long long lets the int limits be compared with the wider number, and the clamp
    // comes before the cast so that no value is wrapped.
    return int(std::clamp<long long>(readNumber(section, key, fallback, file),
                                     std::numeric_limits<int>::min(),
                                     std::numeric_limits<int>::max()));
}

MainWindowLook readMainWindowLook(const os::IniFile& file) {
    MainWindowLook look;
    // Trimming follows the cut, so leading blanks count towards the 199 characters kept.
    look.picture = trimmed(GetPrivStr(kProgDefaults, kPicture, "", kPictureLength, file));
    const std::string color = GetPrivStr(kProgDefaults, kBackColor, "", kShortLength, file);
    // The text is read first because a number alone could not tell an empty key from a stored 0.
    // Empty leaves backColor unset; "0" sets it to 0, and so does text without a leading number.
    if (!color.empty()) look.backColor = leadingNumber(color);
    return look;
}

std::string readUserDefault(const os::IniFile& file) {
    return GetPrivStr(kProgDefaults, kUserDefault, "", kShortLength, file);
}

}  // namespace plat::core
