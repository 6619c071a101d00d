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

#include <optional>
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

/// How a field's value is printed.
std::string printedValue(const values::Value& v);

/// A compiled box text.
class BoxText {
public:
    BoxText() = default;
    /// Compiles every field; BoxTextError names a bad one.
    BoxText(const SplitText& text, const expr::Names& names,
            const expr::FunctionLibrary& functions);

    bool isConstant() const { return fields_ == 0; }
    /// BoxTextError names a field that cannot be evaluated.
    std::string render();

private:
    struct Segment {
        std::string literal;  // the field's text when `program` is set
        std::optional<expr::Program> program;
    };
    std::vector<Segment> segments_;
    int fields_ = 0;
};

}  // namespace plat::printing
