// The input manager's life, queries and saved record. Its gestures and its camera have files of their own.

#include "game/world/input/InputManager.h"

#include "engine/input/Gestures.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/ui/UIManager.h"
#include "game/world/core/WorldManager.h"
#include "game/world/input/CameraComponents.h"
#include "game/world/input/CameraConfig.h"
#include "game/world/utility/CameraUtility.h"
#include "game/world/utility/ManagerConfigRegistry.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

namespace {

// A tap reaches no collider farther than this from where its ray starts. The ground queries meet a
// plane instead and have no such limit.
constexpr float kRayLength = 100;

/// Where the ray, ahead of its origin, meets the level plane at that height.
std::optional<Vector3> MeetGround(const Ray& ray, float height) {
    // The plane's offset is the negated height, since its points satisfy y - height = 0. A ray
    // straight down from y = 10 meets the plane at height 2 after a distance of 8.
    const std::optional<float> distance = Plane(Vector3::up, -height).Raycast(ray);
    // A distance of zero or less lies at or behind the origin, where the camera cannot see it, and
    // counts as a miss.
    return distance && *distance > 0 ? std::optional(ray.GetPoint(*distance)) : std::nullopt;
}

} // namespace

DESCRIBE(CameraStateData) {
    type.PublicField("position", &CameraStateData::position).PublicField("zoom", &CameraStateData::zoom);
}

const Type& CameraStateData::injectionType() const {
    return TypeOf<InputManager>();
}

DESCRIBE(InputManager) {}

// Taps can also hit structures, which the pickup mask leaves out.
InputManager::InputManager()
    : _pickupLayerMask(LayerMask::Named({"Interactable", "Player"})),
      _tapLayerMask(LayerMask::Named({"Interactable", "Player", "Structure"})) {}

void InputManager::InitializeInternal(Action<bool> onComplete) {
    _cameraConfig = ManagerConfigRegistry::instance()->GetManagerConfiguration<Configuration>();
    SetUpGestures();
    _camera = CameraUtility::mainCamera();
    // The starting pose has to be set before the offset below is measured, as the offset depends
    // on where the camera stands and how it is turned. A camera at (0, 20, -20) that looks at the
    // world's origin gets (0, -20, 20).
    if (_cameraConfig)
        _cameraConfig->SetCameraDefaults(*_camera);
    if (const std::optional<Vector3> ground = FindGroundInMiddleOfView())
        _cameraLootAtOffset = *ground - _camera->transform().position();
    TarnManager::InitializeInternal(std::move(onComplete));
}

void InputManager::SetupInternal() {
    _worldManager = ServiceLocator::Get<WorldManager>();
    _uiManager = ServiceLocator::Get<UIManager>();
}

// The unlocks are set up before the zoom range is resolved from them, and a saved camera is put
// back last.
void InputManager::OnZoneLoaded(Ref<Zone>) {
    if (const WorldCameraConfiner* confiner = FindInScenes<WorldCameraConfiner>())
        _cameraConfiner = confiner->boundsCollider;
    if (_cameraConfig)
        SetUpUnlocks();
    ResolveZoomConfig();
    // The exchange empties the cache, so a record is applied once and loading a further zone does
    // not throw the camera back to it.
    if (const Shared<CameraStateData> saved = std::exchange(_cachedCameraData, nullptr))
        RestoreCamera(*saved);
}

void InputManager::TeardownInternal() {
    if (_cameraConfig)
        TearDownUnlocks();
    _cameraTween.Stop();
    _cameraZoomTween.Stop();
    _allGestures.clear();
}

void InputManager::SetUpUnlocks() {
    const Action<bool> resolve(this, &InputManager::OnZoomUnlockChanged);
    for (const ZoomConfigSetting& setting : _cameraConfig->zoomConfigSettings) {
        const Ref<Condition> unlock = setting.cameraZoomUnlock;
        // This runs again with each zone, and settings may share a condition. The test keeps the
        // same callback from being added twice.
        if (unlock && !unlock->onConditionChanged.Contains(resolve))
            unlock->Setup(resolve);
    }
    // These two get no callback, so a change in them does not resolve the zoom range anew.
    for (const Ref<Condition> unlock : {_cameraConfig->cameraMoveUnlock, _cameraConfig->itemPickupUnlock}) {
        if (unlock)
            unlock->Setup();
    }
}

