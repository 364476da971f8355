#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <string_view>

namespace Tarn {

class SpriteAnimator;
class SpriteMaterialHelper;
class SpriteShadow;

enum class QuimbleEmote { Jump, Bored, Rotund, Shock, Defleshing, Frustration, Clean };

/// Draws a creature: it turns its mood, facing and motion into named animations, a flip and small hops.
///
/// A direction's index counts eighths of a turn from north (+z) towards west. A 2D direction is the world's x and z.
class QuimbleAnimationHelper final : public Component {
    REFLECTED(QuimbleAnimationHelper, Component);

public:
    static constexpr int DEFAULT_DIRECTION_INDEX = 7;

    /// These choose how it stands and walks, from its next pose on.
    bool isPossessed = false;
    bool onFire = false;
    bool isPanic = false;
    bool isHappy = false;
    bool isSad = false;
    bool isCarryingObject = false;
    bool isHomed = false;
    bool isSick = false;

    bool isDirty() const { return _isDirty; }
    void setIsDirty(bool isDirty);
    int lastDirection() const { return _lastDirection; }
    bool isJumping() const { return _isJumping; }
    SpriteMaterialHelper& spriteMaterialHelper();
    bool HasAnimation(std::string_view name) const;

    /// From its first frame. `onComplete` comes at its end or at each loop, and never once another has started; for an
    /// unknown name it comes at once, with an error.
    void PlayAnimationByName(std::string_view name, Action<> onComplete = {});
    void PlayAnimationByEmote(QuimbleEmote emote, Action<> onComplete = {});
    void PlayPickupAnim(Action<> onComplete = {}) { PlayAnimationByName("Lift Prop", std::move(onComplete)); }
    void PlayDropoffAnim(Action<> onComplete = {}) { PlayAnimationByName("Drop Prop", std::move(onComplete)); }
    void SetMitosisAnimation(Action<> onComplete = {});
    /// These go on if they are playing already.
    void SetEating() { Show("Eat"); }
    void SetBlinking() { Show("Blink"); }
    void SetDeath() { Show("Death"); }
    void SetEarWiggleStand() { Show("EarWiggleStand"); }
    void SetBathing();
    /// In seat `index` of a ride that is at `frame`.
    void DoRoundabout(int index, int frame);

    static int DirectionToIndex(Vector2 dir, int sliceCount);
    /// Stands, facing that way. An index does not change `lastDirection`.
    void SetStaticDirection(Vector3 dir) { SetStaticDirection(Vector2(dir.x, dir.z)); }
    void SetStaticDirection(Vector2 dir);
    void SetStaticDirection(int index);
    /// The same for walking.
    void SetMovingDirection(Vector2 dir);
    void SetMovingDirection(int index);
    /// Walks, or stands when `dir` is next to nothing.
    void SetDirection(Vector2 dir);
    void SetIdle() { SetStaticDirection(_lastDirection); }
    /// Turns, and keeps its animation.
    void SetFacing(Vector3 dir) { SetFacing(Vector2(dir.x, dir.z)); }
    void SetFacing(Vector2 dir);
    /// With its eyes alone: along the screen's axes, or the world's.
    void SetLookInDirection(Vector2 dir);
    void SetLookInDirectionFromWorldVector(Vector3 dir);
    static bool ShouldFlipX(int direction) { return direction >= 0 && direction <= 3; }
    void SetFlip() { SetFlip(_lastDirection); }
    void SetFlip(int direction);
    void ResetFlip();

    /// A jump on the spot, which is all animation.
    void DoJump(Action<> onComplete = {});
    /// A hop that raises the sprite and lasts that long.
    void DoJump(float totalTime, Action<> onComplete = {});
    void SetLifting();
    void SetDown(Action<> onComplete = {});
    void DoShake(Action<> onComplete = {});
    /// Ends any hop, lift or shake, without its completion.
    void ResetPosition();

    /// Of its shadow too.
    void SetRenderingEnabled(bool enable);
    void Pause(bool isPaused);
    void TickAnimation(float dt);

private:
    void Awake() { Init(); }
    void Init();
    void Show(std::string_view name);
    std::string_view StandingPose(int index) const;
    std::string_view WalkingPose(int index) const;
    static bool ShouldTurnOffShadow(std::string_view name);
    void SetShadowFollows(bool follows) const;
    void LeaveGround();
    void Land();

    Ref<SpriteMaterialHelper> _spriteMaterialHelper;
    Ref<SpriteAnimator> _animator;
    /// Above its resting place.
    float _jumpHeight = 0;
    TweenSettings _jumpTweenUp;
    TweenSettings _jumpTweenDown;
    ShakeSettings _shake;

    int _lastDirection = DEFAULT_DIRECTION_INDEX;
    /// Its resting place.
    Vector3 _localPosition;
    Tween _currentTween;
    Sequence _currentSequence;
    Ref<SpriteShadow> _spriteShadow;
    bool _isJumping = false;
    bool _isDirty = false;
    bool _hasInit = false;
    bool _xFlipped = false;
};

} // namespace Tarn
