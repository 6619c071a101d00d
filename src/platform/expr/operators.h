#pragma once
// The meaning of the operators on values, shared by the evaluator and the
// built-in functions.  Each throws EvalError at `position` on a type mismatch,
// a division by zero or an overflow.

#include <cstddef>

#include "platform/expr/syntax.h"
#include "platform/values/value.h"

namespace plat::expr {

/// No text that the language computes grows beyond this many bytes, so that
/// no expression can exhaust memory.
inline constexpr size_t kMaxTextBytes = 1'000'000;

/// The three answers of a comparison or a logical operator.  They live for the
/// whole run, so nodes hand out references to them.
const values::Value& trueValue();
const values::Value& falseValue();
const values::Value& nullValue();
inline const values::Value& logicalValue(bool b) {
    return b ? trueValue() : falseValue();
}

/// + - * / % ^ on two non-null values into `out`.
void arithmetic(syntax::Op op, const values::Value& a, const values::Value& b, values::Value& out,
                int position);

/// = == <> < > <= >= on two non-null values.
bool compare(syntax::Op op, const values::Value& a, const values::Value& b, int position);

/// "=" as the language means it: texts only as far as `b` reaches, other
/// types exactly; values of different types are a mismatch.
bool equalsByRule(const values::Value& a, const values::Value& b, int position);

/// Throws EvalError kTextTooLong when `bytes` is beyond kMaxTextBytes.
void checkTextSize(size_t bytes, int position);

}  // namespace plat::expr
