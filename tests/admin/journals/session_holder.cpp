// A copy of the program as the session registry sees it, in a process of
// its own: it registers a session in `reset` (its row locked, as a running
// copy keeps it) and prints "ready <record>".  Mode "run" then stays and
// prints "message <text>" for every message addressed to its network user
// until it is killed; mode "clean" ends the session as a clean exit does
// (exit time, row deleted, lock released) and prints "done".
//
//   admin_session_holder PROGRAM_FOLDER COMPUTER FIO MODE

#include <unistd.h>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "core/services/messages.h"
#include "platform/os/clock.h"
#include "platform/tables/data_session.h"
#include "platform/tables/table.h"

using namespace plat;
using values::Value;

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s PROGRAM_FOLDER COMPUTER FIO MODE\n", argv[0]);
        return 2;
    }
    const std::string computer = argv[2], mode = argv[4];
    const std::string user = computer.substr(computer.find('#') + 1);
    tables::DataSession session;
    session.setDefaultFolder(argv[1]);
    tables::Table& reset = session.open("reset", {.exclusive = false});
    const std::vector<tables::Assignment> row{{"tstart", Value(os::clock().now())},
                                              {"fio", Value(std::string(argv[3]))},
                                              {"pathstr", Value(std::string("main"))},
                                              {"comp_info", Value(computer)}};
    const uint32_t recno = reset.append(row, {.lock = true});
    std::printf("ready %u\n", recno);
    std::fflush(stdout);
    if (mode == "clean") {
        reset.go(recno);
        reset.replace("texit", Value(os::clock().now()));
        reset.markDeleted();
        reset.unlockRecord(recno);
        std::printf("done\n");
        std::fflush(stdout);
        return 0;
    }
    for (;;) {
        try {
            for (const core::Message& m : core::receiveMessages(session, user)) {
                std::printf("message %s\n", m.text.c_str());
                std::fflush(stdout);
            }
        } catch (const std::exception& e) {
            // The queue may be caught while its first sender makes it.
            std::fprintf(stderr, "queue: %s\n", e.what());
        }
        usleep(30 * 1000);
    }
}
