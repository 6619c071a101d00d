// The header and layout records of a report writer's definition.
#include "reporting/report_writer/definition_file.h"

#include <algorithm>
#include <atomic>
#include <span>

#include "platform/os/file.h"
#include "platform/os/paths.h"
#include "platform/tables/data_session.h"
#include "platform/tables/errors.h"
#include "platform/tables/table.h"

namespace plat::reporting {

using values::Value;

namespace {

// Anything but text reads as an empty string, so a header whose expr is not text is handled as one
// with no settings.
std::string textOf(const Value& value) {
    return value.isText() ? value.text() : std::string();
}

// A value that is no number becomes 0, which matches none of the object types and codes that find
// is asked for here.
int numberOf(const Value& value) {
    return value.isNumber() ? static_cast<int>(value.number().toInt64()) : 0;
}

// Splits at LF and drops one CR before it, so CR LF and LF text give the same lines. Empty lines
// are kept: "a\r\nb\n" gives "a", "b" and "", and empty text gives one empty line.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(std::move(line));
        start = end + 1;
    }
    return out;
}

// Converts byte by byte under the C locale; the unsigned char parameter keeps bytes above 127 from
// reaching toupper as negative numbers.
std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

/// The stored line that holds `key`, or `fallback`.
std::string storedOr(const std::string& stored, const std::string& key,
                     const std::string& fallback) {
    // Only the stored line is upper-cased for the comparison, so key must be given in upper case.
    // The first line that holds it is returned whole, in its stored spelling.
    for (const std::string& line : lines(stored))
        if (upper(line).find(key) != std::string::npos) return line;
    return fallback;
}

/// A definition opened under an alias of its own, closed when it goes.
class OpenDefinition {
public:
    // The counter gives each instance a new alias (_rdef1, _rdef2 and so on), so two definitions
    // open at once cannot clash in the session, even when both are the same file.
    OpenDefinition(tables::DataSession& session, const std::string& file) : session_(session) {
        static std::atomic<int> serial{0};
        table_ = &session.open(file, {.alias = "_rdef" + std::to_string(++serial), .again = true});
    }
    // Closing here covers the early returns and exceptions of the functions below. The session
    // must therefore outlive this object, and a reference from table() must not be kept beyond it.
    ~OpenDefinition() { session_.close(*table_); }
    OpenDefinition(const OpenDefinition&) = delete;
    OpenDefinition& operator=(const OpenDefinition&) = delete;

    tables::Table& table() { return *table_; }
    /// Goes to the first record of that object type (and code, when given).
    bool find(int type, std::optional<int> code = std::nullopt) {
        // On success the table stays positioned on the record found, and the callers read or
        // replace its fields right away. Without objtype or expr the answer is false, so after a
        // true result expr is known to exist.
        tables::Table& t = *table_;
        if (!t.fieldIndex("objtype") || !t.fieldIndex("expr")) return false;
        const bool hasCode = t.fieldIndex("objcode").has_value();
        for (t.goTop(); !t.eof(); t.skip()) {
            if (numberOf(t.value("objtype")) != type) continue;
            // When a code is asked for and the table has no objcode field, no record matches.
            if (code && (!hasCode || numberOf(t.value("objcode")) != *code)) continue;
            return true;
        }
        return false;
    }

private:
    tables::DataSession& session_;
    tables::Table* table_ = nullptr;
};

}  // namespace

std::string definitionFile(const std::string& rpt_name, bool label) {
    // Only the last part of the path is tested for a dot, so a folder with a dot does not count as
    // an extension: "my.dir/sales" for a label becomes "my.dir/sales.lbd", while "sales.rpd" stays
    // as it is, whatever label says.
    const std::string name = os::fileNameOf(rpt_name);
    if (name.find('.') != std::string::npos) return rpt_name;
    return rpt_name + (label ? kLabelDefinitionExtension : kReportDefinitionExtension);
}

