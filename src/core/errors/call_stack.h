#pragma once
// Call stacks of the error log and the crash log.
//
// Every exception that this program's code throws has its stack recorded at
// the moment of the throw (the thread's last few throws are kept), so that
// the handler, which meets the exception only after the stack has unwound,
// can still log where it arose.  A stack is kept as return addresses and
// resolved only when it is logged: function, source file and line from the
// program's debugging information, and the text of the line when the source
// file is at hand.

#include <exception>
#include <string>
#include <vector>

namespace plat::core {

/// Return addresses, innermost first.
using RawStack = std::vector<void*>;

/// The calling thread's stack, from the caller of this function outwards.
RawStack captureStack();
/// The stack at the throw of `error`, when this thread's code threw it
/// lately; empty otherwise.
RawStack stackAtThrow(const std::exception_ptr& error);

/// One level of a resolved stack.
struct StackLevel {
    /// The binary file that holds the level's code.
    std::string program;
    /// The function (with its class and namespace); empty when unknown.
    std::string function;
    /// Source file and line; empty and 0 without debugging information.
    std::string sourceFile;
    int line = 0;
    /// The source line without its indentation; empty when the file is not
    /// at hand.
    std::string text;
    /// The line on which the function begins; 0 when unknown.
    int functionLine = 0;
};

/// The levels of a stack, outermost first.  The frames of the throw and
/// capture machinery and those outside main() are left out.
std::vector<StackLevel> resolveStack(const RawStack& stack);

/// Where the error arose: the innermost level that has a source line.
struct FailingStatement {
    std::string text;
    /// Its name, without the parameter list.
    std::string function;
    /// From the start of the source file and from the start of the function.
    int line = 0;
    int lineInFunction = 0;
};
FailingStatement failingStatement(const std::vector<StackLevel>& levels);

/// The stack as the error log keeps it: seven lines of CR LF per level.
std::string stackText(const std::vector<StackLevel>& levels);

}  // namespace plat::core
