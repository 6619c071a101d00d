/*
 * Gives each test a temporary folder, removed with its contents afterwards, and an IniFile bound
 * to a path inside it. Tests write and read the same path as raw bytes, past IniFile, to plant
 * damaged text or compare the exact result. No settings file exists until something writes one.
 */
#pragma once
// A settings file of its own in a temporary folder for each test.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/os/ini_file.h"

namespace plat::core::testing {

class SettingsTest : public ::testing::Test {
protected:
    SettingsTest() = default;
    ~SettingsTest() override {
        // With an error code remove_all does not throw on a failed removal, which would end the
        // program from a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    const std::string& dir() const { return dir_; }
    std::string path() const { return dir_ + "/plat_por.ini"; }
    os::IniFile& ini() { return ini_; }
    void put(const std::string& text) { std::ofstream(path(), std::ios::binary) << text; }
    std::string text() const {
        std::ifstream in(path(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool fileExists() const { return std::filesystem::exists(path()); }

private:
    static std::string makeDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "plat_settings_XXXXXX").string();
        // mkdtemp replaces the six X in place, so the string has to be writable.
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        return pattern;
    }

    // Stays above ini_, whose initialiser uses it.
    std::string dir_ = makeDir();
    os::IniFile ini_{os::realVfs(), dir_ + "/plat_por.ini"};
};

}  // namespace plat::core::testing
