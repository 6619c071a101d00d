/*
 * Works a pocket calculator as a small state machine around the display text, which is both what
 * is shown and the operand that shown() parses back. digit and press edit that text, while
 * operators, "=" and "%" compute through apply and put the result back with showValue. fresh_
 * tells a finished number from one still being typed. first_ is set whenever waiting_ is not None,
 * and lastOperand_ whenever lastOp_ is not, so they are dereferenced without a check; keep each
 * pair in step.
 */
#include "admin/desk/desk_calculator.h"

namespace plat::admin {

namespace {

constexpr int kDigits = 16;  // what the display holds

// Sign and point are left out, so "-12.50" counts as 4.
int digitsOf(const std::string& text) {
    int count = 0;
    for (char c : text) count += c >= '0' && c <= '9';
    return count;
}

}  // namespace

values::Decimal DeskCalculator::shown() const {
    return values::Decimal::parse(display_).value_or(values::Decimal());
}

void DeskCalculator::showValue(const values::Decimal& value) {
    // as many decimals as the display has room for beside the whole part
    const int whole = value.integerDigits();
    // A whole part of 5 digits leaves 11 decimals, one of 16 leaves none, and one of 17 is an
    // error. Callers that go on computing must therefore test failed_ afterwards.
    if (whole > kDigits) return fail();
    const values::Decimal fitted = value.rounded(kDigits - whole).normalized();
    display_ = fitted.isZero() ? "0" : fitted.toString();
}

void DeskCalculator::fail() {
    display_ = "Ошибка";
    failed_ = true;
    // Makes the next digit replace the error word instead of being added to it.
    fresh_ = true;
    first_.reset();
    waiting_ = lastOp_ = Op::None;
    lastOperand_.reset();
}

std::string DeskCalculator::waiting() const {
    switch (waiting_) {
        case Op::Add:
            return "+";
        case Op::Subtract:
            return "-";
        case Op::Multiply:
            return "*";
        case Op::Divide:
            return "/";
        case Op::None:
            break;
    }
    return {};
}

std::optional<values::Decimal> DeskCalculator::apply(Op op, const values::Decimal& a,
                                                     const values::Decimal& b) {
    try {
        switch (op) {
            case Op::Add:
                return a + b;
            case Op::Subtract:
                return a - b;
            case Op::Multiply:
                return a * b;
            case Op::Divide:
                // Leaves the switch for the shared fail() below, which an overflow reaches through
                // the empty catch.
                if (b.isZero()) break;
                return a / b;
            case Op::None:
                return b;
        }
    } catch (const values::DecimalOverflow&) {
    }
    fail();
    return std::nullopt;
}

void DeskCalculator::digit(int digit) {
    if (digit < 0 || digit > 9) return;
    failed_ = false;
    // A lone "0" is replaced, so 0 then 7 gives "7", while "0." is kept and grows to "0.7".
    if (fresh_ || display_ == "0") {
        display_ = std::to_string(digit);
        fresh_ = false;
        return;
    }
    if (digitsOf(display_) >= kDigits) return;
    display_ += static_cast<char>('0' + digit);
}

void DeskCalculator::press(DeskKey key) {
    // While the error word is shown, the remaining keys are ignored; the sign key, for one, would
    // put a minus in front of the word.
    if (failed_ && key != DeskKey::Point && key != DeskKey::ClearEntry && key != DeskKey::Clear)
        return;
    switch (key) {
        case DeskKey::Point:
            failed_ = false;
            if (fresh_) {
                display_ = "0.";
                fresh_ = false;
            } else if (display_.find('.') == std::string::npos) {
                display_ += '.';
            }
            break;
        case DeskKey::Add:
            operation(Op::Add);
            break;
        case DeskKey::Subtract:
            operation(Op::Subtract);
            break;
        case DeskKey::Multiply:
            operation(Op::Multiply);
            break;
        case DeskKey::Divide:
            operation(Op::Divide);
            break;
        case DeskKey::Equals:
            equals();
            break;
        case DeskKey::Percent:
            percent();
            break;
        case DeskKey::Sign:
            if (display_ == "0" || display_ == "0.") break;
            display_ = display_.front() == '-' ? display_.substr(1) : "-" + display_;
            break;
        case DeskKey::Back:
            if (fresh_) break;
            display_.pop_back();
            // Taking the last digit from "-5" leaves a bare minus, which becomes "0" as an empty
            // text does.
            if (display_.empty() || display_ == "-") display_ = "0";
            break;
        // first_ and waiting_ are kept, so 5 + 3 CE 4 = gives 9.
        case DeskKey::ClearEntry:
            display_ = "0";
            fresh_ = true;
            failed_ = false;
            break;
        case DeskKey::Clear:
            *this = DeskCalculator();
            break;
    }
}

// Works strictly from left to right: in 2 + 3 * 4 = the "*" first shows 5, and "=" then gives 20.
void DeskCalculator::operation(Op op) {
    // a second operator in a row only changes its mind
    if (waiting_ != Op::None && !fresh_) {
        const std::optional<values::Decimal> result = apply(waiting_, *first_, shown());
        if (!result) return;
        showValue(*result);
        // showValue fails on a result too wide for the display; going on would store the error
        // word as an operand.
        if (failed_) return;
    }
    // Read back from the display, so decimals rounded off there are not carried into the next
    // step.
    first_ = shown();
    waiting_ = op;
    fresh_ = true;
}

// 5 + 3 = shows 8 and leaves + and 3 to repeat, so another "=" shows 11, and typing 7 then "="
// shows 10.
void DeskCalculator::equals() {
    if (waiting_ != Op::None) {
        lastOp_ = waiting_;
        lastOperand_ = shown();  // "5 + =" adds 5 to itself
        const std::optional<values::Decimal> result = apply(waiting_, *first_, *lastOperand_);
        waiting_ = Op::None;
        first_.reset();
        if (result) showValue(*result);
    } else if (lastOp_ != Op::None) {
        const std::optional<values::Decimal> result = apply(lastOp_, shown(), *lastOperand_);
        if (result) showValue(*result);
    }
    fresh_ = true;
}

// 200 + 10 % shows 20, a tenth of the first operand, and "=" then gives 220. 200 * 10 % shows 0.1,
// and "=" gives 20.
void DeskCalculator::percent() {
    const values::Decimal hundredth = shown().divided(values::Decimal(100));
    const bool ofFirst = waiting_ == Op::Add || waiting_ == Op::Subtract;
    const std::optional<values::Decimal> result =
        apply(Op::Multiply, ofFirst ? *first_ : values::Decimal(1), hundredth);
    if (result) showValue(*result);
    fresh_ = true;
}

}  // namespace plat::admin
