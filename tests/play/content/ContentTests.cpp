#include "engine/assets/Assets.h"
#include "engine/assets/SceneAsset.h"
#include "support/TestEngine.h"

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

} // namespace
