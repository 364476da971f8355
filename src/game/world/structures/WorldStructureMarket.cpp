/*
 * Offers a list of unlocks in order and keeps the glow, a shared flag and the panel in step with
 * whether the next locked one is affordable. Setup subscribes to changes of the gem currency, and
 * each change leads to Refresh, as does a purchase. Refresh works everything out anew from the
 * offers and the inventory, so no affordability is stored between calls.
 */
#include "game/world/structures/WorldStructureMarket.h"

#include "audio/content/AudioAsset.h"
#include "engine/core/Ref.h"
#include "game/flow/TarnGameInstance.h"
#include "game/flow/audio/OneShot.h"
#include "game/ui/UIManager.h"
#include "game/world/core/WorldItemData.h"
#include "game/world/core/WorldManager.h"
#include "game/world/inventory/CurrencyItem.h"
#include "game/world/inventory/InventoryManager.h"
#include "game/world/items/WorldInteractableState.h"
#include "game/world/structures/MarketUIPanel.h"
#include "game/world/structures/StructureFocus.h"
#include "game/world/utility/Feedback.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

DESCRIBE(WorldStructureMarket::Unlockable) {
    type.PublicField("unlock", &Unlockable::unlock).PublicField("onUnlockEvent", &Unlockable::onUnlockEvent);
}

DESCRIBE(WorldStructureMarket) {
    type.Field("_upgradeToPurchase", &WorldStructureMarket::_upgradeToPurchase)
        .Field("_canTapMarket", &WorldStructureMarket::_canTapMarket)
        .Field("_glowObject", &WorldStructureMarket::_glowObject)
        .Field("_gemsCurrency", &WorldStructureMarket::_gemsCurrency)
        .Field("_toolAvailableNotification", &WorldStructureMarket::_toolAvailableNotification)
        .Field("_isMarketUnlockAvailable", &WorldStructureMarket::_isMarketUnlockAvailable);
}

void WorldStructureMarket::Setup(WorldManager& worldManager, bool existingSceneObject,
                                 const Shared<WorldInteractableStateBase>& stateData) {
    WorldStructure::Setup(worldManager, existingSceneObject, stateData);
    _inventoryManager = ServiceLocator::Get<InventoryManager>();
    _inventoryManager->GetCurrency(*_gemsCurrency)->RegisterOnChanged({this, &WorldStructureMarket::OnGemsChanged});
    _ui = ServiceLocator::Get<UIManager>()->marketUI();
    if (_ui)
        _ui->SetMarket(*this);
    // This has to come last: the affordability test dereferences the inventory manager, and an
    // open panel is asked to show new data, for which it needs its market.
    Refresh();
}

void WorldStructureMarket::OnDestroy() {
    // The inventory manager is still null if Setup never ran, and then there is nothing to
    // unsubscribe.
    if (const Ref<CurrencyItem> gems = _inventoryManager ? _inventoryManager->GetCurrency(*_gemsCurrency) : nullptr)
        gems->UnregisterOnChanged({this, &WorldStructureMarket::OnGemsChanged});
}

void WorldStructureMarket::SetPaused(bool doPause) {
    if (doPause) {
        _wasActiveOnPause = _ui && _ui->isActive();
        if (_wasActiveOnPause)
            _ui->SetVisible(false);
    } else if (std::exchange(_wasActiveOnPause, false) && _ui) {
        _ui->SetVisible(true);
    }
    WorldStructure::SetPaused(doPause);
}

const WorldStructureMarket::Unlockable* WorldStructureMarket::GetNextUnlock(int indexOffset) const {
    for (const Unlockable& offer : _upgradeToPurchase) {
        // The offset is only counted down on locked offers, because the tests before it
        // short-circuit. With the first offer unlocked and two locked behind it, 0 gives the
        // second, 1 the third and 2 null. The result points into the list and is valid only as
        // long as the list is unchanged.
        if (offer.unlock && !offer.unlock->IsUnlocked() && indexOffset-- == 0)
            return &offer;
    }
    return nullptr;
}

bool WorldStructureMarket::CanAffordNextUnlock() const {
    const Unlockable* offer = GetNextUnlock();
    return offer && offer->unlock->unlockPrice.CanAfford(*_inventoryManager);
}

bool WorldStructureMarket::TryMakePurchase(const Unlockable& unlockable) {
    if (!unlockable.unlock->unlockPrice.CanAfford(*_inventoryManager))
        return false;
    Feedback::SetFlag(unlockable.unlock->unlockVariable);
    unlockable.onUnlockEvent.FireEvent();
    // Refreshing after the flag and the event lets the glow and the panel move on to the following
    // offer.
    Refresh();
    return true;
}

bool WorldStructureMarket::TryMakeNextPurchase() {
    const Unlockable* offer = GetNextUnlock();
    return offer && TryMakePurchase(*offer);
}

void WorldStructureMarket::Refresh() {
    const bool canAfford = CanAffordNextUnlock();
    // The glow's old state must be read before it is switched below; that way the sound marks the
    // change from dark to lit, not every gain of gems while it is lit.
    if (canAfford && _glowObject && !_glowObject->activeInHierarchy())
        PlayOneShot(_toolAvailableNotification, transform().position());
    Feedback::SetActive(_glowObject, canAfford);
    Feedback::SetFlag(_isMarketUnlockAvailable, canAfford);
    SetSelected(canAfford);
    if (_ui && _ui->isActive())
        _ui->SetAndShowNewData();
}

void WorldStructureMarket::ToggleMarketUI() {
    // An open panel can be closed even while the simulation is paused, but it cannot be opened
    // then.
    if (_ui && (_ui->isActive() || !TarnGameInstance::current()->isSimPaused()))
        _ui->ToggleVisible();
}

void WorldStructureMarket::FocusMarket() {
    StartRoutine(StructureFocus::IEFocus(transform().position()));
}

void WorldStructureMarket::UnfocusMarket() {
    StartRoutine(StructureFocus::IEUnfocus());
}

} // namespace Tarn
