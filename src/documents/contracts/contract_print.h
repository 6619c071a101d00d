#pragma once
// The print of one contract (F7 on the list), by the file registered for
// report kind 1 and chosen in the list's report picker.  The file goes to
// the report generator whatever its type, over the one-row cursor `tmpdog`
// (contract_rules.h), with the preview title "Договор ..." and without a
// progress display; the generator tells the user of a file it cannot read,
// with its name and line.
//
// Refused, with a message and nothing shown: no current contract; a
// contract whose firm or partner no longer exists in the partner table
// (a blank contract is never printed); no file chosen, or one found
// nowhere; "не установлен fastreport !!!" when the generator cannot be
// started.  Messages go through core::alert; nothing is written.

#include <cstdint>
#include <optional>
#include <string>

namespace plat::core {
class aplication;
}
namespace plat::tables {
class DataSession;
}

namespace plat::documents::contracts {

struct ContractPrintRequest {
    tables::DataSession& session;       // the list's session
    core::aplication& app;              // the program folder of the delivered templates
    std::optional<int64_t> contractId;  // the current contract's id; nullopt: none
    std::string reportFile;             // report1: the chosen variant's first file
};

/// How a print ended.
enum class ContractPrintOutcome {
    Shown,        // the report was shown
    NoContract,   // no current contract, or it is gone
    NoFirm,       // its firm no longer exists
    NoPartner,    // its partner no longer exists
    NoFile,       // the variant names no file
    Missing,      // the template is nowhere to be found
    NoGenerator,  // the report generator cannot be started
    Failed,       // the wrapper reported the template's failure
};

/// The preview title of a printed contract.
inline constexpr const char* kContractPrintTitle = "Договор ...";

/// print_report: prints the contract and tells the user what went wrong.
ContractPrintOutcome printContract(const ContractPrintRequest& request);

}  // namespace plat::documents::contracts
