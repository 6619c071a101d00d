#pragma once
// Runs a command through the shell and hands back what it wrote to its
// standard output, for tests that read files with an independent reader
// (a Python script) or ask the display what it shows.

#include <cstdio>
#include <string>

namespace plat::test {

/// The standard output of `command`; its exit status (as pclose tells it,
/// -1 when the shell could not be started) goes to `status` when given.
inline std::string commandOutput(const std::string& command, int* status = nullptr) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        if (status) *status = -1;
        return out;
    }
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    const int rc = ::pclose(pipe);
    if (status) *status = rc;
    return out;
}

}  // namespace plat::test
