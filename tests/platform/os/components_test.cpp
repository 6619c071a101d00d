// Component servers: registration through the server's own entry points,
// objects made and found running by class name, and the checksum.
#include "platform/os/components.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "vfs_fixture.h"

namespace plat::os {
namespace {

// Gives each test a folder of its own with a registry file and a copy of the component library.
// The members depend on each other in declaration order: the paths need dir, and the component
// registry works through file.
class ComponentsTest : public ::testing::Test {
protected:
    testing::TempDir dir;
    UserRegistry file{realVfs(), dir.path() + "/registry.ini"};
    ComponentRegistry registry{file};
    const std::string server = dir.path() + "/test_component.so";

    // The built library is copied in, so that registration records a path inside the temporary
    // folder and other tests can put other files beside it.
    ComponentsTest() { std::filesystem::copy_file(TEST_COMPONENT, server); }
};

TEST_F(ComponentsTest, ARegisteredServerMakesObjectsOfItsClass) {
    // An unknown class gives a null reference and not an exception; the same holds below for a
    // class that no server was registered for.
    EXPECT_EQ(createObject(registry, "plat.TestObject"), nullptr) << "nothing registered yet";
    ASSERT_EQ(registerServer(server, registry), ServerCall::Done);
    EXPECT_EQ(registry.serverOf("PLAT.testobject"), server) << "letter case does not count";
    ComRef made = createObject(registry, "plat.testobject");
    ASSERT_NE(made, nullptr);
    // The object reports the name in the spelling of the request, here all in lower case, although
    // it was registered as plat.TestObject.
    EXPECT_EQ(made->className(), "plat.testobject") << "the class it was asked for";
    EXPECT_EQ(createObject(registry, "plat.Other"), nullptr) << "a class nobody serves";
}

TEST_F(ComponentsTest, UnregisteringForgetsTheClass) {
    ASSERT_EQ(registerServer(server, registry), ServerCall::Done);
    ASSERT_EQ(unregisterServer(server, registry), ServerCall::Done);
    // A class without a server is reported as an empty path.
    EXPECT_EQ(registry.serverOf("plat.TestObject"), "");
    EXPECT_EQ(createObject(registry, "plat.TestObject"), nullptr);
}

TEST_F(ComponentsTest, AnotherLibraryDoesNotUnregisterTheClassItDoesNotServe) {
    // The class is entered under a path that differs from the server about to be unregistered.
    // Unregistering still reports Done, but the entry stays because it names another library.
    registry.add("plat.TestObject", "/elsewhere/other.so");
    ASSERT_EQ(unregisterServer(server, registry), ServerCall::Done);
    EXPECT_EQ(registry.serverOf("plat.TestObject"), "/elsewhere/other.so");
}

TEST_F(ComponentsTest, AnObjectRunsWhileOneMadeAsNewLives) {
    ASSERT_EQ(registerServer(server, registry), ServerCall::Done);
    EXPECT_EQ(activeObject(registry, "plat.TestObject"), nullptr);
    {
        // The reference held in this block is what keeps the object running. When the block ends
        // the reference is released, and the lookup by class finds nothing again.
        ComRef started = createObject(registry, "plat.TestObject");
        ASSERT_NE(started, nullptr);
        EXPECT_NE(activeObject(registry, "plat.TestObject"), nullptr);
    }
    EXPECT_EQ(activeObject(registry, "plat.TestObject"), nullptr);
}

TEST_F(ComponentsTest, WhatIsNoServerIsToldApart) {
    const std::string junk = dir.path() + "/junk.so";
    std::ofstream(junk) << "not a library";
    const std::string plain = dir.path() + "/plain.so";
    std::filesystem::copy_file(TEST_COMPONENT, plain);
    // Missing covers more than an absent file: a bare file name without its folder and a path that
    // is a folder are reported the same way. NotLoaded is for a file that exists but cannot be
    // loaded as a library.
    struct Case {
        std::string path;
        ServerCall expected;
    };
    for (const Case& c : {Case{dir.path() + "/missing.so", ServerCall::Missing},
                          Case{"test_component.so", ServerCall::Missing},
                          Case{dir.path(), ServerCall::Missing}, Case{junk, ServerCall::NotLoaded}})
        EXPECT_EQ(registerServer(c.path, registry), c.expected) << c.path;
    // A registry that names a file which is no library makes nothing.
    registry.add("plat.TestObject", junk);
    // Here the registry does have an entry, so the null result comes from failing to load the file
    // and not from an unknown class.
    EXPECT_EQ(createObject(registry, "plat.TestObject"), nullptr);
}

TEST_F(ComponentsTest, ARegistryThatCannotBeWrittenFailsTheRegistration) {
    // A folder where the registry file should be: every write fails.
    std::filesystem::create_directory(dir.path() + "/blocked.ini");
    // The path is occupied by a folder, so it cannot be opened for writing as a file. The server
    // itself is the good one used above, which leaves the registry as the sole cause of Failed.
    UserRegistry blocked{realVfs(), dir.path() + "/blocked.ini"};
    ComponentRegistry classes(blocked);
    EXPECT_EQ(registerServer(server, classes), ServerCall::Failed);
}

TEST(Crc32Test, KnownValues) {
    // The initial and final inversions of CRC-32 cancel out when there is no data, which gives 0.
    EXPECT_EQ(crc32(""), 0u);
    // This is the standard check input for CRC-32; a wrong polynomial, bit order or final
    // inversion would change the result.
    EXPECT_EQ(crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(crc32("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
}

}  // namespace
}  // namespace plat::os
