#pragma once

#include "game/ui/BaseUIPanel.h"
#include "game/world/structures/WorldStructureMarket.h"

namespace Engine {
class Button;
class CanvasGroup;
} // namespace Engine

namespace Tarn {

class MarketItem;

/// Shows the market's next offers as cards.
class MarketUIPanel final : public BaseUIPanel {
    REFLECTED(MarketUIPanel, BaseUIPanel);

public:
    /// From when it is shown until it starts to close.
    bool isActive() const { return _isActive; }

    void SetMarket(WorldStructureMarket& market) { _market = market; }
    void ToggleVisible() { SetVisible(!IsVisible() || isPlayingCloseAnimation()); }
    void SetAndShowNewData();
    /// False, and nothing happens, unless the next offer is affordable.
    bool OnTapFromCurrencyBar();

private:
    void Setup() override {}
    void TearDownPanel() override {}
    void OnStart() override;
    void OnBecomeVisible() override;
    void OnCloseAnimationStarted() override;

    void Close() { SetVisible(false); }
    void OnPurchase(const WorldStructureMarket::Unlockable& unlockable);

    Ref<CanvasGroup> _canvasGroup;
    std::vector<Ref<Button>> _closeButtons;
    Ref<Murmel::AudioAsset> _purchaseSFX;
    Ref<Murmel::AudioAsset> _purchaseFailedSFX;
    std::vector<Ref<MarketItem>> _marketItems;

    bool _isActive = false;
    Ref<WorldStructureMarket> _market;
};

} // namespace Tarn
