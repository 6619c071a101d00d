#pragma once
// The print of one power of attorney (F7 on the list), by the file
// registered for report kind 2 and chosen in the list's report picker.  The
// lines are written into "dov_tmp2.dbf" in the working folder and the file
// goes to the report generator whatever its type, over the one-row cursor
// `dov_tmp1` (power_print_data.h), with the working folder as its data
// folder, the variable `recordcount` (the number of lines), the preview
// title "Доверенность ..." and no progress display.
//
// Refused, with a message and nothing shown: no current document; one
// whose payer, firm or employee no longer exists in the partner table; no
// file chosen, or one found nowhere; "не установлен fastreport !!!" when
// the generator cannot be started.  Messages go through core::alert.

#include <cstdint>
#include <optional>
#include <string>

namespace plat::core {
class aplication;
}
namespace plat::tables {
class DataSession;
}

namespace plat::documents::powers {

struct PowerPrintRequest {
    tables::DataSession& session;       // the list's session
    core::aplication& app;              // the program folder of the delivered templates
    std::optional<int64_t> documentId;  // the current document's id; nullopt: none
    std::string reportFile;             // report1: the chosen variant's first file
};

enum class PowerPrintOutcome {
    Shown,
    NoDocument,   // no current document, or it is gone
    NoParty,      // its payer, firm or employee no longer exists
    NoFile,       // the variant names no file
    Missing,      // the template is nowhere to be found
    NoGenerator,  // the report generator cannot be started
    Failed,       // the wrapper reported the template's failure
};

/// The preview title of a printed power of attorney.
inline constexpr const char* kPowerPrintTitle = "Доверенность ...";

/// print_report: prints the document and tells the user what went wrong.
PowerPrintOutcome printPower(const PowerPrintRequest& request);

}  // namespace plat::documents::powers
