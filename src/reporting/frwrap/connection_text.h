#pragma once
// The text with which a template's database reaches a folder of tables.
// Two forms, as the screen property `use_ole_db` chooses; the generator
// reads the folder out of either (printing/folder_connection.h):
//
//   provider  Provider=PlatPor.Tables.1;Data Source=FOLDER;Mode=Read;
//             Password="";Collating Sequence=MACHINE
//   driver    Provider=MSDASQL.1;User ID="";Extended Properties=
//             "Driver={PlatPor Tables Driver};UID=;PWD=;SourceDB=FOLDER;
//             SourceType=DBF;Exclusive=No;BackgroundFetch=No;Collate=MACHINE;
//             Null=Yes;Deleted=No;"
//
// (one line each).  Both read the folder's free tables, shared, in byte
// order, as the program's own indexes are built.

#include <string>
#include <string_view>

namespace plat::reporting {

/// The names of our table engine's provider and driver, kept here only;
/// the driver is reached through the usual provider for such drivers.
inline constexpr const char* kTablesProvider = "PlatPor.Tables.1";
inline constexpr const char* kBridgeProvider = "MSDASQL.1";
inline constexpr const char* kTablesDriver = "PlatPor Tables Driver";

enum class ConnectionForm { Provider, Driver };

std::string connectionText(std::string_view folder, ConnectionForm form);

}  // namespace plat::reporting
