// Recursive descent over the tokens, by falling precedence:
//   .or.  <  .and.  <  .not.  <  comparisons and $  <  + -  <  * / %  <
//   unary - +  <  ^ **  <  constants, names, calls, parentheses.
// Binary operators of one level group from the left; ^ groups from the right.

#include <optional>

#include "platform/expr/lexer.h"
#include "platform/expr/messages.h"
#include "platform/expr/parsed.h"
#include "platform/values/codepage.h"

namespace plat::expr {
namespace {

using syntax::Kind;
using syntax::NodePtr;
using syntax::Op;

// The order is the precedence, loosest first, and parse() reaches the next tighter level by adding
// 1. A new level must go in its proper place.
enum Level { kOr, kAnd, kNot, kRelation, kAdditive, kMultiplicative, kUnary };

struct Binary {
    Op op;
    Level level;
};

// Gives nothing for a token that is no binary operator, which ends the loop in parse(). Power is
// left out as well: it groups from the right, so parsePower() handles it.
std::optional<Binary> binaryOperator(Token t) {
    switch (t) {
        case Token::Or:
            return Binary{Op::Or, kOr};
        case Token::And:
            return Binary{Op::And, kAnd};
        case Token::Equal:
            return Binary{Op::Equal, kRelation};
        case Token::ExactEqual:
            return Binary{Op::ExactEqual, kRelation};
        case Token::NotEqual:
            return Binary{Op::NotEqual, kRelation};
        case Token::Less:
            return Binary{Op::Less, kRelation};
        case Token::Greater:
            return Binary{Op::Greater, kRelation};
        case Token::LessEqual:
            return Binary{Op::LessEqual, kRelation};
        case Token::GreaterEqual:
            return Binary{Op::GreaterEqual, kRelation};
        case Token::Dollar:
            return Binary{Op::Contains, kRelation};
        case Token::Plus:
            return Binary{Op::Add, kAdditive};
        case Token::Minus:
            return Binary{Op::Subtract, kAdditive};
        case Token::Star:
            return Binary{Op::Multiply, kMultiplicative};
        case Token::Slash:
            return Binary{Op::Divide, kMultiplicative};
        case Token::Percent:
            return Binary{Op::Modulo, kMultiplicative};
        default:
            return std::nullopt;
    }
}

// Each parse method starts with its first token current and leaves the first token it did not use.
// The constructor reads one token ahead to set this up.
class Parser {
public:
    explicit Parser(std::string_view text) : lexer_(text) { lexer_.next(); }

    NodePtr parseAll() {
        // Tested here because fail() would call an empty text an unexpected end.
        if (lexer_.kind() == Token::End) throw ParseError(msg::kEmpty, 1);
        NodePtr root = parse(kOr);
        // A complete expression followed by anything else is an error, as in "1 2" or "1)".
        if (lexer_.kind() != Token::End) fail(msg::kUnexpected);
        return root;
    }

private:
    // Counts the nesting of the recursion, which parentheses and prefix
    // operators deepen even where they add no node.
    struct Nesting {
        explicit Nesting(Parser& p) : p_(p) {
            // Counted before the test, so kMaxDepth levels are allowed and the next one fails. The
            // limit keeps hostile or generated nesting from exhausting the call stack.
            if (++p_.nesting_ > Expression::kMaxDepth) p_.fail(msg::kTooDeep);
        }
        ~Nesting() { --p_.nesting_; }
        Parser& p_;
    };

    [[noreturn]] void fail(const char* message) const {
        throw ParseError(lexer_.kind() == Token::End ? msg::kUnexpectedEnd : message,
                         lexer_.position());
    }

    void expect(Token t, const char* message) {
        if (lexer_.kind() != t) fail(message);
        lexer_.next();
    }

    // Operands are parsed one level tighter, so an operator of the same level is left to the loop.
    // In 1 - 2 - 3 the first round makes (1 - 2), and the second makes that the left side of the
    // next subtraction.
    NodePtr parse(Level level) {
        if (level == kNot) return parseNot();
        if (level == kUnary) return parseUnary();
        NodePtr left = parse(static_cast<Level>(level + 1));
        for (auto b = binaryOperator(lexer_.kind()); b && b->level == level;
             b = binaryOperator(lexer_.kind())) {
            // Taken before moving on, so an evaluation error points at the operator and not at its
            // right operand.
            int at = lexer_.position();
            lexer_.next();
            left = syntax::binary(b->op, at, std::move(left), parse(static_cast<Level>(level + 1)));
        }
        return left;
    }

    // Because the operand is parsed from kRelation, .not. a = b negates the whole comparison. In a
    // = .not. b the operator is rejected, since no tighter level accepts it.
    NodePtr parseNot() {
        if (lexer_.kind() != Token::Not) return parse(kRelation);
        Nesting nesting(*this);
        int at = lexer_.position();
        lexer_.next();
        return syntax::unary(Op::Not, at, parseNot());
    }

