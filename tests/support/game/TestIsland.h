#pragma once

#include "game/world/core/WorldManager.h"
#include "game/world/input/InputManager.h"
#include "game/world/inventory/InventoryManager.h"
#include "game/world/items/WorldInteractable.h"
#include "support/framework/TestStory.h"

namespace Testing {

/// How a test's island differs from the plainest one.
struct IslandSetup {
    /// Added over the real content.
    std::vector<ContentFile> content = {};
    /// The keys of configuration assets, which come before the island's real ones.
    std::vector<std::string> configurations = {};
    /// After input, inventory, world and pools.
    std::function<void(TestGameInstance&)> registerManagers = {};
    std::string scene = "scenes/TestIsland.scene";
};

/// The island's own managers on the real content, without the game's start-up or its UI. The camera looks at the
/// origin, in the middle of a meadow. There is water beyond x = 6, an islet beyond x = 9, and a hole at (-8, 5).
class TestIsland : public TestStory {
public:
    static constexpr Engine::Vector3 kMeadow{0.5F, 0, 0.5F};
    static constexpr Engine::Vector3 kWater{7.5F, 0, 0.5F};
    static constexpr Engine::Vector3 kIslet{11.5F, 0, 0.5F};
    static constexpr Engine::Vector3 kHole{-7.5F, 0, 4.5F};

    /// The island on an open meadow of `side` cells square about the origin. `pathFinder` holds more members of its
    /// path finder, in JSON.
    static std::string OpenMeadowScene(int side, std::string_view pathFinder = {});

    /// Boots, and begins a new game on the island or loads the saved one.
    static void BeginIsland(IslandSetup setup = {});
    static void LoadIsland(IslandSetup setup = {});

    static Tarn::WorldManager& world() { return manager<Tarn::WorldManager>(); }
    static Tarn::InputManager& input() { return manager<Tarn::InputManager>(); }
    static Tarn::InventoryManager& inventory() { return manager<Tarn::InventoryManager>(); }

    /// Spawns the template with that key, and runs no frame.
    static Engine::Ref<Tarn::WorldInteractable> SpawnItem(std::string_view key, Engine::Vector3 position);
    /// Runs frames until no item is moving.
    static void Settle();
    static Engine::Vector2 ScreenPoint(Engine::Vector3 position);
    static int TagAt(Engine::Vector3 position);

private:
    static void BootIsland(const IslandSetup& setup);
    static void EnterIsland(const std::string& scene);
};

class IslandTest : public EngineTest, public TestIsland {};

} // namespace Testing
