/*
 * Passes panel events on to a row of currency counters, shows or hides the goal line, and dims the
 * counters while an augmentation notice runs. Setup() initialises the counters, OnZoneLoaded()
 * lets each decide whether it is visible, and OnStart() hooks up the dimming.
 */
#include "game/ui/hud/CurrencyHudPanel.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/scene/Zone.h"
#include "game/story/choices/EmergentAugmentationNotif.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/CurrencyUIBar.h"
#include "game/world/inventory/CurrencyItem.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

DESCRIBE(CurrencyHudPanel) {
    using C = CurrencyHudPanel;
    type.Field("_currencies", &C::_currencies).Field("_augmentationNotif", &C::_augmentationNotif);
    type.Field("_nextGoalLine", &C::_nextGoalLine).Field("_currencyCanvasGroup", &C::_currencyCanvasGroup);
}

// Compares name ids, not objects, and takes the first match. Empty slots and counters without data
// are skipped. The result is also null when the matching counter has no icon.
RectTransform* CurrencyHudPanel::GetDooberFlyDestination(const CurrencyData& currency) const {
    for (const Ref<CurrencyUIBar>& counter : _currencies) {
        if (counter && counter->currencyData() && counter->currencyData()->nameId == currency.nameId)
            return counter->GetDooberFlyToTarget();
    }
    return nullptr;
}

void CurrencyHudPanel::ShowGoalUI() {
    _nextGoalLine->SetActive(true);
}

void CurrencyHudPanel::HideGoalUI() {
    _nextGoalLine->SetActive(false);
}

// Changes the opacity alone; the counters stay where they are.
void CurrencyHudPanel::MoveCurrencyDown() {
    constexpr float kDimAlpha = 0.25F;
    _currencyCanvasGroup->setAlpha(kDimAlpha);
}

void CurrencyHudPanel::MoveCurrencyUp() {
    _currencyCanvasGroup->setAlpha(1);
}

void CurrencyHudPanel::OnZoneLoaded(Ref<Zone> zone) {
    for (const Ref<CurrencyUIBar>& counter : _currencies) {
        if (counter)
            counter->OnZoneChanged(zone.Get());
    }
}

void CurrencyHudPanel::Setup() {
    for (const Ref<CurrencyUIBar>& counter : _currencies) {
        if (counter)
            counter->Init();
    }
}

// An assigned notice takes precedence over the UI manager's. With neither, the panel works but
// doesn't dim.
void CurrencyHudPanel::OnStart() {
    if (!_augmentationNotif)
        _augmentationNotif = ServiceLocator::Get<UIManager>()->GetPanel<EmergentAugmentationNotif>();
    if (!_augmentationNotif)
        return;
    _augmentationNotif->onStartEmaug.Add(this, &CurrencyHudPanel::MoveCurrencyDown);
    _augmentationNotif->onCompleteEmaug.Add(this, &CurrencyHudPanel::MoveCurrencyUp);
}

} // namespace Tarn
