/*
 * Turns a reward into an icon that flies from a place in the world to the currency's bar on the
 * HUD. SetupInternal fetches both panels and has to run before SpawnDoober, which uses them
 * unchecked. The amount travels in the callback, so the inventory changes only when that runs.
 */
#include "game/world/utility/DooberManager.h"

#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/CurrencyHudPanel.h"
#include "game/ui/hud/DooberUIPanel.h"
#include "game/world/inventory/InventoryManager.h"
#include "game/world/utility/CameraUtility.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

DESCRIBE(DooberManager) {}

void DooberManager::SetupInternal() {
    const Ref<UIManager> uiManager = ServiceLocator::Get<UIManager>();
    _dooberUIPanel = uiManager->GetPanel<DooberUIPanel>();
    _currencyHudPanel = uiManager->GetPanel<CurrencyHudPanel>();
}

void DooberManager::SpawnDoober(Vector3 worldPos, Ref<CurrencyData> currencyData, std::int64_t amount) {
    if (!_dooberUIPanel->IsVisible())
        _dooberUIPanel->SetVisible(true);
    if (!_currencyHudPanel->IsVisible())
        _currencyHudPanel->SetVisible(true);

    // Shifts the start by one world unit in a random direction, so that several doobers from one
    // spot do not lie on top of each other.
    const Vector2 start = WorldToUIPos(worldPos + Random::OnUnitSphere());
    const Ref<RectTransform> destination = _currencyHudPanel->GetDooberFlyDestination(*currencyData);
    _dooberUIPanel->SpawnDoober(
        currencyData->uiSprite, start, destination->transform().position(),
        Bind(this, [this, currencyData, amount] { OnCurrencyDooberComplete(*currencyData, amount); }));
}

Vector2 DooberManager::WorldToUIPos(Vector3 worldPos) {
    // Drops the depth, as the UI needs only the place on the screen.
    return CameraUtility::mainCamera()->WorldToScreenPoint(worldPos).xy();
}

void DooberManager::OnCurrencyDooberComplete(const CurrencyData& currencyData, std::int64_t amount) {
    ServiceLocator::Get<InventoryManager>()->GetCurrency(currencyData)->AddDelta(amount);
}

} // namespace Tarn
