/*
 * Checks that new ids are random yet repeat after the same seed, and that the accepted spellings
 * of an id read back to the same value.
 */
#include "engine/core/Guid.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Guid, IsRandomVersionFourAndFollowsASeed) {
    Guid::SetSeed(7);
    const Guid first = Guid::New();
    EXPECT_NE(Guid::New(), first);
    // Index 14 is the first digit of the third group, which holds the version.
    EXPECT_EQ(first.ToString()[14], '4');
    Guid::SetSeed(7);
    EXPECT_EQ(Guid::New(), first);
}

TEST(Guid, ReadsEveryFormOfItsText) {
    const Guid guid = Guid::Parse("{00112233-4455-6677-8899-AABBCCDDEEFF}");
    EXPECT_EQ(guid.ToString(), "00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_EQ(Guid::TryParse(guid.ToString("N")), guid);
    // A wrong separator or a dash in the wrong place is refused, even where the digits are right.
    for (const char* text : {"", "{", "00112233-4455-6677-8899+aabbccddeeff", "0011223344556677-899aabbccddeeff"})
        EXPECT_FALSE(Guid::TryParse(text)) << text;
}

} // namespace
} // namespace Engine
