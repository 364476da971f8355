/*
 * Binds a toolbar slot to one entry at a time and turns pointer events on it into drags that the
 * panel carries out. Setup takes the entry in and listens to its prices and unlock variable, the
 * handlers redraw the labels from it, and Teardown undoes this. A drag passes through OnBeginDrag,
 * which may refuse it, then through OnDrag and OnEndDrag, which do nothing unless _dragEnabled is
 * set.
 */
#include "game/ui/toolbar/MainToolbarDraggableIcon.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/flow/audio/OneShot.h"
#include "game/flow/sprites/SpriteAnimator.h"
#include "game/ui/toolbar/DraggableIconContinuousDrag.h"
#include "game/ui/toolbar/MainToolbarPanel.h"
#include "game/ui/toolbar/ToolbarItemUnlockRegistry.h"
#include "game/world/core/WorldItemData.h"
#include "game/world/core/WorldManager.h"
#include "game/world/input/InputManager.h"
#include "game/world/inventory/InventoryManager.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

DESCRIBE(MainToolbarDraggableIcon) {
    using C = MainToolbarDraggableIcon;
    type.Field("_icon", &C::_icon).Field("_unlockButton", &C::_unlockButton).Field("_unlockText", &C::_unlockText);
    type.Field("_costGroup", &C::_costGroup).Field("_costText", &C::_costText).Field("_glowEffect", &C::_glowEffect);
    type.Field("_continuousDrag", &C::_continuousDrag).Field("_itemCapText", &C::_itemCapText);
    type.Field("_spriteAnimator", &C::_spriteAnimator);
    type.Field("_newLocText", &C::_newLocText).Field("_newText", &C::_newText);
}

bool MainToolbarDraggableIcon::Shows(const BaseWorldItemData& item) const {
    return _data && _data->name() == item.name();
}

void MainToolbarDraggableIcon::Start() {
    _unlockButton->onClick.Add(this, &MainToolbarDraggableIcon::OnUnlockButton);
}

void MainToolbarDraggableIcon::Setup(MainToolbarPanel& panel, BaseWorldItemData& data) {
    using C = MainToolbarDraggableIcon;
    _inventoryManager = ServiceLocator::Get<InventoryManager>();
    _worldManager = ServiceLocator::Get<WorldManager>();
    _inputManager = ServiceLocator::Get<InputManager>();
    _panel = &panel;
    // Works on the old entry through _data, so it has to come before _data is replaced, or the
    // listeners would stay on that entry.
    Teardown();
    // The cached entity belongs to the previous entry; HandleFirstUserInteraction looks the new
    // one up when it is needed.
    _entity = nullptr;
    _data = &data;

    data.buyPrice.Setup(*_inventoryManager);
    data.unlockPrice.Setup(*_inventoryManager);
    data.buyPrice.onCanAffordChanged().Add(this, &C::OnBuyPriceChanged);
    data.buyPrice.onValueChanged().Add(this, &C::OnBuyPriceChanged);
    data.unlockPrice.onCanAffordChanged().Add(this, &C::OnUnlockPriceChanged);
    data.unlockVariable.onValueChanged().Add(this, &C::OnUnlockedChanged);
    // The listeners are on and _data is set by now, so the slot is ready for a change that this
    // raises.
    if (data.unlockVariable.isValid())
        data.unlockVariable.Init();

    if (_spriteAnimator && data.spriteAnimationForTool)
        _spriteAnimator->ChangeAnimationObject(data.spriteAnimationForTool);
    UpdateCapText();
    _icon->setSprite(data.uiSprite.Get());
    // The handlers are called by hand to draw the present state without waiting for a change.
    OnUnlockedChanged(data.IsUnlocked());
    _costGroup->SetActive(!data.buyPrice.IsFree());
    OnBuyPriceChanged(data.buyPrice.canAffordCachedValue());
}

// May be called repeatedly: an empty _data means that there is nothing to undo. The drag is
// cancelled while _data is still set, because CancelDragAt calls OnDragRelease on it.
void MainToolbarDraggableIcon::Teardown() {
    using C = MainToolbarDraggableIcon;
    if (!_data)
        return;
    // Otherwise the ghost of a drag would be left in the world, with nobody to release it.
    if (_panel && _panel->currentDraggingObject().Get() == this)
        _panel->CancelDrag();

    _data->buyPrice.onCanAffordChanged().Remove(this, &C::OnBuyPriceChanged);
    _data->buyPrice.onValueChanged().Remove(this, &C::OnBuyPriceChanged);
    _data->unlockPrice.onCanAffordChanged().Remove(this, &C::OnUnlockPriceChanged);
    _data->unlockVariable.onValueChanged().Remove(this, &C::OnUnlockedChanged);
    _data->buyPrice.Teardown();
    _data->unlockPrice.Teardown();
    _data = nullptr;
    if (_continuousDrag)
        _continuousDrag->Teardown();
}

