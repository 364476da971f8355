/*
 * Keeps one spawned HUD for a tag and reaches it through GetHud, whose empty result makes
 * switching a no-op. Teardown despawns whatever is left.
 */
#include "uitools/hud/HUDManager.h"

#include "engine/scene/Instantiate.h"
#include "uitools/hud/HUD.h"

namespace BT::Packages::UITools {

DESCRIBE(HUDManagerConfig) {}
DESCRIBE(HUDManager) {}

void HUDManager::SpawnHUD(const std::string& tag, const HUD& hudTemplate, bool enabled) {
    if (!GetHud(tag))
        _huds[tag] = Instantiate(hudTemplate);
    // Applies to a fresh copy and to a HUD that was there before.
    EnableHUD(tag, enabled);
}

void HUDManager::EnableHUD(const std::string& tag, bool enabled) {
    if (const Ref<HUD> hud = GetHud(tag))
        hud->Enable(enabled);
}

void HUDManager::DespawnHUD(const std::string& tag) {
    if (const Ref<HUD> hud = GetHud(tag))
        Destroy(hud->sceneObject());
    // Frees the tag, so that the next SpawnHUD makes a new copy.
    _huds.erase(tag);
}

void HUDManager::TeardownInternal() {
    for (const std::string& tag : _huds.Keys())
        DespawnHUD(tag);
}

} // namespace BT::Packages::UITools
