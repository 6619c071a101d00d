// Choices, tests, nulls and lists.

#include "platform/expr/builtins.h"
#include "platform/expr/messages.h"
#include "platform/expr/operators.h"
#include "platform/expr/syntax.h"

namespace plat::expr::builtins {
namespace {

using syntax::Op;
using values::Type;
using values::Value;

// The common shape of alternatives: one type, the widest width.
Shape either(std::span<const Shape> shapes) {
    if (shapes.empty()) return {};
    Shape out = shapes[0];
    for (const Shape& s : shapes) {
        // Alternatives of different types have no common shape, so the default one is returned.
        if (s.type != out.type) return {};
        // Width 0 means not known and sticks once met: 5 and 12 give 12, but 5, 0 and 12 give 0.
        out.width = (s.width == 0 || out.width == 0) ? 0 : std::max(out.width, s.width);
        out.decimals = std::max(out.decimals, s.decimals);
    }
    return out;
}

// The final true sets these functions apart from those made by define: their bodies receive null
// arguments and decide themselves what a null means.
void defineWithNulls(FunctionLibrary& lib, const char* name, int minArgs, int maxArgs,
                     std::function<Value(const Args&)> body,
                     std::function<Shape(const ShapeArgs&)> shape) {
    lib.add(Function{name, minArgs, maxArgs, std::move(body), std::move(shape), true});
}

// INLIST(x, v1, ...): x "=" one of the values; null when none matches and a
// value or x is null.
Value inList(const Args& a) {
    if (a[0].isNull()) return Value();
    bool sawNull = false;
    for (size_t i = 1; i < a.size(); ++i) {
        if (a[i].isNull()) {
            // A null doesn't end the search, since a later value may still match: INLIST(3, null,
            // 3) is true, INLIST(3, null, 4) is null and INLIST(3, 4) is false.
            sawNull = true;
        } else if (equalsByRule(a[0], a[i], a.position())) {
            return true;
        }
    }
    return sawNull ? Value() : Value(false);
}

// MIN and MAX over values of one type; texts compare in full.
Value extreme(const Args& a, int wanted) {
    // `wanted` is -1 for the smallest and 1 for the largest. Starting at a[0] is sound because
    // both registrations demand at least two arguments.
    size_t best = 0;
    for (size_t i = 1; i < a.size(); ++i) {
        // Dates and date-times may be mixed; other types must be equal.
        bool dates =
            (a[i].isDate() || a[i].isDateTime()) && (a[best].isDate() || a[best].isDateTime());
        if (a[i].type() != a[best].type() && !dates) a.fail(msg::kTypeMismatch);
        // Multiplying by `wanted` turns the comparison round for MIN. Only a strictly better value
        // replaces the best, so among equals the earliest is returned.
        bool better = a[i].isText() ? values::compareText(a[i].text(), a[best].text()) * wanted > 0
                                    : compare(wanted < 0 ? Op::Less : Op::Greater, a[i], a[best],
                                              a.position());
        if (better) best = i;
    }
    return a[best];
}

}  // namespace

void addLogic(FunctionLibrary& lib) {
    // A condition that is null or not logical selects the third argument. The shape rule skips the
    // condition and joins the two results.
    defineWithNulls(
        lib, "IIF", 3, 3,
        [](const Args& a) { return a[0].isLogical() && a[0].logical() ? a[1] : a[2]; },
        [](const ShapeArgs& a) { return either(a.shapes.subspan(1)); });
    defineWithNulls(
        lib, "EMPTY", 1, 1, [](const Args& a) { return Value(a[0].isEmpty()); },
        always(Type::Logical, 1));
    defineWithNulls(
        lib, "ISNULL", 1, 1, [](const Args& a) { return Value(a[0].isNull()); },
        always(Type::Logical, 1));
    defineWithNulls(
        lib, "NVL", 2, 2, [](const Args& a) { return a[0].isNull() ? a[1] : a[0]; },
        [](const ShapeArgs& a) { return either(a.shapes); });
    defineWithNulls(
        lib, "EVL", 2, 2, [](const Args& a) { return a[0].isEmpty() ? a[1] : a[0]; },
        [](const ShapeArgs& a) { return either(a.shapes); });
    defineWithNulls(lib, "INLIST", 2, 25, inList, always(Type::Logical, 1));
    // Both bounds are included. The upper one is compared only if the lower test holds, and a null
    // argument makes the result null because define is used.
    define(
        lib, "BETWEEN", 3, 3,
        [](const Args& a) {
            return Value(compare(Op::GreaterEqual, a[0], a[1], a.position()) &&
                         compare(Op::LessEqual, a[0], a[2], a.position()));
        },
        always(Type::Logical, 1));
    // A mix of dates and date-times is accepted when evaluated, but `either` then gives no fixed
    // shape.
    define(
        lib, "MIN", 2, -1, [](const Args& a) { return extreme(a, -1); },
        [](const ShapeArgs& a) { return either(a.shapes); });
    define(
        lib, "MAX", 2, -1, [](const Args& a) { return extreme(a, 1); },
        [](const ShapeArgs& a) { return either(a.shapes); });
}

}  // namespace plat::expr::builtins
