/*
 * Declares the settings and the class that move a character to a point, behind a target it
 * follows, or ahead of something it leads. Go-to, follow, lead and direct-control requests share
 * one navigation state, one stack of target speeds and one direction controller, so they are
 * alternatives within an actor rather than independent tasks. The current path is kept both as a
 * path object and as a fixed buffer of corners with its own count, and leading has a second path
 * and buffer beside it. Most accessors are plain reads of this shared state, with fallbacks where
 * the controller or a normal override is absent.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/OrderedSet.h"
#include "engine/math/Geometry.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/View.h"
#include "engine/scene/Scheduler.h"
#include "framework/core/ValueStack.h"
#include "framework/runtime/BWBehaviour.h"
#include "framework/scene/ActorDirectionController.h"

#include <array>
#include <memory>
#include <optional>

namespace Engine {
// Forward declarations are enough here because the header uses these types only through pointers,
// references and Ref.
class Camera;
class NavMeshLink;
} // namespace Engine

namespace BrindleTools {

class CharacterInstance;

/// The distances and speeds of following, and of keeping ahead while leading.
struct ActorFollowConfig {
    REFLECTED(ActorFollowConfig);

    float minDist = 0;
    float targetDist = 0;
    float maxDist = 0;
    float minSpeed = 0;
    float targetSpeed = 0;
    float maxSpeed = 0;
    // Keep stopDist below startDist to leave a band in which neither test answers true, so the
    // actor does not flicker between moving and standing. With stopDist 2, startDist 3 and
    // surfaceModifier 1, a gap of 2.5 changes nothing, 3.1 starts movement and 1.9 stops it.
    float stopDist = 0;
    float startDist = 0;
    // Scales both thresholds together: at 0.5, a startDist of 3 triggers beyond 1.5. At the
    // default of 0 both thresholds collapse to zero, so any positive distance says start and no
    // distance says stop; a config built by hand has to set this.
    float surfaceModifier = 0;

    static ActorFollowConfig DefaultConfig(float maxDistance);
    static ActorFollowConfig DefaultConfigWithTargets(float distance, float speed);

    // The comparison is strict, so a distance exactly on the threshold does not start movement.
    bool ShouldStartMoving(float dist) const { return dist > startDist * surfaceModifier; }
    bool ShouldStartMovingSqr(float distSqr) const;
    // Also strict, and therefore false at exactly the threshold.
    bool ShouldStopMoving(float dist) const { return dist < stopDist * surfaceModifier; }
    bool ShouldStopMovingSqr(float distSqr) const;
    /// Faster the further behind, slower when close.
    float CalculateSpeedForDistance(float dist) const;
};

// Both fields start at zero, so a default-built config is not the same as giving none; Lead takes
// it as an optional to keep the two apart.
struct ActorLeadConfig {
    REFLECTED(ActorLeadConfig);

    /// How far along the led object's path the actor aims.
    float leadPathDistance = 0;
    float minDist = 0;
};

/// Walks a character over the navigation meshes: it samples the mesh, steers along the corners of a path, keeps its
/// pivot on the mesh, and turns and accelerates through its direction controller, by root motion or by moving its
/// transform.
class Actor : public BWBehaviour {
    REFLECTED(Actor, BWBehaviour);

public:
    enum class ActorNavigationMode { Transform, RootMotion };

    enum class ActorNavigationState {
        Off,
        Navigating,
        Leading,
        LeadingPaused,
        /// Nothing enters it.
        LeadingArrived,
        Following,
        FollowingPaused,
        DirectControl,
        Paused,
        IndirectControl,
    };

    static constexpr int MOVE_COMMAND_SPEED_STACK_PRIORITY = 10000;
    static constexpr float DEFAULT_LEAD_DISTANCE = 6.0F;
    static constexpr float LINK_ONLY_DEPTH_RATIO = 10.0F;
    static constexpr int kStaggerFollowerPathUpdateByFrames = 3;
    // Sizes both corner buffers, the actor's own and the one for leading, so the count kept beside
    // each must never exceed it.
    static constexpr int kMaxPathCorners = 100;

    Actor();
    // Has to be defined where RootMotion is a complete type, because the unique_ptr that owns it
    // deletes it there. Defaulting the destructor in this header would not compile.
    ~Actor() override;

    Event<> onTeleported;
    Event<int, int> onNavMeshSurfaceChanged;

    int agentType() const { return _agentType; }
    Transform* head() const { return _headTransform.Get(); }
    const NavMeshQueryFilter& queryFilter() const { return _queryFilter; }
    ActorNavigationState navigationState() const { return _navState; }
    // The actor keeps ownership and the pointer can be null, so callers must check it and must not
    // delete it.
    ActorDirectionController* directionController() const { return _directionController.get(); }
    Vector3 directionIntent() const { return _directionIntent; }
    // Reads as 0 when there is no direction controller, which a caller cannot tell from standing
    // still.
    float currentSpeed() const { return _directionController ? _directionController->speed() : 0; }
    Vector3 currentDestination() const { return _currentDestination; }
    Vector3 currentMoveTarget() const { return _currentMoveTarget; }
    Vector3 pathEndpoint() const { return _pathEndpoint; }
    // Answers from the target reference, not from the navigation state, so it can be true while
    // the state is FollowingPaused.
    bool isFollowing() const { return static_cast<bool>(_navigationTarget); }
    bool isOffMesh() const { return _offMeshMode; }
    // Covers only the plain Paused state; LeadingPaused and FollowingPaused both answer false
    // here.
    bool isPaused() const { return _navState == ActorNavigationState::Paused; }
    Animator* animator() const { return _animator.Get(); }
    float angleToTargetRotation() const { return _directionController ? _directionController->angleToTargetRot() : 0; }
    const std::vector<ValueStackItem>& speedStack() const { return _targetSpeedStack.stack(); }
    /// The speed stack as the debug overlay lists it: "tag: value" for each entry.
    std::vector<std::string> speedStackDebug() const;
    Vector3 normal() const { return _hasNormalOverride ? _normalOverride : Vector3::up; }
    // Without an override this is the constant world forward, not the way the actor faces.
    Vector3 forward() const { return _hasNormalOverride ? _forwardOverride : Vector3::forward; }
    Vector3 targetPathDirection() const;
    bool hasNormalOverride() const { return _hasNormalOverride; }
    bool isStationary() const { return _stationary; }
    int navMeshAreaMask() const { return _navMeshAreaMask; }
    float targetAISpeed() const { return _targetAISpeed; }
    const ActorFollowConfig& followConfig() const { return _followConfig; }
    const ActorLeadConfig& leadConfig() const { return _leadConfig; }
    bool isLeadingToNavigationTarget() const { return _isLeadingToNavigationTarget; }
    int currentPathCornerCount() const { return _currentPathCornerCount; }
    // Hands out the whole live buffer, so read only the first currentPathCornerCount() entries and
    // copy them if they must survive a later path update.
    const std::array<Vector3, kMaxPathCorners>& currentPathCorners() const { return _currentPathCorners; }

    ActorNavigationMode navigationMode() const { return _navMode; }
    // Only stores the field. SetNavigationMode, which differs by its capital letter alone, is a
    // separate method defined outside this header.
    void setNavigationMode(ActorNavigationMode mode) { _navMode = mode; }
    ActorNavigationMode rotationalNavigationMode() const { return _rotationalNavMode; }
    void setRotationalNavigationMode(ActorNavigationMode mode) { _rotationalNavMode = mode; }
    bool snapToNavMesh() const { return _snapToNavMesh; }
    void setSnapToNavMesh(bool snap) { _snapToNavMesh = snap; }
    /// The cached camera, else the camera service's main one (cached), else the engine's (not cached).
    Camera* gameCamera();

    bool GoToLocation(Vector3 pos, float speed, bool fromPlayer, bool allowOffscreenPath);
    virtual void Stop();
    /// One frame of direct control; the length is the fraction of the speed.
    void MoveInDirection(Vector3 direction);
    Vector3 MapInput(Vector2 inputDirection);
    void StopImmediately();
    void SlowlyStopInternal();
    void Pause(bool paused);
    void TeleportToLocation(Vector3 pos, Vector3 forwardDirection, bool keepPreviousNavigationState);
    [[deprecated("Turn off-mesh mode on, then TeleportToLocation")]] void
    TeleportToLocationWithoutNavmesh(Vector3 pos, Vector3 forwardDirection, bool keepPreviousNavigationState);
    RoutineHandle SlideToPosition(Vector3 position, Vector3 fwd, float time);
    void FaceInDirection(Vector3 dir);
    void FaceTowardsPosition(Vector3 pos);
    void SetOffMeshMode(bool offMeshEnabled);
    void SetOffMeshMode(bool offMeshEnabled, Vector3 onMeshPosition);
    void SetNavigationMode(ActorNavigationMode mode);
    void SetRotationalNavigationMode(ActorNavigationMode mode) { _rotationalNavMode = mode; }

    void OverrideTargetSpeed(float spd, const std::string& tag, int priority, ValueStack::OverrideType type);
    void ClearTargetSpeed(const std::string& tag);
    void ResetTargetSpeed();

    void SetNormalOverride(Vector3 normalOverride, Vector3 forwardOverride);
    void ClearNormalOverride();
    void AddNavMeshLink(NavMeshLink& navMeshLink);
    void RemoveNavMeshLink(NavMeshLink& navMeshLink);
    void RefreshAnimatorCullingState();

    Vector3 ProjectOnNavMeshEdge(Vector3 dir, bool lockToCurrentSurface);
    Vector3 ProjectOnNavMeshEdge(Vector3 dir, NavMeshHit& hit, bool lockToCurrentSurface);
    Vector3 GetPivotPosition() const;
    Vector3 GetPivotPosition(const NavPivot& pivot) const;

    // The two Follow overloads are both virtual: a subclass that overrides just one hides the
    // other for calls made through the subclass type, unless it adds a using declaration.
    virtual void Follow(Transform& target);
    virtual void Follow(Transform& target, float followDistance, float targetSpeed);
    virtual void FollowActor(Actor& actor);
    virtual void FollowCharacter(CharacterInstance& character, float followDistance, float targetSpeed);
    void Lead(Transform& destinationTranform, Transform& leadTransform,
              std::optional<ActorLeadConfig> leadConfig = std::nullopt);
    // Replaces the whole config and does nothing else; the navigation state and the current path
    // stay as they are.
    void SetFollowConfig(const ActorFollowConfig& config) { _followConfig = config; }
    void SetLeadConfig(const ActorLeadConfig& config) { _leadConfig = config; }
    void PauseFollow();

    /// The point `dist` along the corners, counting changes of height as at most 3, and not at all on links that
    /// change almost only height.
    static Vector3 TraceAlongPath(std::span<const Vector3> corners, int cornerCount, float dist);
    /// From the state, unless culling is prevented.
    static AnimatorCullingMode CullingModeFor(ActorNavigationState state);

protected:
    virtual void BWAwake();
    virtual void BWOnDestroy();
    virtual void BWUpdate(float deltaTime, bool stagger);
    virtual void OnNavMeshSurfaceChanged(int oldMask, int newMask);
    virtual void OnPreTeleport(Vector3 pos, Vector3 forward);
    virtual void OnTeleport(Vector3 pos, Vector3 forward);
    // Returns a reference, so an override must hand back a filter that outlives the call, such as
    // a member, and not a local one.
    virtual const NavMeshQueryFilter& GetSeamlessSurfaceFilter(int navMeshAreaMask);

    void FaceInDirectionNow(Vector3 dir);

private:
    // Defined out of sight of users of this header, which only need to know that the actor owns
    // one.
    class RootMotion;
    friend class RootMotion;

    void OnAnimatorMove(Animator& animator);
    void SetNavStateInternal(ActorNavigationState newState);
    void ResetPath();
    bool MoveTowardsTarget(Vector3 dest, bool stagger, float speed);
    bool UpdatePath(Vector3 dest, bool force, bool queryOffscreenPath);
    /// Ends the update when it answers: with the update of a path clipped to the screen edge, or with a failure.
    std::optional<bool> ScreenTestPath(bool force);
    bool ClipSegmentToScreen(Vector3 onscreenPoint, Vector3 offscreenPoint, Vector3& newEndpoint);
    void MoveWithDirectionIntentInternal(Vector3 direction);
    void UpdateFacingDirection();
    void TranslateCharacterNow(Vector3 direction);
    bool SetCharacterPositionNow(Vector3 pos, Vector3 fwd);
    void TeleportPlace(Vector3 pos, Vector3 forwardDirection, bool offMesh);
    Routine IESlide(Vector3 position, Vector3 fwd, float time);
    void StopSlide();
    const Transform& InputFrame();
    bool IsCloseEnough(Vector3 pos, Vector3 target) const;
    // True while at least one link is registered, so with two links held, removing one still
    // leaves the actor on a link.
    bool IsNavigatingNavMeshLink() const { return !_navMeshLinks.empty(); }
    void SurfaceChanged(int newMask);
    void UpdateNormalOverrideRotation();

    void UpdateFollowing();
    void UpdateFollowingPaused();
    void UpdateLeading(bool stagger);
    void UpdateLeadingPaused();
    Vector3 LeadPosition();
    // The exact opposite of the test isFollowing makes on its target.
    static bool IsGone(const Ref<Transform>& target) { return !target; }

    // Designer settings.
    bool _dontOptimize = false;
    bool _stationary = false;
    int _agentType = 0;
    int _areaMask = NavMeshAreas::kAllAreas;
    // Movement and turning have separate modes; by default root motion moves the character while
    // its transform is turned directly.
    ActorNavigationMode _navMode = ActorNavigationMode::RootMotion;
    ActorNavigationMode _rotationalNavMode = ActorNavigationMode::Transform;
    bool _preventAnimatorCulling = false;
    float _defaultTargetSpeed = 1.0F;
    float _linearAcceleration = 10.0F;
    float _rotationalAcceleration = 4.0F;
    bool _useIncline = false;
    float _movementSpeedMultiplier = 1.0F;
    /// Compared with squared distances.
    float _proximityTolerance = 0.1F;

    Ref<Animator> _animator;
    Ref<Transform> _headTransform;
    Ref<Camera> _gameCamera;
    ActorNavigationState _navState = ActorNavigationState::Off;
    ActorNavigationState _pauseState = ActorNavigationState::Off;
    bool _offMeshMode = false;
    // Separate from _areaMask, which is a setting. The starting value of -1 has every bit set when
    // read as a mask.
    int _navMeshAreaMask = -1;
    float _targetAISpeed = 1.0F;
    ValueStack _targetSpeedStack;
    // Neither this hash nor the next has an initialiser here, unlike the plain values around them,
    // so the constructor has to set both before they are read.
    int _speedStackHash;
    int _moveCommandSpeedStackHash;
    // Members are destroyed in reverse order, so _rootMotion below goes first, while this
    // controller still exists.
    std::unique_ptr<ActorDirectionController> _directionController;
    std::unique_ptr<RootMotion> _rootMotion;
    Vector3 _currentDestination;
    Vector3 _currentMoveTarget;
    Vector3 _pathEndpoint;
    NavMeshQueryFilter _queryFilter;
    bool _snapToNavMesh = true;
    bool _hasNormalOverride = false;
    // Counts only while _hasNormalOverride is true; normal() and forward() ignore both stored
    // vectors otherwise.
    Vector3 _normalOverride = Vector3::up;
    Vector3 _forwardOverride = Vector3::forward;
    Vector3 _navigationSampleHit;
    Vector3 _navigationSampleNormal = Vector3::up;
    NavMeshQueryFilter _currentSurfaceFilter;
    NavMeshPath _currentPath;
    std::array<Vector3, kMaxPathCorners> _currentPathCorners{};
    int _currentPathCornerCount = 0;
    bool _allowOffscreenPath = true;
    FrustumPlanes _cameraFrustumPlanes{};
    Ref<Transform> _navigationTarget;
    ActorFollowConfig _followConfig;
    Ref<Transform> _leadTarget;
    ActorLeadConfig _leadConfig;
    // Empty until a path is allocated, unlike _currentPath, which is held by value and always
    // exists.
    std::unique_ptr<NavMeshPath> _leadTargetExpectedPath;
    // Kept apart from _currentPathCorners so that the led object's path and the actor's own can be
    // held at the same time.
    std::array<Vector3, kMaxPathCorners> _leadPathCorners{};
    int _leadPathCornerCount = 0;
    bool _isLeadingToNavigationTarget = false;
    OrderedSet<Ref<NavMeshLink>> _navMeshLinks;
    RoutineHandle _slideCoroutine;
    Vector3 _directionIntent;
    bool _registeredForDebug = false;
};

} // namespace BrindleTools
