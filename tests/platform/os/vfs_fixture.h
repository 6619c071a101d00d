/*
 * Gives each parameterised test a Vfs chosen by its VfsKind, with a root folder under which at()
 * builds the paths. The constructor prepares both, and create(), openRw() and readAll() work on
 * files below that root, so a test body need not know which file system it runs on. The owning
 * members keep the folder or the memory file system alive until the test ends.
 */
#pragma once
// Runs one test body over both file systems: the real one, in a fresh
// temporary folder, and one in memory.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "../../support/scratch_folder.h"
#include "platform/os/file.h"

namespace plat::os::testing {

enum class VfsKind { Real, Memory };

// GoogleTest finds this by argument lookup and uses it to show the parameter in failure messages.
inline void PrintTo(VfsKind kind, std::ostream* out) {
    *out << (kind == VfsKind::Real ? "real" : "memory");
}

inline std::string vfsKindName(const ::testing::TestParamInfo<VfsKind>& info) {
    return info.param == VfsKind::Real ? "Real" : "Memory";
}

using TempDir = plat::test::ScratchFolder;

class VfsTest : public ::testing::TestWithParam<VfsKind> {
protected:
    VfsTest() {
        if (GetParam() == VfsKind::Real) {
            temp_ = std::make_unique<TempDir>();
            vfs_ = &realVfs();
            root_ = temp_->path();
        } else {
            memory_ = makeMemoryVfs();
            vfs_ = memory_.get();
            root_ = "/mem";
            vfs_->createDirectories(root_);
        }
    }

    Vfs& vfs() { return *vfs_; }
    std::string at(const std::string& name) const { return root_ + "/" + name; }

    std::unique_ptr<File> create(const std::string& name, std::string_view content = {}) {
        auto file = vfs_->open(at(name), {.create = true, .truncate = true});
        if (!content.empty()) file->write(0, content);
        return file;
    }

    std::unique_ptr<File> openRw(const std::string& name) { return vfs_->open(at(name), {}); }

    static std::string readAll(File& file) {
        // The size is taken first, so a file that shrinks before the read makes readExact throw.
        std::string text(file.size(), '\0');
        file.readExact(0, std::as_writable_bytes(std::span(text.data(), text.size())));
        return text;
    }

private:
    std::unique_ptr<TempDir> temp_;
    std::unique_ptr<Vfs> memory_;
    // Not owned: points to realVfs() or to the object in memory_.
    Vfs* vfs_ = nullptr;
    std::string root_;
};

}  // namespace plat::os::testing
