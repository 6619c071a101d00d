/*
 * Turns the text of a box into the string printed, in two stages. splitBoxText scans for bracketed
 * fields and has takeTotals swap the totals for names; the BoxText constructor then sorts the
 * pieces into literals, questions for the hooks and compiled programs, and render joins their
 * output in order. The totals' values are not computed here: the caller gets their arguments from
 * SplitText and passes in the names that compiled fields may use. Bad syntax is reported while
 * splitting or compiling, evaluation failures by render, both as BoxTextError.
 */
#include "platform/printing/box_text.h"

#include <cctype>

#include "platform/printing/field_call.h"

namespace plat::printing {

namespace {

/// The index just past a literal text of the expression language that starts
/// at `i` ('...', "..." or [...], none of which nests), or npos.
size_t skipLiteral(std::string_view s, size_t i) {
    // A quote closes with itself and there is no escape, so the first closing character ends the
    // literal: for 'ab'+1 at 0 the result is 4.
    char close = s[i] == '[' ? ']' : s[i];
    size_t j = s.find(close, i + 1);
    return j == std::string_view::npos ? j : j + 1;
}

/// The index just past the "]" that closes the field opened at `i`, or npos.
size_t fieldEnd(std::string_view s, size_t i) {
    for (size_t j = i + 1; j < s.size(); ++j) {
        if (s[j] == ']') return j + 1;
        if (s[j] == '\'' || s[j] == '"' || s[j] == '[') {
            j = skipLiteral(s, j);
            if (j == std::string_view::npos) return j;
            // j is now just past the literal; stepping back lets the loop's own increment land
            // there, so a "]" right after the literal is still seen.
            --j;
        }
    }
    return std::string_view::npos;
}

// The dot and the bytes from 0x80 up count as parts of a name, so neither t.sum(x) nor a word
// whose non-ASCII letters run into "sum" is taken for a total.
bool isNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' ||
           static_cast<unsigned char>(c) >= 0x80;
}

/// Replaces sum(...) and count() in a field by the totals' names.
std::string takeTotals(std::string_view field, SplitText& out, int& next) {
    std::string result;
    size_t i = 0;
    while (i < field.size()) {
        char c = field[i];
        // Literals are copied whole, so "sum(" inside quotes stays text.
        if (c == '\'' || c == '"' || c == '[') {
            size_t end = skipLiteral(field, i);
            if (end == std::string_view::npos) throw BoxTextError("не закрыта кавычка в поле");
            result.append(field.substr(i, end - i));
            i = end;
            continue;
        }
        // checksum(x) is no total: the character before "sum" belongs to a name.
        bool start = i == 0 || !isNameChar(field[i - 1]);
        std::string_view tail = field.substr(i);
        auto starts = [&](std::string_view word) {
            if (tail.size() < word.size()) return false;
            for (size_t k = 0; k < word.size(); ++k) {
                if (std::tolower(static_cast<unsigned char>(tail[k])) != word[k]) return false;
            }
            // A total needs its parenthesis, with blanks allowed before it; a plain field named
            // sum, or summa(x), goes through as it is.
            size_t k = word.size();
            while (k < tail.size() && tail[k] == ' ') ++k;
            return k < tail.size() && tail[k] == '(';
        };
        bool isSum = start && starts("sum"), isCount = start && starts("count");
        if (!isSum && !isCount) {
            result += c;
            ++i;
            continue;
        }
        size_t open = field.find('(', i);
        int depth = 0;
        size_t close = std::string_view::npos;
        // Finds the parenthesis that matches the first: in sum(a*(b+1)) the depth goes 1, 2, 1, 0.
        // Parentheses inside literals are stepped over and do not count.
        for (size_t j = open; j < field.size(); ++j) {
            if (field[j] == '\'' || field[j] == '"' || field[j] == '[') {
                size_t end = skipLiteral(field, j);
                if (end == std::string_view::npos) break;
                j = end - 1;
            } else if (field[j] == '(') {
                ++depth;
            } else if (field[j] == ')' && --depth == 0) {
                close = j;
                break;
            }
        }
        if (close == std::string_view::npos) throw BoxTextError("не закрыта скобка итога");
        Total t;
        t.kind = isSum ? Total::Kind::Sum : Total::Kind::Count;
        t.argument = values::trimBlanks(field.substr(open + 1, close - open - 1));
        if (isSum && t.argument.empty()) throw BoxTextError("sum() без выражения");
        if (isCount && !t.argument.empty()) throw BoxTextError("count() берется без аргументов");
        // Without a total inside, the argument comes back unchanged, so a difference means a
        // nested one. What the nested call added to out does not matter, since the throw abandons
        // the split.
        if (takeTotals(t.argument, out, next) != t.argument)
            throw BoxTextError("итог внутри итога");
        // With next at 1, sum(x)/count() becomes _agg1/_agg2. Each total takes one number, so a
        // caller can start the next text at firstTotal plus totals.size().
        t.name = "_agg" + std::to_string(next++);
        result += t.name;
        out.totals.push_back(std::move(t));
        i = close + 1;
    }
    return result;
}

}  // namespace

