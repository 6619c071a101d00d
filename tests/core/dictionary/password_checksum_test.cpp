#include "core/dictionary/password_checksum.h"

#include <gtest/gtest.h>

namespace plat::core {
namespace {

TEST(PasswordChecksum, IsTheSixteenBitCheckOfTheTrimmedText) {
    EXPECT_EQ(passwordChecksum("123456789"), "10673");  // the check value of this CRC
    EXPECT_EQ(passwordChecksum("  123456789 "), "10673");
    EXPECT_EQ(passwordChecksum("80716"), "4898");  // the delivered default password
    EXPECT_EQ(passwordChecksum(""), "65535");
    // Letters count as their Windows-1251 bytes, so case matters.
    EXPECT_NE(passwordChecksum("пароль"), passwordChecksum("ПАРОЛЬ"));
}

TEST(PasswordChecksum, RowCheckJoinsRightsWithoutClosingCommaNameAndPaddedId) {
    EXPECT_EQ(userRowChecksum(",0,401,616,", " admin ", 7),
              passwordChecksum(",0,401,616admin0007"));
    EXPECT_EQ(userRowChecksum(",0,", "admin", 12345), passwordChecksum(",0admin12345"));
}

}  // namespace
}  // namespace plat::core
