#include "platform/expr/syntax.h"

#include <algorithm>

#include "platform/expr/expression.h"
#include "platform/expr/messages.h"

namespace plat::expr::syntax {

NodePtr leaf(Kind kind, int position) {
    return branch(kind, Op::Not, position, {});
}

NodePtr branch(Kind kind, Op op, int position, std::vector<NodePtr> operands) {
    auto node = std::make_unique<Node>();
    node->kind = kind;
    node->op = op;
    node->position = position;
    for (const auto& o : operands) node->depth = std::max(node->depth, o->depth + 1);
    if (node->depth > Expression::kMaxDepth) throw ParseError(msg::kTooDeep, position);
    node->operands = std::move(operands);
    return node;
}

NodePtr unary(Op op, int position, NodePtr operand) {
    std::vector<NodePtr> operands;
    operands.push_back(std::move(operand));
    return branch(Kind::Unary, op, position, std::move(operands));
}

NodePtr binary(Op op, int position, NodePtr left, NodePtr right) {
    std::vector<NodePtr> operands;
    operands.push_back(std::move(left));
    operands.push_back(std::move(right));
    return branch(Kind::Binary, op, position, std::move(operands));
}

}  // namespace plat::expr::syntax
