#pragma once

#include "engine/core/Event.h"
#include "framework/runtime/BWBehaviour.h"
#include "game/flow/sprites/SpriteAnimationObject.h"

namespace Engine {
class SpriteRenderer;
class UIImage;
} // namespace Engine

namespace Tarn {

/// Plays frame-by-frame animations on a UI image or a sprite renderer; without either, on that of its own object.
///
/// A play answers the animator when it started something, for chaining `OnComplete`, and null otherwise. The sprite
/// changes at the next tick.
class SpriteAnimator final : public BWBehaviour {
    REFLECTED(SpriteAnimator, BWBehaviour);

public:
    /// Both carry the animation's name. The second fires at every end, also that of an animation that plays once.
    Event<const std::string&> OnAnimationPlayed;
    Event<const std::string&> OnAnimationLooped;

    SpriteAnimation* currentAnimation() const { return _currentAnimation.Get(); }
    SpriteAnimation* defaultAnimation() const;
    SpriteRenderer* spriteRenderer() const;
    UIImage* image() const;
    /// In frames.
    float animationTime() const { return _animationTime; }

    SpriteAnimator* Play(SpriteAnimation* spriteAnimation, int startFrame = 0);
    /// Answers the animator whenever the name is found.
    SpriteAnimator* Play(std::string_view name, int startFrame = 0);
    /// The current animation starts again only if it is paused.
    SpriteAnimator* PlayIfNotPlaying(SpriteAnimation* spriteAnimation, int startFrame = 0);
    SpriteAnimator* PlayIfNotPlaying(std::string_view name, int startFrame = 0);
    void Pause() { _paused = true; }
    void Resume() { _paused = false; }
    /// Called at every end of the current play. A start clears it.
    SpriteAnimator* OnComplete(Action<> onAnimationComplete);

    /// Makes it current, without unpausing or announcing it.
    void ChangeAnimation(SpriteAnimation* spriteAnimation);
    /// The current animation stays.
    void ChangeAnimationObject(Ref<SpriteAnimationObject> object) { _spriteAnimationObject = object; }
    void SetCurrentFrame(int frame);
    void SetCurrentAnimationTime(float time) { _animationTime = time; }
    int GetCurrentFrame() const;

    bool HasAnimation(std::string_view name) const { return Find(name) != nullptr; }
    /// False when it has no animations to look in: their file is missing from its content, or had an error of its own
    /// as it loaded. Asking for a name then gives no error.
    bool hasAnimations() const { return static_cast<bool>(_spriteAnimationObject); }
    /// Null, with an error, when there is none.
    SpriteAnimation* GetAnimationByName(std::string_view name) const;

    /// Advances and shows the frame. With 0 it only shows it.
    void TickUpdate(float dt);

private:
    using SpriteSetter = void (*)(SpriteAnimator& self, Ref<Sprite> sprite);

    void BWOnEnable();
    void BWLateUpdate(float deltaTime) { TickUpdate(deltaTime); }
    void BWOnDestroy() { _destroyed = true; }

    void ChooseTarget();
    SpriteAnimation* Find(std::string_view name) const;
    SpriteAnimation* FindToPlay(std::string_view name) const;
    bool hasFrames() const { return _currentAnimation && !_currentAnimation->Frames.empty(); }
    void Advance(float dt);

    bool _playAutomatically = false;
    Ref<SpriteAnimationObject> _spriteAnimationObject;
    Ref<SpriteRenderer> _spriteRenderer;
    Ref<UIImage> _image;

    Shared<SpriteAnimation> _currentAnimation;
    float _animationTime = 0;
    bool _paused = false;
    bool _destroyed = false;
    bool _animationCompleted = false;
    /// Null until an enable has found a target.
    SpriteSetter _spriteSetter = nullptr;
    Action<> _onAnimationComplete;
};

} // namespace Tarn
