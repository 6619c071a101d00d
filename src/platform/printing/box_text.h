#pragma once
// The text of a box: literal text with [expression] fields.
//
// `splitBoxText` cuts a text into literal pieces and field expressions.  A
// field runs from "[" to its matching "]"; brackets and quotes inside it nest
// as the expression language has them ("[IIF(x, 'a]', [b])]" is one field).
// "[[" is a literal "[".  The totals sum(EXPR) and count() inside a field are
// taken out and replaced by the names `_agg1`, `_agg2`...: the layout engine
// feeds those names from the rows it prints, EXPR being evaluated per row.
//
// `BoxText` holds the compiled fields; `render` gives the text as printed:
// texts without trailing blanks, numbers as they are held, dates as
// dd.mm.yyyy, logicals as "Да"/"Нет", null as nothing.
//
// Given hooks, two kinds of field are asked of them when printed instead of
// being evaluated: one that holds "&" outside quotes ([&cinfo], by its whole
// text), and
// one that is a single call of a function the library does not hold
// ([Propis(plat.summa)], with the texts of its arguments).  Without hooks the
// first prints nothing and the second is an unknown function.

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/expr/expression.h"

namespace plat::printing {

/// A box text that cannot be split; the message is Russian.
class BoxTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Total {
    enum class Kind { Sum, Count } kind = Kind::Sum;
    std::string argument;  // the expression summed; empty for count()
    std::string name;      // "_agg1"...
    int line = 0;          // of the box, for messages; set by the layout engine
};

struct TextPiece {
    std::string literal;  // when `field` is empty
    std::string field;    // the expression, totals replaced by their names
};

struct SplitText {
    std::vector<TextPiece> pieces;
    std::vector<Total> totals;
};

/// `firstTotal` numbers the totals' names so that they are unique in a report.
SplitText splitBoxText(std::string_view text, int firstTotal = 1);

/// Where the fields that a report cannot answer itself are asked.
class FieldHooks {
public:
    virtual ~FieldHooks() = default;
    /// nullopt: the field prints nothing.
    virtual std::optional<values::Value> getValue(std::string_view name) = 0;
    /// `args` as written, at most three; nullopt: the field prints nothing.
    virtual std::optional<values::Value> userFunction(std::string_view name,
                                                      std::span<const std::string> args) = 0;
};

/// How a field's value is printed.
std::string printedValue(const values::Value& v);

/// A compiled box text.
class BoxText {
public:
    BoxText() = default;
    /// Compiles every field; BoxTextError names a bad one.
    BoxText(const SplitText& text, const expr::Names& names, const expr::FunctionLibrary& functions,
            FieldHooks* hooks = nullptr);

    /// BoxTextError names a field that cannot be evaluated.
    std::string render();

private:
    enum class Asks { Nothing, Value, Function };
    struct Segment {
        std::string literal;  // the field's text when it is a field
        std::optional<expr::Program> program;
        Asks asks = Asks::Nothing;
        std::string function;  // Asks::Function: the name, and its arguments
        std::vector<std::string> args;
    };
    std::string ask(const Segment& s) const;

    std::vector<Segment> segments_;
    FieldHooks* hooks_ = nullptr;
};

}  // namespace plat::printing
