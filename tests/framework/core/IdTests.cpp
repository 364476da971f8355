/*
 * Checks the ids used across the framework and the random draws they rest on: how an id is
 * written, parsed and hashed from a word, that draws stay distinct across threads and within their
 * ranges, and how an id is stored as JSON.
 */
#include "engine/assets/Serialization.h"
#include "engine/render/Texture.h"
#include "framework/core/BTID.h"
#include "framework/core/RandomHelper.h"
#include "framework/core/SerializableId.h"
#include "support/TestEngine.h"
#include "support/TestLog.h"

#include <set>
#include <thread>

namespace BrindleTools {
namespace {

// Text from ToString is not meant for TryParse: one writes sixteen hexadecimal digits, the other
// reads a signed decimal. Zero and the lowest 64-bit value both count as invalid, while other
// negative numbers are valid.
TEST(BTID, WritesHexadecimalButReadsDecimal) {
    EXPECT_EQ(BTID(255).ToString(), "00000000000000FF");
    EXPECT_EQ(BTID::invalid.ToString(), "8000000000000000");
    EXPECT_FALSE(BTID().isValid() || BTID::invalid.isValid());
    EXPECT_TRUE(BTID(-1).isValid());

    BTID id;
    EXPECT_TRUE(BTID::TryParse(" -42 ", id));
    EXPECT_EQ(id, BTID(-42));
    EXPECT_FALSE(BTID::TryParse("FF", id));
    // A failed parse overwrites the earlier -42 with zero.
    EXPECT_EQ(id, BTID(0));
    // The hash has 32 bits and is widened with its sign, hence the leading Fs.
    EXPECT_EQ(BTID::FromHashString("a").ToString(), "FFFFFFFFE40C292C");
}

TEST(BTID, ThreadsDrawDistinctIdsAtOnce) {
    // Sized beforehand, so each thread fills its own half and they share nothing but the
    // generator.
    std::vector<BTID> ids(20000);
    std::thread other([&] { std::generate(ids.begin(), ids.begin() + 10000, BTID::New); });
    std::generate(ids.begin() + 10000, ids.end(), BTID::New);
    other.join();

    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), ids.size());
    // The low 32 bits, taken as a signed number, are never below 3.
    EXPECT_TRUE(std::ranges::all_of(ids, [](BTID id) { return static_cast<std::int32_t>(id.id()) >= 3; }));
    EXPECT_THROW(RandomHelper::GetRandomInt(2, 1), InvalidArgument);
    // An empty list yields a default value, whereas a reversed range throws.
    EXPECT_EQ(RandomHelper::GetRandomElement(std::vector<int>()), 0);
}

using RandomDraws = Testing::EngineTest;

// Ranges include the lower end and exclude the upper. Alpha is drawn only on request and is
// otherwise 1.
TEST_F(RandomDraws, KeepToTheirRangesInVectorsColoursAndTextures) {
    for (int draw = 0; draw < 100; ++draw) {
        const Vector3 point = RandomHelper::GetRandomVector3(-2, 3);
        const Vector2 flat = RandomHelper::GetRandomVector2(-2, 3);
        for (const float value : {point.x, point.y, point.z, flat.x, flat.y})
            EXPECT_TRUE(value >= -2 && value < 3) << value;
        EXPECT_EQ(RandomHelper::GetRandomColor(false).a, 1);
        const float alpha = RandomHelper::GetRandomColor(true).a;
        EXPECT_TRUE(alpha >= 0 && alpha < 1);
    }
    const Own<Texture> texture = RandomHelper::GetRandomTexture(3, 2, false);
    EXPECT_EQ(texture->size(), Vector2Int(3, 2));
    const Color32 first = texture->pixels().At(0, 0);
    EXPECT_EQ(first.a, 255);
    EXPECT_EQ(texture->pixels().At(2, 1), first) << "one colour for every pixel";
}

TEST(SerializableId, IsStoredAsItsText) {
    SerializableId original;
    SerializableId read;
    Serialization::FromJson(Serialization::ToJson(Instance::Of(original)), Instance::Of(read));
    EXPECT_EQ(read, original);

    // Text that is no Guid is reported, and the id is then stored as empty text.
    Serialization::FromJson(Json::Object({{"_id", "nonsense"}}), Instance::Of(read));
    Testing::ExpectError("[SerializableId]: Cannot parse nonsense into a Guid.");
    EXPECT_EQ(Serialization::ToJson(Instance::Of(read)).ToString(), R"({"_id":""})");
}

} // namespace
} // namespace BrindleTools
