#pragma once
// The language of user-defined reports: the program's expression language,
// one statement to a line.  A statement is an expression, or an assignment
// "name = expression" of a report variable.  Blank lines and lines that
// begin with "*" are comments.
//
// Compiling checks every statement's syntax and lists the errors by line;
// the compiled form keeps each statement, as parsed, with the number of its
// line, and is made only from a text without errors.  Nothing here runs a
// report program, and nothing opens a window.

#include <string>
#include <string_view>
#include <vector>

namespace plat::reporting {

struct ProgramError {
    int line = 0;      // 1-based
    int position = 0;  // 1-based character of the line; 0: the whole line
    std::string message;
    std::string text;  // the line as written
};

struct CompiledProgram {
    std::vector<ProgramError> errors;
    /// The compiled form: a line "N<TAB>kind<TAB>text" per statement, kind
    /// "=" for an assignment (text "name<TAB>expression") and "?" for an
    /// expression; empty when there are errors.
    std::string compiled;
    bool ok() const { return errors.empty(); }
    /// The error listing: a line per error, "Строка N, позиция P: message",
    /// followed by the statement itself.
    std::string listing() const;
};

CompiledProgram compileReportProgram(std::string_view text);

}  // namespace plat::reporting
