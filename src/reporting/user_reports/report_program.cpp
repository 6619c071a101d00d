/*
 * Compiles a report's program text line by line into numbered records, or into a list of errors
 * that listing() prints. A line is skipped when blank or starting with "*"; otherwise it is "name
 * = expression" or a bare expression, and the expression parser checks it. An error does not stop
 * the pass, so one run reports the bad lines together, and the compiled form is filled only when
 * there are none.
 */
#include "reporting/user_reports/report_program.h"

#include "platform/expr/expression.h"
#include "platform/values/codepage.h"
#include "platform/values/value.h"

namespace plat::reporting {

namespace {

// As the expression language reads names: Cyrillic letters are letters.
bool nameStart(char c) {
    // Bytes from 0x80 up are the parts of non-ASCII UTF-8 characters; the cast matters because
    // plain char may be signed.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

bool nameChar(char c) {
    return nameStart(c) || (c >= '0' && c <= '9');
}

/// The variable of "name = expression", with the offset of the expression;
/// an empty name for a statement that is no assignment ("a == b" compares).
std::pair<std::string, size_t> assignment(const std::string& statement) {
    size_t i = 0;
    if (i >= statement.size() || !nameStart(statement[i])) return {};
    while (i < statement.size() && nameChar(statement[i])) ++i;
    const size_t nameEnd = i;
    while (i < statement.size() && statement[i] == ' ') ++i;
    if (i >= statement.size() || statement[i] != '=') return {};
    if (i + 1 < statement.size() && statement[i + 1] == '=') return {};
    // For "x = 5" this gives "x" and 3, the offset just past the sign.
    return {statement.substr(0, nameEnd), i + 1};
}

}  // namespace

std::string CompiledProgram::listing() const {
    std::string out;
    for (const ProgramError& e : errors) {
        out += "Строка " + std::to_string(e.line);
        // Position 0 means the place is unknown, and it is left out.
        if (e.position > 0) out += ", позиция " + std::to_string(e.position);
        out += ": " + e.message + "\r\n    " + e.text + "\r\n";
    }
    return out;
}

CompiledProgram compileReportProgram(std::string_view text) {
    CompiledProgram result;
    std::string compiled;
    int number = 0;
    size_t start = 0;
    // With "<=" an empty text, or the empty line after a final newline, still gets its pass.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(start, end - start));
        start = end + 1;
        // Skipped lines are counted too, so numbers match the editor's.
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string statement = values::trimBlanks(line);
        if (statement.empty() || statement[0] == '*') {
            if (end == text.size()) break;
            continue;
        }
        const size_t lead = line.find(statement[0]);
        auto [name, from] = assignment(statement);
        const std::string expression =
            name.empty() ? statement : values::trimBlanks(statement.substr(from));
        // The search starts past the "=": in "x = x" it finds the second x at 4, not the variable
        // at 0.
        const size_t exprLead = name.empty() ? lead : line.find(expression, lead + from);
        try {
            // Thrown inside the try so that it is recorded like a parser error, with this line's
            // number.
            if (!name.empty() && expression.empty())
                throw expr::ParseError("нет выражения после \"=\"", 0);
            const expr::Expression parsed = expr::Expression::parse(expression);
            compiled += std::to_string(number) + (name.empty() ? "\t?\t" : "\t=\t" + name + "\t") +
                        parsed.text() + "\n";
        } catch (const expr::ExprError& error) {
            // The position counts characters of the line, as the editor shows them.
            const int before = static_cast<int>(values::charCount(line.substr(0, exprLead)));
            // In "x = 5 +" four characters precede the expression, so a parser position of 2
            // becomes 6 in the line.
            const int position = error.position() > 0 ? before + error.position() : 0;
            result.errors.push_back({number, position, error.what(), line});
        }
        if (end == text.size()) break;
    }
    if (result.ok()) result.compiled = std::move(compiled);
    return result;
}

}  // namespace plat::reporting
