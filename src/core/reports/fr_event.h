#pragma once
// fr_event: the sink that a report wrapper binds to each of its templates.
// It passes the generator's events on to the wrapper's hooks and answers the
// two questions a template may ask the program:
//
// - a value whose name holds "&" ([&cinfo], [&Prog_info()]): every "&" is
//   removed and the rest evaluated as an expression over the names and the
//   functions the wrapper offers (the print's variables, the fixed function
//   table); any other name is answered with null;
// - a user function (name, up to three argument texts): each non-empty
//   argument is first computed by the shown report (`calc`), then the
//   function of that name from the offered table is called with the values in
//   order (an empty first one leaves the first place null, a later empty one
//   is skipped);
//   the answer is its result, or "?" when there is no such function, the
//   arguments do not fit it or it gives no value.  "showband" and "newpage"
//   (any letter case) are the generator's own: nothing is answered.
//
// A mistake in a "&" expression, or a function that fails on its arguments,
// is a TemplateError naming the wrapper's template file.  Progress is
// ignored.  The sink refers to its parent, which must outlive it.

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/expr/expression.h"
#include "platform/printing/report_object.h"

namespace plat::core {

/// The wrapper as its sink sees it: the eight hooks and what the answers
/// need.  The report wrapper implements it.
class ReportHooks {
public:
    virtual ~ReportHooks() = default;
    virtual void onbegindoc() = 0;
    virtual void onbeforeprint(printing::ReportComponent& view) = 0;
    virtual void onbeginpage(int page) = 0;
    virtual void onendpage(int page) = 0;
    virtual void onenddoc() = 0;
    virtual void onobjectclick(printing::ReportComponent& view) = 0;
    /// The width (mm) is passed by reference: a hook may change it.
    virtual void onprintcolumn(int column, double& width) = 0;
    virtual void onprintreport() = 0;

    /// The shown report's value of one of its expressions (frapp.calc).
    virtual values::Value calc(std::string_view expression) = 0;
    /// The names a "&" value may name, and the functions it and a user
    /// function may call.  Both live as long as the hooks do.
    virtual const expr::Names& valueNames() const = 0;
    virtual const expr::FunctionLibrary& valueFunctions() const = 0;
    /// The template named in messages.
    virtual std::string templateFile() const = 0;
};

class fr_event final : public printing::ReportEvents {
public:
    explicit fr_event(ReportHooks& parent) : parent_(parent) {}

    void onBeginDoc() override { parent_.onbegindoc(); }
    void onBeforePrint(printing::ReportComponent& view) override { parent_.onbeforeprint(view); }
    void onBeginPage(int page) override { parent_.onbeginpage(page); }
    void onEndPage(int page) override { parent_.onendpage(page); }
    void onEndDoc() override { parent_.onenddoc(); }
    void onObjectClick(printing::ReportComponent& view) override { parent_.onobjectclick(view); }
    void onPrintColumn(int column, double& width) override { parent_.onprintcolumn(column, width); }
    void onPrintReport() override { parent_.onprintreport(); }
    void onProgress(int) override {}

    std::optional<values::Value> onGetValue(std::string_view name) override;
    std::optional<values::Value> onUserFunction(std::string_view name,
                                                std::span<const std::string> args) override;

private:
    ReportHooks& parent_;
    /// "&" expressions compiled once, by their text.
    std::map<std::string, expr::Program, std::less<>> programs_;
};

}  // namespace plat::core
