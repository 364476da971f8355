#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Layers.h"
#include "framework/state/Saveable.h"
#include "game/world/input/InputTargets.h"
#include "game/world/utility/TarnManager.h"

#include <optional>
#include <vector>

namespace Engine {
class AnyTouchRecognizer;
class Collider;
class GestureRecognizer;
class LongPressRecognizer;
class PanRecognizer;
class PinchRecognizer;
class TapRecognizer;
class TouchPadRecognizer;
} // namespace Engine

namespace BrindleTools {
class BWCoroutine;
}

namespace Tarn {

class CameraConfig;
class IWorldInteractable;
class UIManager;
class WorldManager;

/// What a save keeps of the camera.
class CameraStateData final : public Object, public ISaveableData {
    REFLECTED(CameraStateData, Object, ISaveableData);

public:
    Vector3 position;
    float zoom = 0;

    std::string key() const override { return "CameraStateData"; }
    const Type& injectionType() const override;
};

/// Turns touches into taps, drags and camera moves, and owns the world camera. Places on the screen are in pixels. The
/// zoom is the camera's orthographic size, so a smaller one shows less.
class InputManager final : public TarnManager, public ISaveable {
    REFLECTED(InputManager, TarnManager, ISaveable);

public:
    /// What it takes from the game instance's configuration, which cannot do without it.
    using Configuration = CameraConfig;

    using Interactables = std::vector<Ref<IWorldInteractable>>;

    /// Also for one that cannot be tapped now.
    Event<ITappable&> onTapObject;
    /// Every short tap, and every tap of any length, also over the UI.
    Event<Vector2> onTapAnywhere;
    Event<Vector2> onTouchAnywhere;
    /// A short tap has hit something that is not tappable.
    Event<Vector3> onTapGround;
    /// By the player, not by an animation.
    Event<> onCameraPanned;
    Event<> onCameraZoomChanged;
    Event<Vector2> onLongPressStart;
    Event<Vector2> onLongPressEnd;

    InputManager();

    /// Whether the player may pan, zoom and pick things up.
    bool cameraUserControlEnabled() const { return _cameraUserControlEnabled; }
    void setCameraUserControlEnabled(bool enabled) { _cameraUserControlEnabled = enabled; }
    /// Whether short taps reach the world.
    bool userTappingEnabled() const { return _userTappingEnabled; }
    void setUserTappingEnabled(bool enabled) { _userTappingEnabled = enabled; }

    Ref<Camera> camera() const { return _camera; }
    Ref<CameraConfig> cameraConfig() const { return _cameraConfig; }

    static bool IsOverUI(Vector2 screenPos);
    /// Where the view through that place meets the level plane at `height`. The second answers zero for none.
    std::optional<Vector3> TryGetGroundPositionFromInputPosition(Vector2 uiPos, float height = 0) const;
    Vector3 GetGroundPositionFromInputPosition(Vector2 uiPos, float height = 0) const;
    /// Those within `radius` of a point on the ground, once for each collider.
    Interactables GetWorldInteractablesByHitbox(Vector2 screenPos, float radius) const;
    static Interactables GetWorldInteractablesInArea(Vector3 point, float radius);
    /// The one that a tap there would hit, or null.
    IWorldInteractable* GetWorldInteractableAtScreenPos(Vector2 screenPos) const;
    Vector2 GetLastFingerPos() const;

    bool IsDraggingObject() const { return !_currentDraggedObjects.empty(); }
    int GetDraggingObjectCount() const { return static_cast<int>(_currentDraggedObjects.size()); }
    bool IsPettingObject() const { return static_cast<bool>(_currentPettedObject); }
    bool isDraggingGhost() const;
    bool isPanning() const { return _panning; }
    bool isPinching() const { return _pinching; }
    bool CanTap() const { return _userTappingEnabled; }
    bool CanDragAndDrop() const;
    /// Picks up, as a group, those that can be dragged.
    void StartPickupObjectExternal(Vector2 screenPos, const Interactables& items);

    bool CanPanCamera() const;
    bool CanZoomCamera() const;
    /// Moves the ground by that many pixels. With `trackVelocity` it glides on afterwards.
    void PanCamera(Vector2 mouseDelta, bool trackVelocity, bool fromZoom);
    /// Level, and back towards the confiner when the view has left it.
    void MoveCameraBy(Vector3 movement);
    /// These two heed neither the confiner nor the zoom range.
    void MoveCameraTo(Vector3 groundPos, float animationDuration = 0, Ease ease = Ease::OutQuad);
    void AnimateZoom(float targetZoom, float animationDuration = 0, Ease ease = Ease::OutQuad);
    /// Zooms around the finger, within the range.
    void AnimateDragZoom(float targetZoom, float duration);
    void StopDragZoom();
    /// Steps of the player's zoom, around a place on the screen. A positive `delta` zooms in.
    void SetCameraZoom(float delta, Vector2 centerpoint);
    void ScaleCameraZoom(float deltaScale, Vector2 centerpoint);

