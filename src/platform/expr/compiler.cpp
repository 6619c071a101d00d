// Binds a syntax tree to the names and functions of one use, and works out
// the shape of every node on the way.

#include <algorithm>

#include "platform/expr/messages.h"
#include "platform/expr/nodes.h"
#include "platform/expr/parsed.h"
#include "platform/values/codepage.h"

namespace plat::expr {

using syntax::Kind;
using syntax::Op;
using values::Type;

// Holds its own copy of the text and owns the node tree, so a program needs nothing from the
// Expression it came from.
struct Program::Impl {
    std::string text;
    eval::NodePtr root;
};

namespace {

// Texts whose widths are known add up; anything unknown stays unknown.
Shape arithmeticShape(Op op, const Shape& a, const Shape& b) {
    // Width 0 stands for unknown: 10 and 5 give 15, while 10 and 0 give 0 instead of a width that
    // is too small.
    auto known = [](int x, int y) { return x > 0 && y > 0 ? x + y : 0; };
    if (a.type == Type::Text && b.type == Type::Text && (op == Op::Add || op == Op::Subtract))
        return {Type::Text, known(a.width, b.width)};
    if (a.type == Type::Number && b.type == Type::Number) {
        // Width and decimals are taken separately: width 5 with 2 decimals plus width 8 with none
        // gives width 8 with 2 decimals.
        if (op == Op::Add || op == Op::Subtract)
            return {Type::Number, std::max(a.width, b.width), std::max(a.decimals, b.decimals)};
        return {Type::Number};
    }
    bool plusMinus = op == Op::Add || op == Op::Subtract;
    if (plusMinus && a.type == Type::Date && b.type == Type::Date) return {Type::Number};
    if (plusMinus && a.type == Type::DateTime && b.type == Type::DateTime) return {Type::Number};
    for (Type t : {Type::Date, Type::DateTime}) {
        if (plusMinus && a.type == t && b.type == Type::Number)
            return {t, t == Type::Date ? 8 : 14};
        // A number may stand on the left only for plus; a number minus a date falls through to the
        // shape without a fixed type.
        if (op == Op::Add && a.type == Type::Number && b.type == t)
            return {t, t == Type::Date ? 8 : 14};
    }
    return {};
}

// Walks the syntax tree from the leaves up, because a parent's shape is worked out from the shapes
// of its finished operands. One object serves one compile call, and the finished tree holds
// bindings, not this object.
class Compiler {
public:
    Compiler(const Names& names, const FunctionLibrary& functions)
        : names_(names), functions_(functions) {}

    eval::NodePtr build(const syntax::Node& n) {
        switch (n.kind) {
            case Kind::Constant:
                return eval::makeConstant(n.position, n.constant);
            case Kind::Name:
                return name(n);
            case Kind::Call:
                return call(n);
            case Kind::Unary: {
                eval::NodePtr operand = build(*n.operands[0]);
                // NOT gives a logical of width 1 whatever its operand is; the other unary
                // operators keep the operand's shape.
                Shape shape = n.op == Op::Not ? Shape{Type::Logical, 1} : operand->shape();
                return eval::makeUnary(n.op, n.position, shape, std::move(operand));
            }
            case Kind::Binary:
                break;
        }
        // The left side is built first, so when both sides hold an unknown name the error points
        // at the left one.
        eval::NodePtr left = build(*n.operands[0]);
        eval::NodePtr right = build(*n.operands[1]);
        // The shape must be taken before the operands are moved into the new node, since both
        // pointers are empty afterwards.
        Shape shape = arithmeticShape(n.op, left->shape(), right->shape());
        return eval::makeBinary(n.op, n.position, shape, std::move(left), std::move(right));
    }

private:
    Binding binding(const syntax::Node& n) {
        std::optional<Binding> b = names_.lookup(n.alias, n.name);
        // A binding without a getter could not be evaluated, so it is reported as an unknown name
        // here and not left to fail later. The message joins alias and name with a dot, even where
        // the text used an arrow.
        if (!b || !b->get) {
            std::string shown = n.alias.empty() ? n.name : n.alias + "." + n.name;
            throw CompileError(msg::kUnknownName + values::toUpper(shown), n.position);
        }
        return std::move(*b);
    }

