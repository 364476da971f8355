#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/OrderedMap.h"
#include "framework/instancing/Manager.h"
#include "uitools/Prelude.h"

namespace BT::Packages::UITools {

class HUD;

/// The manager has no settings.
class HUDManagerConfig final : public Asset {
    REFLECTED(HUDManagerConfig, Asset);
};

/// The HUDs of one game instance, by tag. An unknown tag does nothing.
class HUDManager : public Manager {
    REFLECTED(HUDManager, Manager);

public:
    /// A HUD that has the tag already is only switched.
    void SpawnHUD(const std::string& tag, const HUD& hudTemplate, bool enabled);
    void EnableHUD(const std::string& tag, bool enabled);
    Ref<HUD> GetHud(const std::string& tag) const { return _huds.GetOr(tag); }
    void DespawnHUD(const std::string& tag);

protected:
    void TeardownInternal() override;

private:
    OrderedMap<std::string, Ref<HUD>> _huds;
};

} // namespace BT::Packages::UITools
