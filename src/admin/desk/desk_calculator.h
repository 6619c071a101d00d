#pragma once
// The rules of the desk calculator "Калькулятор" (the one with keys), without
// a window.
//
// It works as a pocket calculator does, one key at a time, with exact
// decimals: digits and the point make the number being typed (at most 16
// digits); an operator works out the operation waiting before it and waits
// with its own; "=" works out the waiting operation, and pressed again
// repeats the last one with the same number.  "%" turns the number being
// typed into per cent: of the first operand before + and -, of one before *
// and /, and of one when nothing waits.  "±" changes the sign of the number
// shown, "←" takes back the last digit typed, "CE" clears the number being
// typed and "C" everything.  A division by zero or a value beyond what a
// Decimal holds shows "Ошибка"; then only a digit, the point, "CE" or "C"
// go on, from nothing.

#include <optional>
#include <string>

#include "platform/values/decimal.h"

namespace plat::admin {

enum class DeskKey {
    Point,
    Add,
    Subtract,
    Multiply,
    Divide,
    Equals,
    Percent,
    Sign,
    Back,
    ClearEntry,
    Clear
};

class DeskCalculator {
public:
    /// A digit key, 0 to 9.
    void digit(int digit);
    void press(DeskKey key);

    /// What the display shows: the number typed as typed ("0.", "-12.50"),
    /// a result without trailing zeros, or "Ошибка".
    const std::string& display() const { return display_; }
    bool failed() const { return failed_; }
    /// The operation that waits for its second operand, as its sign ("+",
    /// "-", "*", "/"), or empty.
    std::string waiting() const;

private:
    enum class Op { None, Add, Subtract, Multiply, Divide };

    values::Decimal shown() const;
    void showValue(const values::Decimal& value);
    void fail();
    /// a op b, or nullopt after fail().
    std::optional<values::Decimal> apply(Op op, const values::Decimal& a, const values::Decimal& b);
    void operation(Op op);
    void equals();
    void percent();

    std::string display_ = "0";
    bool fresh_ = true;  // the next digit starts a new number
    bool failed_ = false;
    std::optional<values::Decimal> first_;  // the waiting operation's first operand
    Op waiting_ = Op::None;
    // what "=" repeats
    Op lastOp_ = Op::None;
    std::optional<values::Decimal> lastOperand_;
};

}  // namespace plat::admin
