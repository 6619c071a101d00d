/*
 * Evaluates a compiled expression by walking a tree of nodes, each pulling values from its
 * operands through eval() and handing back a reference. The make functions at the end choose the
 * node class; the classes themselves stay private here. Computed results live in the node that
 * made them and are overwritten by its next evaluation, so one tree must not be evaluated from two
 * threads at once. Failures leave as EvalError with the position of the node that found them.
 */
#include "platform/expr/nodes.h"

#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <variant>

#include "platform/expr/expression.h"
#include "platform/expr/messages.h"
#include "platform/expr/operators.h"
#include "platform/values/codepage.h"

namespace plat::expr::eval {
namespace {

using syntax::Op;
using values::Value;

[[noreturn]] void mismatch(int position) {
    throw EvalError(msg::kTypeMismatch, position);
}

class ConstantNode final : public Node {
public:
    // The base is initialised before value_, so the shape is read from v before v is moved away.
    // The width counts characters, not bytes: a text of two Cyrillic letters has four bytes in
    // UTF-8 and width 2.
    ConstantNode(int position, Value v)
        : Node(position,
               Shape{v.type(), v.isText() ? static_cast<int>(values::charCount(v.text())) : 0}),
          value_(std::move(v)) {}
    const Value& eval() override { return value_; }
    const Value* constant() const override { return &value_; }

private:
    Value value_;
};

class FieldNode final : public Node {
public:
    // Only the getter and the shape are kept. Stored bytes matter to a call that reads them, which
    // receives them through makeBytesCall.
    FieldNode(int position, Binding b) : Node(position, b.shape), get_(std::move(b.get)) {}
    const Value& eval() override { return get_(); }

private:
    std::function<const Value&()> get_;
};

class UnaryNode final : public Node {
public:
    UnaryNode(Op op, int position, Shape shape, NodePtr operand)
        : Node(position, shape), op_(op), operand_(std::move(operand)) {}
    const Value& eval() override {
        const Value& v = operand_->eval();
        // Null is tested before the type, so the negation of a null is null and not a type
        // mismatch.
        if (v.isNull()) return nullValue();
        if (op_ == Op::Not) {
            if (!v.isLogical()) mismatch(position());
            return logicalValue(!v.logical());
        }
        if (!v.isNumber()) mismatch(position());
        // Unary plus hands on the operand's own reference without a copy, but only after the
        // number check, so it still rejects a text.
        if (op_ == Op::Plus) return v;
        result_ = -v.number();
        return result_;
    }

private:
    Op op_;
    NodePtr operand_;
    Value result_;
};

// .and. and .or.: the right side is evaluated only when the left one does not
// decide; a null side decides nothing.
class LogicalNode final : public Node {
public:
    // One class serves both operators through decisive_. With .and. a .F. on either side settles
    // the answer, with .or. a .T. does.
    LogicalNode(Op op, int position, NodePtr left, NodePtr right)
        : Node(position, Shape{values::Type::Logical, 1}),
          decisive_(op == Op::Or),
          left_(std::move(left)),
          right_(std::move(right)) {}
    const Value& eval() override {
        const Value& a = left_->eval();
        if (!a.isNull() && !a.isLogical()) mismatch(position());
        // Leaving here means the right side is not evaluated at all, so an error it would raise
        // does not appear.
        if (a.isLogical() && a.logical() == decisive_) return logicalValue(decisive_);
        // Noted before the right side runs, because that evaluation may refill the slot that a
        // refers to.
        bool leftNull = a.isNull();
        const Value& b = right_->eval();
        if (b.isNull()) return nullValue();
        if (!b.isLogical()) mismatch(position());
        if (b.logical() == decisive_) return logicalValue(decisive_);
        // Here the right side is known and does not decide. For .and., a null left with a .T.
        // right gives null, while a null left with a .F. right has already returned .F. above.
        return leftNull ? nullValue() : logicalValue(!decisive_);
    }

private:
    bool decisive_;  // the value of one side that decides: .F. for .and., .T. for .or.
    NodePtr left_, right_;
};

class CompareNode final : public Node {
public:
    CompareNode(Op op, int position, NodePtr left, NodePtr right)
        : Node(position, Shape{values::Type::Logical, 1}),
          op_(op),
          left_(std::move(left)),
          right_(std::move(right)) {}
    const Value& eval() override {
        const Value& a = left_->eval();
        // Both references are in use at once from here on, which is why two bindings must not
        // share a slot: the second read would overwrite the first value.
        const Value& b = right_->eval();
        // A comparison with a null yields null, not .F., even when both sides are null.
        if (a.isNull() || b.isNull()) return nullValue();
        // Contains is answered here because compare() has no case for it and would report a
        // mismatch. The left text is sought in the right one, so "b" $ "abc" is true.
        if (op_ == Op::Contains) {
            if (!a.isText() || !b.isText()) mismatch(position());
            // An empty text is contained in none.
            return logicalValue(!a.text().empty() && b.text().find(a.text()) != std::string::npos);
        }
        return logicalValue(compare(op_, a, b, position()));
    }

private:
    Op op_;
    NodePtr left_, right_;
};

class ArithmeticNode final : public Node {
public:
    ArithmeticNode(Op op, int position, Shape shape, NodePtr left, NodePtr right)
        : Node(position, shape), op_(op), left_(std::move(left)), right_(std::move(right)) {}
    const Value& eval() override {
        const Value& a = left_->eval();
        const Value& b = right_->eval();
        if (a.isNull() || b.isNull()) return nullValue();
        // The result is written while a and b may still be read. They belong to other nodes or
        // slots, so result_ never overlaps them.
        arithmetic(op_, a, b, result_, position());
        return result_;
    }

private:
    Op op_;
    NodePtr left_, right_;
    Value result_;
};

/// A function's value, its arithmetic failures told at its position.
template <class Body>
Value called(const Body& body, int position) {
    // Any exception not listed here passes through unchanged, so a body can raise an error with a
    // message of its own.
    try {
        return body();
    } catch (const values::DecimalOverflow&) {
        throw EvalError(msg::kOverflow, position);
    } catch (const std::domain_error&) {
        throw EvalError(msg::kDivisionByZero, position);
    } catch (const std::bad_variant_access&) {
        // Raised when a body asks a variant for a type it does not hold; the user sees it as a
        // wrong argument type.
        throw EvalError(msg::kArgType, position);
    }
}

class CallNode : public Node {
public:
    // The body is copied out of f, so the node does not rely on f living as long as the tree.
    CallNode(const Function& f, int position, Shape shape, std::vector<NodePtr> args)
        : Node(position, shape),
          body_(f.body),
          takesNulls_(f.takesNulls),
          args_(std::move(args)),
          values_(args_.size(), nullptr) {}
    const Value& eval() override { return evalArguments(args_.size()); }

protected:
    /// Evaluates the first `count` arguments; false when a null among them
    /// decides the call.
    bool argumentsTaken(size_t count) {
        bool anyNull = false;
        for (size_t i = 0; i < count; ++i) {
            // Keeps a pointer into the argument's own storage, not a copy. The pointers are
            // renewed on each evaluation, before the body runs.
            values_[i] = &args_[i]->eval();
            // The loop goes on after a null, because a body that takes nulls needs every pointer
            // set. An error in a later argument therefore still surfaces.
            anyNull = anyNull || values_[i]->isNull();
        }
        return !anyNull || takesNulls_;
    }
    const Value& evalArguments(size_t count) {
        if (!argumentsTaken(count)) return nullValue();
        result_ = called([&] { return body_(Args(values_, position())); }, position());
        return result_;
    }
    // The arguments without the last one. There must be at least one argument, or the subtraction
    // would wrap round.
    std::span<const Value* const> leading() const {
        return std::span<const Value* const>(values_).first(values_.size() - 1);
    }
    Value result_;

private:
    std::function<Value(const Args&)> body_;
    bool takesNulls_;
    std::vector<NodePtr> args_;
    // Must stay declared after args_, whose size its initialiser reads.
    std::vector<const Value*> values_;
};

// A call whose last argument is a field with stored bytes: the function reads
// the bytes, and the field's value is decoded only when they are not at hand.
class BytesCallNode final : public CallNode {
public:
    BytesCallNode(const Function& f, int position, Shape shape, std::vector<NodePtr> args,
                  std::function<std::optional<std::string_view>()> bytes, values::CodePage codePage)
        : CallNode(f, position, shape, std::move(args)),
          bytesBody_(f.bytesBody),
          bytes_(std::move(bytes)),
          codePage_(codePage) {}
    const Value& eval() override {
        const std::optional<std::string_view> stored = bytes_();
        // Without stored bytes, as for a null field, the ordinary call runs with all arguments,
        // and the usual null rule applies to the field as well.
        if (!stored) return CallNode::eval();
        const std::span<const Value* const> others = leading();
        // The field argument is not evaluated on this path. Its entry in values_ may be unset or
        // stale, so the body gets only the leading arguments, with the bytes passed separately.
        if (!argumentsTaken(others.size())) return nullValue();
        result_ = called([&] { return bytesBody_(Args(others, position()), *stored, codePage_); },
                         position());
        return result_;
    }

private:
    std::function<Value(const Args&, std::string_view, values::CodePage)> bytesBody_;
    std::function<std::optional<std::string_view>()> bytes_;
    values::CodePage codePage_;
};

class IifNode final : public Node {
public:
    // Exactly three arguments are required: condition, value if true, value otherwise. eval()
    // indexes them without a check.
    IifNode(int position, Shape shape, std::vector<NodePtr> args)
        : Node(position, shape), args_(std::move(args)) {}
    const Value& eval() override {
        const Value& c = args_[0]->eval();
        if (!c.isNull() && !c.isLogical()) throw EvalError(msg::kArgType, position());
        // A null condition counts as false, so IIF(.NULL., 1, 2) gives 2. The chosen branch's
        // reference is returned as it is, with no copy.
        return args_[c.isLogical() && c.logical() ? 1 : 2]->eval();
    }

private:
    std::vector<NodePtr> args_;
};

}  // namespace

NodePtr makeConstant(int position, Value v) {
    return std::make_unique<ConstantNode>(position, std::move(v));
}
NodePtr makeField(int position, Binding binding) {
    return std::make_unique<FieldNode>(position, std::move(binding));
}
NodePtr makeUnary(Op op, int position, Shape shape, NodePtr operand) {
    return std::make_unique<UnaryNode>(op, position, shape, std::move(operand));
}
// The given shape reaches only arithmetic nodes; logical and comparison nodes set their own,
// Logical of width 1.
NodePtr makeBinary(Op op, int position, Shape shape, NodePtr left, NodePtr right) {
    if (op == Op::And || op == Op::Or)
        return std::make_unique<LogicalNode>(op, position, std::move(left), std::move(right));
    // Relies on the comparison operators standing together in Op, from Equal to Contains. An
    // operator placed between them would become a CompareNode.
    if (op >= Op::Equal && op <= Op::Contains)
        return std::make_unique<CompareNode>(op, position, std::move(left), std::move(right));
    return std::make_unique<ArithmeticNode>(op, position, shape, std::move(left), std::move(right));
}
NodePtr makeCall(const Function& f, int position, Shape shape, std::vector<NodePtr> args) {
    return std::make_unique<CallNode>(f, position, shape, std::move(args));
}
NodePtr makeBytesCall(const Function& f, int position, Shape shape, std::vector<NodePtr> args,
                      const Binding& field) {
    return std::make_unique<BytesCallNode>(f, position, shape, std::move(args), field.bytes,
                                           field.codePage);
}
NodePtr makeIif(int position, Shape shape, std::vector<NodePtr> args) {
    return std::make_unique<IifNode>(position, shape, std::move(args));
}

}  // namespace plat::expr::eval
