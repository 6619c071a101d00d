#include "core/services/constants.h"

#include "installation.h"
#include "platform/tables/table.h"

namespace plat::core::testing {
namespace {

using values::Date;
using values::Decimal;
using values::Value;

class ConstantsTest : public InstallationTest {
protected:
    void SetUp() override {
        InstallationTest::SetUp();
        s_ = dataSession();
        s_->open("konst").setOrder("id");
    }
    int rowsFor(int id) {
        tables::Table& k = s_->table("konst");
        int rows = 0;
        for (k.goTop(); !k.eof(); k.skip()) rows += k.value("id").number() == Decimal(id);
        return rows;
    }
    std::unique_ptr<tables::DataSession> s_;
};

TEST_F(ConstantsTest, FirstReadCreatesOneRowOfTheDefaultsType) {
    EXPECT_EQ(GetKonst(*s_, 948, false), Value(false));
    EXPECT_EQ(GetKonst(*s_, 948, true), Value(false)) << "the stored value wins";
    EXPECT_EQ(rowsFor(948), 1);
    ASSERT_TRUE(FindKonst(*s_, 948));
    EXPECT_EQ(s_->table("konst").value("vtype"), Value("L"));
    EXPECT_EQ(GetKonst(*s_, 949), Value(false)) << "no default: a logical";
}

TEST_F(ConstantsTest, SetKonstStoresOnlyIntoAnExistingRowOfItsType) {
    const Date day = *Date::fromYmd(2026, 3, 31);
    ASSERT_TRUE(GetKonst(*s_, 979, Value(Date())));
    EXPECT_TRUE(SetKonst(*s_, 979, Value(day)));
    EXPECT_FALSE(SetKonst(*s_, 979, Value(5)));
    EXPECT_FALSE(SetKonst(*s_, 980, Value(day))) << "a missing row is not created";
    EXPECT_EQ(rowsFor(980), 0);
    EXPECT_EQ(GetKonst(*s_, 979), Value(day));
}

TEST_F(ConstantsTest, RowOfUnknownTypeIsDroppedAndMadeAgain) {
    ASSERT_TRUE(GetKonst(*s_, 950, Value(7)));
    s_->table("konst").replace("vtype", Value("X"));
    EXPECT_EQ(GetKonst(*s_, 950, Value(7)), Value(false));
    EXPECT_EQ(GetKonst(*s_, 950, Value(7)), Value(7));
    EXPECT_EQ(rowsFor(950), 1);
}

TEST_F(ConstantsTest, GivingUpTheWaitWritesNothing) {
    ASSERT_TRUE(GetKonst(*s_, 951, Value(1)));
    auto other = dataSession();
    tables::Table& theirs = other->open("konst");
    theirs.setOrder("id");
    ASSERT_TRUE(theirs.seek(Value(951)));
    ASSERT_TRUE(theirs.lockRecord());
    GiveUp user;
    EXPECT_FALSE(SetKonst(*s_, 951, Value(2), user.wait()));
    ASSERT_EQ(user.told.size(), 1u);
    EXPECT_EQ(GetKonst(*s_, 951), Value(1));

    // Creating a row waits for every other lock of the table.
    EXPECT_EQ(GetKonst(*s_, 952, Value(3), user.wait()), std::nullopt);
    EXPECT_EQ(rowsFor(952), 0);
    theirs.unlockAll();
    EXPECT_EQ(GetKonst(*s_, 952, Value(3), user.wait()), Value(3));
}

}  // namespace
}  // namespace plat::core::testing
