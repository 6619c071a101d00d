/*
 * Turns the expression text into tokens, one for each call of next(). It skips blanks, picks a
 * read method by the first character and hands it a byte offset; that method sets the kind, fills
 * in the value or word if the token has one, and moves the offset past the token. The offset is
 * stored only when the method returns, so a throw leaves the lexer at the bad token. Offsets count
 * bytes, while positions shown to the user count characters, and fail() converts between the two.
 */
#include "platform/expr/lexer.h"

#include <cctype>

#include "platform/expr/expression.h"
#include "platform/expr/messages.h"
#include "platform/values/codepage.h"

namespace plat::expr {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
// Bytes of multi-byte UTF-8 characters count as letters, so Cyrillic names lex.
bool startsName(char c) {
    // The cast matters where char is signed: such bytes are negative there and would never reach
    // 0x80. A non-breaking space also passes this test, so it becomes part of a name and does not
    // separate tokens.
    return isAsciiLetter(c) || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}
bool continuesName(char c) {
    return startsName(c) || isDigit(c);
}

std::string asciiLower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

void Lexer::fail(const char* message, size_t offset) const {
    throw ParseError(message, charPosition(offset));
}

// Counts the bytes that begin a character; UTF-8 continuation bytes have the form 10xxxxxx and are
// passed over. In "Я+" the plus is at byte 2, and only the first of the two bytes before it
// counts, so its position is 2.
int Lexer::charPosition(size_t offset) const {
    int pos = 1;
    for (size_t i = 0; i < offset && i < text_.size(); ++i)
        if ((static_cast<unsigned char>(text_[i]) & 0xC0) != 0x80) ++pos;
    return pos;
}

// Looks ahead from the end of the current token without moving the lexer. Blanks are allowed
// before the parenthesis, so "f (x)" is a call too.
bool Lexer::callFollows() const {
    size_t p = offset_;
    while (p < text_.size() && isBlank(text_[p])) ++p;
    return kind_ == Token::Name && p < text_.size() && text_[p] == '(';
}

void Lexer::next() {
    while (offset_ < text_.size() && isBlank(text_[offset_])) ++offset_;
    tokenOffset_ = offset_;
    // Positions only move forward: count the characters since the last token.
    for (; countedOffset_ < offset_; ++countedOffset_)
        if ((static_cast<unsigned char>(text_[countedOffset_]) & 0xC0) != 0x80) ++counted_;
    position_ = counted_;
    // Cleared for each token, so an operator never carries the value or word of the token before
    // it.
    value_ = values::Value();
    word_.clear();
    // The offset stays at the end of the text, so further calls keep giving End.
    if (offset_ >= text_.size()) {
        kind_ = Token::End;
        return;
    }
    size_t pos = offset_;
    char c = text_[pos];
    // The branch is empty because readDotWord has already set the token. It must be tried first;
    // when it declines, ".5" goes on to readNumber and a lone dot to readOperator.
    if (c == '.' && readDotWord(pos)) {
    } else if (isDigit(c) || (c == '.' && pos + 1 < text_.size() && isDigit(text_[pos + 1]))) {
        readNumber(pos);
    } else if (c == '\'' || c == '"') {
        readText(pos, c);
    } else if (c == '[') {
        readText(pos, ']');
    } else if (c == '{') {
        readDate(pos);
    } else if (startsName(c)) {
        readName(pos);
    } else {
        readOperator(pos);
    }
    offset_ = pos;
}

// ".T.", ".F.", ".NULL.", ".AND." and the like; false leaves a plain dot.
bool Lexer::readDotWord(size_t& pos) {
    size_t end = pos + 1;
    while (end < text_.size() && isAsciiLetter(text_[end])) ++end;
    // Without letters and a closing dot this is no keyword: in "doc.name" the dot becomes a Dot
    // token. Each false return leaves pos and kind_ as they were.
    if (end == pos + 1 || end >= text_.size() || text_[end] != '.') return false;
    std::string w = asciiLower(text_.substr(pos + 1, end - pos - 1));
    // ".Y." and ".N." are accepted as other spellings of ".T." and ".F.".
    if (w == "t" || w == "y") {
        kind_ = Token::Logical, value_ = true;
    } else if (w == "f" || w == "n") {
        kind_ = Token::Logical, value_ = false;
    } else if (w == "null") {
        kind_ = Token::Null;
    } else if (w == "and") {
        kind_ = Token::And;
    } else if (w == "or") {
        kind_ = Token::Or;
    } else if (w == "not") {
        kind_ = Token::Not;
    } else {
        return false;
    }
    pos = end + 1;
    return true;
}

// Takes digits with at most one point, and either side of the point may be empty, as in ".5" or
// "5.". A sign is not part of the number; it comes out as a Minus or Plus token.
void Lexer::readNumber(size_t& pos) {
    size_t end = pos;
    while (end < text_.size() && isDigit(text_[end])) ++end;
    if (end < text_.size() && text_[end] == '.') {
        size_t after = end + 1;
        // "5." is a number, but "1.and." is 1 followed by an operator.
        if (after >= text_.size() || isDigit(text_[after]) || !startsName(text_[after])) {
            end = after;
            while (end < text_.size() && isDigit(text_[end])) ++end;
        }
    }
    std::optional<values::Decimal> number;
    // An overflow leaves number empty, just like a failed parse, so both end in the same message
    // at the number's first digit or point.
    try {
        number = values::Decimal::parse(text_.substr(pos, end - pos));
    } catch (const values::DecimalOverflow&) {
    }
    if (!number) fail(msg::kBadNumber, pos);
    kind_ = Token::Number;
    value_ = *number;
    pos = end;
}

// There are no escapes: the first closing character ends the text. A text with an apostrophe
// therefore needs double quotes or brackets, and a bracketed text cannot hold "]".
void Lexer::readText(size_t& pos, char close) {
    size_t end = text_.find(close, pos + 1);
    if (end == std::string_view::npos) fail(msg::kUnclosedText, pos);
    kind_ = Token::Text;
    value_ = text_.substr(pos + 1, end - pos - 1);
    pos = end + 1;
}

void Lexer::readName(size_t& pos) {
    size_t end = pos;
    while (end < text_.size() && continuesName(text_[end])) ++end;
    word_ = values::toLower(text_.substr(pos, end - pos));
    pos = end;
    // The whole word is compared, so "android" stays a name, while a field called "and", "or" or
    // "not" cannot be written bare.
    if (word_ == "and") {
        kind_ = Token::And;
    } else if (word_ == "or") {
        kind_ = Token::Or;
    } else if (word_ == "not") {
        kind_ = Token::Not;
    } else {
        kind_ = Token::Name;
    }
}

void Lexer::readOperator(size_t& pos) {
    // Gives a zero character past the end, so looking one character ahead is allowed even on the
    // last one.
    auto at = [&](size_t i) { return pos + i < text_.size() ? text_[pos + i] : '\0'; };
    char c = at(0), d = at(1);
    // Two-character operators set this to 2. They are tested before the single character, so "<="
    // is one token and not Less followed by Equal.
    size_t length = 1;
    switch (c) {
        case '(':
            kind_ = Token::LParen;
            break;
        case ')':
            kind_ = Token::RParen;
            break;
        case ',':
            kind_ = Token::Comma;
            break;
        case '+':
            kind_ = Token::Plus;
            break;
        case '.':
            kind_ = Token::Dot;
            break;
        case '/':
            kind_ = Token::Slash;
            break;
        case '%':
            kind_ = Token::Percent;
            break;
        case '^':
            kind_ = Token::Power;
            break;
        case '$':
            kind_ = Token::Dollar;
            break;
        case '#':
            kind_ = Token::NotEqual;
            break;
        case '-':
            if (d == '>')
                kind_ = Token::Arrow, length = 2;
            else
                kind_ = Token::Minus;
            break;
        case '*':
            if (d == '*')
                kind_ = Token::Power, length = 2;
            else
                kind_ = Token::Star;
            break;
        case '=':
            if (d == '=')
                kind_ = Token::ExactEqual, length = 2;
            else
                kind_ = Token::Equal;
            break;
        case '!':
            if (d == '=')
                kind_ = Token::NotEqual, length = 2;
            else
                kind_ = Token::Not;
            break;
        case '<':
            if (d == '>')
                kind_ = Token::NotEqual, length = 2;
            else if (d == '=')
                kind_ = Token::LessEqual, length = 2;
            else
                kind_ = Token::Less;
            break;
        case '>':
            if (d == '=')
                kind_ = Token::GreaterEqual, length = 2;
            else
                kind_ = Token::Greater;
            break;
        default:
            // Also reached by a closing bracket or brace with no opening one, since readText and
            // readDate consume the matched ones.
            fail(msg::kBadCharacter, pos);
    }
    pos += length;
}

}  // namespace plat::expr
