/*
 * A rule is tested by compiling it against the fields of the table and a library of two functions,
 * without evaluating it. FieldNames answers the compiler's questions about names with typed
 * blanks, and a compile error becomes the message returned to the caller. Passing says nothing
 * about the type of the result.
 */
#include "documents/partners/colour_rule.h"

#include <vector>

#include "platform/expr/expression.h"
#include "platform/tables/dbf/record_codec.h"
#include "platform/tables/table.h"

namespace plat::documents {

namespace {

/// The fields of one table, by bare name or under its alias, bound to
/// blank values of their types: enough to compile against, never run.
class FieldNames final : public expr::Names {
public:
    explicit FieldNames(tables::Table& table) : table_(table) {
        // One blank for each field, in field order, so that the index found in lookup serves both
        // the table and blanks_.
        for (size_t i = 0; i < table.fieldCount(); ++i) blanks_.push_back(blankOf(table.field(i)));
    }

    std::optional<expr::Binding> lookup(std::string_view alias,
                                        std::string_view name) const override {
        // With the alias `postav`, both `name` and `postav.name` reach the field, while another
        // alias before the dot finds nothing.
        if (!alias.empty() && alias != table_.alias()) return std::nullopt;
        const std::optional<size_t> index = table_.fieldIndex(name);
        if (!index) return std::nullopt;
        const tables::dbf::Field& field = table_.field(*index);
        return expr::Binding::slot(blanks_[*index], shapeOf(field));
    }

private:
    static values::Value blankOf(const tables::dbf::Field& field);
    static expr::Shape shapeOf(const tables::dbf::Field& field);

    tables::Table& table_;
    std::vector<values::Value> blanks_;
};

values::Value FieldNames::blankOf(const tables::dbf::Field& field) {
    return tables::dbf::blankValueOf(field.type());
}

expr::Shape FieldNames::shapeOf(const tables::dbf::Field& field) {
    const values::Value blank = blankOf(field);
    // The type is taken from the blank itself, so the shape cannot disagree with the value bound
    // beside it.
    return {.type = blank.type(), .width = field.width(), .decimals = field.decimals()};
}

/// IIF and RGB, the only calls a rule may make.
const expr::FunctionLibrary& ruleFunctions() {
    // Built once, on the first check, and shared by the later ones.
    static const expr::FunctionLibrary library = [] {
        expr::FunctionLibrary lib;
        for (const char* name : {"IIF", "RGB"})
            if (const expr::Function* f = expr::FunctionLibrary::builtins().find(name)) lib.add(*f);
        return lib;
    }();
    return library;
}

}  // namespace

std::optional<std::string> colourRuleFault(std::string_view rule, tables::Table& table) {
    if (values::trimBlanks(rule).empty()) return std::nullopt;
    try {
        const FieldNames names(table);
        // The compiled expression is dropped; only whether compile throws an ExprError matters
        // here.
        expr::compile(rule, names, ruleFunctions());
    } catch (const expr::ExprError& error) {
        return std::string(error.what()) + " (позиция " + std::to_string(error.position()) + ")";
    }
    return std::nullopt;
}

}  // namespace plat::documents
