#include "engine/assets/Assets.h"
#include "engine/assets/SceneAsset.h"
#include "engine/platform/Files.h"
#include "framework/social/Achievement.h"
#include "game/creatures/QuimbleManager.h"
#include "game/flow/TarnConfiguration.h"
#include "game/story/choices/PersonalityData.h"
#include "support/TestEngine.h"
#include "support/TestFolder.h"
#include "support/TestLog.h"
#include "support/TestProcess.h"
#include "support/game/TestTarn.h"

#include <algorithm>

namespace {

using namespace Engine;
using namespace Testing;

// Each bad file also fails the test with its own error, which says what is wrong with it. What a file needs it has:
// only a test's fixture may say that it does without it.
TEST(Content, EveryAssetLoads) {
    MountContent("content");
    const TestEngine engine;
    ASSERT_FALSE(Assets::keys().empty());
    for (const std::string& key : Assets::keys()) {
        const Object* asset = Assets::Load<Object>(key);
        EXPECT_TRUE(asset) << key;
        if (const auto* scene = dynamic_cast<const SceneAsset*>(asset))
            EXPECT_TRUE(scene->BuildRoots()) << key;
        if (const std::string path = Assets::PathOf(key); path.ends_with(".json"))
            EXPECT_EQ(Files::Read(path).find(R"("$without")"), std::string::npos) << key;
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

// A damaged picture is one error, as it loads. The island plays on, and what is drawn from the picture is missing,
// without a word more: the creatures' animations, the tiles' edges, the icons that play by themselves.
TEST(Content, ADamagedPictureIsOneErrorAndTheIslandPlaysOn) {
    const auto cut = [](const std::string& whole) { return whole.substr(0, whole.size() / 2); };
    const auto noise = [](const std::string& whole) { return std::string(whole.size(), '\x5A'); };
    const std::pair<const char*, std::function<std::string(const std::string&)>> cases[] = {
        {"art/creature/quimble.png", cut},
        {"art/creature/quimble.png", noise},
        {"art/world/tiles.png", cut},
        {"art/ui/icons.png", cut},
    };
    for (const auto& [key, damage] : cases) {
        SCOPED_TRACE(key);
        const std::string damaged = damage(Files::Read(SourcePath(Format("content/{0}", key))));
        RunInProcess([&] {
            TestTarn tarn;
            AddContent({{key, damaged}});
            tarn.BeginGame();
            auto& quimbles = TestTarn::manager<Tarn::QuimbleManager>();
            for (int i = 0; i < 6; ++i)
                quimbles.SpawnNew(Tarn::QuimbleManager::GetRandomSpawnPos(Vector3::zero, 4, true));
            tarn.StepSeconds(20);
            EXPECT_EQ(quimbles.GetActiveCount(), 6);
            ExpectError(Format("{0}: the file is not a whole PNG image: ", key));
        });
    }
}

} // namespace
