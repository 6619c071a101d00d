/*
 * Runs the office tests against a profile of their own and gives them helpers to find the office
 * process, run Python scripts and keep Qt events moving. Everything on disk hangs under one
 * temporary folder, made on first use. main sets the module and profile before the tests and shuts
 * the office down before deleting that folder.
 */
#include "office_fixture.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../../support/command_output.h"
#include "platform/sheets/sheets.h"

namespace plat::sheets::testing_office {

namespace {

// The static makes the folder once per process; mkdtemp writes the unique name into its argument,
// hence the writable copy.
std::string root() {
    static std::string folder = [] {
        std::string t = std::filesystem::temp_directory_path().string() + "/plat-sheets-XXXXXX";
        std::vector<char> buf(t.begin(), t.end());
        buf.push_back('\0');
        return std::string(::mkdtemp(buf.data()));
    }();
    return folder;
}

std::string commandLine(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
    std::stringstream b;
    b << in.rdbuf();
    std::string s = b.str();
    // The kernel separates arguments with zero bytes; spaces make the line searchable as ordinary
    // text.
    for (auto& c : s)
        if (c == '\0') c = ' ';
    return s;
}

}  // namespace

// Empties the folder first, so asking for the same name again discards what was there.
std::string scratch(const std::string& name) {
    std::string f = root() + "/" + name;
    std::filesystem::remove_all(f);
    std::filesystem::create_directories(f);
    return f;
}

std::string profileFolder() {
    return root() + "/profile";
}

// Matching the profile folder too keeps an office the user has open from being taken for the
// test's. Returns 0 if none runs.
pid_t officePid() {
    DIR* d = ::opendir("/proc");
    pid_t found = 0;
    while (auto* e = ::readdir(d)) {
        pid_t pid = static_cast<pid_t>(std::atoi(e->d_name));
        if (pid <= 0) continue;
        std::string cmd = commandLine(pid);
        if (cmd.find("soffice.bin") != std::string::npos &&
            cmd.find(profileFolder()) != std::string::npos)
            found = pid;
    }
    ::closedir(d);
    return found;
}

std::string officePipe() {
    pid_t pid = officePid();
    if (!pid) return {};
    std::string cmd = commandLine(pid);
    auto at = cmd.find("pipe,name=");
    if (at == std::string::npos) return {};
    at += 10;
    // Skips the 10 characters of "pipe,name=" and stops at the semicolon: "pipe,name=abc;urp"
    // gives "abc".
    return cmd.substr(at, cmd.find(';', at) - at);
}

std::string python(const std::string& script, const std::string& arguments, int* status) {
    // command -p searches the system's default path, so python3 is found whatever PATH holds. The
    // arguments reach the shell unquoted.
    std::string command =
        "command -p python3 '" + std::string(PLAT_TEST_DIR) + "/" + script + "' " + arguments;
    return plat::test::commandOutput(command, status);
}

bool pumpUntilImpl(int ms, bool (*done)(void*), void* context) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (done && done(context)) return true;
        ::usleep(10000);
    }
    // One last check after the time is up; without a condition the full time is spent and the
    // answer is true.
    return done ? done(context) : true;
}

void pump(int ms) {
    pumpUntilImpl(ms, nullptr, nullptr);
}

}  // namespace plat::sheets::testing_office

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    namespace t = plat::sheets::testing_office;
    plat::sheets::setModuleFile(PLAT_SHEETS_MODULE_FILE);
    plat::sheets::setProfileFolder(t::profileFolder());
    int rc = RUN_ALL_TESTS();
    plat::sheets::shutdown();
    std::filesystem::remove_all(std::filesystem::path(t::profileFolder()).parent_path());
    return rc;
}
