#include "protocol/Text.h"

#include <gtest/gtest.h>

namespace {

TEST(Text, TrimmedDropsTheAsciiBlanksAtEitherEndOnly) {
  EXPECT_EQ(protocol::Trimmed(" \t\r\n\f\vAnn Lee\v\f\n\r\t "), "Ann Lee");
  EXPECT_EQ(protocol::Trimmed("   "), "");
  EXPECT_EQ(protocol::Trimmed(""), "");
  EXPECT_EQ(protocol::Trimmed("\xC2\xA0" "Ann"), "\xC2\xA0" "Ann");  // a no-break space is no ASCII blank
}

TEST(Text, EqualsIgnoringCaseFoldsAsciiLettersOnly) {
  EXPECT_TRUE(protocol::EqualsIgnoringCase("PlayFabId", "playfabID"));
  EXPECT_FALSE(protocol::EqualsIgnoringCase("PlayFabId", "PlayFabI"));
  EXPECT_FALSE(protocol::EqualsIgnoringCase("\xC3\x84", "\xC3\xA4"));  // Ä and ä differ beyond ASCII
  EXPECT_FALSE(protocol::EqualsIgnoringCase("a[", "A{"));
}

}  // namespace
