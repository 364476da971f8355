/*
 * Turns a creature's direction and mood flags into an animation name, a mirrored or plain sprite,
 * and vertical tweens. A 2D direction becomes an index from 0 to 7, which is kept as the last
 * direction and chooses both the flip and the pose. Poses go through `PlayIfNotPlaying`, so
 * repeating a call each frame does not restart them, while named one-shots start afresh. Hops,
 * lifts and shakes move the local position around the resting place that `Init` records, and
 * `ResetPosition` brings it back there.
 */
#include "game/creatures/QuimbleAnimationHelper.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "framework/runtime/ActionHelper.h"
#include "game/flow/sprites/SpriteAnimator.h"
#include "game/flow/sprites/SpriteMaterialHelper.h"
#include "game/flow/sprites/SpriteShadow.h"

#include <array>

namespace Tarn {

namespace {

constexpr int kDirectionCount = 8;
using NamesByDirection = std::array<std::string_view, kDirectionCount>;

// Four poses serve eight directions, two neighbours each: north-west (1) shares north's, and
// south-west (3) shares west's.
constexpr NamesByDirection staticDirections{"Static N", "Static N", "Static W", "Static W",
                                            "Static S", "Static S", "Static E", "Static E"};
// Only a back and a front view exist. `SetFlip` mirrors them for indices 0 to 3, so 3 and 4 play
// the same animation, the first one mirrored.
constexpr NamesByDirection runDirections{"Walk Back NE",  "Walk Back NE",  "Walk Front NE", "Walk Front NE",
                                         "Walk Front NE", "Walk Front NE", "Walk Back NE",  "Walk Back NE"};
constexpr NamesByDirection lookDirections{"Idle Eye Direction N",  "Idle Eye Direction NW", "Idle Eye Direction W",
                                          "Idle Eye Direction SW", "Idle Eye Direction S",  "Idle Eye Direction SE",
                                          "Idle Eye Direction E",  "Idle Eye Direction NE"};

constexpr int kRoundaboutFramesPerSeat = 2;

std::string_view AnimationOf(QuimbleEmote emote) {
    switch (emote) {
    case QuimbleEmote::Bored: return "Bored Kick Rock E";
    case QuimbleEmote::Rotund: return "Full Rotund";
    case QuimbleEmote::Shock: return "React to Killing E";
    case QuimbleEmote::Defleshing: return "Defleshing";
    case QuimbleEmote::Frustration: return "Sing E";
    case QuimbleEmote::Clean: return "Happy";
    case QuimbleEmote::Jump: break;
    }
    // `Jump` ends here with an empty name, which `HasAnimation` rejects.
    return {};
}

} // namespace

DESCRIBE_ENUM(QuimbleEmote, Jump, Bored, Rotund, Shock, Defleshing, Frustration, Clean);

DESCRIBE(QuimbleAnimationHelper) {
    type.Field("_spriteMaterialHelper", &QuimbleAnimationHelper::_spriteMaterialHelper)
        .Field("_animator", &QuimbleAnimationHelper::_animator)
        .Field("_jumpHeight", &QuimbleAnimationHelper::_jumpHeight)
        .Field("_jumpTweenUp", &QuimbleAnimationHelper::_jumpTweenUp)
        .Field("_jumpTweenDown", &QuimbleAnimationHelper::_jumpTweenDown)
        .Field("_shake", &QuimbleAnimationHelper::_shake);
}

// Runs once, from `Awake` or from an earlier call that needs it. The resting place must be read
// before any tween moves the transform, or later hops would land at the wrong height.
void QuimbleAnimationHelper::Init() {
    if (std::exchange(_hasInit, true))
        return;
    _localPosition = transform().localPosition();
    _spriteShadow = GetComponentInChildren<SpriteShadow>();
    SetShadowFollows(false);
    if (!_spriteMaterialHelper)
        _spriteMaterialHelper = GetComponent<SpriteMaterialHelper>();
}

SpriteMaterialHelper& QuimbleAnimationHelper::spriteMaterialHelper() {
    Init();
    return *_spriteMaterialHelper;
}

// The dirt amount is all or nothing here: 1 or 0.
void QuimbleAnimationHelper::setIsDirty(bool isDirty) {
    _isDirty = isDirty;
    spriteMaterialHelper().SetDirtyAmount(isDirty ? 1 : 0);
}

bool QuimbleAnimationHelper::HasAnimation(std::string_view name) const {
    return !name.empty() && _animator->HasAnimation(name);
}

// An unknown name still completes, so a caller waiting on `onComplete` is not left hanging. The
// error is logged only if the animator has animations at all.
void QuimbleAnimationHelper::PlayAnimationByName(std::string_view name, Action<> onComplete) {
    if (!HasAnimation(name)) {
        if (_animator->hasAnimations())
            Log::Error(Format("no animation with name {0}", name), this);
        return onComplete();
    }
    // In this class only `SetRenderingEnabled(true)` turns the shadow on again.
    if (_spriteShadow && ShouldTurnOffShadow(name))
        _spriteShadow->EnableRendering(false);
    SetFlip();
    _animator->Play(name)->OnComplete(std::move(onComplete));
}

bool QuimbleAnimationHelper::ShouldTurnOffShadow(std::string_view name) {
    return name == "Mitosis" || name == "Mitosis No Blood" || name == "Mitosis Cutscene" ||
           name == "Mitosis Cutscene No Blood";
}

void QuimbleAnimationHelper::PlayAnimationByEmote(QuimbleEmote emote, Action<> onComplete) {
    PlayAnimationByName(AnimationOf(emote), std::move(onComplete));
}

// Resetting the flip also makes the default direction the last one, so a later `SetIdle` faces
// that way and not where the creature looked before.
void QuimbleAnimationHelper::SetMitosisAnimation(Action<> onComplete) {
    ResetFlip();
    PlayAnimationByName("Mitosis No Blood", std::move(onComplete));
}

void QuimbleAnimationHelper::SetBathing() {
    ResetFlip();
    Show("Bathing Loop");
}

// Each seat runs two frames ahead of the one before: seat 3 of a ride at frame 10 asks for frame
// 16, wrapped to the animation's length. The lower bound of 1 keeps an animation without frames
// from making the divisor zero.
void QuimbleAnimationHelper::DoRoundabout(int index, int frame) {
    ResetFlip();
    if (SpriteAnimation* ride = _animator->GetAnimationByName("Roundabout"))
        _animator->Play(ride,
                        Math::Remainder(frame + kRoundaboutFramesPerSeat * index, std::max(ride->frameCount(), 1)));
}

void QuimbleAnimationHelper::Show(std::string_view name) {
    SetFlip();
    _animator->PlayIfNotPlaying(name);
}

int QuimbleAnimationHelper::DirectionToIndex(Vector2 dir, int sliceCount) {
    const float slice = 360 / static_cast<float>(sliceCount);
    // Half a slice is added so that each index is centred on its direction. With eight slices,
    // west is 90 + 22.5 = 112.5 degrees, and 112.5 / 45 floors to 2.
    float angle = Vector2::SignedAngle(Vector2::up, dir) + slice / 2;
    if (angle < 0)
        angle += 360;
    const int index = Math::FloorToInt(angle / slice);
    // A tiny negative angle can round to exactly 360 once 360 is added, which would give index 8;
    // that is north again, so 0.
    return index < sliceCount ? index : 0;
}

void QuimbleAnimationHelper::SetStaticDirection(Vector2 dir) {
    _lastDirection = DirectionToIndex(dir, kDirectionCount);
    SetStaticDirection(_lastDirection);
}

void QuimbleAnimationHelper::SetStaticDirection(int index) {
    Init();
    SetFlip(index);
    _animator->PlayIfNotPlaying(StandingPose(index));
}

// The first match wins: possession hides every mood, and panic comes before happiness. Sickness
// suppresses only the happy pose, so a creature that is happy, sick and sad stands as "Sad".
std::string_view QuimbleAnimationHelper::StandingPose(int index) const {
    if (isPossessed)
        return staticDirections.at(index);
    if (isPanic)
        return "Panic Run";
    if (isHappy && !isSick)
        return "Happy";
    if (isSad)
        return "Sad";
    return isCarryingObject ? "Lift Idle" : staticDirections.at(index);
}

void QuimbleAnimationHelper::SetMovingDirection(Vector2 dir) {
    _lastDirection = DirectionToIndex(dir, kDirectionCount);
    SetMovingDirection(_lastDirection);
}

void QuimbleAnimationHelper::SetMovingDirection(int index) {
    Init();
    SetFlip(index);
    _animator->PlayIfNotPlaying(WalkingPose(index));
}

// The order differs from standing: happiness and sadness come before fire and panic, so a creature
// both happy and panicking stands in "Panic Run" but walks in "Happy Walk". The jump check keeps a
// timed hop's animation while the creature moves.
std::string_view QuimbleAnimationHelper::WalkingPose(int index) const {
    if (isPossessed)
        return runDirections.at(index);
    if (_isJumping)
        return "Jump";
    if (isHappy && !isSick)
        return "Happy Walk";
    if (isSad)
        return "Sad Walk";
    if (onFire)
        return "Panic Run Fire";
    if (isPanic)
        return "Panic Run";
    if (isCarryingObject)
        return "Lift Walk";
    return isHomed && !isSick ? "Walk Homed NE" : runDirections.at(index);
}

void QuimbleAnimationHelper::SetDirection(Vector2 dir) {
    // The squared length is compared, so this means shorter than 0.01.
    if (dir.sqrMagnitude() < 0.0001F)
        SetIdle();
    else
        SetMovingDirection(dir);
}

void QuimbleAnimationHelper::SetFacing(Vector2 dir) {
    _lastDirection = DirectionToIndex(dir, kDirectionCount);
    SetFlip();
}

void QuimbleAnimationHelper::SetLookInDirection(Vector2 dir) {
    // A mirrored sprite shows its eyes mirrored too, so x is negated first. To look west when
    // flipped, it plays the eastern animation.
    const Vector2 inSprite(_xFlipped ? -dir.x : dir.x, dir.y);
    _animator->PlayIfNotPlaying(lookDirections[DirectionToIndex(inSprite, kDirectionCount)]);
}

void QuimbleAnimationHelper::SetLookInDirectionFromWorldVector(Vector3 dir) {
    // The camera looks along the world's diagonal.
    const Vector3 scaled = dir.normalized() * 0.7071F;
    // Turns the vector by 45 degrees, with 0.7071 as the sine and cosine. World north (0, 0, 1)
    // becomes about (-0.71, 0.71), up and to the left on the screen. Height is dropped.
    SetLookInDirection({scaled.x - scaled.z, scaled.x + scaled.z});
}

void QuimbleAnimationHelper::SetFlip(int direction) {
    const bool flipped = ShouldFlipX(direction);
    // The renderer is touched only on a change, so `_xFlipped` must stay in step with it.
    if (std::exchange(_xFlipped, flipped) != flipped)
        _animator->spriteRenderer()->setFlipX(flipped);
}

void QuimbleAnimationHelper::ResetFlip() {
    _lastDirection = DEFAULT_DIRECTION_INDEX;
    SetFlip();
}

void QuimbleAnimationHelper::DoJump(Action<> onComplete) {
    PlayAnimationByName("Jump Variant A", Bind(this, [this, onComplete] {
                            // Idle comes before the callback, so that an animation the callback
                            // starts is not replaced.
                            SetIdle();
                            ActionHelper::FireAction(onComplete);
                        }));
}

// Each half takes half of the time, so 0.6 seconds gives 0.3 up and 0.3 down; of the tween
// settings only the easing is used. `Land` is chained before `onComplete`, which therefore finds
// `isJumping` false.
void QuimbleAnimationHelper::DoJump(float totalTime, Action<> onComplete) {
    LeaveGround();
    _isJumping = true;
    const float half = totalTime / 2;
    _currentSequence =
        Sequence::Create()
            .Chain(Tweens::LocalY(transform(), _localPosition.y + _jumpHeight, {half, _jumpTweenUp.ease}))
            .Chain(Tweens::LocalY(transform(), _localPosition.y, {half, _jumpTweenDown.ease}))
            .ChainCallback({this, &QuimbleAnimationHelper::Land});
    if (onComplete)
        _currentSequence.ChainCallback(std::move(onComplete));
}

// Stays raised until `SetDown` or `ResetPosition`. `isJumping` is not set, so walking meanwhile
// takes its usual pose.
void QuimbleAnimationHelper::SetLifting() {
    LeaveGround();
    _currentTween = Tweens::LocalY(transform(), _localPosition.y + _jumpHeight, _jumpTweenUp);
}

void QuimbleAnimationHelper::SetDown(Action<> onComplete) {
    _currentTween =
        Tweens::LocalY(transform(), _localPosition.y, _jumpTweenDown).OnComplete(Bind(this, [this, onComplete] {
            Land();
            onComplete();
        }));
}

void QuimbleAnimationHelper::DoShake(Action<> onComplete) {
    _currentTween = Tweens::Shake(transform(), _shake).OnComplete(std::move(onComplete));
}

void QuimbleAnimationHelper::LeaveGround() {
    SetShadowFollows(true);
    Show("Jump");
}

// Plays the plain standing pose for the last direction, whatever the mood; the flags count again
// from the next pose call.
void QuimbleAnimationHelper::Land() {
    _isJumping = false;
    SetShadowFollows(false);
    _animator->Play(staticDirections[_lastDirection]);
}

// The tweens stop first, or they would go on moving the transform after it is put back. The
// animation is left as it is.
void QuimbleAnimationHelper::ResetPosition() {
    _isJumping = false;
    _currentTween.Stop();
    _currentSequence.Stop();
    transform().setLocalPosition(_localPosition);
    SetShadowFollows(false);
}

// Updating is on only from `LeaveGround` until `Land` or `ResetPosition`. A creature without a
// shadow is fine.
void QuimbleAnimationHelper::SetShadowFollows(bool follows) const {
    if (_spriteShadow)
        _spriteShadow->EnableUpdating(follows);
}

void QuimbleAnimationHelper::SetRenderingEnabled(bool enable) {
    _animator->spriteRenderer()->setEnabled(enable);
    if (_spriteShadow)
        _spriteShadow->EnableRendering(enable);
}

void QuimbleAnimationHelper::Pause(bool isPaused) {
    if (isPaused)
        _animator->Pause();
    else
        _animator->Resume();
}

void QuimbleAnimationHelper::TickAnimation(float dt) {
    _animator->TickUpdate(dt);
}

} // namespace Tarn
