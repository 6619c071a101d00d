#pragma once
// The installation that the set-up lays out and keeps up to date:
//
//   <home>/program/          the program, the dictionary, the shared tables
//   <home>/program/report/   the delivered templates
//   <home>/program/main/     the first profile's tables
//   <home>/work/             this workstation's working folder (or `work`)
//
// A first run makes every folder and every table of the dictionary with its
// delivered rows.  A later run makes the tables the new dictionary adds;
// when the dictionary says something new it rewrites the dictionary's own
// description tables (db_list, dbfdict, cdxdict; they hold no office data),
// so that the next start brings the tables into line; every other table is
// left as it stands.  What the descriptions said last is kept as a
// fingerprint in dictionary.lst.  A template is replaced only while it is
// still the one delivered last time (its fingerprint is kept in
// report/delivered.lst); one that the office changed is kept.
//
// A first run also writes the dictionary's version stamp (dbf_dic.mem), as
// its tables are made from this dictionary: the first start needs no
// upgrade.

#include <string>
#include <vector>

#include "platform/os/file.h"

namespace plat::app {

struct InstallOptions {
    std::string home;             // the installation's folder
    std::string dataFolder;       // the delivered data (data/ of the sources)
    std::string workFolder;       // empty: <home>/work
    std::string templatesFolder;  // empty: <dataFolder>/templates
    /// Further delivered templates, such as the workbooks that the build
    /// makes from their text sources; a folder that is missing is passed by.
    std::vector<std::string> moreTemplateFolders;
};

struct InstallReport {
    bool fresh = false;              // there was no installation
    bool dictionaryChanged = false;  // the descriptions were made anew
    std::string programFolder;
    std::string workFolder;
    std::vector<std::string> tablesMade;     // paths
    std::vector<std::string> templatesKept;  // changed by the office, left alone
    std::vector<std::string> templatesDelivered;
};

/// Lays out or updates the installation.  Throws what the dictionary and
/// the file layer throw (DictionaryError, TableError, IoError).
InstallReport install(const InstallOptions& options, os::Vfs& vfs = os::realVfs());

/// A file's fingerprint (FNV-1a over its bytes, as 16 hexadecimal digits).
std::string fingerprint(const std::string& bytes);

}  // namespace plat::app
