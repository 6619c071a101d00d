#include "core/reports/shell_execute.h"

#include <QDesktopServices>
#include <QUrl>

#include "platform/os/paths.h"
#include "platform/values/codepage.h"
#include "platform/values/value.h"

namespace plat::core {

namespace {

ShellOpener& opener() {
    static ShellOpener installed;
    return installed;
}

bool isAddress(std::string_view name) {
    const std::string lower = values::toLower(name);
    return lower.starts_with("http:") || lower.starts_with("https:") ||
           lower.starts_with("mailto:");
}

/// The desktop opens documents and addresses; other operations it does not
/// know.
bool desktopOpen(const std::string& path, const std::string& operation) {
    const std::string op = values::toLower(operation);
    if (op != "open" && op != "edit") return false;
    const QString name = QString::fromStdString(path);
    return QDesktopServices::openUrl(isAddress(path) ? QUrl(name) : QUrl::fromLocalFile(name));
}

}  // namespace

void setShellOpener(ShellOpener o) {
    opener() = std::move(o);
}

int ShExecute(std::string_view file, std::string_view folder, std::string_view operation) {
    std::string name = values::trimBlanks(file);
    if (name.empty()) return kShellNoName;
    if (!isAddress(name)) {
        name = os::normalizeSlashes(name);
        const std::string base = values::trimBlanks(folder);
        if (name.front() != '/' && !base.empty())
            name = os::joinPath(os::normalizeSlashes(base), name);
    }
    const std::string op =
        values::trimBlanks(operation).empty() ? std::string("Open") : values::trimBlanks(operation);
    const bool opened = opener() ? opener()(name, op) : desktopOpen(name, op);
    return opened ? kShellOpened : kShellFailed;
}

}  // namespace plat::core
