#pragma once
// What a template expression may see while a report is made: the source's
// current record by field name, the values the calling report publishes
// (start_date, end_date, cinfo...), the fixed table of template functions and
// the engine's own calls (this.itog, this.col_cnt, this.group_cnt,
// this.getxfield, this.r, also without "this.").  Nothing else: a template is
// outside input and reaches no file, process or table of its own choosing.
//
// Texts are compiled once and kept; each evaluation reads the record the
// source stands on at that moment.

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/expr/functions.h"
#include "platform/values/value.h"

namespace plat::tables {
class Table;
}

namespace plat::reporting::workbook {

/// A template expression that cannot be compiled or evaluated; the message
/// is Russian and quotes the expression.
class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The engine's calls that expressions may make, served by the report being
/// made.  Unset calls are unknown names to the expressions.
struct EngineCalls {
    using Call = std::function<values::Value(const std::vector<values::Value>&)>;
    Call itog;       // itog(calias [, lretvalue [, nrowinc]])
    Call col_cnt;    // col_cnt([ustartcnt])
    Call group_cnt;  // group_cnt([lstruct [, cdelim [, ngroup]]])
    Call getxfield;  // getxfield(cfname [, cc_list])
    Call r;          // r(nkol, nrow)
};

class TemplateScope {
public:
    /// `source` may be null (no fields); it must outlive the scope.
    /// `functions` is the fixed table of template functions.
    TemplateScope(tables::Table* source, expr::FunctionLibrary functions, EngineCalls calls,
                  std::map<std::string, values::Value> published = {});
    ~TemplateScope();
    TemplateScope(const TemplateScope&) = delete;
    TemplateScope& operator=(const TemplateScope&) = delete;

    /// The value of `text` on the source's current record.  Throws
    /// TemplateError.
    values::Value evaluate(const std::string& text);
    /// The same, with `extra` functions seen beside the scope's own (the
    /// parser's XSUM and XSTAT); not kept in the cache.
    values::Value evaluate(const std::string& text, const std::vector<expr::Function>& extra);
    /// Changes or adds a published value (the group text of a level...).
    /// A name with a dot ("this.row_count") is reached as alias.name.
    void publish(const std::string& name, values::Value value);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// A value as a template puts it into a cell or a text: numbers without
/// trailing zeros of their decimals, dates as day.month.year, logicals as
/// .T./.F., null as the empty text.
std::string valueText(const values::Value& value);

/// Brace groups of a page text: each "{expr}" is replaced by the text of
/// its value; a "{" without "}" ends the work and stays with the rest.
std::string key_to_str(const std::string& text, TemplateScope& scope);

/// Brace groups in assignment mode: each "{NAME=value}" is removed from the
/// text and handed to `assign` as NAME (trimmed, upper case) and the value's
/// expression text (trimmed); groups that are no such assignment are removed
/// and have no effect.  A "{" without "}" ends the work as above.
using Assign = std::function<void(const std::string& name, const std::string& valueText)>;
std::string key_to_str(const std::string& text, const Assign& assign);

}  // namespace plat::reporting::workbook
