// The association of report file types with the viewer.
#include "core/settings/file_types.h"

#include <algorithm>

#include "core/settings/settings_file.h"
#include "platform/values/codepage.h"

namespace plat::core {
namespace {

// The extension goes unescaped into registry keys, file names and XML, so this test has to come
// before any of those uses. It accepts 1 to 32 characters: "frf" passes, "" and "a.b" do not. The
// ranges are spelled out, so the locale has no say.
bool plainExtension(std::string_view ext) {
    return !ext.empty() && ext.size() <= 32 && std::all_of(ext.begin(), ext.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-';
    });
}

/// The program as the Exec key of a desktop entry names it: quoted, with the
/// characters that the quotes do not protect escaped, and then the escapes
/// of the entry's own string values.
std::string execQuoted(std::string_view program) {
    std::string quoted = "\"";
    for (char c : program) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        // A single percent sign would start a field code such as %f, so a literal one is doubled.
        if (c == '%') quoted += '%';
        quoted += c;
    }
    quoted += '"';
    std::string value;
    // This pass must come second, because it also doubles the backslashes added above. A "$" in
    // the path becomes "\$" and then "\\$"; a backslash ends up as four.
    for (char c : quoted) {
        if (c == '\\') value += '\\';
        value += c;
    }
    return value;
}

/// Puts `text` in place at once: written beside, synced, renamed over.
void writeWhole(os::Vfs& vfs, const std::string& folder, const std::string& name,
                std::string_view text) {
    vfs.createDirectories(folder);
    const std::string path = folder + "/" + name;
    // The temporary file lies in the same folder, so the rename stays within one file system and
    // readers meet either the old text or the new one.
    const std::string temp = path + ".tmp";
    try {
        auto out = vfs.open(temp, {.create = true, .truncate = true});
        out->write(0, text);
        out->sync();
        // Lets go of the open file before it is renamed.
        out.reset();
        vfs.rename(temp, path);
    } catch (const os::IoError&) {
        try {
            vfs.remove(temp);
        } catch (const os::IoError&) {  // the first error is the one to report
        }
        // The inner handler has ended by now, so the bare throw passes on the outer error, which
        // Reg_Exten turns into false.
        throw;
    }
}

void writeDesktopFiles(std::string_view ext, std::string_view program, DesktopFolders desktop,
                       os::Vfs& vfs) {
    // The struct is taken by value so that the gaps can be filled here. Each folder is replaced on
    // its own: a caller may give only one of them.
    if (desktop.data.empty()) desktop.data = os::userDataFolder();
    if (desktop.config.empty()) desktop.config = os::userConfigFolder();
    // The desktop names are in lower case whatever the caller passed: "FRP" gives
    // "plat_por-frp.xml". The registry keys in Reg_Exten keep the letters as given.
    const std::string e = values::toLower(ext);
    const std::string mimeType = "application/x-plat-por-" + e;
    // The same string names the file under applications and is the value written to mimeapps.list;
    // the two must stay equal for the default to find its entry.
    const std::string entry = "plat_por-" + e + "_auto_file.desktop";
    writeWhole(vfs, desktop.data + "/mime/packages", "plat_por-" + e + ".xml",
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
               "  <mime-type type=\"" +
                   mimeType +
                   "\">\n"
                   "    <comment>Шаблон отчета ." +
                   e +
                   "</comment>\n"
                   "    <glob pattern=\"*." +
                   e +
                   "\"/>\n"
                   "  </mime-type>\n"
                   "</mime-info>\n");
    os::IniFile entryFile(vfs, desktop.data + "/applications/" + entry);
    // " %f" is added after execQuoted, so its percent sign stays single and works as the field
    // code for the opened file.
    const os::IniFile::KeyValue keys[] = {
        {"Type", "Application"},
        {"Name", "Просмотр отчетов"},
        {"Exec", execQuoted(program) + " %f"},
        {"MimeType", mimeType + ";"},
        {"NoDisplay", "true"},
    };
    entryFile.write("Desktop Entry", keys);
    os::IniFile defaults(vfs, desktop.config + "/mimeapps.list");
    defaults.write("Default Applications", mimeType, entry);
    // Comes last because the rebuild reads the package file written above.
    os::refreshMimeDatabase(desktop.data + "/mime");
}

}  // namespace

os::UserRegistry userRegistry(os::Vfs& vfs) {
    return os::UserRegistry(vfs, settingsFolder() + "/registry.ini");
}

bool RegKeyTest(const os::UserRegistry& registry, std::string_view regKey,
                std::string_view expected) {
    try {
        const auto value = registry.read(regKey);
        return !value || values::toUpper(*value) != values::toUpper(expected);
    } catch (const os::IoError&) {
        // An unreadable registry counts as not associated, the same answer as for a missing value.
        return true;
    }
}

bool Reg_Exten(os::UserRegistry& registry, std::string_view ext, std::string_view program,
               const DesktopFolders& desktop, os::Vfs& vfs) {
    // The length 3 is given explicitly because the literal holds a NUL, at which a plain C string
    // would end. Line breaks are refused since the program name goes into line-based files.
    if (!plainExtension(ext) || program.empty() ||
        program.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos)
        return false;
    const std::string kind = std::string(ext) + "_auto_file";
    try {
        // The command is stored before the extension refers to it, so a failure between the two
        // writes leaves no extension pointing at a kind without a command. For "frp" the kind is
        // "frp_auto_file".
        registry.write("HKCR\\" + kind + "\\shell\\open\\command\\",
                       std::string(program) + " \"%1\"");
        registry.write("HKCR\\." + std::string(ext) + "\\", kind);
        writeDesktopFiles(ext, program, desktop, vfs);
        return true;
    } catch (const os::IoError&) {
        // Values written before the failure stay in place; a repeated call writes the same keys
        // again.
        return false;
    }
}

}  // namespace plat::core
