#pragma once
// frwrap: the one way the program shows report-generator templates (.frf).
// A print makes one wrapper per request, with the template's full name and,
// when the template reads tables from disk, the folder that holds them;
// reads `frapp()`, sets its title and progress flag, calls showreport() and
// drops the wrapper.
//
// Contract:
// - `create` gives nullptr when the generator cannot be started; the caller
//   then has no wrapper (and says so, or not, as its print requires).
// - The wrapper owns every template it made (`reports`, in the order added),
//   their duplicates and the composite; `frapp()` is built on its first call
//   and fixed from then on: the single template, or a composite of all of
//   them, the last added first.  A template added later is not shown.
// - Unless made with `noEvent`, a sink (core::fr_event) is bound to every
//   template until the wrapper is dropped; its hooks, empty here, are for a
//   subclass.  "&" values see the variables the print sets, the fields of
//   the rows it hands over (alias.field; a plain name: the rows handed
//   first) and the fixed function table (core/reports/template_functions.h).
// - With a data folder, each template's database "database1" is pointed at
//   it in the form `use_ole_db` names at the time the template is added.
// - `show()` runs frapp's showreport(); a missing template, one of another
//   format or one with a mistake is told in Russian with the file and the
//   line (core/ui/interaction.h), and the program goes on.
// - Dropping the wrapper unbinds the sink, releases the templates, erases
//   the files handed to `eraseOnRelease` (errors ignored) and puts the main
//   session's default folder back (SetDefDir).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/reports/fr_event.h"
#include "platform/expr/functions.h"
#include "platform/printing/report_object.h"

namespace plat::core {
class aplication;
}

namespace plat::reporting {

struct FrwrapOptions {
    /// Full name of the first template; empty: none yet.
    std::string report;
    /// Folder of the tables the templates read; empty: they keep their own.
    std::string dataDir;
    /// No sink: no template's events are handled.
    bool noEvent = false;
};

class frwrap : public core::ReportHooks {
public:
    /// Init: nullptr when the generator's template object cannot be made.
    /// `Wrapper` is frwrap or a subclass constructible from (app, options).
    template <class Wrapper = frwrap>
    static std::unique_ptr<Wrapper> create(core::aplication& app, const FrwrapOptions& options) {
        if (!generatorAvailable()) return nullptr;
        return std::make_unique<Wrapper>(app, options);
    }
    static bool generatorAvailable();

    frwrap(core::aplication& app, const FrwrapOptions& options);
    /// Destroy.
    ~frwrap() override;
    frwrap(const frwrap&) = delete;
    frwrap& operator=(const frwrap&) = delete;

    // --- properties ---
    const std::string& datadir() const { return datadir_; }
    bool noevent() const { return noevent_; }
    /// Copied to the composite and its members when the composite is built.
    bool showprogress = false;

    /// A template of `reportName` (full name); nullptr when the generator
    /// cannot make one.  `tableName` and `objectName`: a table for the
    /// template's table component of that name; `noDup`: no duplicate.
    printing::ReportObject* addreport(const std::string& reportName,
                                      const std::string& tableName = {},
                                      const std::string& objectName = {}, bool noDup = false);
    /// Points `report`'s "database1" at `dataDir` (and the component
    /// `objectName` at `tableName`); nothing when it has no "database1".
    void set_dir(printing::ReportObject& report, const std::string& dataDir,
                 const std::string& tableName = {}, const std::string& objectName = {});
    /// The copy of `reportName` that addreport makes when the screen property
    /// `dup_report` is on; kept in `duplicates()`, never shown.
    void dup_report(const std::string& reportName, const std::string& tableName,
                    const std::string& objectName);
    /// The object to show; nullptr when there is none.
    printing::Report* frapp();

    /// Shows frapp; false, after a message naming the file and the line,
    /// when a template cannot be shown.  Nothing to show: false, silently.
    bool show();

    /// A variable the templates may name ([cinfo], [&cinfo]).
    void setVariable(std::string_view name, values::Value value);
    /// Rows for the templates' source of that name, whose fields "&" values
    /// may name too; not owned.
    void handOver(std::string_view source, printing::DataSource& rows);
    /// A file erased when the wrapper is dropped (tmp_frep).
    void eraseOnRelease(std::string path);

    const std::vector<std::unique_ptr<printing::ReportObject>>& reports() const;
    const std::vector<std::unique_ptr<printing::ReportObject>>& duplicates() const;
    /// The sink; nullptr with noEvent.
    const core::fr_event* EvHandler() const;

    // --- hooks, empty; a subclass fills them ---
    void onbegindoc() override {}
    void onbeforeprint(printing::ReportComponent&) override {}
    void onbeginpage(int) override {}
    void onendpage(int) override {}
    void onenddoc() override {}
    void onobjectclick(printing::ReportComponent&) override {}
    void onprintcolumn(int, double&) override {}
    void onprintreport() override {}

    // --- what the sink asks ---
    values::Value calc(std::string_view expression) override;
    const expr::Names& valueNames() const override;
    const expr::FunctionLibrary& valueFunctions() const override;
    std::string templateFile() const override;

protected:
    core::aplication& app() { return app_; }

private:
    struct State;
    core::aplication& app_;
    std::string datadir_;
    bool noevent_;
    std::unique_ptr<State> s_;
};

}  // namespace plat::reporting
