#pragma once
// The one expression language: index keys, filters, the event catalogue,
// template cells, the report generator and colour rules (docs/expressions.md
// is its reference, with every built-in function).
//
// A text is parsed once (`Expression::parse`), compiled against the names and
// functions of its use (`Expression::compile`) and evaluated many times
// (`Program::evaluate`).  Keywords and names are case-insensitive.
//
//   fields      name, alias.field, alias->field  (looked up through Names)
//   calls       f(x, ...), and alias.f(x) for the function named "ALIAS.F"
//   constants   12.50  'text' "text" [text]  .T. .F. .NULL.
//               {^2005-03-15} {^2005-03-15 10:30:00} {15.03.2005} {}
//   operators   ( )  ^ **  * / %  + -  $  = == <> != # < > <= >=
//               .not. not !   .and. and   .or. or
//
// Texts compare by their Windows-1251 bytes; "=", "<>", "<", ">", "<=" and
// ">=" compare a text only as far as the right-hand side reaches ("ABC" =
// "AB" is true, "AB" = "ABC" false), "==" compares exactly.  "a $ b" tells
// whether b holds a; an empty a is held by none.  A null operand gives null;
// .F. .and. null is .F., .T. .or. null is .T.; IIF chooses its branch by a
// true condition and evaluates only that branch.
//
// Every error carries a Russian message and the 1-based character position of
// what caused it.  No input can crash the parser, overflow the stack or make it
// run long: texts are limited to kMaxLength characters and nesting to
// kMaxDepth.  User-typed values never become expression text; they enter as
// names bound to values (Binding::slot).

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/expr/functions.h"
#include "platform/expr/names.h"
#include "platform/values/value.h"

namespace plat::expr {

class ExprError : public std::runtime_error {
public:
    ExprError(const std::string& message, int position)
        : std::runtime_error(message), position_(position) {}
    /// 1-based character position in the expression text.
    int position() const { return position_; }

private:
    int position_;
};

/// Bad syntax, a text too long or nested too deep.
class ParseError : public ExprError {
public:
    using ExprError::ExprError;
};

/// An unknown name or function, or a wrong number of arguments.
class CompileError : public ExprError {
public:
    using ExprError::ExprError;
};

/// A type mismatch, division by zero, an overflow... during evaluation.
class EvalError : public ExprError {
public:
    using ExprError::ExprError;
};

class Program;

class Expression {
public:
    static constexpr int kMaxLength = 8000;  // characters
    static constexpr int kMaxDepth = 200;    // nested operators, calls, parentheses

    /// Throws ParseError.  An empty or blank text is an error too.
    static Expression parse(std::string_view text);

    /// Binds names and functions; throws CompileError.  `names` must outlive
    /// the program only as far as its bindings require.
    Program compile(const Names& names,
                    const FunctionLibrary& functions = FunctionLibrary::builtins()) const;

    const std::string& text() const;

    Expression(Expression&&) noexcept;
    Expression& operator=(Expression&&) noexcept;
    Expression(const Expression&);  // shares the parsed tree
    Expression& operator=(const Expression&);
    ~Expression();

private:
    struct Parsed;
    explicit Expression(std::shared_ptr<const Parsed> parsed);
    std::shared_ptr<const Parsed> parsed_;
};

/// A compiled expression.  Evaluation reuses buffers inside the program: one
/// program serves one thread, and is not re-entered from its own functions.
class Program {
public:
    /// The value, valid until the next evaluate().  Throws EvalError.
    const values::Value& evaluate();
    /// For filters and conditions: true only for .T.; null gives false; a
    /// result that is not logical throws EvalError.
    bool test();
    /// The result's type and width before any evaluation, from the fields'
    /// declared shapes and the functions' rules ("UPPER(name)" over C(40) is
    /// {Text, 40}).  type Null when the type is not fixed (IIF of two types).
    Shape shape() const;
    const std::string& text() const;

    Program(Program&&) noexcept;
    Program& operator=(Program&&) noexcept;
    ~Program();

private:
    friend class Expression;
    struct Impl;
    explicit Program(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

/// Parse and compile in one step; throws ParseError or CompileError.
Program compile(std::string_view text, const Names& names,
                const FunctionLibrary& functions = FunctionLibrary::builtins());

}  // namespace plat::expr
