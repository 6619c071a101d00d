#pragma once
// The functions an expression may call.
//
// A FunctionLibrary maps upper-case names to functions.  `builtins()` is the
// language's own library (texts, numbers, dates, IIF, INLIST...); a use copies
// it and adds its own functions (the core adds its amount-in-words routine).
// The built-in functions compute only from their arguments and the clock:
// none reaches files, processes or writes.  Compiling copies what it needs, so a library
// may be dropped once the programs are compiled.

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "platform/expr/names.h"
#include "platform/values/value.h"

namespace plat::expr {

/// The arguments of one call.  References stay valid for the call only.
class Args {
public:
    Args(std::span<const values::Value* const> values, int position)
        : values_(values), position_(position) {}
    size_t size() const { return values_.size(); }
    const values::Value& operator[](size_t i) const { return *values_[i]; }
    /// 1-based character position of the call in the expression text.
    int position() const { return position_; }

    // Typed access: a wrong type throws EvalError "Неверный тип аргумента"
    // at the call's position.
    const std::string& text(size_t i) const;
    const values::Decimal& number(size_t i) const;
    /// A whole number (the fraction is cut); beyond int range is an error.
    int integer(size_t i) const;
    bool logical(size_t i) const;
    values::Date date(size_t i) const;
    /// Throws EvalError with `message` at the call's position.
    [[noreturn]] void fail(const std::string& message) const;

private:
    std::span<const values::Value* const> values_;
    int position_;
};

/// Shapes of a call's arguments, and their values where an argument is a
/// constant (nullptr otherwise), for a function's `shape` rule.
struct ShapeArgs {
    std::span<const Shape> shapes;
    std::span<const values::Value* const> constants;
};

struct Function {
    std::string name;  // upper case
    int minArgs = 0;
    int maxArgs = 0;                                 // -1: any number
    std::function<values::Value(const Args&)> body;  // IIF is always evaluated lazily
    /// The result's shape from the arguments' shapes; unset gives Shape{}.
    std::function<Shape(const ShapeArgs&)> shape;
    /// false: a null argument makes the result null without calling `body`.
    /// true: `body` sees nulls (ISNULL, NVL, EMPTY, IIF...).
    bool takesNulls = false;
    /// Optional: what `body` gives for a call whose last argument is a field
    /// with stored bytes (Binding::bytes), worked out from those bytes in
    /// their code page; `leading` holds the other arguments.  Used whenever
    /// the bytes are at hand, `body` otherwise.
    std::function<values::Value(const Args& leading, std::string_view bytes, values::CodePage)>
        bytesBody;
};

class FunctionLibrary {
public:
    FunctionLibrary() = default;  // empty
    /// The language's own functions.
    static const FunctionLibrary& builtins();

    /// Adds `f`, replacing a function of the same name.
    void add(Function f);
    /// nullptr when there is none; `name` in any letter case.
    const Function* find(std::string_view name) const;

private:
    std::map<std::string, Function, std::less<>> byName_;
};

}  // namespace plat::expr
