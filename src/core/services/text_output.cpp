/*
 * Keeps two independent channels, echo and printer, as function-local statics that last for the
 * whole run. Whether a channel holds an open file is its on/off state, which add and name report.
 * Switching a channel on closes its previous file first, so a failed opening leaves it off.
 */
#include "core/services/text_output.h"

#include <memory>

namespace plat::core {

namespace {

/// One channel: an open file that lines are added to.
struct Channel {
    std::string path;
    std::unique_ptr<os::File> file;

    void open(os::Vfs& vfs, const std::string& name, bool empty) {
        // `path` and `file` change only after the opening has succeeded; if it throws, name() does
        // not report a file that is not open.
        std::unique_ptr<os::File> made = vfs.open(name, {.create = true, .truncate = empty});
        path = name;
        file = std::move(made);
    }
    bool add(std::string_view line) {
        if (!file) return false;
        file->write(file->size(), std::string(line) + "\r\n");
        return true;
    }
    void close() {
        file.reset();
        path.clear();
    }
    std::optional<std::string> name() const {
        return file ? std::optional<std::string>(path) : std::nullopt;
    }
};

Channel& echo() {
    static Channel channel;
    return channel;
}

Channel& printer() {
    static Channel channel;
    return channel;
}

}  // namespace

void open_text(const std::string& cfilename, os::Vfs& vfs) {
    echo().close();
    echo().open(vfs, cfilename, true);
}

void close_text() {
    echo().close();
}

std::optional<std::string> textEcho() {
    return echo().name();
}

bool textOut(std::string_view line) {
    return echo().add(line);
}

void SetDataOut(const std::string& cfilename, bool lisadd, os::Vfs& vfs) {
    printer().close();
    printer().open(vfs, cfilename, !lisadd);
    // Adding an empty text writes just CR LF, the empty line that starts a new file.
    if (!lisadd) printer().add("");
}

void SetDataDef() {
    printer().close();
}

std::optional<std::string> printerOutputFile() {
    return printer().name();
}

bool printerOut(std::string_view line) {
    return printer().add(line);
}

}  // namespace plat::core
