#pragma once
// A definition of the report writer: a table of objects that `my_report`
// prints.  The program reads two of its records:
//
//  - the header (object type 1, object code 53): `expr` holds the printer
//    settings, one "KEY=value" entry per line, and `tag` and `tag2` the
//    printer device as the writer stored it;
//  - the layout (object type 2): `expr` holds the page layout as the text of
//    a .frf template, whose table sources are read from the definition's own
//    folder.
//
// A report definition has the extension .rpd, a label definition .lbd.  The
// memos of a definition lie in the .fpt of its name, as for every table, so a
// report and a label definition never share a name.  Nothing here opens a
// window.

#include <optional>
#include <string>
#include <vector>

namespace plat::tables {
class DataSession;
}

namespace plat::reporting {

inline constexpr const char* kReportDefinitionExtension = ".rpd";
inline constexpr const char* kLabelDefinitionExtension = ".lbd";
/// The scratch file of the settings text, in the session's default folder.
inline constexpr const char* kPrinterSettingsScratch = "rep_info.rpt";

inline constexpr int kHeaderObjectType = 1;
inline constexpr int kHeaderObjectCode = 53;
inline constexpr int kLayoutObjectType = 2;

/// One installed printer, as the list of installed printers gives it.
struct PrinterSetup {
    std::string name;
    std::string port;
    bool isDefault = false;
    int orientation = 1;  // 1 portrait, 2 landscape
    int paperSize = 9;    // 9 A4, 8 A3, 11 A5, 1 Letter, 5 Legal, 256 other
    int copies = 1;
    int defaultSource = 7;   // automatic
    int printQuality = 600;  // dots per inch
};

/// The file of a definition: the name with the extension of its kind, unless
/// it has an extension already.
std::string definitionFile(const std::string& rpt_name, bool label);

/// The settings text for `printer`, one entry per line (CR LF), given the
/// header's stored text: an orientation or paper line that it holds wins.
std::string printerSettingsText(const PrinterSetup& printer, const std::string& stored);

/// setrepprint: writes the settings of printer `printerName` (the default
/// one when empty) into the header of the definition `file`, through the
/// scratch file in the session's default folder.  False, with nothing
/// changed, when no printer is installed, the printer is not among them,
/// the file is missing, it has no header or the scratch file cannot be
/// made.  The definition is opened in `session` under an alias of its own
/// and closed again; the session's other tables are left as they were.
bool writePrinterSettings(tables::DataSession& session, const std::string& file,
                          const std::vector<PrinterSetup>& printers,
                          const std::string& printerName);

/// The layout text of the definition `file`; nullopt when it has none or
/// cannot be opened.
std::optional<std::string> definitionLayout(tables::DataSession& session, const std::string& file);

/// The header's settings text of the definition `file`; nullopt when it
/// has no header or cannot be opened.
std::optional<std::string> definitionSettings(tables::DataSession& session,
                                              const std::string& file);

}  // namespace plat::reporting