    // Signs bind looser than a power: -2 ^ 2 is -(2 ^ 2), that is -4.
    NodePtr parseUnary() {
        if (lexer_.kind() != Token::Minus && lexer_.kind() != Token::Plus) return parsePower();
        Nesting nesting(*this);
        Op op = lexer_.kind() == Token::Minus ? Op::Negate : Op::Plus;
        int at = lexer_.position();
        lexer_.next();
        return syntax::unary(op, at, parseUnary());
    }

    NodePtr parsePower() {
        NodePtr base = parsePrimary();
        if (lexer_.kind() != Token::Power) return base;
        Nesting nesting(*this);
        int at = lexer_.position();
        lexer_.next();
        // The right side goes back to parseUnary(), which allows 2 ^ -1 and makes 2 ^ 3 ^ 2 mean 2
        // ^ (3 ^ 2), that is 512.
        return syntax::binary(Op::Power, at, std::move(base), parseUnary());
    }

    NodePtr parsePrimary();
    NodePtr parseName();
    NodePtr parseCall(std::string name, int at);

    Lexer lexer_;
    int nesting_ = 0;
};

NodePtr Parser::parsePrimary() {
    NodePtr node;
    switch (lexer_.kind()) {
        case Token::Number:
        case Token::Text:
        case Token::Date:
        case Token::Logical:
        case Token::Null:
            node = syntax::leaf(Kind::Constant, lexer_.position());
            // The value belongs to the current token, so it is taken before next().
            node->constant = lexer_.value();
            lexer_.next();
            return node;
        case Token::LParen: {
            Nesting nesting(*this);
            lexer_.next();
            // Parentheses start again at the loosest level and leave no node; the grouping shows
            // only in the shape of the tree.
            node = parse(kOr);
            expect(Token::RParen, msg::kMissingParen);
            return node;
        }
        case Token::Name:
            return parseName();
        default:
            fail(msg::kUnexpected);
    }
}

// name, alias.name, alias->name, and calls: f(...) and alias.f(...), which
// calls the function named "ALIAS.F".
NodePtr Parser::parseName() {
    int at = lexer_.position();
    std::string first = lexer_.word();
    // Asked while the name is still the current token, as is the word itself, since next()
    // replaces both.
    bool call = lexer_.callFollows();
    lexer_.next();
    // Function names are put in upper case for the lookup, while the names of fields stay as the
    // lexer gives them.
    if (call) return parseCall(values::toUpper(first), at);
    std::string alias;
    if (lexer_.kind() == Token::Dot || lexer_.kind() == Token::Arrow) {
        lexer_.next();
        if (lexer_.kind() != Token::Name) fail(msg::kUnexpected);
        alias = std::move(first);
        first = lexer_.word();
        call = lexer_.callFollows();
        lexer_.next();
        // The position stays that of the alias, so an error in a qualified name points at its
        // beginning.
        if (call) return parseCall(values::toUpper(alias + "." + first), at);
    }
    NodePtr node = syntax::leaf(Kind::Name, at);
    node->alias = std::move(alias);
    node->name = std::move(first);
    return node;
}

// The current token is the "(" of a call of `name`.
NodePtr Parser::parseCall(std::string name, int at) {
    Nesting nesting(*this);
    lexer_.next();
    std::vector<NodePtr> args;
    // An empty list is accepted only straight after the opening parenthesis. In f(1,) the comma
    // demands another argument, and the closing parenthesis is then unexpected.
    if (lexer_.kind() != Token::RParen) {
        for (;;) {
            args.push_back(parse(kOr));
            if (lexer_.kind() != Token::Comma) break;
            lexer_.next();
        }
    }
    expect(Token::RParen, msg::kMissingParen);
    NodePtr node = syntax::branch(Kind::Call, Op::Not, at, std::move(args));
    node->name = std::move(name);
    return node;
}

}  // namespace

Expression Expression::parse(std::string_view text) {
    // A UTF-8 character takes at most four bytes, so a text above four times the limit is refused
    // without counting its characters. The reported position is the first character beyond the
    // limit.
    if (text.size() > 4 * static_cast<size_t>(kMaxLength) || values::charCount(text) > kMaxLength)
        throw ParseError(msg::kTooLong, kMaxLength + 1);
    auto parsed = std::make_shared<Parsed>();
    parsed->text = std::string(text);
    // Parses the copy kept in Parsed, so the caller's buffer is needed only during this call. If
    // parsing throws, the half-built object is released.
    parsed->root = Parser(parsed->text).parseAll();
    return Expression(std::move(parsed));
}

Expression::Expression(std::shared_ptr<const Parsed> parsed) : parsed_(std::move(parsed)) {}
Expression::Expression(Expression&&) noexcept = default;
Expression& Expression::operator=(Expression&&) noexcept = default;
// Copies share one constant Parsed, so copying an expression duplicates neither its text nor its
// tree.
Expression::Expression(const Expression&) = default;
Expression& Expression::operator=(const Expression&) = default;
Expression::~Expression() = default;
// Must not be called on a moved-from expression, which no longer holds a Parsed.
const std::string& Expression::text() const {
    return parsed_->text;
}

}  // namespace plat::expr
