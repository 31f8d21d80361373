// The rows every screen is made of: the credits line fits the row it
// stands on and the report line it is copied to.
#include "screen_rows.h"

#include <gtest/gtest.h>

namespace {

TEST(Banner, IsOneLineOfAtMost70Characters) {
    EXPECT_LE(bannerLine().size(), 70u);
    EXPECT_EQ(bannerLine().find_first_of("\r\n"), std::string_view::npos);
}

}  // namespace
