#pragma once
// The set-up of an installation from the dictionary: every table that the
// dictionary places in the program folder or in the profile's folder is made
// there with its tags and its delivered rows, unless a table of that name is
// there already, which is left exactly as it is.  The file list, field list
// and tag list (db_list, dbfdict, cdxdict) are made describing every table,
// themselves included.
//
// A table is built under a scratch name and renamed into place once it is
// complete, its .dbf last, so an interrupted set-up leaves either no table or
// a whole one; running the set-up again finishes the work.

#include <optional>
#include <string>
#include <vector>

#include "core/dictionary/dictionary.h"
#include "platform/os/file.h"

namespace plat::core::dictionary {

struct SetupOptions {
    std::string programFolder;
    std::string profileFolder;  // the first profile's folder
    /// The password that delivered users without a password get (only its
    /// checksum is stored); unset: the dictionary's default_user_password.
    std::optional<std::string> defaultPassword;
};

struct SetupResult {
    std::vector<std::string> created;  // paths of the tables made
    std::vector<std::string> kept;     // paths of the tables found and left alone
};

/// The rows of db_list, dbfdict and cdxdict that describe the dictionary's
/// tables (those that the set-up makes), in the order of the tables.
Rows describeFiles(const Dictionary& dict);
Rows describeFields(const Dictionary& dict);
Rows describeTags(const Dictionary& dict);

/// The rows the set-up writes into `table`: the delivered ones, the
/// descriptions above for the three dictionary tables, and for the users
/// table the checksums (of `defaultPassword` where a row has no password).
Rows rowsToWrite(const Dictionary& dict, const TableDef& table, const std::string& defaultPassword);

/// Throws DictionaryError for a dictionary that cannot be set up,
/// tables::TableError or os::IoError when a file cannot be written.
SetupResult setUp(const Dictionary& dict, const SetupOptions& options,
                  os::Vfs& vfs = os::realVfs());

}  // namespace plat::core::dictionary
