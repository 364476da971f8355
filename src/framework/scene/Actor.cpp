/*
 * Moves a character over the navigation mesh, by path or by direct input. Commands such as
 * GoToLocation, Follow and Lead set a navigation state and a destination; BWUpdate acts on that
 * state, and MoveTowardsTarget turns the path's next corner into a direction whose length is the
 * speed. The direction controller makes a rotation and a step of it, and TranslateCharacterNow
 * fits the step to the mesh; in root motion mode the animator supplies the movement instead.
 * States change through SetNavStateInternal, which drops the path and the commanded speed. BWAwake
 * must run first, as it makes the controller.
 */
#include "framework/scene/Actor.h"

#include "engine/navigation/NavMeshComponents.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "framework/core/AIHelper.h"
#include "framework/debug/DebugAttributes.h"
#include "framework/instancing/CameraService.h"
#include "framework/instancing/DebugService.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/RunningGame.h"
#include "framework/runtime/ActionHelper.h"
#include "framework/scene/CharacterInstance.h"

namespace BrindleTools {

using State = Actor::ActorNavigationState;
using Mode = Actor::ActorNavigationMode;

DESCRIBE_ENUM(Actor::ActorNavigationMode, Transform, RootMotion);
DESCRIBE_ENUM(Actor::ActorNavigationState, Off, Navigating, Leading, LeadingPaused, LeadingArrived, Following,
              FollowingPaused, DirectControl, Paused, IndirectControl);
DESCRIBE_ENUM(ValueStack::OverrideType, Override, Multiply);

DESCRIBE(ActorFollowConfig) {
    type.Field("minDist", &ActorFollowConfig::minDist)
        .Field("targetDist", &ActorFollowConfig::targetDist)
        .Field("maxDist", &ActorFollowConfig::maxDist)
        .Field("minSpeed", &ActorFollowConfig::minSpeed)
        .Field("targetSpeed", &ActorFollowConfig::targetSpeed)
        .Field("maxSpeed", &ActorFollowConfig::maxSpeed)
        .Field("stopDist", &ActorFollowConfig::stopDist)
        .Field("startDist", &ActorFollowConfig::startDist)
        .Field("surfaceModifier", &ActorFollowConfig::surfaceModifier);
}

DESCRIBE(ActorLeadConfig) {
    type.Field("leadPathDistance", &ActorLeadConfig::leadPathDistance).Field("minDist", &ActorLeadConfig::minDist);
}

DESCRIBE(Actor) {
    type.Attribute(WidgetAttribute("Actor", "{name}"));
    type.Property("navigationMode", &Actor::navigationMode).With(MenuLabel("Actor/{name}", "Nav Mode"));
    type.Property("rotationalNavigationMode", &Actor::rotationalNavigationMode)
        .With(MenuLabel("Actor/{name}", "Rotational Nav Mode"));
    type.Property("navigationState", &Actor::navigationState).With(MenuLabel("Actor/{name}", "Nav State"));
    type.Property("directionIntent", &Actor::directionIntent).With(MenuLabel("Actor/{name}", "Direction Intent"));
    type.Property("currentSpeed", &Actor::currentSpeed).With(MenuLabel("Actor/{name}", "Current Speed"));
    type.Property("isOffMesh", &Actor::isOffMesh).With(MenuLabel("Actor/{name}", "Is Off Mesh"));
    type.Property("speedStack", &Actor::speedStackDebug).With(WidgetLabelAttribute("Speed Stack", 0));
    type.Property("normal", &Actor::normal).With(MenuLabel("Actor/{name}", "Normal"));
    type.Property("forward", &Actor::forward).With(MenuLabel("Actor/{name}", "Forward"));
    type.Field("_dontOptimize", &Actor::_dontOptimize)
        .Field("_stationary", &Actor::_stationary)
        .Field("_agentType", &Actor::_agentType)
        .Field("_areaMask", &Actor::_areaMask)
        .Field("_navMode", &Actor::_navMode)
        .Field("_rotationalNavMode", &Actor::_rotationalNavMode)
        .Field("_preventAnimatorCulling", &Actor::_preventAnimatorCulling)
        .Field("_defaultTargetSpeed", &Actor::_defaultTargetSpeed)
        .Field("_linearAcceleration", &Actor::_linearAcceleration)
        .Field("_rotationalAcceleration", &Actor::_rotationalAcceleration)
        .Field("_useIncline", &Actor::_useIncline)
        .Field("_movementSpeedMultiplier", &Actor::_movementSpeedMultiplier)
        .Field("_proximityTolerance", &Actor::_proximityTolerance);
    type.Method("BWUpdate", &Actor::BWUpdate, "deltaTime", "stagger").With(StaggeredUpdateAttribute(30));
}

namespace {

// Search distances for the nearest mesh point: 2 for the ends of a path, 5 for a single step and 9
// for placing, so a teleport accepts a spot farther from the mesh than a path request does.
constexpr float kSampleDistance = 2.0F;
constexpr float kProjectDistance = 5.0F;
constexpr float kPlaceDistance = 9.0F;

// A vector shorter than about 1e-5 gives zero, so callers get no movement instead of a direction
// made from rounding noise.
Vector3 UnitOrZero(Vector3 v) {
    return v.sqrMagnitude() > 1e-10F ? v.normalized() : Vector3::zero;
}

// Looks at x and y alone, and counts a point exactly on the border as off the screen.
bool IsOffScreen(Vector3 screen, const Camera& camera) {
    return screen.x <= 0 || screen.y <= 0 || screen.x >= static_cast<float>(camera.pixelWidth()) ||
           screen.y >= static_cast<float>(camera.pixelHeight());
}

} // namespace

// --- Following configuration -------------------------------------------------------------------------------------

ActorFollowConfig ActorFollowConfig::DefaultConfig(float maxDistance) {
    // The floor of 5 keeps the maximum distance beyond the target distance of 4, so that
    // CalculateSpeedForDistance has a range to interpolate over.
    return {2.0F, 4.0F, Math::Max(maxDistance, 5.0F), 0.75F, 2.0F, 3.0F, 1.5F, 2.5F, 1.0F};
}

ActorFollowConfig ActorFollowConfig::DefaultConfigWithTargets(float distance, float speed) {
    // Everything scales with the two targets. For distance 4 and speed 2 the actor stops within 2,
    // starts again beyond 3, and moves at 1 to 6.
    return {0.5F * distance, distance,        2 * distance,     0.5F * speed, speed,
            3 * speed,       0.5F * distance, 0.75F * distance, 1.0F};
}

bool ActorFollowConfig::ShouldStartMovingSqr(float distSqr) const {
    // The modifier scales the start and stop distances alike, which keeps the gap between them in
    // proportion. Squaring the threshold spares the caller a square root.
    const float start = startDist * surfaceModifier;
    return distSqr > start * start;
}

bool ActorFollowConfig::ShouldStopMovingSqr(float distSqr) const {
    const float stop = stopDist * surfaceModifier;
    return distSqr < stop * stop;
}

float ActorFollowConfig::CalculateSpeedForDistance(float dist) const {
    // The speed leaves the target speed along a square curve, gently at first, and both branches
    // meet at targetDist. With DefaultConfig(10), a distance of 7 gives t = 0.5 and 2 + 1 * 0.25 =
    // 2.25; a distance of 3 gives 2 - 1.25 * 0.25 = 1.6875.
    if (dist > targetDist) {
        const float t = Math::InverseLerp(targetDist, maxDist, dist);
        return targetSpeed + (maxSpeed - targetSpeed) * Math::Min(t * t, 1.0F);
    }
    const float t = Math::InverseLerp(targetDist, minDist, dist);
    return targetSpeed + (minSpeed - targetSpeed) * Math::Min(t * t, 1.0F);
}

// --- Root motion -----------------------------------------------------------------------------------------------------

class Actor::RootMotion final : public IRootMotionHandler {
public:
    explicit RootMotion(Actor& actor) : _actor(actor) {}
    void OnAnimatorMove(Animator& animator) override { _actor.OnAnimatorMove(animator); }

private:
    // The actor owns this handler and BWOnDestroy detaches it from the animator, so the reference
    // is not used after the actor is gone.
    Actor& _actor;
};

// --- Life ----------------------------------------------------------------------------------------------------------

std::vector<std::string> Actor::speedStackDebug() const {
    std::vector<std::string> lines;
    for (const ValueStackItem& item : speedStack())
        lines.push_back(Format("{0}: {1}{2}", item.tag, item.value, item.enabled ? "" : " (off)"));
    return lines;
}

// The hashes of the two built-in tags are taken once here and reused in each later access to the
// speed stack.
Actor::Actor()
    : _speedStackHash(ValueStack::Tag("__default").hash), _moveCommandSpeedStackHash(ValueStack::Tag("__move").hash) {}

// Defined here because RootMotion is complete at this point, as a unique_ptr needs in order to
// delete one.
Actor::~Actor() = default;

void Actor::BWAwake() {
    _targetSpeedStack = ValueStack(_defaultTargetSpeed);
    // The default speed gets an entry under its own tag, which MoveInDirection later updates by
    // that tag.
    _targetSpeedStack.Set({_speedStackHash, "__default"}, _defaultTargetSpeed, 0, ValueStack::OverrideType::Override);

    _animator = GetComponent<Animator>();
    if (_animator) {
        _animator->setApplyRootMotion(_navMode == Mode::RootMotion);
        _animator->setCullingMode(_preventAnimatorCulling ? AnimatorCullingMode::SkipWriting
                                                          : AnimatorCullingMode::Pause);
        _rootMotion = std::make_unique<RootMotion>(*this);
        // From here on the animator hands its motion to OnAnimatorMove instead of the actor
        // reading it.
        _animator->SetRootMotionHandler(*this, *_rootMotion);
    }

    // Made with or without an animator, and after the animator lookup because it takes the
    // pointer. Most movement methods use the controller without a check, so they must not be
    // called before this.
    _directionController = std::make_unique<ActorBasicDirectionController>(
        _animator.Get(), *this, "speed", "incline", "rotation_speed", _linearAcceleration, _rotationalAcceleration,
        _movementSpeedMultiplier, _useIncline);

    _queryFilter = NavMeshQueryFilter(_agentType, _areaMask);
    // Both filters start out the same. ProjectOnNavMeshEdge uses this one when a step is to stay
    // on the current surface, and _queryFilter otherwise.
    _currentSurfaceFilter = _queryFilter;
    _currentPath = NavMeshPath();
    _headTransform = _animator ? _animator->GetBoneTransform(HumanBone::Head) : nullptr;

    if (const Ref<IDebugService> debug = RunningGame::FindService<IDebugService>()) {
        debug->RegisterDebuggableObject(Ref<Object>(this));
        // Remembered so that BWOnDestroy unregisters only what was registered; the debug service
        // may be absent at either time.
        _registeredForDebug = true;
    }
}

void Actor::BWOnDestroy() {
    // The slide and the animator both call back into this actor, so they are cut off before it
    // goes.
    StopSlide();
    if (_animator)
        _animator->ClearRootMotionHandler();
    if (_registeredForDebug)
        if (const Ref<IDebugService> debug = RunningGame::FindService<IDebugService>())
            debug->UnregisterDebuggableObject(Ref<Object>(this));
    _registeredForDebug = false;
}

Camera* Actor::gameCamera() {
    // The camera from the service is cached until it is gone. The fallback Camera::main() is not
    // cached, so a service that appears later still takes over. The result may be null.
    if (_gameCamera)
        return _gameCamera.Get();
    if (const Ref<ICameraService> cameras = RunningGame::FindService<ICameraService>())
        if (const Ref<Camera> main = cameras->mainCamera()) {
            _gameCamera = main;
            return main.Get();
        }
    return Camera::main();
}

const Transform& Actor::InputFrame() {
    // Falls back from the camera to the game and then to the actor itself, so there is a valid
    // frame to return even in a scene without a camera.
    if (Camera* camera = gameCamera())
        return camera->transform();
    if (const Ref<Game> game = Game::instance())
        return game->transform();
    return transform();
}

// --- The frame -----------------------------------------------------------------------------------------------------

void Actor::BWUpdate(float, bool stagger) {
    // Off the mesh or stationary, the state is kept but not acted on, so navigation goes on from
    // it once the mode ends.
    if (_stationary || _offMeshMode)
        return;
    switch (_navState) {
    case State::Off:
        UpdateFacingDirection();
        SlowlyStopInternal();
        break;
    case State::Navigating:
    case State::IndirectControl:
        // False means that the destination is reached or that no path leads there. Either way the
        // order is finished, and its speed must not outlive it.
        if (!MoveTowardsTarget(_currentDestination, stagger, _targetSpeedStack.GetValue())) {
            _targetSpeedStack.Remove({_moveCommandSpeedStackHash, "__move"});
            SetNavStateInternal(State::Off);
        }
        break;
    case State::Following: UpdateFollowing(); break;
    case State::FollowingPaused: UpdateFollowingPaused(); break;
    case State::Leading: UpdateLeading(stagger); break;
    case State::LeadingPaused: UpdateLeadingPaused(); break;
    case State::LeadingArrived:
    // Direct control moves the actor from within MoveInDirection, at the time of the call, so
    // there is nothing left to do here.
    case State::DirectControl: break;
    case State::Paused: SlowlyStopInternal(); break;
    }
    if (_hasNormalOverride)
        UpdateNormalOverrideRotation();
}

void Actor::UpdateNormalOverrideRotation() {
    // The forward direction is flattened into the plane of the normal, so that the actor can stand
    // exactly along that normal. A zero normal defines no plane, and the forward direction is then
    // used as it is.
    const Vector3 up = normal();
    const Vector3 fwd =
        up.magnitude() < Math::Epsilon ? transform().forward() : Vector3::ProjectOnPlane(transform().forward(), up);
    transform().setRotation(Quaternion::LookRotation(fwd, up));
    UpdatePath(_currentDestination, true, true);
}

void Actor::SetNavStateInternal(ActorNavigationState newState) {
    // Entering the same state again changes nothing, so a repeated command keeps its path and
    // speed. A real change wipes both, which is why GoToLocation sets its speed and its offscreen
    // flag after calling this.
    if (newState == _navState)
        return;
    _targetSpeedStack.Remove({_moveCommandSpeedStackHash, "__move"});
    _navState = newState;
    ResetPath();
    RefreshAnimatorCullingState();
}

void Actor::ResetPath() {
    // The destination is left alone, so MoveTowardsTarget, on finding fewer than two corners, can
    // compute a path to it again.
    _currentPathCornerCount = 0;
    _currentPath.ClearCorners();
    _allowOffscreenPath = true;
}

AnimatorCullingMode Actor::CullingModeFor(ActorNavigationState state) {
    // In the states where the actor travels, a culled animator is not paused, as its motion may be
    // what moves the actor. Standing and paused states allow the pause.
    switch (state) {
    case State::Navigating:
    case State::Leading:
    case State::Following:
    case State::DirectControl:
    case State::IndirectControl: return AnimatorCullingMode::SkipWriting;
    default: return AnimatorCullingMode::Pause;
    }
}

void Actor::RefreshAnimatorCullingState() {
    if (!_animator)
        return;
    // The actor's own setting wins over the state.
    _animator->setCullingMode(_preventAnimatorCulling ? AnimatorCullingMode::SkipWriting : CullingModeFor(_navState));
}

// --- Commands ------------------------------------------------------------------------------------------------------

bool Actor::GoToLocation(Vector3 pos, float speed, bool fromPlayer, bool allowOffscreenPath) {
    // The flag must be set before UpdatePath, which reads it to decide on the screen test, and is
    // put back if no path is found. True means that the order was accepted, not that the actor has
    // arrived.
    const bool previousAllowOffscreen = _allowOffscreenPath;
    _allowOffscreenPath = allowOffscreenPath;
    if (!UpdatePath(pos, true, true)) {
        _allowOffscreenPath = previousAllowOffscreen;
        return false;
    }
    StopSlide();
    // A fixed location has no transform to track, so a target left from following or leading is
    // dropped.
    _navigationTarget = nullptr;
    SetNavStateInternal(fromPlayer ? State::IndirectControl : State::Navigating);
    // Set a second time because the state change resets the path and, with it, this flag.
    _allowOffscreenPath = allowOffscreenPath;
    // A speed of zero or less means no speed of its own: the rest of the stack decides. This has
    // to follow the state change, which removes the entry.
    if (speed > 0)
        _targetSpeedStack.Set({_moveCommandSpeedStackHash, "__move"}, speed, MOVE_COMMAND_SPEED_STACK_PRIORITY,
                              ValueStack::OverrideType::Override);
    else
        _targetSpeedStack.Remove({_moveCommandSpeedStackHash, "__move"});
    return true;
}

void Actor::Stop() {
    // The actor does not halt at once. In the Off state BWUpdate lets the controller run down
    // through SlowlyStopInternal.
    SetNavStateInternal(State::Off);
    _navigationTarget = nullptr;
}

void Actor::MoveInDirection(Vector3 direction) {
    // Off the mesh, or while a pause holds a state to return to, the input is only recorded and
    // the actor stays put.
    if (_offMeshMode || _pauseState != State::Off) {
        _directionIntent = direction;
        return;
    }
    _targetSpeedStack.UpdateValue({_speedStackHash, "__default"}, _defaultTargetSpeed);
    SetNavStateInternal(State::DirectControl);
    // The length of the direction scales the speed: a half-pressed stick of length 0.5 with a
    // stack value of 2 asks for a speed of 1.
    MoveWithDirectionIntentInternal(direction * _targetSpeedStack.GetValue());
}

Vector3 Actor::MapInput(Vector2 inputDirection) {
    return _directionController->MapInput(inputDirection, InputFrame());
}

void Actor::StopImmediately() {
    // The navigation state is untouched, so an actor that is still navigating sets off again at
    // its next update.
    _directionController->Reset();
}

void Actor::SlowlyStopInternal() {
    // Above 0.01 the controller is fed a zero direction, frame after frame. The small remainder is
    // cut off by a reset, and at exactly 0 nothing more is done.
    const float speed = _directionController->speed();
    if (speed > 0.01F)
        MoveWithDirectionIntentInternal(Vector3::zero);
    else if (speed != 0)
        _directionController->Reset();
}

void Actor::Pause(bool paused) {
    if (paused) {
        // A second pause must not overwrite _pauseState with Paused, or the state to return to
        // would be lost.
        if (_navState == State::Paused)
            return;
        // Saved before the change, which overwrites _navState. The change drops the path too, but
        // destination and target remain, so the path is found anew after the pause.
        _pauseState = _navState;
        SetNavStateInternal(State::Paused);
        return;
    }
    // Whatever left the pause meanwhile, unpausing ends it: otherwise direct control would stay ignored.
    if (_navState == State::Paused)
        SetNavStateInternal(_pauseState);
    _pauseState = State::Off;
}

void Actor::FaceInDirection(Vector3 dir) {
    // The returned rotation is dropped, so this call does not itself turn the transform. The
    // controller's rotation is written by UpdateFacingDirection or by the next move.
    _directionController->RotateWithWorldDirection(dir, normal(), _navigationSampleNormal, InputFrame(), false);
}

void Actor::FaceTowardsPosition(Vector3 pos) {
    // Measured from the pivot, which may lie away from the transform's own position.
    FaceInDirection(pos - GetPivotPosition());
}

void Actor::FaceInDirectionNow(Vector3 dir) {
    // When root motion does the turning, the animator owns the rotation and this request is
    // ignored.
    if (_rotationalNavMode != Mode::Transform)
        return;
    transform().setRotation(
        _directionController->RotateWithWorldDirection(dir, normal(), _navigationSampleNormal, InputFrame(), true));
}

void Actor::SetNavigationMode(ActorNavigationMode mode) {
    // The mode and the animator's setting have to change together, so that only one source moves
    // the actor: the controller's step in Transform mode, the animator's delta in RootMotion. The
    // rotational mode is separate and stays.
    _navMode = mode;
    if (_animator)
        _animator->setApplyRootMotion(mode == Mode::RootMotion);
}

void Actor::OverrideTargetSpeed(float spd, const std::string& tag, int priority, ValueStack::OverrideType type) {
    _targetSpeedStack.Set(tag, spd, priority, 1.0F, type);
}

void Actor::ClearTargetSpeed(const std::string& tag) {
    _targetSpeedStack.Remove(tag);
}

void Actor::ResetTargetSpeed() {
    _targetSpeedStack.ClearOverrideAll();
    // Put back after the clearing, just as BWAwake does, because MoveInDirection updates this
    // entry by its tag.
    _targetSpeedStack.Set({_speedStackHash, "__default"}, _defaultTargetSpeed, 0, ValueStack::OverrideType::Override);
}

void Actor::SetNormalOverride(Vector3 normalOverride, Vector3 forwardOverride) {
    _hasNormalOverride = true;
    // A normal too short to have a direction is stored as zero, a case that
    // UpdateNormalOverrideRotation handles.
    _normalOverride = normalOverride.magnitude() > 1e-5F ? normalOverride.normalized() : Vector3::zero;
    _forwardOverride = forwardOverride;
}

void Actor::ClearNormalOverride() {
    _hasNormalOverride = false;
    _normalOverride = Vector3::up;
    _forwardOverride = Vector3::forward;
}

void Actor::AddNavMeshLink(NavMeshLink& navMeshLink) {
    _navMeshLinks.insert(Ref<NavMeshLink>(&navMeshLink));
}

void Actor::RemoveNavMeshLink(NavMeshLink& navMeshLink) {
    _navMeshLinks.erase(Ref<NavMeshLink>(&navMeshLink));
}

Vector3 Actor::targetPathDirection() const {
    // The direction of the path's first segment, not the one from the actor's present place. It is
    // zero without a path or when the two corners coincide.
    if (_currentPathCornerCount < 2)
        return Vector3::zero;
    const Vector3 delta = _currentPathCorners[1] - _currentPathCorners[0];
    return delta.magnitude() > 1e-5F ? delta.normalized() : Vector3::zero;
}

bool Actor::IsCloseEnough(Vector3 pos, Vector3 target) const {
    // The tolerance is a squared distance: a value of 0.04 accepts points within 0.2.
    return (pos - target).sqrMagnitude() < _proximityTolerance;
}

// --- Paths ---------------------------------------------------------------------------------------------------------

bool Actor::MoveTowardsTarget(Vector3 dest, bool stagger, float speed) {
    // Returns true while there is still way to go, and false on arrival or without a path. Finding
    // a path is costly, so it is done on staggered calls only, unless _dontOptimize asks for it
    // each time or the path has run out.
    const bool refresh = stagger || _dontOptimize;
    bool refreshed = false;
    if (refresh)
        refreshed = UpdatePath(dest, true, true);

    if (_currentPath.status() == NavMeshPathStatus::Invalid || _currentPathCornerCount < 2) {
        // A search made just above is not repeated; its answer counts.
        const bool found = refresh ? refreshed : UpdatePath(dest, true, true);
        if (!found) {
            SetNavStateInternal(State::Off);
            return false;
        }
        // The new path is followed from the next frame on.
        return _currentPathCornerCount >= 2;
    }

    const Vector3 pivot = GetPivotPosition();
    const Vector3 next = _currentPathCorners[1];
    const Vector3 delta = next - pivot;
    if (_currentPathCornerCount == 2) {
        // With two corners left the next one is the end, so being near it is arrival.
        if (delta.sqrMagnitude() < _proximityTolerance)
            return false;
    } else if (!refresh && delta.sqrMagnitude() < _proximityTolerance) {
        // An inner corner has been reached between two refreshes, so the path is renewed now
        // rather than at the next staggered call.
        UpdatePath(dest, true, true);
    }

    const float d = delta.magnitude();
    if (d < 0.1F && _currentPathCornerCount >= 3) {
        // Almost on a corner, the direction to it becomes unstable, so the aim moves on along the
        // following segment by the share 0.1 - d. At d = 0.04 with a segment 5 long, that is 0.06
        // * 5 = 0.3 past the corner.
        _currentMoveTarget = next + (_currentPathCorners[2] - _currentPathCorners[1]) * (0.1F - d);
    } else {
        _currentMoveTarget = next;
        if (_currentPathCornerCount <= 2) {
            // Facing is 1 when the actor looks straight at the end, and falls to 0 at a dot
            // product of 0.75 or less.
            const float facing =
                Math::Clamp01(4 * Vector3::Dot(UnitOrZero(_currentMoveTarget - pivot), transform().forward()) - 3);
            // Slows the last stretch within k * speed of the end, and earlier when the actor is
            // not facing it. At speed 2, k is 0.4 facing away, so braking starts at 0.8 and d =
            // 0.4 gives speed 1. Facing the end, k is 0.1 and braking starts at 0.2.
            const float k = Math::Lerp(Math::Max(0.3F * speed - 0.2F, 0.1F), 0.1F, facing);
            if (d < k * speed)
                speed = d / k;
        }
    }
    MoveWithDirectionIntentInternal(UnitOrZero(_currentMoveTarget - pivot) * speed);
    return true;
}

// Brings both ends onto the mesh, finds the path between them, and stores its corners and the
// snapped destination. Unless offscreen paths are allowed, the result then goes through
// ScreenTestPath, which may shorten or discard it. Without force, a destination that has not
// changed keeps the present path.
bool Actor::UpdatePath(Vector3 dest, bool force, bool queryOffscreenPath) {
    if (!force && (dest - _currentDestination).sqrMagnitude() < 1e-10F)
        return true;
    Vector3 start = GetPivotPosition();
    NavMeshHit hit;
    // A start with no mesh nearby is used as it is, whereas a destination without mesh fails the
    // call and leaves the former corners in place.
    if (AIHelper::SamplePositionAccurate(start, hit, kSampleDistance, _queryFilter))
        start = hit.position;
    NavMeshHit destinationHit;
    if (!AIHelper::SamplePositionAccurate(dest, destinationHit, kSampleDistance, _queryFilter))
        return false;
    if (!NavMesh::CalculatePath(start, destinationHit.position, _queryFilter, _currentPath))
        return false;

    _currentPathCornerCount = _currentPath.GetCornersNonAlloc(_currentPathCorners);
    _currentDestination = destinationHit.position;

    // ScreenTestPath calls back here with queryOffscreenPath false, which limits the recursion to
    // one level.
    if (queryOffscreenPath && !_allowOffscreenPath)
        if (const std::optional<bool> ended = ScreenTestPath(force))
            return *ended;

    if (_currentPathCornerCount > 0)
        _pathEndpoint = _currentPathCorners[_currentPathCornerCount - 1];
    // Corner 1 is what the actor steers for, so one that it has already reached is dropped: A, B,
    // C with B next to the start becomes B, C. With only two corners the second is the end, and
    // stays.
    if (_currentPathCornerCount > 2 && (_currentPathCorners[1] - start).sqrMagnitude() < _proximityTolerance) {
        std::copy(_currentPathCorners.begin() + 1, _currentPathCorners.begin() + _currentPathCornerCount,
                  _currentPathCorners.begin());
        --_currentPathCornerCount;
    }
    return true;
}

std::optional<bool> Actor::ScreenTestPath(bool force) {
    // Without a camera there is no screen to keep to.
    Camera* camera = gameCamera();
    if (!camera)
        return std::nullopt;
    // An empty result means that the path stands as it is; otherwise the value is UpdatePath's
    // answer. The actor may start off the screen: corners off, on, on pass, on, on, off are cut in
    // the last segment, and off, off are discarded.
    bool seen =
        _currentPathCornerCount > 0 && !IsOffScreen(camera->WorldToScreenPoint(_currentPathCorners[0]), *camera);
    for (int i = 1; i < _currentPathCornerCount; ++i) {
        const bool offScreen = IsOffScreen(camera->WorldToScreenPoint(_currentPathCorners[i]), *camera);
        if (seen && offScreen) {
            Vector3 clipped;
            // The path is computed again to the point where the segment leaves the screen, this
            // time without the screen test.
            if (ClipSegmentToScreen(_currentPathCorners[i - 1], _currentPathCorners[i], clipped))
                return UpdatePath(clipped, force, false);
            _log->LogError("Could not clip path to stay onscreen. Discarding path.", this);
            ResetPath();
            return false;
        }
        if (!offScreen)
            seen = true;
    }
    if (!seen) {
        _log->LogError("Path was entirely offscreen. Discarding path.", this);
        ResetPath();
        return false;
    }
    return std::nullopt;
}

bool Actor::ClipSegmentToScreen(Vector3 onscreenPoint, Vector3 offscreenPoint, Vector3& newEndpoint) {
    newEndpoint = Vector3::zero;
    Camera* camera = gameCamera();
    if (!camera)
        return false;
    // Starts on the screen side, so a crossing at a positive distance lies towards the offscreen
    // point.
    const Ray ray(onscreenPoint, UnitOrZero(offscreenPoint - onscreenPoint));
    _cameraFrustumPlanes = camera->frustumPlanes();
    for (const Plane& plane : _cameraFrustumPlanes) {
        // A plane with both points on the same side is not crossed by the segment between them.
        const bool onDifferentSides =
            (plane.SignedDistance(onscreenPoint) > 0) != (plane.SignedDistance(offscreenPoint) > 0);
        if (!onDifferentSides)
            continue;
        if (const std::optional<float> distance = plane.Raycast(ray); distance && *distance > 0) {
            newEndpoint = ray.GetPoint(*distance);
            return true;
        }
    }
    return false;
}

// --- Moving ----------------------------------------------------------------------------------------------------------

void Actor::MoveWithDirectionIntentInternal(Vector3 direction) {
    // The length of the direction is the wanted speed, and zero asks for a stop.
    _directionIntent = direction;
    const Vector3 up = normal();
    const Transform& frame = InputFrame();
    const Quaternion rotation =
        _directionController->RotateWithWorldDirection(direction, up, _navigationSampleNormal, frame, false);
    // The controller is fed in both modes. The transform is written only in Transform mode; under
    // root motion the animator's delta arrives through OnAnimatorMove instead.
    if (_rotationalNavMode == Mode::Transform)
        transform().setRotation(rotation);
    const Vector3 step = _directionController->MoveWithWorldDirection(direction, up, _navigationSampleNormal, frame);
    if (_navMode == Mode::Transform)
        TranslateCharacterNow(step);
}

void Actor::UpdateFacingDirection() {
    // A zero direction gives the controller no new heading, while its current rotation is still
    // applied.
    const Quaternion rotation = _directionController->RotateWithWorldDirection(
        Vector3::zero, normal(), _navigationSampleNormal, InputFrame(), false);
    if (_rotationalNavMode == Mode::Transform)
        transform().setRotation(rotation);
}

void Actor::SurfaceChanged(int newMask) {
    const int oldMask = _navMeshAreaMask;
    // Called before the mask is stored, so that during the event _navMeshAreaMask still holds the
    // old surface.
    OnNavMeshSurfaceChanged(oldMask, newMask);
    _navMeshAreaMask = newMask;
}

void Actor::TranslateCharacterNow(Vector3 direction) {
    // Without snapping, or off the mesh, the step is taken unchanged and no surface is tracked.
    if (!_snapToNavMesh || _offMeshMode) {
        transform().setPosition(transform().position() + direction);
        return;
    }
    NavMeshHit hit;
    const Vector3 step = ProjectOnNavMeshEdge(direction, hit, true);
    _navigationSampleHit = transform().position() + step;
    _navigationSampleNormal = hit.normal;
    // The controller learns the step really taken, which can differ from the one asked for at the
    // edge of the mesh.
    _directionController->OnFinalMovement(step, normal(), _navigationSampleNormal);
    transform().setPosition(_navigationSampleHit);
    // The actor now stands on another surface, so the look ahead below is not needed for this
    // step.
    if (hit.hit && hit.mask != _navMeshAreaMask) {
        SurfaceChanged(hit.mask);
        return;
    }
    const NavMeshQueryFilter& filter = GetSeamlessSurfaceFilter(hit.hit ? hit.mask : _navMeshAreaMask);
    if (_animator && _animator->IsInTransition(0))
        return;
    NavMeshHit ahead;
    // Probes 0.05 ahead in the direction of movement, with a filter that may allow more than the
    // current surface. This lets a neighbouring surface be noticed while the step itself is still
    // held to the present one.
    if (NavMesh::SamplePosition(GetPivotPosition() + UnitOrZero(direction) * 0.05F, ahead, kProjectDistance, filter) &&
        ahead.mask != _navMeshAreaMask)
        SurfaceChanged(ahead.mask);
}

Vector3 Actor::ProjectOnNavMeshEdge(Vector3 dir, bool lockToCurrentSurface) {
    NavMeshHit hit;
    return ProjectOnNavMeshEdge(dir, hit, lockToCurrentSurface);
}

Vector3 Actor::ProjectOnNavMeshEdge(Vector3 dir, NavMeshHit& hit, bool lockToCurrentSurface) {
    // Returns a displacement, not a position. When no mesh lies within reach of the pivot, the
    // wanted step comes back unchanged.
    const NavMeshQueryFilter& filter = lockToCurrentSurface ? _currentSurfaceFilter : _queryFilter;
    const Vector3 pivot = GetPivotPosition();
    Vector3 best = NavMesh::SamplePosition(pivot + dir, hit, kProjectDistance, filter) ? hit.position - pivot : dir;
    // Each lock point tries the same step, and the shortest result wins, so the most restricted
    // point holds back the whole body: if the pivot could move 0.3 and a lock point 0.1, the step
    // is the latter's. The hit still describes the pivot's sample.
    if (const std::vector<NavPivot>* lockPoints = _directionController->lockPoints())
        for (const NavPivot& lockPoint : *lockPoints) {
            const Vector3 p = GetPivotPosition(lockPoint);
            NavMeshHit lockHit;
            if (NavMesh::SamplePosition(p + dir, lockHit, kProjectDistance, filter) &&
                (lockHit.position - p).sqrMagnitude() < best.sqrMagnitude())
                best = lockHit.position - p;
        }
    return best;
}

Vector3 Actor::GetPivotPosition() const {
    // Before BWAwake there is no controller, and a default pivot stands in.
    return GetPivotPosition(_directionController ? _directionController->pivot() : NavPivot{});
}

Vector3 Actor::GetPivotPosition(const NavPivot& pivot) const {
    return pivot.WorldPosition(*this);
}

void Actor::OnAnimatorMove(Animator& animator) {
    if (_stationary)
        return;
    const Vector3 deltaPosition = animator.deltaPosition();
    // Off the mesh the animation moves the actor whatever the navigation mode is, as BWUpdate does
    // nothing then.
    if (_offMeshMode)
        transform().setPosition(transform().position() + deltaPosition);
    else if (_navMode == Mode::RootMotion && deltaPosition.sqrMagnitude() > Math::Epsilon)
        TranslateCharacterNow(deltaPosition);

    const Quaternion delta = animator.deltaRotation();
    // A quaternion and its negative are the same rotation, hence the absolute value. The limit
    // skips turns of less than about 0.16 degrees, so tiny deltas do not add up to drift.
    if (_rotationalNavMode == Mode::RootMotion && Math::Abs(Quaternion::Dot(delta, Quaternion::identity)) > 0.999999F)
        return;
    transform().setRotation(transform().rotation() * _directionController->ApplyRootRotation(delta));
}

// --- Placing -------------------------------------------------------------------------------------------------------

bool Actor::SetCharacterPositionNow(Vector3 pos, Vector3 fwd) {
    NavMeshHit hit;
    // Without mesh near the position, the actor is left untouched.
    if (!NavMesh::SamplePosition(pos, hit, kPlaceDistance, _queryFilter))
        return false;
    _navigationSampleHit = hit.position;
    _navigationSampleNormal = hit.normal;
    const NavPivot pivot = _directionController->pivot();
    // It is the pivot that must land on the mesh, so the transform is set back by the pivot's
    // offset: with a pivot 0.5 ahead of the transform, the transform ends up 0.5 behind the hit. A
    // pivot on a bone adds the bone's present offset.
    Vector3 offset = transform().TransformVector(pivot.localOffset);
    if (pivot.pivotBone && _animator)
        if (const Transform* bone = _animator->GetBoneTransform(*pivot.pivotBone))
            offset = bone->position() + offset - transform().position();
    transform().setPosition(_navigationSampleHit - offset);
    FaceInDirection(fwd);
    if (hit.mask != _navMeshAreaMask)
        SurfaceChanged(hit.mask);
    return true;
}

void Actor::TeleportPlace(Vector3 pos, Vector3 forwardDirection, bool offMesh) {
    if (offMesh) {
        transform().setPosition(pos);
        // A zero direction has no rotation to build, so the actor keeps its facing.
        if (forwardDirection.magnitude() > Math::Epsilon)
            transform().setRotation(Quaternion::LookRotation(forwardDirection, transform().up()));
    } else if (!SetCharacterPositionNow(pos, forwardDirection)) {
        _log->LogError(Format("Teleport position is invalid for {0}. Move the locator closer to the Nav Mesh.",
                              sceneObject().name()),
                       this);
    }
    // SetCharacterPositionNow only passes the direction to the controller; this turns the actor at
    // once.
    if (forwardDirection.magnitude() > 0)
        FaceInDirectionNow(forwardDirection);
    OnTeleport(pos, forwardDirection);
}

void Actor::TeleportToLocation(Vector3 pos, Vector3 forwardDirection, bool keepPreviousNavigationState) {
    // Comes first because it stops a running slide, which would otherwise move the actor back onto
    // its own track in the next frame.
    OnPreTeleport(pos, forwardDirection);
    if (!keepPreviousNavigationState) {
        _navigationTarget = nullptr;
        SetNavStateInternal(State::Off);
    }
    TeleportPlace(pos, forwardDirection, _offMeshMode);
}

void Actor::TeleportToLocationWithoutNavmesh(Vector3 pos, Vector3 forwardDirection, bool keepPreviousNavigationState) {
    if (!keepPreviousNavigationState) {
        _navigationTarget = nullptr;
        SetNavStateInternal(State::Off);
    }
    // Forces free placing for this call alone; _offMeshMode itself does not change.
    TeleportPlace(pos, forwardDirection, true);
}

void Actor::OnNavMeshSurfaceChanged(int oldMask, int newMask) {
    if (onNavMeshSurfaceChanged.hasListeners())
        onNavMeshSurfaceChanged.Fire(oldMask, newMask);
}

void Actor::OnPreTeleport(Vector3, Vector3) {
    StopSlide();
}

void Actor::OnTeleport(Vector3, Vector3) {
    ActionHelper::FireAction(onTeleported);
}

const NavMeshQueryFilter& Actor::GetSeamlessSurfaceFilter(int) {
    // This implementation allows the actor's full area mask, whatever surface is passed in.
    return _queryFilter;
}

void Actor::StopSlide() {
    // Works with no slide or a finished one as well; the handle is dropped in each case.
    if (_slideCoroutine && _slideCoroutine->isRunning())
        StopRoutine(_slideCoroutine);
    _slideCoroutine = nullptr;
}

RoutineHandle Actor::SlideToPosition(Vector3 position, Vector3 fwd, float time) {
    // Two slides would both write the position, so a new one replaces the old.
    StopSlide();
    _slideCoroutine = StartRoutine(IESlide(position, fwd, time));
    return _slideCoroutine;
}

Routine Actor::IESlide(Vector3 position, Vector3 fwd, float time) {
    float t = 0;
    const Vector3 startPosition = transform().position();
    const Vector3 startForward = transform().forward();
    const float startSpeed = _directionController->speed();
    // MoveTowards ends exactly on time, so the last pass has u = 1 and reaches the target. With a
    // time of zero or less the loop never runs and the actor does not move.
    while (t < time) {
        t = Math::MoveTowards(t, time, Time::deltaTime());
        _directionController->SetSpeedNow(Math::Lerp(startSpeed, 0.0F, t / time));
        const float u = Math::Clamp01(t / time);
        // Eases in and out: a quarter of the time gives 3 * 0.0625 - 2 * 0.015625 = 0.156 of the
        // way, and half gives 0.5. The controller's speed meanwhile falls evenly to zero.
        const float s = 3 * u * u - 2 * u * u * u;
        SetCharacterPositionNow(Vector3::Lerp(startPosition, position, s), Vector3::Slerp(startForward, fwd, s));
        co_yield NextFrame{};
    }
}

void Actor::SetOffMeshMode(bool offMeshEnabled) {
    SetOffMeshMode(offMeshEnabled, GetPivotPosition());
}

void Actor::SetOffMeshMode(bool offMeshEnabled, Vector3 onMeshPosition) {
    if (!offMeshEnabled) {
        // Back on the mesh, the actor is placed before the path is found, because the path starts
        // at its pivot. Direct control follows no path and needs none.
        SetCharacterPositionNow(onMeshPosition, transform().forward());
        if (_navState != State::DirectControl)
            UpdatePath(_currentDestination, true, true);
    }
    // Speed from before the switch must not carry over into the other mode.
    _directionController->Reset();
    _offMeshMode = offMeshEnabled;
}

// --- Following and leading -----------------------------------------------------------------------------------------

void Actor::Follow(Transform& target) {
    // Stops within 1.5 of the target, starts again beyond 2.5, and reaches full speed at 10.
    _followConfig = ActorFollowConfig::DefaultConfig(10.0F);
    SetNavStateInternal(State::Following);
    _navigationTarget = &target;
}

void Actor::Follow(Transform& target, float followDistance, float targetSpeed) {
    _followConfig = ActorFollowConfig::DefaultConfigWithTargets(followDistance, targetSpeed);
    SetNavStateInternal(State::Following);
    _navigationTarget = &target;
}

void Actor::FollowActor(Actor& actor) {
    Follow(actor.transform());
}

void Actor::FollowCharacter(CharacterInstance& character, float followDistance, float targetSpeed) {
    Follow(character.transform(), followDistance, targetSpeed);
}

void Actor::Lead(Transform& destinationTranform, Transform& leadTransform, std::optional<ActorLeadConfig> leadConfig) {
    _navigationTarget = &destinationTranform;
    _leadTarget = &leadTransform;
    _leadTargetExpectedPath = std::make_unique<NavMeshPath>();
    SetNavStateInternal(State::Leading);
    // Starts from rest; UpdateLeading sets a speed by distance after its first move.
    _targetAISpeed = 0;
    _followConfig = ActorFollowConfig::DefaultConfig(10.0F);
    _leadConfig = leadConfig.value_or(ActorLeadConfig{DEFAULT_LEAD_DISTANCE, 0});
    // LeadPosition reads the two targets and the lead configuration, so it has to come after them.
    _currentDestination = LeadPosition();
}

void Actor::PauseFollow() {
    // This pause is not lasting: UpdateFollowingPaused resumes as soon as the target is beyond the
    // start distance.
    if (_navState == State::Following)
        SetNavStateInternal(State::FollowingPaused);
}

Vector3 Actor::LeadPosition() {
    // Whenever no lead point can be found, the answer is the actor's own place, which makes it
    // wait there.
    const Vector3 fallback = GetPivotPosition();
    _isLeadingToNavigationTarget = false;
    if (!_navigationTarget || !_leadTarget)
        return fallback;
    NavMeshHit hit;
    if (!NavMesh::SamplePosition(_navigationTarget->position(), hit, kSampleDistance, _queryFilter))
        return fallback;
    if (!_leadTargetExpectedPath)
        _leadTargetExpectedPath = std::make_unique<NavMeshPath>();
    // The path is that of the one being led, from there to the destination, and the actor aims for
    // a point a set distance ahead on it. With a lead distance of 3 and 10 left to walk, that
    // point is 3 ahead; with 2 left, it is the end.
    if (!NavMesh::CalculatePath(_leadTarget->position(), hit.position, _queryFilter, *_leadTargetExpectedPath))
        return fallback;
    _leadPathCornerCount = _leadTargetExpectedPath->GetCornersNonAlloc(_leadPathCorners);
    const Vector3 point = TraceAlongPath(_leadPathCorners, _leadPathCornerCount, _leadConfig.leadPathDistance);
    // Being at the last corner means that the lead point is the destination itself, and
    // UpdateLeading then walks the final stretch.
    _isLeadingToNavigationTarget =
        _leadPathCornerCount > 0 && (point - _leadPathCorners[_leadPathCornerCount - 1]).sqrMagnitude() < 1e-10F;
    return point;
}

Vector3 Actor::TraceAlongPath(std::span<const Vector3> corners, int cornerCount, float dist) {
    cornerCount = Math::Min(cornerCount, static_cast<int>(corners.size()));
    if (cornerCount <= 0)
        return Vector3::zero;
    float walked = 0;
    for (int i = 0; i + 1 < cornerCount; ++i) {
        // Depth is height: y is up, and the mesh lies across x and z.
        const Vector3 d = corners[i + 1] - corners[i];
        // A segment that is much steeper than it is wide is passed over and adds nothing to the
        // distance walked.
        if (Math::Abs(d.y) > Math::Max(Math::Abs(d.x), Math::Abs(d.z)) * LINK_ONLY_DEPTH_RATIO)
            continue;
        // Height counts for at most 3 in the length, so a tall climb does not use up the lead
        // distance: a segment of 4 across and 5 up, if not skipped, measures 5 instead of 6.4.
        const float clampedDepth = Math::Clamp(d.y, -3.0F, 3.0F);
        const float length = std::sqrt(d.x * d.x + clampedDepth * clampedDepth + d.z * d.z);
        if (dist < walked + length) {
            const float trueLength = d.magnitude();
            if (trueLength <= 0)
                return corners[i + 1];
            // With a distance of 5 and a first segment of length 4, the point lies 1 into the
            // second.
            return Vector3::MoveTowards(corners[i], corners[i + 1], dist - walked);
        }
        walked += length;
    }
    // A distance longer than the path ends at its last corner.
    return corners[cornerCount - 1];
}

void Actor::UpdateFollowing() {
    if (IsGone(_navigationTarget)) {
        SetNavStateInternal(State::Off);
        SlowlyStopInternal();
        return;
    }
    _currentDestination = _navigationTarget->position();
    const float dist = Vector3::Distance(GetPivotPosition(), _currentDestination);
    // Following refreshes its path by its own frame count rather than by the stagger flag, since
    // the target keeps moving.
    const bool thirdFrame = Time::frameCount() % kStaggerFollowerPathUpdateByFrames == 0;
    // MoveTowardsTarget may have switched the state to Off for want of a path. As long as the
    // target exists, following goes on and tries again.
    if (!MoveTowardsTarget(_currentDestination, thirdFrame, _targetAISpeed))
        SetNavStateInternal(State::Following);
    // The distance was measured before this frame's move, and the speed found here is used in the
    // next one.
    if (_followConfig.ShouldStopMoving(dist))
        SetNavStateInternal(State::FollowingPaused);
    else
        _targetAISpeed = _followConfig.CalculateSpeedForDistance(dist);
}

void Actor::UpdateFollowingPaused() {
    SlowlyStopInternal();
    if (IsGone(_navigationTarget)) {
        SetNavStateInternal(State::Off);
        return;
    }
    _currentDestination = _navigationTarget->position();
    // The start distance is larger than the stop distance in both default configurations, 2.5
    // against 1.5 in the first, so the actor does not flicker between walking and standing.
    if (_followConfig.ShouldStartMovingSqr((GetPivotPosition() - _currentDestination).sqrMagnitude()))
        SetNavStateInternal(State::Following);
    else
        UpdateFacingDirection();
}

void Actor::UpdateLeading(bool stagger) {
    if (IsGone(_leadTarget) || IsGone(_navigationTarget)) {
        SetNavStateInternal(State::Off);
        SlowlyStopInternal();
        return;
    }
    const Vector3 leadPoint = LeadPosition();
    _currentDestination = leadPoint;
    // The last stretch no longer depends on the one being led: the actor walks to the destination
    // at a fixed speed of 1, and arriving ends the leading.
    if (_isLeadingToNavigationTarget) {
        _targetAISpeed = 1.0F;
        const bool thirdFrame = Time::frameCount() % kStaggerFollowerPathUpdateByFrames == 0;
        if (!MoveTowardsTarget(leadPoint, thirdFrame, 1.0F))
            SetNavStateInternal(State::Off);
        return;
    }
    const float dist = Vector3::Distance(GetPivotPosition(), leadPoint);
    MoveTowardsTarget(leadPoint, stagger, _targetAISpeed);
    // Near enough to the lead point, the actor waits for the other to catch up, which moves the
    // point onward.
    if (_followConfig.ShouldStopMoving(dist))
        SetNavStateInternal(State::LeadingPaused);
    else
        _targetAISpeed = _followConfig.CalculateSpeedForDistance(dist);
}

void Actor::UpdateLeadingPaused() {
    SlowlyStopInternal();
    if (IsGone(_leadTarget) || IsGone(_navigationTarget)) {
        SetNavStateInternal(State::Off);
        return;
    }
    const Vector3 leadPoint = LeadPosition();
    _currentDestination = leadPoint;
    // Once the lead point is the destination, the actor goes on however short the rest is;
    // otherwise it waits until the point is beyond the start distance.
    if (_isLeadingToNavigationTarget ||
        _followConfig.ShouldStartMovingSqr((GetPivotPosition() - leadPoint).sqrMagnitude()))
        SetNavStateInternal(State::Leading);
    else
        UpdateFacingDirection();
}

} // namespace BrindleTools
