#pragma once
// Splits an expression text into tokens.
//
// The lexer reads UTF-8 and never reads past the text.  Letters of names and
// keywords may be in any case; names come out in lower case.  A bad token
// throws ParseError at its position.

#include <string>
#include <string_view>

#include "platform/values/value.h"

namespace plat::expr {

enum class Token {
    End,
    Number,   // value: a Decimal
    Text,     // value: the text between the quotes
    Date,     // value: a Date or a DateTime
    Logical,  // value: .T. or .F.
    Null,     // .NULL.
    Name,     // word: the name in lower case
    Arrow,    // ->
    Dot,      // . between an alias and a field
    LParen,
    RParen,
    Comma,
    Plus,
    Minus,
    Star,
    Slash,
    Percent,
    Power,  // ^ or **
    Dollar,
    Equal,  // =
    ExactEqual,
    NotEqual,  // <> != #
    Less,
    Greater,
    LessEqual,
    GreaterEqual,
    And,  // .and. and
    Or,   // .or. or
    Not,  // .not. not !
};

class Lexer {
public:
    explicit Lexer(std::string_view text) : text_(text) {}

    /// Reads the next token into kind(), value(), word() and position().
    void next();
    Token kind() const { return kind_; }
    const values::Value& value() const { return value_; }
    const std::string& word() const { return word_; }
    /// 1-based character position of the current token.
    int position() const { return position_; }
    /// True when the current token is a Name directly followed by "(".
    bool callFollows() const;

private:
    [[noreturn]] void fail(const char* message, size_t offset) const;
    int charPosition(size_t offset) const;
    bool readDotWord(size_t& pos);
    void readNumber(size_t& pos);
    void readText(size_t& pos, char close);
    void readDate(size_t& pos);
    void readName(size_t& pos);
    void readOperator(size_t& pos);

    std::string_view text_;
    size_t offset_ = 0;  // where the next token begins
    size_t tokenOffset_ = 0;
    int counted_ = 1;  // character position of countedOffset_
    size_t countedOffset_ = 0;
    Token kind_ = Token::End;
    values::Value value_;
    std::string word_;
    int position_ = 1;
};

}  // namespace plat::expr
