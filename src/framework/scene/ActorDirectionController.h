#pragma once

#include "engine/animation/Animator.h"
#include "engine/math/Quaternion.h"
#include "framework/Prelude.h"

#include <optional>
#include <string_view>
#include <vector>

namespace BrindleTools {

class Actor;

/// The point of a character that navigation keeps on the mesh: a bone, or the origin, with an offset in the actor's
/// own axes.
struct NavPivot {
    NavPivot() = default;
    NavPivot(std::optional<HumanBone> bone, Vector3 offset) : pivotBone(bone), localOffset(offset) {}
    explicit NavPivot(std::optional<HumanBone> bone) : pivotBone(bone) {}

    std::optional<HumanBone> pivotBone;
    Vector3 localOffset;

    /// Where it stands for that actor.
    Vector3 WorldPosition(const Actor& actor) const;
};

/// Turns the movement that an actor asks for into its turning, its speed and the animator's locomotion parameters.
class ActorDirectionController {
public:
    ActorDirectionController(Animator* anim, Actor& act);
    virtual ~ActorDirectionController() = default;

    /// In degrees.
    virtual float angleToTargetRot() const { return 0; }
    virtual float speed() const = 0;
    virtual Vector3 normal() const { return Vector3::down; }
    virtual NavPivot pivot() const { return {}; }
    /// Further points tried when the actor projects onto the mesh; null for none.
    virtual const std::vector<NavPivot>* lockPoints() const { return nullptr; }

    virtual Vector3 MapInput(Vector2 inputDir, const Transform& frameOfReference) const = 0;
    /// This frame's translation.
    virtual Vector3 MoveWithWorldDirection(Vector3 direction, Vector3 upNormal, Vector3 groundNormal,
                                           const Transform& frameOfReference) = 0;
    virtual Quaternion RotateWithWorldDirection(Vector3 direction, Vector3 upNormal, Vector3 groundNormal,
                                                const Transform& frameOfReference, bool immediate) = 0;
    virtual void OnFinalMovement(Vector3 direction, Vector3 upNormal, Vector3 groundNormal) = 0;
    virtual Quaternion ApplyRootRotation(Quaternion delta) { return delta; }
    virtual void SetSpeedNow(float /*spd*/) {}
    virtual void Reset() = 0;

protected:
    Ref<Animator> _animator;
    Ref<Actor> _actor;
};

/// Walking on the ground: the actor turns toward the direction asked for and moves along its facing.
class ActorBasicDirectionController : public ActorDirectionController {
public:
    ActorBasicDirectionController(Animator* anim, Actor& act, std::string_view speedParam,
                                  std::string_view inclineParam, std::string_view rotSpeedParam, float accel,
                                  float rotAccel, float speedMultiplier, bool useIncline);
    /// Writes no parameter until `Setup`.
    ActorBasicDirectionController(Animator* anim, Actor& act, float accel, float rotAccel, float speedMultiplier,
                                  bool useIncline);

    void Setup(std::string_view speedParam, std::string_view inclineParam, std::string_view rotSpeedParam);

    bool useIncline() const { return _useIncline; }
    void setUseIncline(bool useIncline) { _useIncline = useIncline; }

    float angleToTargetRot() const override;
    float speed() const override { return _currentSpeed; }
    Vector3 normal() const override;
    Vector3 MapInput(Vector2 inputDir, const Transform& frameOfReference) const override;
    Vector3 MoveWithWorldDirection(Vector3 direction, Vector3 upNormal, Vector3 groundNormal,
                                   const Transform& frameOfReference) override;
    Quaternion RotateWithWorldDirection(Vector3 direction, Vector3 upNormal, Vector3 groundNormal,
                                        const Transform& frameOfReference, bool immediate) override;
    void OnFinalMovement(Vector3 direction, Vector3 upNormal, Vector3 groundNormal) override;
    Quaternion ApplyRootRotation(Quaternion delta) override;
    void SetSpeedNow(float spd) override;
    void Reset() override;

    Quaternion targetRotation() const { return _targetRotation; }

private:
    static constexpr float _inclineAcceleration = 5.0F;

    void UpdateIncline(Vector3 moveDelta, Vector3 nrm);
    float Incline(Vector3 moveDelta, Vector3 nrm) const;

    float _currentSpeed = 0;
    Quaternion _targetRotation;
    int _speedAnimHash = -1;
    int _rotSpeedAnimHash = -1;
    int _inclineHash = -1;
    float _linearAcceleration = 5.0F;
    float _rotationalAcceleration = 30.0F;
    float _movementSpeedMultiplier = 1.0F;
    bool _useIncline = false;
};

/// Walks along one axis: only the sideways part of the input counts.
class Actor1DDirectionController final : public ActorBasicDirectionController {
public:
    using ActorBasicDirectionController::ActorBasicDirectionController;

    Vector3 MapInput(Vector2 inputDir, const Transform& frameOfReference) const override;
};

/// Climbing a wall: a velocity in the wall's plane, a pivot and lock points of its own.
class ActorClimbingDirectionController final : public ActorDirectionController {
public:
    ActorClimbingDirectionController(Animator* anim, Actor& act, std::string_view climbXParam,
                                     std::string_view climbYParam, float linearAccel, float rotAccel, NavPivot pivot,
                                     std::vector<NavPivot> navLockPoints);

    float speed() const override { return _currentVectorSpeed.magnitude(); }
    Vector3 normal() const override { return Vector3::forward; }
    NavPivot pivot() const override { return _pivot; }
    const std::vector<NavPivot>* lockPoints() const override { return &_lockPoints; }
    Vector3 currentVectorSpeed() const { return _currentVectorSpeed; }

    Vector3 MapInput(Vector2 inputDir, const Transform& frameOfReference) const override;
    Vector3 MoveWithWorldDirection(Vector3 direction, Vector3 upNormal, Vector3 groundNormal,
                                   const Transform& frameOfReference) override;
    Quaternion RotateWithWorldDirection(Vector3 direction, Vector3 upNormal, Vector3 groundNormal,
                                        const Transform& frameOfReference, bool immediate) override;
    void OnFinalMovement(Vector3, Vector3, Vector3) override {}
    void Reset() override;

    void UpdatePivotBone(HumanBone newPivotBone);

private:
    void UpdateClimbAnimParams();

    Vector3 _currentVectorSpeed;
    float _linearAcceleration = 10.0F;
    float _rotationalAcceleration = 10.0F;
    int _climbXHash = -1;
    int _climbYHash = -1;
    NavPivot _pivot;
    std::vector<NavPivot> _lockPoints;
};

} // namespace BrindleTools
