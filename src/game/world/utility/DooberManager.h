#pragma once

#include "engine/math/Vector.h"
#include "game/world/utility/TarnManager.h"

#include <cstdint>

namespace Tarn {

class CurrencyData;
class CurrencyHudPanel;
class DooberUIPanel;

/// Pays rewards as doobers: icons that fly from the world to the HUD, and are credited when they arrive.
class DooberManager final : public TarnManager {
    REFLECTED(DooberManager, TarnManager);

public:
    /// The currency must have a bar on the HUD.
    void SpawnDoober(Vector3 worldPos, Ref<CurrencyData> currencyData, std::int64_t amount);
    /// In screen pixels.
    static Vector2 WorldToUIPos(Vector3 worldPos);
    void OnCurrencyDooberComplete(const CurrencyData& currencyData, std::int64_t amount);

private:
    void SetupInternal() override;

    Ref<DooberUIPanel> _dooberUIPanel;
    Ref<CurrencyHudPanel> _currencyHudPanel;
};

} // namespace Tarn
