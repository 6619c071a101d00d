#pragma once
// The parsed form of an expression: a tree of syntax nodes, built once by the
// parser and shared, read-only, by every program compiled from it.
//
// Positions are 1-based character positions in the expression text.  The
// parser keeps every tree within Expression::kMaxDepth levels, so the
// compiler and the evaluator may recurse over it.

#include <memory>
#include <string>
#include <vector>

#include "platform/values/value.h"

namespace plat::expr::syntax {

enum class Op {
    // unary
    Negate,
    Plus,
    Not,
    // binary, by falling precedence
    Power,
    Multiply,
    Divide,
    Modulo,
    Add,
    Subtract,
    Equal,       // =, the comparison that stops where the right side ends
    ExactEqual,  // ==
    NotEqual,    // <> != #
    Less,
    Greater,
    LessEqual,
    GreaterEqual,
    Contains,  // $
    And,
    Or,
};

enum class Kind { Constant, Name, Call, Unary, Binary };

struct Node {
    Kind kind = Kind::Constant;
    int position = 1;
    int depth = 1;  // levels of this subtree
    Op op = Op::Not;
    values::Value constant;
    std::string alias;  // Name: lower case, empty for a plain name
    std::string name;   // Name: lower case; Call: upper case, "THIS.ITOG" for a method
    std::vector<std::unique_ptr<Node>> operands;  // Unary: 1, Binary: 2, Call: arguments
};

using NodePtr = std::unique_ptr<Node>;

// Builders that keep the depth of every subtree; a tree deeper than
// Expression::kMaxDepth throws ParseError at the node's position.
NodePtr leaf(Kind kind, int position);
NodePtr branch(Kind kind, Op op, int position, std::vector<NodePtr> operands);
NodePtr unary(Op op, int position, NodePtr operand);
NodePtr binary(Op op, int position, NodePtr left, NodePtr right);

}  // namespace plat::expr::syntax
