/*
 * Gives the item tests a common island and short calls for placing, finding, counting and using
 * things on it. The helpers are static, so a test that starts its own engine can use them without
 * the fixture, once a game has been begun with the pollution setup. The fixture does that
 * beginning before each test.
 */
#pragma once

#include "engine/assets/Assets.h"
#include "game/creatures/Quimble.h"
#include "game/world/core/WorldManagerConfig.h"
#include "game/world/items/WorldInteractable.h"
#include "game/world/structures/PollutionManager.h"
#include "support/game/TestCreatures.h"

namespace Tarn {

/// The test island with the game's own items, tools and buildings.
class TestThings : public Testing::TestCreatures {
public:
    static Testing::CreatureSetup WithPollution() {
        // The pollution manager is registered by a callback, when the island's game is set up,
        // with the game's own configuration.
        return {.island = {.registerManagers = [](Testing::TestGameInstance& game) {
                    game.RegisterManager<PollutionManager>(
                        Assets::Load<PollutionManagerConfig>("world/PollutionManagerConfig"));
                }}};
    }

    template <class T = WorldInteractable>
    static Ref<T> Place(std::string_view nameId, Vector3 position = kMeadow) {
        return world().SpawnItem(nameId, position).As<T>();
    }

    template <class T = WorldInteractable>
    static Ref<T> First(std::string_view nameId) {
        const WorldManager::Items* items = world().TryGetWorldInteractablesByNameId(nameId);
        // A null list means that nothing of that name exists, and the result is then empty.
        return items ? items->front().As<T>() : nullptr;
    }

    static int Count(std::string_view nameId) { return world().GetWorldInteractableCount(nameId); }

    /// Holds the tool over the place for that many frames, and lets it go.
    static void UseTool(std::string_view tool, Vector3 position = kMeadow, int frames = 2) {
        // The point on the screen is worked out once, so the finger stays put even if the camera
        // moves during the use.
        const Vector2 finger = ScreenPoint(position);
        world().SpawnGhost(*Assets::Load<SceneObject>(Format("world/tools/{0}.template", tool)), finger);
        for (int i = 0; i < frames; ++i) {
            // The tool is moved before each frame, so that every frame sees it held over the
            // place. A tool that works by degrees, such as the mop, does more the more frames it
            // gets.
            world().UpdateGhost(finger);
            Testing::TestEngine::Step();
        }
        // Letting go has to succeed, so a use whose release should be refused cannot go through
        // this helper.
        EXPECT_TRUE(world().TryPlaceGhost(finger));
    }
};

class ThingTest : public Testing::EngineTest, public TestThings {
protected:
    void SetUp() override { BeginCreatures(WithPollution()); }
};

} // namespace Tarn
