/*
 * Lets a dragged toolbar icon be used by holding it over something in the world, again and again
 * within one drag. Starting a drag subscribes to the world manager's hover events, and each new or
 * changed hover restarts a routine that waits, fills the radial bar, performs the item's action
 * and begins the drag anew. Losing the hover or ending the drag stops that routine.
 */
#include "game/ui/toolbar/DraggableIconContinuousDrag.h"

#include "engine/scene/SceneObject.h"
#include "game/ui/toolbar/MainToolbarDraggableIcon.h"
#include "game/ui/toolbar/MainToolbarPanel.h"
#include "game/ui/toolbar/RadialProgressBar.h"
#include "game/world/core/IWorldInteractable.h"
#include "game/world/core/WorldItemData.h"
#include "game/world/core/WorldManager.h"
#include "game/world/input/InputManager.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {
namespace {

/// The greatest, unless none is positive.
float HoldTimeMultiplierOf(const WorldManager::Interactables& items) {
    // Starting from zero drops negative values, and empty entries are skipped: 0.5 and 2 give 2, a
    // lone 0.5 stays 0.5, and 0 with -1, or no items, gives 1.
    float greatest = 0;
    for (const Ref<IWorldInteractable>& item : items) {
        if (item)
            greatest = Math::Max(greatest, item->GetHoldTimeMultiplier());
    }
    return greatest > 0 ? greatest : 1;
}

} // namespace

DESCRIBE(DraggableIconContinuousDrag) {
    type.Field("_icon", &DraggableIconContinuousDrag::_icon);
}

void DraggableIconContinuousDrag::OnBeginDrag() {
    using C = DraggableIconContinuousDrag;
    // Has to come before the manager is fetched, since it removes the handlers from the one stored
    // by the previous drag.
    Unsubscribe();
    _worldManager = ServiceLocator::Get<WorldManager>();
    _worldManager->onItemsHoveredBegin.Add(this, &C::OnItemsHovered);
    _worldManager->onItemsHoveredChanged.Add(this, &C::OnItemsHovered);
    _worldManager->onItemsHoveredEnd.Add(this, &C::OnItemsHoveredEnd);
    _worldManager->onGhostEnd.Add(this, &C::OnGhostEnd);
    // So that what is under the ghost already counts as a new hover.
    _worldManager->ClearHighlightedItems();
    radialProgressBar()->Reset();
    // Set last, so that hover events raised while the highlights are being cleared are still
    // ignored by isListening.
    _isDragging = true;
}

void DraggableIconContinuousDrag::OnEndDrag() {
    StopItemHover();
    Unsubscribe();
    _isDragging = false;
}

void DraggableIconContinuousDrag::Teardown() {
    // Ends a drag still in progress, so that the world manager keeps no handlers to this
    // component.
    if (_isDragging)
        OnEndDrag();
}

bool DraggableIconContinuousDrag::isListening() const {
    return _isDragging && sceneObject().activeInHierarchy();
}

RadialProgressBar* DraggableIconContinuousDrag::radialProgressBar() const {
    return _icon && _icon->panel() ? _icon->panel()->radialProgressBar().Get() : nullptr;
}

void DraggableIconContinuousDrag::Unsubscribe() {
    if (!_worldManager)
        return;
    _worldManager->onItemsHoveredBegin.RemoveAll(this);
    _worldManager->onItemsHoveredChanged.RemoveAll(this);
    _worldManager->onItemsHoveredEnd.RemoveAll(this);
    _worldManager->onGhostEnd.RemoveAll(this);
}

void DraggableIconContinuousDrag::OnItemsHovered(const Interactables& items) {
    if (!isListening())
        return;
    // A changed set of items starts the hold over from the initial delay, so progress made on the
    // previous set is lost.
    StopItemHover();
    _itemHoverRoutine = StartRoutine(IEItemHover(HoldTimeMultiplierOf(items)));
}

void DraggableIconContinuousDrag::OnItemsHoveredEnd() {
    if (isListening())
        StopItemHover();
}

void DraggableIconContinuousDrag::StopItemHover() {
    // The stored handle is emptied in the same step, so calling this again with no hover running
    // is harmless.
    StopRoutine(std::exchange(_itemHoverRoutine, {}));
    if (_icon)
        _icon->StopAnimation();
    if (RadialProgressBar* bar = radialProgressBar())
        bar->Hide();
}

Routine DraggableIconContinuousDrag::IEItemHover(float holdTimeMultiplier) {
    co_yield Delay{INITIAL_HOVER_DELAY};
    const Ref<InputManager> input = ServiceLocator::Get<InputManager>();
    const Ref<BaseWorldItemData> data = _icon->data();

    _icon->PlayAnimation();
    // A hold time of 1.5 with a multiplier of 2 fills the bar in 3, on top of the initial delay.
    co_yield radialProgressBar()->IEFill(input->GetLastFingerPos(), data->dragOffset,
                                         data->holdTime() * holdTimeMultiplier);
    _icon->StopAnimation();

    // A failed use ends the ghost, and with that this routine.
    data->OnExecuteAction(input->GetLastFingerPos());
    co_yield EndOfFrame{};
    // Reached only if the routine survived to the end of the frame, so the drag begins again only
    // after a use that kept the ghost.
    _icon->panel()->OnDragBegin(input->GetLastFingerPos(), *_icon);
}

} // namespace Tarn
