/*
 * Compiles and evaluates template expressions for TemplateScope and fills the brace groups of page
 * texts. Names are resolved by Impl::lookup, first in the source table and then among the
 * published values, while functions come from the library that the constructor extends with the
 * engine's calls. Impl::run keeps the compiled programs by their text, and these stay correct
 * because they are bound to the table and to the map slots that publish() overwrites in place. The
 * first key_to_str evaluates through the scope, the second only takes assignments apart.
 */
#include "reporting/workbook/template_scope.h"

#include <optional>
#include <string_view>

#include "platform/expr/expression.h"
#include "platform/tables/dbf/record_codec.h"
#include "platform/tables/table.h"
#include "platform/values/codepage.h"

namespace plat::reporting::workbook {

namespace {

using values::Value;

std::string lowered(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

TemplateError templateError(const std::string& text, const std::exception& cause) {
    return TemplateError("Ошибка в выражении шаблона \"" + text + "\": " + cause.what());
}

/// Registers an engine call under its bare name and under "this.".
void addCall(expr::FunctionLibrary& lib, const char* name, int minArgs, int maxArgs,
             const EngineCalls::Call& call) {
    // An unset call is not registered at all, so using its name fails like any other unknown
    // function.
    if (!call) return;
    // The body holds its own copy of the call, because the library outlives the constructor's
    // arguments.
    auto body = [call](const expr::Args& a) {
        std::vector<Value> args;
        args.reserve(a.size());
        for (size_t i = 0; i < a.size(); ++i) args.push_back(a[i]);
        return call(args);
    };
    const std::string upper = values::toUpper(name);
    lib.add(
        {.name = upper, .minArgs = minArgs, .maxArgs = maxArgs, .body = body, .takesNulls = true});
    lib.add({.name = "THIS." + upper,
             .minArgs = minArgs,
             .maxArgs = maxArgs,
             .body = body,
             .takesNulls = true});
}

}  // namespace

struct TemplateScope::Impl final : expr::Names {
    tables::Table* source = nullptr;
    expr::FunctionLibrary functions;
    /// Lower-case names; map nodes keep their addresses, so compiled
    /// programs may bind to them.
    std::map<std::string, Value, std::less<>> published;
    // Keyed by the exact text, so two spellings of one expression are compiled separately.
    std::map<std::string, expr::Program, std::less<>> cache;

    std::optional<expr::Binding> lookup(std::string_view alias,
                                        std::string_view name) const override {
        // A field comes before a published value of the same name. The alias is compared as it
        // arrives with the lower-cased table alias, and published keys are lower case too, so
        // names in another case would not match those.
        if (source && (alias.empty() || alias == lowered(source->alias()))) {
            if (std::optional<size_t> i = source->fieldIndex(name)) return fieldBinding(*i);
        }
        const std::string key =
            alias.empty() ? std::string(name) : std::string(alias) + "." + std::string(name);
        auto it = published.find(key);
        if (it == published.end()) return std::nullopt;
        return expr::Binding::slot(it->second);
    }

    expr::Binding fieldBinding(size_t index) const {
        const tables::dbf::Field& field = source->field(index);
        // The type is taken from the field's blank value, so compiling does not depend on the
        // current record.
        const Value blank = tables::dbf::blankValueOf(field.type());
        tables::Table* table = source;
        // Fetches the value at evaluation time, which lets one compiled program follow the table
        // from record to record.
        return expr::Binding{
            [table, index]() -> const Value& { return table->value(index); },
            {.type = blank.type(), .width = field.width(), .decimals = field.decimals()}};
    }