// Only orientation and paper survive from the stored text; the other entries are built anew from
// the printer. With a stored "ORIENTATION=2" and a printer whose orientation is 1, the result
// keeps "ORIENTATION=2" but takes the new DEVICE and COPIES.
std::string printerSettingsText(const PrinterSetup& printer, const std::string& stored) {
    const std::string orientation =
        storedOr(stored, "ORIENTATION=", "ORIENTATION=" + std::to_string(printer.orientation));
    const std::string paper =
        storedOr(stored, "PAPERSIZE=", "PAPERSIZE=" + std::to_string(printer.paperSize));
    const std::vector<std::string> entries = {
        "TTOPTION = 1",
        "DRIVER=WINSPOOL",
        "DEVICE=" + printer.name,
        "OUTPUT=" + printer.port,
        orientation,
        paper,
        "COPIES=" + std::to_string(printer.copies),
        "DEFAULTSOURCE=" + std::to_string(printer.defaultSource),
        "PRINTQUALITY=" + std::to_string(printer.printQuality)};
    std::string text;
    for (const std::string& entry : entries) text += entry + "\r\n";
    return text;
}

bool writePrinterSettings(tables::DataSession& session, const std::string& file,
                          const std::vector<PrinterSetup>& printers,
                          const std::string& printerName) {
    if (printers.empty()) return false;
    // An empty name picks the first printer flagged as default, and without such a flag nothing is
    // written. A given name is compared without regard to case.
    const auto printer = std::find_if(printers.begin(), printers.end(), [&](const PrinterSetup& p) {
        return printerName.empty() ? p.isDefault : upper(p.name) == upper(printerName);
    });
    if (printer == printers.end()) return false;
    if (!session.findFile(file, "")) return false;

    try {
        OpenDefinition definition(session, file);
        if (!definition.find(kHeaderObjectType, kHeaderObjectCode)) return false;
        tables::Table& header = definition.table();
        // The text is built while the cursor stands on the header, because the stored expr decides
        // the orientation and paper lines.
        const std::string text = printerSettingsText(*printer, textOf(header.value("expr")));

        // The settings pass through the scratch file, as the writer's own
        // tools read them; a folder that refuses it leaves the header alone.
        os::Vfs& vfs = session.vfs();
        const std::string folder = session.defaultFolder();
        const std::string scratch = folder.empty() ? std::string(kPrinterSettingsScratch)
                                                   : os::joinPath(folder, kPrinterSettingsScratch);
        // Declared outside the try block because the text read back is what goes into the header
        // further down.
        std::string written;
        try {
            {
                // The inner block ends the writer's handle before the same path is opened again
                // for reading.
                auto out = vfs.open(scratch, {.create = true, .truncate = true});
                out->write(0, std::string_view(text));
                out->sync();
            }
            auto in = vfs.open(scratch, {.readOnly = true});
            written.resize(static_cast<size_t>(in->size()));
            in->readExact(0, std::as_writable_bytes(std::span(written.data(), written.size())));
        } catch (const os::IoError&) {
            return false;
        }
        // The tag fields are blanked only when the table has them. All assignments go into one
        // replace call on the header record.
        std::vector<tables::Assignment> values;
        if (header.fieldIndex("tag")) values.push_back({"tag", Value(std::string())});
        if (header.fieldIndex("tag2")) values.push_back({"tag2", Value(std::string())});
        values.push_back({"expr", Value(written)});
        header.replace(values);
        try {
            // The header is already written at this point, so a scratch file that cannot be
            // removed does not turn the result into a failure.
            vfs.remove(scratch);
        } catch (const os::IoError&) {
        }
        return true;
    } catch (const tables::TableError&) {
        return false;
    }
}

std::optional<std::string> definitionLayout(tables::DataSession& session, const std::string& file) {
    if (!session.findFile(file, "")) return std::nullopt;
    try {
        OpenDefinition definition(session, file);
        if (!definition.find(kLayoutObjectType)) return std::nullopt;
        // An expr that is not text yields an empty string here; nullopt is kept for a missing
        // file, a missing record or a table error.
        return textOf(definition.table().value("expr"));
    } catch (const tables::TableError&) {
        return std::nullopt;
    }
}

std::optional<std::string> definitionSettings(tables::DataSession& session,
                                              const std::string& file) {
    if (!session.findFile(file, "")) return std::nullopt;
    try {
        OpenDefinition definition(session, file);
        if (!definition.find(kHeaderObjectType, kHeaderObjectCode)) return std::nullopt;
        return textOf(definition.table().value("expr"));
    } catch (const tables::TableError&) {
        return std::nullopt;
    }
}

}  // namespace plat::reporting
