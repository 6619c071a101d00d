#pragma once
// The start's component step: every server that the program brings is
// brought up to date in the system folder and registered, and the report
// file types are associated with the viewer.
//
// In this order:
// 1. each row of ax_data (in the program folder), in table order: its bytes
//    are written under its file name into the working folder, RegServer
//    runs with the row's class name, that full path used as given and the
//    row's checksum, and the written file is erased again.  A row is
//    refused, and nothing of it written, when its file name is empty or
//    names a folder, or when its bytes do not match its checksum: only the
//    files the program carries unchanged are ever loaded;
// 2. RegServer for the data-access provider ("adodb.connection") and the
//    report generator's wrapper ("frwrapper.report"), their libraries
//    looked for in the program folder.  The program serves both classes
//    itself, so an installation without these files loses nothing;
// 3. when the viewer "fr_view" lies in the working folder, each of the types
//    frf and frp whose registered kind is not "<type>_auto_file" is
//    associated with it (RegKeyTest, Reg_Exten).
// A server that cannot be registered does not stop the step.

#include <string>
#include <vector>

#include "core/settings/file_types.h"
#include "platform/os/file.h"

namespace plat::core {

inline constexpr const char* kDataAccessClass = "adodb.connection";
inline constexpr const char* kDataAccessLibrary = "dataaccess.so";
inline constexpr const char* kReportWrapperClass = "frwrapper.report";
inline constexpr const char* kReportWrapperLibrary = "frwrap.so";
inline constexpr const char* kReportViewer = "fr_view";

struct ComStartPlaces {
    std::string programFolder;
    std::string workingFolder;
    /// Empty: systemFolder().
    std::string systemFolder;
    /// Where the desktop's files of the associations go.
    DesktopFolders desktop;
    os::Vfs* vfs = nullptr;
};

struct ComStartResult {
    /// One Russian line for each refused row of ax_data, naming its file.
    std::vector<std::string> refused;
    /// The files of ax_data that RegServer answered true for.
    std::vector<std::string> registered;
};

/// The component step of the start.
ComStartResult registerComponents(const ComStartPlaces& places);

}  // namespace plat::core
