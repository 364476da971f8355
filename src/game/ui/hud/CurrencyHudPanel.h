#pragma once

#include "game/ui/BaseUIPanel.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
} // namespace Engine

namespace Tarn {

class CurrencyData;
class CurrencyUIBar;
class EmergentAugmentationNotif;

/// The currency counters and the line with the next goal.
class CurrencyHudPanel final : public BaseUIPanel {
    REFLECTED(CurrencyHudPanel, BaseUIPanel);

public:
    /// The icon of that currency's counter, or null.
    RectTransform* GetDooberFlyDestination(const CurrencyData& currency) const;
    void ShowGoalUI();
    void HideGoalUI();
    /// Dim the counters, and bring them back.
    void MoveCurrencyDown();
    void MoveCurrencyUp();

    void OnZoneLoaded(Ref<Zone> zone) override;

private:
    void Setup() override;
    void OnStart() override;
    void TearDownPanel() override {}

    std::vector<Ref<CurrencyUIBar>> _currencies;
    /// The counters are dim while it announces something. By default the UI manager's.
    Ref<EmergentAugmentationNotif> _augmentationNotif;
    Ref<SceneObject> _nextGoalLine;
    Ref<CanvasGroup> _currencyCanvasGroup;
};

} // namespace Tarn