void InputManager::TearDownUnlocks() {
    for (const Ref<Condition> unlock : {_cameraConfig->cameraMoveUnlock, _cameraConfig->itemPickupUnlock}) {
        if (unlock)
            unlock->Teardown();
    }
    for (const ZoomConfigSetting& setting : _cameraConfig->zoomConfigSettings) {
        // The callback names the same object and method as the one given in SetUpUnlocks, so that
        // it can be matched.
        if (setting.cameraZoomUnlock)
            setting.cameraZoomUnlock->Teardown({this, &InputManager::OnZoomUnlockChanged});
    }
}

bool InputManager::IsOverUI(Vector2 screenPos) {
    return EventSystem::Raycast(screenPos).has_value();
}

std::optional<Vector3> InputManager::TryGetGroundPositionFromInputPosition(Vector2 uiPos, float height) const {
    return MeetGround(_camera->ScreenPointToRay(uiPos), height);
}

Vector3 InputManager::GetGroundPositionFromInputPosition(Vector2 uiPos, float height) const {
    // Zero is also a real place, so a caller that must tell a miss from the world's origin needs
    // the optional form.
    return TryGetGroundPositionFromInputPosition(uiPos, height).value_or(Vector3::zero);
}

std::optional<Vector3> InputManager::FindGroundInMiddleOfView() const {
    // Viewport coordinates run from 0 to 1, not in pixels, so a half each way is the middle at any
    // resolution.
    return MeetGround(_camera->ViewportPointToRay({0.5F, 0.5F}), 0);
}

InputManager::Interactables InputManager::GetWorldInteractablesByHitbox(Vector2 screenPos, float radius) const {
    // The search is centred on the ground at height 0 behind the finger, not on the object seen
    // there. For something tall, touched near its top, that point can lie well behind it.
    const std::optional<Vector3> ground = TryGetGroundPositionFromInputPosition(screenPos);
    return ground ? GetWorldInteractablesInArea(*ground, radius) : Interactables();
}

InputManager::Interactables InputManager::GetWorldInteractablesInArea(Vector3 point, float radius) {
    Interactables found;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(point, radius)) {
        // Colliders without an interactable are passed over. One with two colliders in reach is
        // listed twice, so callers that count or act on the result must expect duplicates.
        if (IWorldInteractable* interactable = collider->GetComponent<IWorldInteractable>())
            found.emplace_back(interactable);
    }
    return found;
}

IWorldInteractable* InputManager::GetWorldInteractableAtScreenPos(Vector2 screenPos) const {
    const std::optional<RaycastHit> hit = CastRay(screenPos, _tapLayerMask);
    // Only what the ray hits is asked, so a structure that is not interactable hides an
    // interactable behind it.
    return hit ? hit->transform()->GetComponent<IWorldInteractable>() : nullptr;
}

std::optional<RaycastHit> InputManager::CastRay(Vector2 screenPos, LayerMask layers) const {
    return Physics::Raycast(_camera->ScreenPointToRay(screenPos), kRayLength, {layers});
}

Vector2 InputManager::GetLastFingerPos() const {
    return _touchTracker ? _touchTracker->touchLocation() : Vector2::zero;
}

bool InputManager::isDraggingGhost() const {
    // False until SetupInternal has found the world manager.
    return _worldManager && _worldManager->ghost();
}

const Type& InputManager::saveableDataType() const {
    return TypeOf<InputManager>();
}

void InputManager::SetData(const Records& data) {
    // ToData writes a single record, so only the first is read. An empty list leaves a waiting
    // record in place.
    if (!data.empty())
        InjectData(data.front());
}

void InputManager::InjectData(const Shared<ISaveableData>& record) {
    // The camera is not touched yet. A later record replaces one that is still waiting for a zone.
    _cachedCameraData = Shared<CameraStateData>(record.As<CameraStateData>());
}

Shared<CameraStateData> InputManager::CreateCameraSaveData() const {
    const Shared<CameraStateData> record = MakeShared<CameraStateData>();
    record->position = _camera->transform().position();
    // A size below 1 is saved as 1, so 0.4 becomes 1, while larger sizes are kept as they are.
    record->zoom = GetClampedCameraZoom(GetRawZoomValue());
    return record;
}

void InputManager::RestoreCamera(const CameraStateData& saved) {
    PlaceCamera(saved.position);
    // The size is limited again because a record need not hold a usable one: its default of 0
    // becomes 1. It is set even if the position was refused.
    _camera->setOrthographicSize(GetClampedCameraZoom(saved.zoom));
}

} // namespace Tarn
