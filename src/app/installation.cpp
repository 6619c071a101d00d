/*
 * Lays out an installation, or brings an existing one up to date, through the Vfs it is given.
 * install makes the folders, loads the dictionary, discards the description tables if their
 * fingerprint has moved, lets setUp make tables and then hands out the templates. Two small text
 * files carry the state from one run to the next, dictionary.lst for the descriptions and
 * delivered.lst for the templates. The order in install matters, since several steps look at what
 * earlier ones left on disk.
 */
#include "app/installation.h"

#include <cstdio>
#include <map>
#include <sstream>

#include "core/dictionary/setup.h"

namespace plat::app {

namespace {

constexpr const char* kDescriptions[] = {"db_list", "dbfdict", "cdxdict"};
constexpr const char* kDeliveredList = "delivered.lst";
constexpr const char* kDescribedPrint = "dictionary.lst";

std::string readFile(os::Vfs& vfs, const std::string& path) {
    auto file = vfs.open(path, {.readOnly = true});
    // The string gets its full length first, because readExact fills it in place.
    std::string bytes(file->size(), '\0');
    file->readExact(0, std::as_writable_bytes(std::span(bytes.data(), bytes.size())));
    return bytes;
}

/// Writes a whole file under a scratch name and renames it into place.
void writeFile(os::Vfs& vfs, const std::string& path, const std::string& bytes) {
    // The scratch file lies beside its target and is synced and closed before the rename, so until
    // then the old content stays under the real name.
    const std::string scratch = path + ".new";
    {
        auto file = vfs.open(scratch, {.create = true, .truncate = true});
        file->write(0, bytes);
        file->sync();
    }
    vfs.rename(scratch, path);
}

std::map<std::string, std::string> readDelivered(os::Vfs& vfs, const std::string& path) {
    std::map<std::string, std::string> delivered;
    // Without a list nothing counts as delivered, so deliverTemplates keeps every template already
    // present.
    if (!vfs.exists(path)) return delivered;
    std::istringstream lines(readFile(vfs, path));
    std::string line;
    while (std::getline(lines, line)) {
        const size_t tab = line.find('\t');
        // A line holds the fingerprint, a tab and the name; the map turns this round and is keyed
        // by name. Lines without a tab are dropped.
        if (tab != std::string::npos) delivered[line.substr(tab + 1)] = line.substr(0, tab);
    }
    return delivered;
}

/// The templates: copied where missing or still as delivered last time.
void deliverTemplates(os::Vfs& vfs, const std::string& source, const std::string& target,
                      InstallReport& report) {
    // A missing source folder ends the call before the list is read or rewritten.
    if (!vfs.isDirectory(source)) return;
    const std::string listPath = target + "/" + kDeliveredList;
    std::map<std::string, std::string> delivered = readDelivered(vfs, listPath);
    for (const std::string& name : vfs.list(source)) {
        const std::string from = source + "/" + name;
        if (vfs.isDirectory(from)) continue;
        const std::string to = target + "/" + name;
        const std::string bytes = readFile(vfs, from);
        if (vfs.exists(to)) {
            const std::string present = fingerprint(readFile(vfs, to));
            const auto last = delivered.find(name);
            // Bytes that differ from the recorded fingerprint, or a name never recorded, mean the
            // file is not ours to replace. The old record stays, so a file put back to its
            // delivered state is updated again.
            if (last == delivered.end() || last->second != present) {
                report.templatesKept.push_back(to);
                continue;
            }
        }
        // Reached for a missing target too: a template that was deleted comes back on the next
        // run.
        writeFile(vfs, to, bytes);
        delivered[name] = fingerprint(bytes);
        report.templatesDelivered.push_back(to);
    }
    std::string list;
    // Names from other source folders are written back as well, since install calls this
    // repeatedly for one target. If two folders hold the same name, the later call recognises the
    // earlier copy as delivered and replaces it.
    for (const auto& [name, print] : delivered) list += print + "\t" + name + "\n";
    writeFile(vfs, listPath, list);
}

/// The fingerprint of what the descriptions say of the dictionary.
std::string describedPrint(const core::dictionary::Dictionary& dict) {
    std::string text;
    for (const auto& rows :
         {core::dictionary::describeFiles(dict), core::dictionary::describeFields(dict),
          core::dictionary::describeTags(dict)})
        for (const auto& row : rows.rows) {
            // The tab after each value keeps cell borders in the text: "ab", "c" and "a", "bc"
            // give different fingerprints.
            for (const values::Value& value : row) text += value.toDisplay() + "\t";
            text += "\n";
        }
    return fingerprint(text);
}

}  // namespace

std::string fingerprint(const std::string& bytes) {
    uint64_t hash = 14695981039346656037ULL;
    // The bytes are taken as unsigned, because a negative char would be sign-extended and change
    // the hash. The product wraps modulo 2^64; empty input leaves the start value,
    // cbf29ce484222325.
    for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ULL;
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

InstallReport install(const InstallOptions& options, os::Vfs& vfs) {
    InstallReport report;
    report.programFolder = options.home + "/program";
    report.workFolder = options.workFolder.empty() ? options.home + "/work" : options.workFolder;
    const std::string profileFolder = report.programFolder + "/main";
    const std::string reportFolder = report.programFolder + "/report";
    // Must be asked before the folders are made, or no run would count as fresh.
    report.fresh = !vfs.isDirectory(report.programFolder);
    for (const std::string& folder :
         {report.programFolder, reportFolder, profileFolder, report.workFolder})
        vfs.createDirectories(folder);

    const auto dict = core::dictionary::loadDictionary(vfs, options.dataFolder);
    // The descriptions follow the delivered dictionary: when it says something
    // new they are made again, which the next start takes as a new version.
    // Unchanged, they stay untouched, so that no start upgrades for nothing.
    const std::string printPath = report.programFolder + "/" + kDescribedPrint;
    const std::string print = describedPrint(dict);
    // An existing installation without dictionary.lst counts as changed, and its descriptions are
    // made again.
    const bool described = vfs.exists(printPath) && readFile(vfs, printPath) == print;
    report.dictionaryChanged = !report.fresh && !described;
    if (report.dictionaryChanged) {
        for (const char* table : kDescriptions)
            for (const char* extension : {".cdx", ".fpt", ".dbf"}) {
                const std::string path = report.programFolder + "/" + table + extension;
                if (vfs.exists(path)) vfs.remove(path);
            }
    }
    // Comes after the removal, so that the description tables are missing and get made anew.
    const auto made = core::dictionary::setUp(
        dict, {.programFolder = report.programFolder, .profileFolder = profileFolder}, vfs);
    report.tablesMade = made.created;
    // Stored only once setUp has returned: if it throws, the old fingerprint remains and the next
    // run does the work again.
    if (!described) writeFile(vfs, printPath, print);
    if (report.fresh) {
        // The stamp that the start compares with the dictionary's file time.
        const std::string dictionary = report.programFolder + "/dbfdict.dbf";
        // The file time can be read only now, after setUp has made dbfdict.dbf.
        writeFile(vfs, report.programFolder + "/dbf_dic.mem",
                  "dbf_DateTime=" + std::to_string(vfs.modifiedTime(dictionary)) + "\n");
    }

    deliverTemplates(vfs,
                     options.templatesFolder.empty() ? options.dataFolder + "/templates"
                                                     : options.templatesFolder,
                     reportFolder, report);
    for (const std::string& folder : options.moreTemplateFolders)
        deliverTemplates(vfs, folder, reportFolder, report);
    return report;
}

}  // namespace plat::app