    /// From 0, zoomed in, to 1.
    float GetNormalizedZoom() const;
    float GetRawZoomValue() const;
    static float GetClampedCameraZoom(float zoom) { return zoom < 1 ? 1 : zoom; }
    bool cameraIsAnimatingPosition() const { return _cameraTween.isAlive(); }
    bool cameraIsAnimatingZoom() const { return _cameraZoomTween.isAlive(); }
    bool cameraIsAnimating() const { return cameraIsAnimatingPosition() || cameraIsAnimatingZoom(); }
    /// The ground in the middle of the view.
    Vector3 CurrentCameraGroundPosition() const;

    void Update(float dt) override;
    void OnZoneLoaded(Ref<Zone> zone) override;

    const Type& saveableDataType() const override;
    std::string key() const override { return "CameraManager"; }
    Records ToData() override { return {CreateCameraSaveData()}; }
    /// The record takes effect when the next zone is loaded.
    void SetData(const Records& data) override;
    void InjectData(const Shared<ISaveableData>& record) override;

private:
    struct ZoomRange {
        float min = 0;
        float max = 0;
    };

    void InitializeInternal(Action<bool> onComplete) override;
    void SetupInternal() override;
    void TeardownInternal() override;
    void SetUpUnlocks();
    void TearDownUnlocks();
    Shared<CameraStateData> CreateCameraSaveData() const;
    void RestoreCamera(const CameraStateData& saved);

    void SetUpGestures();
    template <class T, class... Args>
    T& AddGesture(Args... args);
    std::optional<RaycastHit> CastRay(Vector2 screenPos, LayerMask layers) const;
    bool ignoresTaps() const;
    bool holdsVacuum() const;
    void OnTap(TapRecognizer& tapEvent);
    void OnTapAnyLength(TapRecognizer& tapEvent);
    void OnLongPress(LongPressRecognizer& press);
    void OnLongPressEnd(LongPressRecognizer& press);
    void OnPan(PanRecognizer& panEvent);
    void OnPanEnded(PanRecognizer& panEvent);
    void OnPinch(PinchRecognizer& pinchEvent);
    void OnPinchComplete(PinchRecognizer& pinchEvent);
    void OnTouchPadGestureRecognized(TouchPadRecognizer& touchPad);
    void StartPickupObject(Vector2 uiPos);
    void TryPickUp(IDraggable* object, const RaycastHit& hit, bool isGroupDrag);
    void DragObjectsTo(Vector2 uiPos);
    void ReleaseDraggedObject(Vector2 uiPos);
    void TryStartPetting(Vector2 uiPos);
    void ReleasePettedObject();

    std::optional<Vector3> FindGroundInMiddleOfView() const;
    /// Unless the position is not finite.
    void PlaceCamera(Vector3 position);
    void ZoomAround(float zoom, Vector2 centerpoint);
    void ResolveZoomConfig();
    void OnZoomUnlockChanged(bool) { ResolveZoomConfig(); }
    Routine IEAnimateDragZoom(float targetZoom, float duration);

    bool _cameraUserControlEnabled = true;
    bool _userTappingEnabled = true;
    Ref<CameraConfig> _cameraConfig;
    Ref<Collider> _cameraConfiner;
    Ref<Camera> _camera;
    std::vector<Ref<IDraggable>> _currentDraggedObjects;
    Ref<IPettable> _currentPettedObject;
    /// From a pan's first move until what it drags is released.
    bool _startedDrag = false;
    Ref<AnyTouchRecognizer> _touchTracker;
    Ref<PanRecognizer> _panRecognizer;
    std::vector<Own<GestureRecognizer>> _allGestures;
    bool _panning = false;
    bool _pinching = false;
    Tween _cameraTween;
    Tween _cameraZoomTween;
    /// Units per second.
    Vector3 _panVelocity;
    /// From the camera to the ground in the middle of its view.
    Vector3 _cameraLootAtOffset;
    std::optional<ZoomRange> _zoomSettings;
    LayerMask _pickupLayerMask;
    LayerMask _tapLayerMask;
    Ref<WorldManager> _worldManager;
    Ref<UIManager> _uiManager;
    Shared<CameraStateData> _cachedCameraData;
    /// Whether the present pan began over the UI.
    bool _isOverUI = false;
    Shared<BWCoroutine> _zoomCoroutine;
};

} // namespace Tarn
