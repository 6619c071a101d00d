/*
 * Carries one report definition between the definitions table and a table file of its own. Export
 * takes the current record's fields and values, writes them as a new table and then sees whether
 * the template has to go along. Import gathers a complete row from the file first and appends it
 * under a fresh id only after the file has been accepted. The outside table is opened in the
 * caller's session under a generated alias, and expected failures come back as message text.
 */
#include "reporting/user_reports/definition_exchange.h"

#include <atomic>
#include <span>
#include <vector>

#include "platform/os/file.h"
#include "platform/os/paths.h"
#include "platform/tables/data_session.h"
#include "platform/tables/errors.h"
#include "platform/tables/table.h"
#include "platform/values/codepage.h"
#include "reporting/registry/report_files.h"

namespace plat::reporting {

using values::Value;

namespace {

// One counter serves every stem for the life of the process, so no number repeats: an export may
// get "_rexp1" and the import after it "_rimp2". The atomic increment keeps this true across
// threads.
std::string uniqueAlias(const char* stem) {
    static std::atomic<int> serial{0};
    return std::string(stem) + std::to_string(++serial);
}

// Reads the whole source into memory before the target is opened with truncation, so an unreadable
// source leaves an earlier target as it was. Errors are left to the caller.
void copyFile(os::Vfs& vfs, const std::string& from, const std::string& to) {
    auto in = vfs.open(from, {.readOnly = true});
    std::string bytes(static_cast<size_t>(in->size()), '\0');
    in->readExact(0, std::as_writable_bytes(std::span(bytes.data(), bytes.size())));
    auto out = vfs.open(to, {.create = true, .truncate = true});
    out->write(0, std::string_view(bytes));
    out->sync();
}

}  // namespace

// Ids that are not numbers are passed over: 3, 7 and a blank give 8. Starting from 0 makes an
// empty table give 1.
int64_t nextDefinitionId(tables::DataSession& session, tables::Table& definitions) {
    int64_t largest = 0;
    std::unique_ptr<tables::Table> rows = session.independentCursor(definitions);
    rows->setOrder("");
    for (rows->goTop(); !rows->eof(); rows->skip())
        if (const Value& id = rows->value("id"); id.isNumber())
            largest = std::max(largest, id.number().toInt64());
    return largest + 1;
}

ExportResult exportDefinition(tables::DataSession& session, tables::Table& definitions,
                              const std::string& file, const std::string& templatePath,
                              const VolumeTest& sameVolume) {
    ExportResult result;
    if (definitions.eof()) {
        result.error = "Нет отчета для экспорта";
        return result;
    }
    // Writing the file anew would first erase the definitions themselves.
    std::string target = os::normalizeSlashes(file);
    // The comparison below needs the full name: "reports" must be recognised as "reports.dbf".
    // Both sides are lowered and have their slashes normalized, so another spelling of the same
    // path is caught too.
    if (os::extensionOf(target).empty()) target += ".dbf";
    if (values::toLower(target) == values::toLower(os::normalizeSlashes(definitions.path()))) {
        result.error = "В файл " + os::fileNameOf(target) +
                       " записаны сами отчеты: выберите для экспорта другой файл";
        return result;
    }
    // Fields and values are collected in one pass, so the new table's structure and its only row
    // agree by name.
    std::vector<tables::dbf::FieldDef> fields;
    std::vector<tables::Assignment> row;
    for (const tables::dbf::Field& field : definitions.structure().fields()) {
        fields.push_back(field.def);
        row.push_back({field.name(), definitions.value(field.name())});
    }
    try {
        tables::Table& out = session.create(
            file, {.fields = fields, .overwrite = true, .open = {.alias = uniqueAlias("_rexp")}});
        out.append(row);
        session.close(out);
    } catch (const std::exception& e) {
        result.error = "Не удалось записать файл " + os::fileNameOf(file) + ": " + e.what();
        return result;
    }
    // From here on the definition counts as exported. A template that cannot be copied fills
    // `error` but leaves `written` true.
    result.written = true;

    if (templatePath.empty() || !session.vfs().exists(templatePath)) return result;
    const std::string folder = os::parentOf(os::normalizeSlashes(file));
    const bool same = sameVolume ? sameVolume(folder, os::parentOf(templatePath))
                                 : os::sameVolume(folder, os::parentOf(templatePath));
    if (same) return result;
    const std::string copy = os::joinPath(folder, os::fileNameOf(templatePath));
    try {
        copyFile(session.vfs(), templatePath, copy);
        result.copiedTemplate = copy;
    } catch (const os::IoError& e) {
        result.error =
            "Не удалось скопировать шаблон " + os::fileNameOf(templatePath) + ": " + e.what();
    }
    return result;
}

std::optional<int64_t> importDefinition(tables::DataSession& session, tables::Table& definitions,
                                        const std::string& file, std::string& error) {
    std::vector<tables::Assignment> row;
    try {
        tables::Table& in = session.open(file, {.alias = uniqueAlias("_rimp"), .readOnly = true});
        // Closes the file's table on every way out of the block, the early refusals and exceptions
        // included, before a catch clause runs.
        struct Closer {
            tables::DataSession& s;
            tables::Table& t;
            ~Closer() { s.close(t); }
        } closer{session, in};
        const auto& fields = in.structure().fields();
        // The bounds check lets a table with a single field be tested for a second one.
        auto isName = [&](size_t i) {
            return i < fields.size() && values::toLower(fields[i].name()) == "rname";
        };
        if (!isName(0) && !isName(1)) {
            error = kWrongDefinitionFile;
            return std::nullopt;
        }
        in.goTop();
        if (in.eof()) {
            error = kWrongDefinitionFile;
            return std::nullopt;
        }
        // The definitions table decides what is taken: fields that only the file has are dropped,
        // and fields the file lacks are not assigned. The file's own `id` is skipped because it
        // could repeat one already in use.
        for (const tables::dbf::Field& field : definitions.structure().fields()) {
            const std::string name = values::toLower(field.name());
            if (name == "id" || !in.fieldIndex(name)) continue;
            Value value = in.value(name);
            // A template travels beside the definition: only its name counts.
            if (name == "rptname" && value.isText()) value = Value(bareReportName(value.text()));
            row.push_back({name, value});
        }
    } catch (const tables::TableError&) {
        error = kWrongDefinitionFile;
        return std::nullopt;
    } catch (const os::IoError&) {
        error = kWrongDefinitionFile;
        return std::nullopt;
    }
    const int64_t id = nextDefinitionId(session, definitions);
    row.push_back({"id", Value(values::Decimal(id))});
    try {
        definitions.append(row);
    } catch (const tables::FieldError&) {
        // A field of the right name but of another type or width: refused
        // before anything is written.
        error = kWrongDefinitionFile;
        return std::nullopt;
    }
    return id;
}

}  // namespace plat::reporting