SplitText splitBoxText(std::string_view text, int firstTotal) {
    SplitText out;
    int next = firstTotal;
    std::string literal;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '[') {
            literal += text[i++];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '[') {
            literal += '[';
            i += 2;
            continue;
        }
        size_t end = fieldEnd(text, i);
        if (end == std::string_view::npos)
            throw BoxTextError("поле без закрывающей скобки: " + std::string(text.substr(i)));
        // end is one past the "]", so the 2 taken off drops both brackets: for [ab] at 0, end is 4
        // and the length 2.
        std::string_view field = text.substr(i + 1, end - i - 2);
        if (values::trimBlanks(field).empty()) throw BoxTextError("пустое поле []");
        if (!literal.empty()) out.pieces.push_back({std::move(literal), {}});
        // A moved-from string has unspecified contents; clearing it makes it empty for the next
        // literal.
        literal.clear();
        out.pieces.push_back({{}, takeTotals(field, out, next)});
        i = end;
    }
    if (!literal.empty()) out.pieces.push_back({std::move(literal), {}});
    return out;
}

std::string printedValue(const values::Value& v) {
    switch (v.type()) {
        case values::Type::Null:
            return {};
        case values::Type::Text: {
            const std::string& t = v.text();
            // Leading spaces stay, and a text of nothing but spaces prints as empty.
            size_t end = t.find_last_not_of(' ');
            return end == std::string::npos ? std::string() : t.substr(0, end + 1);
        }
        case values::Type::Date:
            return v.date().isEmpty() ? std::string() : v.date().toLongString();
        case values::Type::Logical:
            return v.logical() ? "Да" : "Нет";
        default:
            return v.toDisplay();
    }
}

BoxText::BoxText(const SplitText& text, const expr::Names& names,
                 const expr::FunctionLibrary& functions, FieldHooks* hooks)
    : hooks_(hooks) {
    for (const TextPiece& p : text.pieces) {
        // An empty field can stand for a literal because splitBoxText refuses blank fields.
        if (p.field.empty()) {
            segments_.push_back({p.literal, std::nullopt});
            continue;
        }
        const std::string field = values::trimBlanks(p.field);
        if (detail::asksValue(field)) {
            segments_.push_back({field, std::nullopt, Asks::Value});
            continue;
        }
        // A call goes to the hooks only if the library lacks the function; without hooks it is
        // compiled like any other expression.
        if (auto call = detail::splitCall(field); call && hooks && !functions.find(call->name)) {
            if (call->args.size() > 3)
                throw BoxTextError("в поле [" + field + "] больше трех аргументов");
            // Padding gives the hook a fixed count: Propis(x) arrives as "x", "", "".
            call->args.resize(3);
            segments_.push_back(
                {field, std::nullopt, Asks::Function, call->name, std::move(call->args)});
            continue;
        }
        try {
            segments_.push_back({p.field, expr::compile(p.field, names, functions)});
        } catch (const expr::ExprError& e) {
            throw BoxTextError("ошибка в поле [" + p.field + "]: " + e.what());
        }
    }
}

std::string BoxText::ask(const Segment& s) const {
    if (!hooks_) return {};
    std::optional<values::Value> v = s.asks == Asks::Value
                                         ? hooks_->getValue(s.literal)
                                         : hooks_->userFunction(s.function, s.args);
    return v ? printedValue(*v) : std::string();
}

std::string BoxText::render() {
    std::string out;
    for (Segment& s : segments_) {
        // Hooks are asked outside the try below, so what they throw reaches the caller unchanged.
        if (s.asks != Asks::Nothing) {
            out += ask(s);
            continue;
        }
        if (!s.program) {
            out += s.literal;
            continue;
        }
        try {
            out += printedValue(s.program->evaluate());
        } catch (const expr::ExprError& e) {
            throw BoxTextError("ошибка в поле [" + s.literal + "]: " + e.what());
        }
    }
    return out;
}

}  // namespace plat::printing
