/*
 * Turns a long press anywhere in the world into a use of the selected entry. While the panel is
 * visible, the start of a press runs two routines side by side, one filling the ring and one
 * lighting the icon, and begins a drag on the toolbar panel. If the ring fills first, the drag is
 * released at the pressed point; if the finger lifts first, it is cancelled there.
 * _isTappingAndHolding records that neither has happened yet.
 */
#include "game/ui/toolbar/SelectedItemPanel.h"

#include "game/ui/toolbar/MainToolbarPanel.h"
#include "game/ui/toolbar/RadialProgressBar.h"
#include "game/world/core/WorldItemData.h"
#include "game/world/core/WorldManager.h"
#include "game/world/input/InputManager.h"

namespace Tarn {

DESCRIBE(SelectedDraggableItem) {
    using C = SelectedDraggableItem;
    type.Field("_radialProgressBar", &C::_radialProgressBar).Field("_glowTime", &C::_glowTime);
}

void SelectedDraggableItem::Setup(MainToolbarPanel& panel, BaseWorldItemData& data) {
    MainToolbarDraggableIcon::Setup(panel, data);
    _inputManager->onLongPressStart.Add(this, &SelectedDraggableItem::OnLongPressStart);
    _inputManager->onLongPressEnd.Add(this, &SelectedDraggableItem::OnLongPressEnd);
}

void SelectedDraggableItem::Teardown() {
    StopTimer();
    StopRoutine(std::exchange(_glowRoutine, {}));
    _isTappingAndHolding = false;
    if (_inputManager) {
        _inputManager->onLongPressStart.RemoveAll(this);
        _inputManager->onLongPressEnd.RemoveAll(this);
    }
    MainToolbarDraggableIcon::Teardown();
}

void SelectedDraggableItem::OnPointerClick(const PointerEventData& /*event*/) {
    panel()->selectedItemPanel()->SetVisible(false);
    StopTimer();
}

void SelectedDraggableItem::OnLongPressStart(Vector2 position) {
    if (!panel()->selectedItemPanel()->IsVisible())
        return;
    _isTappingAndHolding = true;
    // The handle is not emptied here because a new glow replaces it below.
    StopRoutine(_glowRoutine);
    StopTimer();
    _timerRoutine = StartRoutine(IETapTimer(position));
    _glowRoutine = StartRoutine(IEGlow());
    panel()->OnDragBegin(position, *this);
}

void SelectedDraggableItem::OnLongPressEnd(Vector2 position) {
    // Reads and clears the flag in one step. Once the ring has filled the flag is already false,
    // so lifting the finger afterwards cancels nothing.
    if (!std::exchange(_isTappingAndHolding, false))
        return;
    StopTimer();
    panel()->CancelDragAt(position);
    _worldManager->ClearHighlightedItems();
}

// Also hides the ring, since a stopped IETapTimer no longer gets to the end of its fill, where the
// ring would be hidden.
void SelectedDraggableItem::StopTimer() {
    StopRoutine(std::exchange(_timerRoutine, {}));
    if (_radialProgressBar)
        _radialProgressBar->Hide();
}

Routine SelectedDraggableItem::IETapTimer(Vector2 position) {
    co_yield _radialProgressBar->IEFill(position, data()->dragOffset, data()->holdTime());
    // Cleared before the release, so that a long press ending from here on cannot cancel a drag
    // that has been completed.
    _isTappingAndHolding = false;
    // Closing the toolbar may have cancelled it meanwhile.
    if (panel()->currentDraggingObject().Get() == this)
        panel()->OnDragRelease(position, this);
}

Routine SelectedDraggableItem::IEGlow() {
    SetGlowing(true);
    co_yield Delay{_glowTime};
    SetGlowing(false);
}

DESCRIBE(SelectedItemPanel) {
    type.Field("_item", &SelectedItemPanel::_item);
}

void SelectedItemPanel::Setup(const MainToolbarDraggableIcon& icon) {
    // Both pointers are dereferenced, so the icon must itself have been set up with a panel and an
    // entry.
    _item->Setup(*icon.panel(), *icon.data());
}

void SelectedItemPanel::TearDownPanel() {
    if (_item)
        _item->Teardown();
}

DESCRIBE(SelectedIconCancelPanel) {}

} // namespace Tarn
