// Is_Word_Active asks the component registry for a running word processor.
#include "core/components/word.h"

#include <gtest/gtest.h>

#include "components_fixture.h"
#include "core/reports/report_objects.h"

namespace plat::core {
namespace {

namespace fs = std::filesystem;
using IsWordActiveTest = test::ComponentsFixture;

TEST_F(IsWordActiveTest, FalseWhereNoServerOfTheClassIsRegistered) {
    EXPECT_FALSE(Is_Word_Active());
}

TEST_F(IsWordActiveTest, FalseWhenTheRegisteredServerCannotBeLoaded) {
    test::spit(program / "word.so", "no library");
    os::UserRegistry file = userRegistry();
    os::ComponentRegistry(file).add(kWordClass, (program / "word.so").string());
    EXPECT_FALSE(Is_Word_Active());
}

TEST_F(IsWordActiveTest, TrueOnlyWhileARegisteredWordProcessorRuns) {
    // The server of the tests, registered for the word processor's class.
    test::spit(program / "word.so", library);
    os::UserRegistry file = userRegistry();
    os::ComponentRegistry(file).add(kWordClass, (program / "word.so").string());
    EXPECT_FALSE(Is_Word_Active()) << "registered, but not running";
    {
        os::ComRef started = Create_obj(kWordClass);
        ASSERT_NE(started, nullptr);
        EXPECT_TRUE(Is_Word_Active());
    }
    EXPECT_FALSE(Is_Word_Active());
}

}  // namespace
}  // namespace plat::core