    eval::NodePtr name(const syntax::Node& n) { return eval::makeField(n.position, binding(n)); }

    eval::NodePtr call(const syntax::Node& n) {
        const Function* f = functions_.find(n.name);
        if (!f) throw CompileError(msg::kUnknownFunction + n.name, n.position);
        int count = static_cast<int>(n.operands.size());
        // A negative maxArgs lifts the upper limit. TRANSFORM, defined with 1 and 2, is refused
        // with no arguments or with three.
        if (count < f->minArgs || (f->maxArgs >= 0 && count > f->maxArgs))
            throw CompileError(msg::kArgCount + n.name, n.position);
        std::vector<eval::NodePtr> args;
        std::vector<Shape> shapes;
        std::vector<const values::Value*> constants;
        std::optional<Binding> stored;  // a last argument whose bytes the function reads
        for (const auto& operand : n.operands) {
            // The operands are compared as pointers, so only the last one qualifies, and only when
            // it is a bare name: in f(x, UPPER(y)) the last argument is a call and takes the
            // ordinary path.
            if (f->bytesBody && operand == n.operands.back() && operand->kind == Kind::Name) {
                Binding field = binding(*operand);
                // Copied before the binding is moved into the field node, so the name is looked up
                // once and both the node and the bytes call have it.
                if (field.bytes) stored = field;
                args.push_back(eval::makeField(operand->position, std::move(field)));
            } else {
                args.push_back(build(*operand));
            }
            // Shapes and constants grow in step with args, so index i means the same argument in
            // all three; a constant is null where the argument is not one.
            shapes.push_back(args.back()->shape());
            constants.push_back(args.back()->constant());
        }
        // Runs while args still owns the nodes, before any of the calls below moves them away.
        Shape shape = f->shape ? f->shape(ShapeArgs{shapes, constants}) : Shape{};
        // IIF gets a node of its own because only the chosen branch may be evaluated. The
        // comparison is case-sensitive and relies on the tree holding function names in upper
        // case.
        if (n.name == "IIF" && count == 3) return eval::makeIif(n.position, shape, std::move(args));
        if (stored) return eval::makeBytesCall(*f, n.position, shape, std::move(args), *stored);
        return eval::makeCall(*f, n.position, shape, std::move(args));
    }

    const Names& names_;
    const FunctionLibrary& functions_;
};

}  // namespace

Program Expression::compile(const Names& names, const FunctionLibrary& functions) const {
    auto impl = std::make_unique<Program::Impl>();
    impl->text = parsed_->text;
    // If a name or function is unknown, the exception leaves from here and the half-built program
    // is released with impl.
    impl->root = Compiler(names, functions).build(*parsed_->root);
    return Program(std::move(impl));
}

Program compile(std::string_view text, const Names& names, const FunctionLibrary& functions) {
    return Expression::parse(text).compile(names, functions);
}

// The constructor, moves and destructor are defined here because Impl is complete only in this
// file, and unique_ptr needs the full type to delete it.
Program::Program(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Program::Program(Program&&) noexcept = default;
Program& Program::operator=(Program&&) noexcept = default;
Program::~Program() = default;

const values::Value& Program::evaluate() {
    return impl_->root->eval();
}

bool Program::test() {
    const values::Value& v = impl_->root->eval();
    // Null has to be tested before the type, otherwise a filter over a null field would throw
    // instead of skipping the row.
    if (v.isNull()) return false;
    if (!v.isLogical()) throw EvalError(msg::kNotLogical, 1);
    return v.logical();
}

Shape Program::shape() const {
    return impl_->root->shape();
}
const std::string& Program::text() const {
    return impl_->text;
}

}  // namespace plat::expr
