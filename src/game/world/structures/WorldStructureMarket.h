#pragma once

#include "game/world/structures/WorldStructure.h"

namespace Tarn {

class BaseWorldItemData;
class CurrencyData;
class InventoryManager;
class MarketUIPanel;

/// Where the player unlocks toolbar entries. It glows while the next one is affordable.
class WorldStructureMarket final : public WorldStructure {
    REFLECTED(WorldStructureMarket, WorldStructure);

public:
    /// An offer.
    struct Unlockable {
        REFLECTED(Unlockable);

        Ref<BaseWorldItemData> unlock;
        GameEventReference onUnlockEvent;
    };

    /// Counts among the offers that are still locked. Null when there are not that many.
    const Unlockable* GetNextUnlock(int indexOffset = 0) const;
    bool CanAffordNextUnlock() const;
    /// The player only has to hold the price: nothing is deducted.
    bool TryMakePurchase(const Unlockable& unlockable);
    bool TryMakeNextPurchase();

    void OnCurrencyUITap() { ToggleMarketUI(); }
    /// The panel calls these as it opens and closes.
    void FocusMarket();
    void UnfocusMarket();

    void SetPaused(bool doPause) override;
    void OnTap(const RaycastHit&) override { ToggleMarketUI(); }
    bool CanTap() override { return _canTapMarket.value(); }
    void Setup(WorldManager& worldManager, bool existingSceneObject,
               const Shared<WorldInteractableStateBase>& stateData) override;

private:
    void OnDestroy();
    void OnGemsChanged(std::int64_t, std::int64_t) { Refresh(); }
    void Refresh();
    void ToggleMarketUI();

    std::vector<Unlockable> _upgradeToPurchase;
    SharedBoolReference _canTapMarket;
    Ref<SceneObject> _glowObject;
    Ref<CurrencyData> _gemsCurrency;
    Ref<Murmel::AudioAsset> _toolAvailableNotification;
    /// Tells scripts whether the next offer is affordable.
    SharedBoolReference _isMarketUnlockAvailable;

    Ref<MarketUIPanel> _ui;
    Ref<InventoryManager> _inventoryManager;
    bool _wasActiveOnPause = false;
};

} // namespace Tarn
