/*
 * Fills one card with an offer, or empties it, and passes a click on to the callback that came
 * with the offer. Start wires the button once, while SetupMarketItem and SetEmpty may follow each
 * other any number of times. Whether a purchase succeeds is decided by the receiver of the
 * callback, not here.
 */
#include "game/world/structures/MarketItem.h"

#include "engine/scene/ComponentQueries.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/dialogue/LocalizationReference.h"
#include "game/world/core/WorldItemData.h"
#include "game/world/inventory/InventoryManager.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

namespace {

// A missing text is logged and returned empty, so the card still shows its other parts. `what`
// serves only the log message.
std::string Localize(const TextLocalizationReference& reference, const BaseWorldItemData& item, std::string_view what) {
    std::string text = reference.GetValue();
    if (text.empty())
        Log::Error(Format("Localized text not found! {0} {1}", item.name(), what));
    return text;
}

} // namespace

DESCRIBE(MarketItem) {
    type.Field("_button", &MarketItem::_button)
        .Field("_icon", &MarketItem::_icon)
        .Field("_glow", &MarketItem::_glow)
        .Field("_unaffordableImage", &MarketItem::_unaffordableImage)
        .Field("_itemDisplayName", &MarketItem::_itemDisplayName)
        .Field("_itemDescription", &MarketItem::_itemDescription)
        .Field("_itemCostText", &MarketItem::_itemCostText)
        .Field("_filledParent", &MarketItem::_filledParent)
        .Field("_emptyParent", &MarketItem::_emptyParent);
}

void MarketItem::Start() {
    // Inactive children are searched as well, because the button may sit under a half of the card
    // that is hidden at this point.
    if (!_button)
        _button = GetComponentInChildren<Button>(Inactive::Include);
    if (_button)
        _button->onClick.Add(this, &MarketItem::OnClick);
}

void MarketItem::OnClick() {
    // Copies, as a purchase deals the cards anew.
    if (const Action<const Unlockable&> action = _onClickAction)
        action(Unlockable(_unlockable));
}

void MarketItem::SetupMarketItem(const Unlockable& unlockable, Action<const Unlockable&> onClick) {
    _unlockable = unlockable;
    _onClickAction = std::move(onClick);
    ShowFilled(true);

    // The offer must have its `unlock` set, since it is dereferenced without a test.
    const BaseWorldItemData& item = *unlockable.unlock;
    _icon->setSprite(item.uiSprite.Get());
    _itemCostText->setText(Format("<sprite name=\"gem\">>{0:N0}", item.unlockPrice.GetActualCost()));
    _itemDisplayName->setText(Localize(item.marketDisplayName, item, "market display name"));
    _itemDescription->setText(Localize(item.marketDescription, item, "market description"));
    // A snapshot of what the player can afford now; a later change in the inventory needs another
    // call to SetLockedState.
    SetLockedState(!item.unlockPrice.CanAfford(*ServiceLocator::Get<InventoryManager>()));
}

void MarketItem::SetEmpty() {
    // Clearing the action is what makes an empty card ignore clicks.
    _onClickAction = {};
    ShowFilled(false);
}

// Changes the look only. The button stays live, so a click on an unaffordable card still reaches
// the callback.
void MarketItem::SetLockedState(bool locked) {
    _glow->sceneObject().SetActive(!locked);
    _unaffordableImage->setEnabled(locked);
}

void MarketItem::ShowFilled(bool isFilled) const {
    // With either half missing, neither is switched.
    if (!_filledParent || !_emptyParent)
        return;
    _filledParent->SetActive(isFilled);
    _emptyParent->SetActive(!isFilled);
}

} // namespace Tarn
