#include "admin/desk/arithmetic.h"

#include <stdexcept>
#include <vector>

namespace plat::admin {

namespace {

using values::Decimal;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

/// a / b with as many of the 16 decimals as the digits a Decimal keeps
/// leave room for.
Decimal quotient(const Decimal& a, const Decimal& b) {
    for (int places = Decimal::kDivisionScale;; --places) {
        try {
            return a.divided(b, places).normalized();
        } catch (const values::DecimalOverflow&) {
            if (places == 0) throw;
        }
    }
}

int precedence(char op) {
    return op == '*' || op == '/' ? 2 : 1;
}

/// Operators waiting on the stack: a binary one, an opening bracket, or a
/// sign that applies to the operand that follows it.
struct Pending {
    char op;            // + - * / or '('
    bool sign = false;  // a sign in front of an operand
};

class Evaluation {
public:
    /// False when the stacks do not hold what the operator needs.
    bool apply(const Pending& pending) {
        if (values_.empty()) return false;
        if (pending.sign) {
            if (pending.op == '-') values_.back() = -values_.back();
            return true;
        }
        if (values_.size() < 2) return false;
        const Decimal right = values_.back();
        values_.pop_back();
        Decimal& left = values_.back();
        switch (pending.op) {
            case '+':
                left = left + right;
                break;
            case '-':
                left = left - right;
                break;
            case '*':
                left = left * right;
                break;
            default:
                if (right.isZero()) return false;
                left = quotient(left, right);
        }
        return true;
    }
    /// A complete operand: the signs standing right before it apply now.
    bool operand(Decimal value) {
        values_.push_back(value);
        while (!pending_.empty() && pending_.back().sign)
            if (!popAndApply()) return false;
        return true;
    }
    bool binary(char op) {
        while (!pending_.empty() && pending_.back().op != '(' &&
               precedence(pending_.back().op) >= precedence(op))
            if (!popAndApply()) return false;
        pending_.push_back({op});
        return true;
    }
    void sign(char op) { pending_.push_back({op, true}); }
    void open() { pending_.push_back({'('}); }
    /// The group closed is an operand of its own: signs before it apply.
    bool close() {
        while (!pending_.empty() && pending_.back().op != '(')
            if (!popAndApply()) return false;
        if (pending_.empty()) return false;
        pending_.pop_back();
        while (!pending_.empty() && pending_.back().sign)
            if (!popAndApply()) return false;
        return true;
    }
    std::optional<Decimal> finish() {
        while (!pending_.empty()) {
            if (pending_.back().op == '(') return std::nullopt;
            if (!popAndApply()) return std::nullopt;
        }
        if (values_.size() != 1) return std::nullopt;
        return values_.back().normalized();
    }

private:
    bool popAndApply() {
        const Pending top = pending_.back();
        pending_.pop_back();
        return apply(top);
    }
    std::vector<Decimal> values_;
    std::vector<Pending> pending_;
};

std::optional<Decimal> evaluate(std::string_view line) {
    Evaluation work;
    // Whether an operand is awaited (at the start, after an operator, a
    // sign or an opening bracket) or an operator (after an operand).
    bool wantOperand = true;
    bool afterSign = false;
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (isBlank(c)) {
            ++i;
            continue;
        }
        if (wantOperand) {
            if (isDigit(c) || c == '.') {
                const size_t start = i;
                int points = 0;
                bool digits = false;
                while (i < line.size() && (isDigit(line[i]) || line[i] == '.')) {
                    points += line[i] == '.';
                    digits = digits || isDigit(line[i]);
                    ++i;
                }
                if (points > 1 || !digits) return std::nullopt;
                const std::optional<Decimal> number = Decimal::parse(line.substr(start, i - start));
                if (!number || !work.operand(*number)) return std::nullopt;
                wantOperand = false;
                afterSign = false;
                continue;
            }
            if ((c == '+' || c == '-') && !afterSign) {
                work.sign(c);
                afterSign = true;
                ++i;
                continue;
            }
            if (c == '(') {
                work.open();
                afterSign = false;
                ++i;
                continue;
            }
            return std::nullopt;
        }
        if (c == '+' || c == '-' || c == '*' || c == '/') {
            if (!work.binary(c)) return std::nullopt;
            wantOperand = true;
        } else if (c == ')') {
            if (!work.close()) return std::nullopt;
        } else {
            return std::nullopt;
        }
        ++i;
    }
    if (wantOperand) return std::nullopt;
    return work.finish();
}

}  // namespace

std::optional<Decimal> evaluateLine(std::string_view line) {
    try {
        return evaluate(line);
    } catch (const std::exception&) {
        // a value beyond what a Decimal holds, or a quotient that is not
        return std::nullopt;
    }
}

std::string resultText(std::string_view line) {
    const std::optional<Decimal> value = evaluateLine(line);
    return value ? value->toString() : std::string("?");
}

}  // namespace plat::admin
