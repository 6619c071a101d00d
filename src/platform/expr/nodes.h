#pragma once
// The compiled form of an expression: a tree of nodes that evaluate in place.
//
// eval() returns a reference that stays valid until the node is evaluated
// again: a field's slot, a constant, one of the shared logical answers, or
// the node's own result buffer.  Reading fields, comparing and the logical
// operators therefore allocate nothing.

#include <memory>
#include <vector>

#include "platform/expr/functions.h"
#include "platform/expr/names.h"
#include "platform/expr/syntax.h"
#include "platform/values/value.h"

namespace plat::expr::eval {

class Node {
public:
    Node(int position, Shape shape) : position_(position), shape_(shape) {}
    virtual ~Node() = default;
    virtual const values::Value& eval() = 0;
    /// The value when the node is a constant, else nullptr.
    virtual const values::Value* constant() const { return nullptr; }
    int position() const { return position_; }
    const Shape& shape() const { return shape_; }

private:
    int position_;
    Shape shape_;
};

using NodePtr = std::unique_ptr<Node>;

NodePtr makeConstant(int position, values::Value v);
NodePtr makeField(int position, Binding binding);
NodePtr makeUnary(syntax::Op op, int position, Shape shape, NodePtr operand);
NodePtr makeBinary(syntax::Op op, int position, Shape shape, NodePtr left, NodePtr right);
NodePtr makeCall(const Function& f, int position, Shape shape, std::vector<NodePtr> args);
/// A call of a function with a `bytesBody` whose last argument is `field`
/// (already among `args`), a binding with stored bytes.
NodePtr makeBytesCall(const Function& f, int position, Shape shape, std::vector<NodePtr> args,
                      const Binding& field);
/// IIF evaluates only the branch it chooses.
NodePtr makeIif(int position, Shape shape, std::vector<NodePtr> args);

}  // namespace plat::expr::eval