    // With `keep` the program is stored for the next call with the same text; otherwise it lives
    // only until this one ends.
    Value run(const std::string& text, const expr::FunctionLibrary& library, bool keep) {
        try {
            if (keep) {
                auto it = cache.find(text);
                // If compiling throws, nothing is stored, and the next call tries the text again.
                if (it == cache.end())
                    it = cache.emplace(text, expr::compile(text, *this, library)).first;
                return it->second.evaluate();
            }
            expr::Program program = expr::compile(text, *this, library);
            return program.evaluate();
        } catch (const expr::ExprError& e) {
            // Only expression errors are rewritten to quote the text; other exceptions pass
            // through unchanged.
            throw templateError(text, e);
        }
    }
};

TemplateScope::TemplateScope(tables::Table* source, expr::FunctionLibrary functions,
                             EngineCalls calls, std::map<std::string, values::Value> published)
    : impl_(std::make_unique<Impl>()) {
    impl_->source = source;
    impl_->functions = std::move(functions);
    addCall(impl_->functions, "itog", 1, 3, calls.itog);
    addCall(impl_->functions, "col_cnt", 0, 1, calls.col_cnt);
    addCall(impl_->functions, "group_cnt", 0, 3, calls.group_cnt);
    addCall(impl_->functions, "getxfield", 1, 2, calls.getxfield);
    addCall(impl_->functions, "r", 2, 2, calls.r);
    // Goes through publish() so that the names are lower-cased the way lookup needs them.
    for (auto& [name, value] : published) publish(name, std::move(value));
}

// Defined here because destroying the unique_ptr needs the complete Impl.
TemplateScope::~TemplateScope() = default;

values::Value TemplateScope::evaluate(const std::string& text) {
    return impl_->run(text, impl_->functions, true);
}

values::Value TemplateScope::evaluate(const std::string& text,
                                      const std::vector<expr::Function>& extra) {
    // The extras are added to a copy, so their names are gone after this call. Caching the program
    // would be wrong: the same text may come back with other extras, whose bodies may refer to the
    // caller's local variables.
    expr::FunctionLibrary library = impl_->functions;
    for (const expr::Function& f : extra) library.add(f);
    return impl_->run(text, library, false);
}

void TemplateScope::publish(const std::string& name, values::Value value) {
    // An existing name gets the new value in the same map node, so programs compiled earlier see
    // it without being compiled again.
    impl_->published[lowered(name)] = std::move(value);
}

std::string valueText(const values::Value& value) {
    switch (value.type()) {
        case values::Type::Null:
            return std::string();
        case values::Type::Logical:
            return value.logical() ? ".T." : ".F.";
        case values::Type::Number:
            return value.number().normalized().toString();
        case values::Type::Text:
            return value.text();
        case values::Type::Date:
            return value.date().isEmpty() ? std::string() : value.date().toString();
        case values::Type::DateTime:
            return value.dateTime().toString();
    }
    return std::string();
}

std::string key_to_str(const std::string& text, TemplateScope& scope) {
    std::string result = text;
    size_t from = 0;
    for (;;) {
        const size_t open = result.find('{', from);
        if (open == std::string::npos) break;
        // The group ends at the first "}", so an expression cannot contain a brace of its own.
        const size_t close = result.find('}', open + 1);
        if (close == std::string::npos) break;
        // The braces stay in `group` for finding its copies and are stripped for the evaluation.
        // "{n} of {n}" is evaluated once and, with n = 5, becomes "5 of 5".
        const std::string group = result.substr(open, close - open + 1);
        const std::string replacement =
            valueText(scope.evaluate(group.substr(1, group.size() - 2)));
        // Every copy of the group goes; the search goes on after the first
        // replacement, so a value that holds braces is not worked through.
        std::string next;
        size_t pos = 0;
        for (size_t at; (at = result.find(group, pos)) != std::string::npos;
             pos = at + group.size()) {
            next.append(result, pos, at - pos);
            // The position is counted in the new text, whose length differs from the old one. In
            // "No {n}!" with n = 12 the group opens at 3, so the search goes on at 3 + 2 = 5, the
            // "!".
            if (at == open) from = next.size() + replacement.size();
            next += replacement;
        }
        next.append(result, pos, std::string::npos);
        result = std::move(next);
    }
    return result;
}

std::string key_to_str(const std::string& text, const Assign& assign) {
    std::string result = text;
    for (;;) {
        const size_t open = result.find('{');
        if (open == std::string::npos) break;
        const size_t close = result.find('}', open + 1);
        if (close == std::string::npos) break;
        const std::string contents = result.substr(open + 1, close - open - 1);
        // Removed before the contents are examined, so the loop always moves forward and groups
        // that are no assignment disappear as well.
        result.erase(open, close - open + 1);
        // The first "=" divides the group: "{A=b=c}" gives the name A and the text "b=c".
        const size_t eq = contents.find('=');
        if (eq == std::string::npos) continue;
        const std::string name = values::toUpper(values::trimBlanks(contents.substr(0, eq)));
        if (name.empty()) continue;
        // The value is passed on unevaluated and may be empty, as in "{A=}". Calls are made from
        // left to right, and those already made stand when a later "{" is not closed.
        assign(name, values::trimBlanks(contents.substr(eq + 1)));
    }
    return result;
}

}  // namespace plat::reporting::workbook
