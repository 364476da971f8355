/*
 * Plays frame animations by keeping a time that is counted in frames, not seconds. `Play` makes an
 * animation current, resets the state and announces it; after that, each late update advances the
 * time and hands the matching sprite to a setter. The setter is chosen at enable, so nothing is
 * shown before that. At the end of the frames the time jumps back for a loop or stays at the end
 * for a single play, and then the listeners are told. They may start another play from inside the
 * call, and the order of the steps allows for that.
 */
#include "game/flow/sprites/SpriteAnimator.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIImage.h"

namespace Tarn {

DESCRIBE(SpriteAnimator) {
    using C = SpriteAnimator;
    type.Field("_playAutomatically", &C::_playAutomatically);
    type.Field("_spriteAnimationObject", &C::_spriteAnimationObject);
    type.Field("_spriteRenderer", &C::_spriteRenderer).Field("_image", &C::_image);
}

SpriteAnimation* SpriteAnimator::defaultAnimation() const {
    if (!_spriteAnimationObject || _spriteAnimationObject->SpriteAnimations.empty())
        return nullptr;
    return _spriteAnimationObject->SpriteAnimations.front().Get();
}

SpriteRenderer* SpriteAnimator::spriteRenderer() const {
    return _spriteRenderer.Get();
}

UIImage* SpriteAnimator::image() const {
    return _image.Get();
}

SpriteAnimator* SpriteAnimator::Play(SpriteAnimation* spriteAnimation, int startFrame) {
    if (!spriteAnimation || spriteAnimation->Frames.empty()) {
        Log::Error("An null or invalid SpriteAnimation object was passed.", this);
        return nullptr;
    }
    _paused = false;
    // Must come before `SetCurrentFrame`, which checks against the current animation. As it also
    // resets the time to 0, an invalid start frame logs an error and the animation plays from its
    // first frame.
    ChangeAnimation(spriteAnimation);
    SetCurrentFrame(startFrame);
    OnAnimationPlayed.Fire(spriteAnimation->Name);
    return this;
}

SpriteAnimator* SpriteAnimator::Play(std::string_view name, int startFrame) {
    SpriteAnimation* animation = FindToPlay(name);
    if (!animation)
        return nullptr;
    Play(animation, startFrame);
    return this;
}

SpriteAnimator* SpriteAnimator::PlayIfNotPlaying(SpriteAnimation* spriteAnimation, int startFrame) {
    // An animation that has played once to its end is still current, so this does not start it
    // again; `Play` does.
    if (spriteAnimation && spriteAnimation == currentAnimation() && !_paused)
        return nullptr;
    return Play(spriteAnimation, startFrame);
}

SpriteAnimator* SpriteAnimator::PlayIfNotPlaying(std::string_view name, int startFrame) {
    // Compares names, not objects: after `ChangeAnimationObject`, an animation of the same name in
    // the new object counts as already playing.
    if (_currentAnimation && _currentAnimation->Name == name && !_paused)
        return nullptr;
    SpriteAnimation* animation = FindToPlay(name);
    return animation ? Play(animation, startFrame) : nullptr;
}

SpriteAnimator* SpriteAnimator::OnComplete(Action<> onAnimationComplete) {
    _onAnimationComplete = std::move(onAnimationComplete);
    return this;
}

void SpriteAnimator::ChangeAnimation(SpriteAnimation* spriteAnimation) {
    _currentAnimation = Shared<SpriteAnimation>(spriteAnimation);
    _animationTime = 0;
    _animationCompleted = false;
    _onAnimationComplete = {};
}

void SpriteAnimator::SetCurrentFrame(int frame) {
    // Without an animation the count is 0, so any index is refused.
    const int count = _currentAnimation ? _currentAnimation->frameCount() : 0;
    if (frame >= 0 && frame < count) {
        _animationTime = static_cast<float>(frame);
        return;
    }
    const std::string name = _currentAnimation ? _currentAnimation->Name : "";
    Log::Error(Format("Invalid frame index {0} for animation '{1}' with {2} frames", frame, name, count), this);
}

int SpriteAnimator::GetCurrentFrame() const {
    if (!hasFrames())
        return 0;
    // A time of 2.9 still shows frame 2. The lower bound covers a negative time, which
    // `SetCurrentAnimationTime` lets through.
    const int frame = Math::Max(Math::TruncateToInt(_animationTime), 0);
    switch (_currentAnimation->animationType) {
    // The time can lie past the end if it was set from outside: 9 in a loop of 4 frames shows
    // frame 1.
    case SpriteAnimationType::Looping: return frame % _currentAnimation->frameCount();
    // A finished play has its time at the frame count, so with 4 frames a time of 4 has to show
    // frame 3.
    case SpriteAnimationType::PlayOnce: return Math::Min(frame, _currentAnimation->frameCount() - 1);
    }
    return 0;
}

SpriteAnimation* SpriteAnimator::GetAnimationByName(std::string_view name) const {
    SpriteAnimation* animation = Find(name);
    if (!animation && hasAnimations())
        Log::Error(Format("Can't find animation named {0}", name), this);
    return animation;
}

void SpriteAnimator::TickUpdate(float dt) {
    if (_paused || !_spriteSetter || _destroyed || !hasFrames())
        return;
    // A finished play no longer advances, but its last frame is still written at each tick.
    if (!_animationCompleted)
        Advance(dt);
    // A listener may have changed the animation.
    if (hasFrames())
        _spriteSetter(*this, _currentAnimation->Frames[static_cast<std::size_t>(GetCurrentFrame())]);
}

void SpriteAnimator::Advance(float dt) {
    const SpriteAnimation& animation = *_currentAnimation;
    // A rate of 0 marks a still. It also must not reach the division below.
    if (animation.FPS == 0)
        return;
    const auto fps = static_cast<float>(animation.FPS);
    const auto count = static_cast<float>(animation.frameCount());
    _animationTime += fps * dt;
    // Apart from rounding, the limit is the frame count. With 8 frames at 10 per second, a time of
    // 7.9 and a step of 0.02 seconds give 8.1, which is past it.
    if (_animationTime < 1 / fps * count * fps)
        return;

    _animationCompleted = animation.animationType == SpriteAnimationType::PlayOnce;
    // The excess is dropped: from 8.1, a loop with a `LoopStart` of 2 goes on at exactly 2. The
    // state is written before anyone is told, or it would overwrite that of a play started by a
    // listener.
    _animationTime = _animationCompleted ? count : static_cast<float>(animation.LoopStart);
    // Comes before `_onAnimationComplete` is read. If a listener starts another play, that clears
    // the old callback, which then does not run.
    OnAnimationLooped.Fire(animation.Name);
    // A copy, since it may start another play.
    if (const Action<> onComplete = _onAnimationComplete)
        onComplete();
}

void SpriteAnimator::BWOnEnable() {
    // A target is kept over later enables; only while none has been found is the search repeated.
    if (!_spriteSetter)
        ChooseTarget();
    if (!_playAutomatically)
        return;
    // Each enable starts the default animation from its first frame, even if another was current.
    if (SpriteAnimation* animation = defaultAnimation())
        Play(animation);
    else if (hasAnimations())
        Log::Error("PlayAutomatically is set to TRUE but no default animations were found.", this);
}

void SpriteAnimator::ChooseTarget() {
    // Its own object is searched only when neither target was set. If there are both, the image is
    // used.
    if (!_image && !_spriteRenderer) {
        _image = GetComponent<UIImage>();
        _spriteRenderer = GetComponent<SpriteRenderer>();
    }
    // The setters capture nothing, as a plain function pointer requires, and so get the animator
    // as an argument.
    if (_image)
        _spriteSetter = [](SpriteAnimator& self, Ref<Sprite> sprite) { self._image->setSprite(sprite.Get()); };
    else if (_spriteRenderer)
        _spriteSetter = [](SpriteAnimator& self, Ref<Sprite> sprite) { self._spriteRenderer->setSprite(sprite); };
}

SpriteAnimation* SpriteAnimator::Find(std::string_view name) const {
    return _spriteAnimationObject ? _spriteAnimationObject->TryGetAnimation(name) : nullptr;
}

SpriteAnimation* SpriteAnimator::FindToPlay(std::string_view name) const {
    SpriteAnimation* animation = Find(name);
    if (!animation && hasAnimations())
        Log::Error(Format("Animation with name '{0}' not found", name), this);
    return animation;
}

} // namespace Tarn
