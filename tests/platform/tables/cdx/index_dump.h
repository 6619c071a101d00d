#pragma once
// Runs index_dump, the independent .cdx reader, over a store's bytes and
// returns what it lists: one (key, record) pair per line, keys as it prints
// them (text without its trailing blanks).

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "../../../support/command_output.h"
#include "memory_store.h"

namespace plat::tables::cdx::testing {

inline std::string runCommand(const std::string& command) {
    int status = 0;
    std::string out = plat::test::commandOutput(command, &status);
    EXPECT_EQ(status, 0) << command;
    return out;
}

/// `type` is index_dump's: "char" or "num"; an empty tag lists the tags.
inline std::vector<std::pair<std::string, std::string>> indexDump(MemoryStore& store,
                                                                  const std::string& type,
                                                                  const std::string& tag) {
    auto dir = std::filesystem::temp_directory_path() / ("cdx_dump_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const auto file = dir / "dump.cdx";
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(store.bytes().data()),
                  static_cast<std::streamsize>(store.bytes().size()));
    }
    std::string out = runCommand("index_dump --type=" + type + " " + file.string() + " " + tag);
    std::filesystem::remove_all(dir);
    std::vector<std::pair<std::string, std::string>> lines;
    size_t at = 0;
    while (at < out.size()) {
        size_t end = out.find('\n', at);
        if (end == std::string::npos) end = out.size();
        std::string line = out.substr(at, end - at);
        size_t space = line.rfind(' ');
        if (space == std::string::npos)
            lines.emplace_back(line, "");
        else
            lines.emplace_back(line.substr(0, space), line.substr(space + 1));
        at = end + 1;
    }
    return lines;
}

}  // namespace plat::tables::cdx::testing
