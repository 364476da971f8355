#include "engine/assets/Assets.h"
#include "engine/assets/SceneAsset.h"
#include "framework/social/Achievement.h"
#include "game/flow/TarnConfiguration.h"
#include "game/story/choices/PersonalityData.h"
#include "support/TestEngine.h"

#include <algorithm>

namespace {

using namespace Engine;
using namespace Testing;

// Each bad file also fails the test with its own error, which says what is wrong with it.
TEST(Content, EveryAssetLoads) {
    MountContent("content");
    const TestEngine engine;
    ASSERT_FALSE(Assets::keys().empty());
    for (const std::string& key : Assets::keys()) {
        const Object* asset = Assets::Load<Object>(key);
        EXPECT_TRUE(asset) << key;
        if (const auto* scene = dynamic_cast<const SceneAsset*>(asset))
            EXPECT_TRUE(scene->BuildRoots()) << key;
    }
}

// The debug page that unlocks achievements offers those of the configuration: every personality's own among them.
TEST(Content, EveryPersonalitysAchievementIsOffered) {
    MountContent("content");
    const TestEngine engine;
    const auto* configuration = Assets::Load<Tarn::TarnControllerConfiguration>("config/Controller");
    ASSERT_TRUE(configuration);
    const auto& offered = configuration->achievementData();
    int profiles = 0;
    for (const std::string& key : Assets::keys()) {
        const auto* profile = dynamic_cast<const Tarn::PersonalityProfileData*>(Assets::Load<Object>(key));
        if (!profile)
            continue;
        ++profiles;
        ASSERT_TRUE(profile->achievement) << key;
        EXPECT_NE(std::find(offered.begin(), offered.end(), profile->achievement), offered.end()) << key;
    }
    EXPECT_EQ(profiles, 7);
    EXPECT_EQ(offered.size(), 7U);
}

} // namespace
