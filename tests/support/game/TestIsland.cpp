/*
 * Boots the island's managers on the mounted content and enters its scene, either in a new game or
 * in the loaded one. Both ways share BootIsland before the game starts and EnterIsland after it,
 * and differ only in the call between. The other methods act on the island once it is entered:
 * they spawn items, wait for them to rest, and turn world positions into screen points or path
 * tags.
 */
#include "support/game/TestIsland.h"

#include "audio/runtime/AudioConfig.h"
#include "audio/runtime/AudioManager.h"
#include "engine/render/Camera.h"
#include "framework/instancing/CameraService.h"
#include "framework/runtime/ManagerLocator.h"
#include "game/world/utility/PathingUtility.h"
#include "game/world/utility/PoolManager.h"

namespace Testing {

using namespace Engine;
using namespace Tarn;

// Side 4 gives four rows of "....", a path finder 4 by 4, and the origin [-2, -2]. An odd side is
// rounded toward zero, so 5 also starts at -2 and reaches one cell further on the positive side.
std::string TestIsland::OpenMeadowScene(int side, std::string_view pathFinder) {
    Json rows = Json::Array();
    for (int i = 0; i < side; ++i)
        rows.Add(std::string(side, '.'));
    // Extra path finder members go behind a comma that is added here, so the caller's text must
    // not begin with one.
    return Format(R"({{ "objects": [{{ "extends": "world/templates/Island.template",
        "components": [{{ "type": "PathFinder", "width": {0}, "depth": {0}{1} }}],
        "overrides": {{ "Tiles": {{ "components": [{{ "type": "TileMap", "origin": [{2}, {2}], "rows": {3} }}] }} }} }}] }})",
                  side, pathFinder.empty() ? std::string() : ", " + std::string(pathFinder), -side / 2,
                  rows.ToString());
}

void TestIsland::BeginIsland(IslandSetup setup) {
    // BootIsland only reads the setup, so its scene is still there for EnterIsland.
    BootIsland(setup);
    BeginGame();
    EnterIsland(setup.scene);
}

void TestIsland::LoadIsland(IslandSetup setup) {
    BootIsland(setup);
    LoadGame();
    EnterIsland(setup.scene);
}

void TestIsland::BootIsland(const IslandSetup& setup) {
    // Mounted first, since the audio configuration below and the managers' configurations are
    // loaded from it.
    MountContent("content");
    if (!setup.content.empty())
        AddContent(setup.content);
    Murmel::AudioManager::Initialize(*Assets::Load<Murmel::AudioConfig>("audio/Audio"));
    Json configurations = Json::Array();
    for (const std::string& key : setup.configurations)
        configurations.Add(key);
    for (const char* key : {"world/CameraConfig", "world/InventoryManagerConfig", "world/WorldManagerConfig"})
        configurations.Add(key);

    // The keys gathered above become the instance's manager configurations. A layer such as the
    // creatures' passes its managers in through the setup, and they are registered after these
    // four.
    Boot({.instance = Json::Object({{"_managerConfigurations", configurations}}).ToString(),
          .registerManagers = [others = setup.registerManagers](TestGameInstance& game) {
              game.RegisterManager<InputManager>();
              game.RegisterManager<InventoryManager>();
              game.RegisterManager<WorldManager>();
              game.RegisterManager<PoolManager>();
              if (others)
                  others(game);
          }});
    // The main camera is in place before a game starts and before the island scene is loaded.
    services().GetCameraService()->SetMainCamera(
        TestEngine::Spawn(R"({ "extends": "world/templates/WorldCamera.template" })"));
}

void TestIsland::EnterIsland(const std::string& scene) {
    EnterScene(scene);
    // Only managers that derive from TarnManager are told, and they get no zone, so a listener
    // here must accept null.
    gameInstance().managers()->Map([](BrindleTools::IManager& manager) {
        if (auto* listener = dynamic_cast<TarnManager*>(&manager))
            listener->OnZoneLoaded(nullptr);
    });
}

Ref<WorldInteractable> TestIsland::SpawnItem(std::string_view key, Vector3 position) {
    return world().SpawnItem(*Assets::Load<SceneObject>(key), position);
}

void TestIsland::Settle() {
    // With no items at all the condition holds at once.
    Await("the items to rest", [] {
        return std::ranges::none_of(world().GetAllWorldInteractables(),
                                    [](const Ref<WorldInteractable>& item) { return item->isMoving(); });
    });
}

Vector2 TestIsland::ScreenPoint(Vector3 position) {
    return input().camera()->WorldToScreenPoint(position).xy();
}

int TestIsland::TagAt(Vector3 position) {
    return PathingUtility::WorldPosToGraphNode(position).tag();
}

} // namespace Testing