// A maximum of zero or less means no cap and hides the text. With 2 placed and a maximum of 5 it
// reads 2/5.
void MainToolbarDraggableIcon::UpdateCapText() {
    const auto* item = _data.As<WorldInteractableItemData>();
    const bool isCapped = item && item->maxInstanceCount > 0;
    _itemCapText->setEnabled(isCapped);
    if (isCapped) {
        const int placed = _worldManager->GetWorldInteractableCount(item->GetNameId());
        _itemCapText->setText(Format("{0}/{1}", placed, item->maxInstanceCount));
    }
}

void MainToolbarDraggableIcon::SetGlowing(bool isGlowing) {
    if (_glowEffect)
        _glowEffect->SetActive(isGlowing);
}

// A locked entry with showWhileLocked stays on screen with its unlock button; without it the whole
// slot is switched off. The listener stays on either way, so that an unlock can bring the slot
// back.
void MainToolbarDraggableIcon::OnUnlockedChanged(bool isUnlocked) {
    _newText->setText(_newLocText.GetValue());
    _unlockButton->sceneObject().SetActive(!isUnlocked);
    OnUnlockPriceChanged(_data->unlockPrice.canAffordCachedValue());
    sceneObject().SetActive(isUnlocked || _data->showWhileLocked);
}

// Serves changes of the amount and of affordability alike, so it ignores the flag and formats the
// cost anew.
void MainToolbarDraggableIcon::OnBuyPriceChanged(bool /*canAfford*/) {
    _costText->setText(_data->buyPrice.FormatCost(*_inventoryManager));
}

void MainToolbarDraggableIcon::OnUnlockPriceChanged(bool /*canAfford*/) {
    _unlockText->setText(_data->unlockPrice.FormatCost(*_inventoryManager));
}

// Nothing is redrawn here: OnUnlockedChanged listens to the variable that is set once the price is
// paid.
void MainToolbarDraggableIcon::OnUnlockButton() {
    if (_data && _inventoryManager->TrySpendCost(_data->unlockPrice))
        _data->unlockVariable.setValue(true);
}

// The entity is fetched this late because the panel has no registry until it has started. The
// exchange clears the pending flag, so a further interaction leaves the highlights alone.
void MainToolbarDraggableIcon::HandleFirstUserInteraction() {
    if (!_entity && _panel && _panel->registry())
        _entity = _panel->registry()->GetToolbarItemUnlockEntity(*this);
    if (!_entity || !std::exchange(_entity->isPendingUserInteraction, false))
        return;
    SetGlowing(false);
    _panel->UpdateCategoryButtonHighlights();
}

bool MainToolbarDraggableIcon::hasAnimation() const {
    return _data && _spriteAnimator && !_data->animationNameToPlay.empty();
}

// A call while the animation is already playing does not start it again.
void MainToolbarDraggableIcon::PlayAnimation() {
    if (hasAnimation() && !std::exchange(_isAnimationPlaying, true))
        _spriteAnimator->Play(_data->animationNameToPlay);
}

void MainToolbarDraggableIcon::StopAnimation() {
    if (!hasAnimation())
        return;
    _spriteAnimator->Pause();
    _icon->setSprite(_data->uiSprite.Get());
    _isAnimationPlaying = false;
}

void MainToolbarDraggableIcon::OnBeginDrag(const PointerEventData& event) {
    _dragEnabled = false;
    if (!_data || _inputManager->IsDraggingObject() || _inputManager->isPanning() || _inputManager->isPinching())
        return;
    // Comes before CanStartDrag, so an entry that refuses the drag still loses its glow.
    HandleFirstUserInteraction();
    if (!_data->CanStartDrag())
        return;
    // There is only one ghost: a second finger takes it from the first, which must not then pay for it.
    _panel->CancelDrag();
    // Set only after CancelDrag, which clears it through AbandonDrag if this icon held the earlier
    // drag.
    _dragEnabled = true;
    PlayOneShot(_data->dragSFX);
    _panel->OnDragBegin(event.position, *this);
    if (_data->toolbarInteractionType == ToolbarIconInteractionType::DragAndHold)
        _continuousDrag->OnBeginDrag();
}

void MainToolbarDraggableIcon::OnDrag(const PointerEventData& event) {
    if (_dragEnabled)
        _panel->OnDragUpdate(event, *this);
}

// AbandonDrag comes last because OnDragRelease asks the continuous drag whether it is still
// dragging, to tell a held tool from an item to place. The cap is redrawn in between, as the
// release may have changed the count.
void MainToolbarDraggableIcon::OnEndDrag(const PointerEventData& event) {
    if (!_dragEnabled)
        return;
    _panel->OnDragRelease(event.position, this);
    UpdateCapText();
    AbandonDrag();
}

void MainToolbarDraggableIcon::AbandonDrag() {
    _dragEnabled = false;
    if (_continuousDrag && _continuousDrag->isDragging())
        _continuousDrag->OnEndDrag();
}

void MainToolbarDraggableIcon::OnPointerClick(const PointerEventData& /*event*/) {
    HandleFirstUserInteraction();
}

} // namespace Tarn
