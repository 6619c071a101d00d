#pragma once
// What Expression shares between its copies: the text and its syntax tree.

#include <memory>
#include <string>

#include "platform/expr/expression.h"
#include "platform/expr/syntax.h"

namespace plat::expr {

struct Expression::Parsed {
    std::string text;
    std::unique_ptr<const syntax::Node> root;
};

}  // namespace plat::expr
