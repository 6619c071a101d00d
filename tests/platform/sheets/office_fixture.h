#pragma once
// What the tests against the real office share: one private office for the
// whole test program, its process found by its profile, Debian's Python for
// the independent readers, and a pump for the handlers posted to this thread.

#include <sys/types.h>

#include <string>

namespace plat::sheets::testing_office {

/// A fresh folder of this test program.
std::string scratch(const std::string& name);
/// The profile folder the office of this program runs with.
std::string profileFolder();
/// The office process started for this program's profile, 0 when none runs.
pid_t officePid();
/// The name of the pipe that office accepts connections on.
std::string officePipe();
/// Runs Debian's Python on a script beside the tests; its standard output.
std::string python(const std::string& script, const std::string& arguments, int* status = nullptr);
/// The independent reader of .xls files, for python().
inline constexpr const char* kXlsReader = "../../support/xls_cells.py";
/// What the sheets of an .xls file say in their own records, for python().
inline constexpr const char* kXlsRecords = "../../support/xls_records.py";
/// Lets the program's thread run what was posted to it, for `ms` at most
/// or until `done` says so.
template <class F>
bool pumpUntil(int ms, F done);
void pump(int ms);
bool pumpUntilImpl(int ms, bool (*done)(void*), void* context);

template <class F>
bool pumpUntil(int ms, F done) {
    return pumpUntilImpl(
        ms, [](void* c) { return (*static_cast<F*>(c))(); }, &done);
}

}  // namespace plat::sheets::testing_office
