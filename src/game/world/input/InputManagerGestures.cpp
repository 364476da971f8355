/*
 * Turns touch gestures into taps, object drags, petting, camera pans and zooms. SetUpGestures
 * registers the recognizers, whose callbacks share the flags _startedDrag, _panning, _pinching and
 * _isOverUI to decide which action a touch belongs to. A long press picks an object up, the pan
 * that follows drags it, and the end of either one releases it. A pan without an object pets what
 * it began on or else moves the camera, and a pinch takes over from a running drag.
 */
#include "engine/input/Gestures.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "framework/instancing/RunningGame.h"
#include "framework/runtime/ActionHelper.h"
#include "game/ui/EdgeScroller.h"
#include "game/ui/UIManager.h"
#include "game/ui/toolbar/MainToolbarPanel.h"
#include "game/ui/toolbar/SelectedItemPanel.h"
#include "game/world/core/WorldManager.h"
#include "game/world/input/CameraConfig.h"
#include "game/world/input/InputManager.h"
#include "game/world/tools/WorldToolVacuum.h"

namespace Tarn {

namespace {

/// The seconds, and the centimetres of drift, that part a tap from a long press and either from a pan.
constexpr float INPUT_LONG_PRESS_DURATION = 0.15F;
constexpr float INPUT_LONG_PRESS_MAX_DRIFT_CM = 0.1F;

/// Empty while the UI has none.
Ref<EdgeScroller> EdgeScrollerOf(const Ref<UIManager>& uiManager) {
    return uiManager ? uiManager->edgeScroller() : nullptr;
}

bool IsSelectedItemPanelShown(const Ref<UIManager>& uiManager) {
    const Ref<MainToolbarPanel> toolbar = uiManager ? uiManager->GetPanel<MainToolbarPanel>() : nullptr;
    return toolbar && toolbar->selectedItemPanel() && toolbar->selectedItemPanel()->IsVisible();
}

} // namespace

template <class T, class... Args>
T& InputManager::AddGesture(Args... args) {
    // The element just added is a T, so the cast holds. The reference is to the object and not to
    // its slot, so it stays good when _allGestures grows.
    T& recognizer = static_cast<T&>(*_allGestures.emplace_back(Make<T>(args...)));
    Gestures::Add(recognizer);
    return recognizer;
}

void InputManager::SetUpGestures() {
    // Two tap recognizers run side by side: this one has a time limit and drives OnTap, the next
    // takes its defaults and drives OnTapAnyLength. The long press below uses the same limit, so
    // 0.15 s is where one gives way to the other.
    AddGesture<TapRecognizer>(INPUT_LONG_PRESS_DURATION, INPUT_LONG_PRESS_MAX_DRIFT_CM)
        .onRecognized.Add(this, &InputManager::OnTap);
    AddGesture<TapRecognizer>().onRecognized.Add(this, &InputManager::OnTapAnyLength);

    _panRecognizer = AddGesture<PanRecognizer>(INPUT_LONG_PRESS_MAX_DRIFT_CM);
    _panRecognizer->onRecognized.Add(this, &InputManager::OnPan);
    _panRecognizer->onComplete.Add(this, &InputManager::OnPanEnded);
    _panRecognizer->onCanceled.Add(this, &InputManager::OnPanEnded);

    auto& pinch = AddGesture<PinchRecognizer>();
    pinch.onRecognized.Add(this, &InputManager::OnPinch);
    pinch.onComplete.Add(this, &InputManager::OnPinchComplete);

    auto& press = AddGesture<LongPressRecognizer>(INPUT_LONG_PRESS_DURATION, INPUT_LONG_PRESS_MAX_DRIFT_CM);
    press.onRecognized.Add(this, &InputManager::OnLongPress);
    press.onComplete.Add(this, &InputManager::OnLongPressEnd);

    AddGesture<TouchPadRecognizer>().onRecognized.Add(this, &InputManager::OnTouchPadGestureRecognized);
    _touchTracker = AddGesture<AnyTouchRecognizer>();
}

bool InputManager::ignoresTaps() const {
    return _pinching || _panning || _startedDrag || isDraggingGhost();
}

bool InputManager::holdsVacuum() const {
    return _worldManager && _worldManager->ghost().As<WorldToolVacuum>();
}

bool InputManager::CanDragAndDrop() const {
    if (_pinching || _panning || cameraIsAnimating() || !_cameraUserControlEnabled ||
        IsSelectedItemPanelShown(_uiManager))
        return false;
    return _cameraConfig && ConditionExtensions::GetValue(_cameraConfig->itemPickupUnlock, true);
}

void InputManager::OnTap(TapRecognizer& tapEvent) {
    if (ignoresTaps())
        return;
    const Vector2 location = tapEvent.touchLocation();
    // Fired ahead of the UI test, so listeners also hear of taps on the UI.
    ActionHelper::FireAction(onTapAnywhere, location);
    if (IsOverUI(location) || !_userTappingEnabled)
        return;
    const std::optional<RaycastHit> hit = CastRay(location, _tapLayerMask);
    if (!hit)
        return;

    ITappable* tappable = hit->transform()->GetComponent<ITappable>();
    if (!tappable) {
        ActionHelper::FireAction(onTapGround, hit->point);
        return;
    }
    // Listeners are told even if the object then declines the tap through CanTap.
    ActionHelper::FireAction(onTapObject, *tappable);
    if (tappable->CanTap())
        tappable->OnTap(*hit);
}

void InputManager::OnTapAnyLength(TapRecognizer& tapEvent) {
    if (!ignoresTaps())
        ActionHelper::FireAction(onTouchAnywhere, tapEvent.touchLocation());
}

void InputManager::OnLongPress(LongPressRecognizer& press) {
    const Vector2 location = press.touchLocation();
    ActionHelper::FireAction(onLongPressStart, location);
    if (!IsOverUI(location) && CanDragAndDrop())
        StartPickupObject(location);
}

void InputManager::OnLongPressEnd(LongPressRecognizer& press) {
    ActionHelper::FireAction(onLongPressEnd, press.touchLocation());
    // While a pan is under way the object still follows the finger, and OnPanEnded lets go of it
    // instead.
    if (IsDraggingObject() && _panRecognizer->isIdle())
        ReleaseDraggedObject(press.touchLocation());
}

void InputManager::OnPan(PanRecognizer& panEvent) {
    if (isDraggingGhost() && !holdsVacuum())
        return;
    // On the first step, _isOverUI is taken from the start point and kept until the pan ends, so a
    // drag begun on the UI does not move the camera after leaving it. It has to be set before
    // TryStartPetting, which reads it.
    if (!std::exchange(_startedDrag, true)) {
        _isOverUI = IsOverUI(panEvent.startPoint());
        TryStartPetting(panEvent.startPoint());
    }

    if (IsDraggingObject())
        DragObjectsTo(panEvent.touchLocation());
    else if (_currentPettedObject)
        _currentPettedObject->OnPet();
    else if (!_isOverUI)
        PanCamera(panEvent.deltaTranslation(), true, false);
}

void InputManager::OnPanEnded(PanRecognizer& panEvent) {
    // From here Update may glide on with the speed the pan built up. Cancelled pans come through
    // here too, so they also let go of what they hold.
    _panning = false;
    _isOverUI = false;
    ReleasePettedObject();
    ReleaseDraggedObject(panEvent.endPoint());
    if (holdsVacuum())
        _worldManager->RemoveGhost(panEvent.touchLocation());
}

void InputManager::OnPinch(PinchRecognizer& pinchEvent) {
    const bool hasChanged = pinchEvent.deltaScale() != 0;
    // A pinch begins with the first change of scale; until then a held object stays in hand.
    if (!_pinching && !hasChanged) {
        Log::Info("ignoring pinch start event with delta 0");
        return;
    }

    const Vector2 location = pinchEvent.touchLocation();
    // The pinch ends the drag. ReleaseDraggedObject also clears _startedDrag, so a later pan step
    // is treated as a first one and tests the UI and petting anew.
    if (_startedDrag) {
        ReleasePettedObject();
        ReleaseDraggedObject(location);
    }
    if (holdsVacuum())
        _worldManager->RemoveGhost(location);
    if (isDraggingGhost() || IsOverUI(location) || !hasChanged)
        return;
    _pinching = true;
    // The reciprocal makes a growing pinch shrink the orthographic size: a ratio of 1.25 scales a
    // size of 10 by 0.8 to 8, which zooms in.
    ScaleCameraZoom(1 / pinchEvent.deltaScaleRatio(), location);
}

void InputManager::OnPinchComplete(PinchRecognizer& pinchEvent) {
    if (!_pinching) {
        ReleaseDraggedObject(pinchEvent.touchLocation());
        return;
    }
    // The zoom went through PanCamera, which sets _panning, so the end of the pinch has to clear
    // it or Update would stay idle.
    _panning = false;
    _pinching = false;
}

void InputManager::OnTouchPadGestureRecognized(TouchPadRecognizer& touchPad) {
    const Ref<EdgeScroller> scroller = EdgeScrollerOf(_uiManager);
    if (!scroller || !RunningGame::managers())
        return;
    const Vector2 fraction = Rect(Vector2::zero, Vector2(Screen::size())).PointToNormalized(touchPad.touchLocation());
    // Maps 0..1 to -1..1 with the middle of the screen at 0, so 0.75 becomes 0.5.
    scroller->setDragPosition(fraction * 2 - Vector2::one);
}

void InputManager::StartPickupObject(Vector2 uiPos) {
    if (IsDraggingObject())
        return;
    if (const std::optional<RaycastHit> hit = CastRay(uiPos, _pickupLayerMask))
        TryPickUp(hit->transform()->GetComponent<IDraggable>(), *hit, false);
}

void InputManager::StartPickupObjectExternal(Vector2 screenPos, const Interactables& items) {
    // One ray serves the whole group, so the items share a hit, and a miss picks up nothing.
    // Unlike StartPickupObject, this adds to objects that are already held.
    const std::optional<RaycastHit> hit = CastRay(screenPos, QueryFilter::kDefaultLayers);
    if (!hit)
        return;
    for (const Ref<IWorldInteractable>& item : items)
        TryPickUp(item.As<IDraggable>(), *hit, true);
}

void InputManager::TryPickUp(IDraggable* object, const RaycastHit& hit, bool isGroupDrag) {
    if (!object || !object->CanStartDrag())
        return;
    object->OnStartDrag(hit, isGroupDrag);
    _currentDraggedObjects.emplace_back(object);
    if (const Ref<EdgeScroller> scroller = EdgeScrollerOf(_uiManager))
        scroller->SetIsDraggingObject(true);
}

void InputManager::DragObjectsTo(Vector2 uiPos) {
    const Vector3 groundPoint = GetGroundPositionFromInputPosition(uiPos);
    // By index, as a drag may pick up more or release them all.
    for (std::size_t i = 0; i < _currentDraggedObjects.size(); ++i) {
        if (IDraggable* object = _currentDraggedObjects[i].Get())
            object->OnDrag(groundPoint);
    }
}

void InputManager::ReleaseDraggedObject(Vector2 uiPos) {
    // Cleared even with nothing in hand, since OnPan uses it to recognise the first step of the
    // next pan.
    _startedDrag = false;
    if (!IsDraggingObject())
        return;
    if (const Ref<EdgeScroller> scroller = EdgeScrollerOf(_uiManager))
        scroller->SetIsDraggingObject(false);

    const Vector3 groundPoint = GetGroundPositionFromInputPosition(uiPos);
    // The list is emptied before the callbacks run, so an OnEndDrag that picks up or releases
    // objects works on a fresh list and does not disturb this loop.
    for (const Ref<IDraggable>& object : std::exchange(_currentDraggedObjects, {})) {
        if (object)
            object->OnEndDrag(groundPoint);
    }
}

void InputManager::TryStartPetting(Vector2 uiPos) {
    if (IsDraggingObject() || IsPettingObject() || _isOverUI)
        return;
    const std::optional<RaycastHit> hit = CastRay(uiPos, QueryFilter::kDefaultLayers);
    IPettable* pettable = hit ? hit->transform()->GetComponent<IPettable>() : nullptr;
    if (!pettable || !pettable->CanPet())
        return;
    pettable->OnStartPet();
    _currentPettedObject = pettable;
}

void InputManager::ReleasePettedObject() {
    // Cleared before the call, so a release from within OnEndPet does not end the petting twice.
    if (const Ref<IPettable> petted = std::exchange(_currentPettedObject, nullptr))
        petted->OnEndPet();
}

} // namespace Tarn
