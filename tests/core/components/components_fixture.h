#pragma once
// A user of their own for each test: configuration (the registry file) and
// data (the system folder) in a fresh temporary folder, and the server built
// for the tests at hand.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/settings/file_types.h"
#include "platform/os/components.h"

namespace plat::core::test {

namespace fs = std::filesystem;

inline std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void spit(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class ComponentsFixture : public ::testing::Test {
protected:
    ComponentsFixture() {
        fs::remove_all(root);
        fs::create_directories(program);
        fs::create_directories(work);
        setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    }
    ~ComponentsFixture() override { fs::remove_all(root); }

    /// The library that the registry names for the class; empty for none.
    std::string serverOf(std::string_view className) {
        os::UserRegistry file = userRegistry();
        return os::ComponentRegistry(file).serverOf(className);
    }

    fs::path root = fs::temp_directory_path() / ("com_servers_" + std::to_string(getpid()));
    fs::path program = root / "program";
    fs::path work = root / "work";
    fs::path system = root / "data" / "plat_por" / "system";
    const std::string library = slurp(TEST_COMPONENT);
};

}  // namespace plat::core::test
