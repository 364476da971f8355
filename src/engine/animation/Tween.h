#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Action.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"

#include <optional>

namespace Engine {

class Camera;
class CanvasGroup;
class RectTransform;
class Transform;
class TweenRun;
class UIImage;

/// As a number of cycles: until it is stopped.
inline constexpr int kEndless = -1;

enum class CycleMode {
    /// Every cycle goes from the start value to the end value.
    Restart,
    /// Every second cycle goes back.
    Alternate,
};

/// The timing of a tween, in seconds. The delays belong to each cycle.
struct TweenSettings {
    float duration = 0;
    Ease ease = Ease::OutQuad;
    int cycles = 1;
    CycleMode cycleMode = CycleMode::Restart;
    float startDelay = 0;
    float endDelay = 0;
    bool useUnscaledTime = false;
};

/// A tween's values with its timing.
struct Vector3TweenSettings {
    /// Without one it starts from the value that it finds.
    std::optional<Vector3> startValue;
    Vector3 endValue;
    TweenSettings settings;
};

struct ShakeSettings {
    /// The farthest that it strays along each axis.
    Vector3 strength;
    float duration = 0.5F;
    /// Swings a second.
    float frequency = 10;
    /// Whether the swings shrink as it goes on.
    bool diesDown = true;
    bool useUnscaledTime = false;
};

/// Names a tween or a sequence, which runs whether or not anybody keeps this. A routine may yield it, and goes on when
/// it is no longer alive.
class Tween {
public:
    Tween() = default;
    explicit Tween(Ref<TweenRun> run) : _run(run) {}

    /// From the call that starts it until it completes, is stopped or loses its target.
    bool isAlive() const { return static_cast<bool>(_run); }

    /// Leaves the value where it is and drops the completion. Safe from anywhere, and when it is not alive.
    void Stop() const;

    /// Replaces what is called when it reaches its end. It is no longer alive by then.
    Tween OnComplete(Action<> completion) const;

    operator Yield() const;

protected:
    friend class Sequence;

    Ref<TweenRun> _run;
};

/// Tweens, delays and callbacks, one after another. It ends early when the target of any of them is destroyed.
///
///     _hop = Sequence::Create()
///                .Chain(Tweens::LocalY(body, 1, {0.2F, Ease::OutQuad}))
///                .Chain(Tweens::LocalY(body, 0, {0.2F, Ease::InQuad}))
///                .ChainCallback({this, &Frog::Land});
class Sequence : public Tween {
public:
    Sequence() = default;

    /// Each further cycle first puts back the values that the first one started from.
    static Sequence Create(int cycles = 1, bool useUnscaledTime = false);

    /// Takes over a tween that was just made, with its completion. That tween's own handle goes stale.
    Sequence Chain(Tween tween) const;
    Sequence ChainDelay(float seconds) const;
    Sequence ChainCallback(Action<> callback) const;

private:
    explicit Sequence(Ref<TweenRun> run) : Tween(run) {}
};

/// Each starts a tween, which takes its first step in the frame's next tween phase. It reads its start value then, or
/// after its delay, and ends without completing when its target is destroyed. Of two tweens on one value only the one
/// that began later writes it; the other still runs to its completion.
namespace Tweens {

/// The target is the owner of `onValue`, if that has one.
Tween Float(float from, float to, const TweenSettings& settings, Action<float> onValue);

Tween Position(Transform& target, Vector3 to, const TweenSettings& settings);
/// The height in the world.
Tween PositionY(Transform& target, float to, const TweenSettings& settings);
Tween LocalY(Transform& target, float to, const TweenSettings& settings);
Tween Scale(Transform& target, Vector3 to, const TweenSettings& settings);
Tween Scale(Transform& target, const Vector3TweenSettings& settings);
/// Shakes the local position, and ends where it began.
Tween Shake(Transform& target, const ShakeSettings& settings);

Tween AnchoredPosition(RectTransform& target, Vector2 to, const TweenSettings& settings);
/// The rectangle's `sizeDelta`.
Tween Size(RectTransform& target, Vector2 to, const TweenSettings& settings);
Tween Alpha(CanvasGroup& target, float to, const TweenSettings& settings);
Tween Fill(UIImage& target, float to, const TweenSettings& settings);

Tween OrthographicSize(Camera& target, float to, const TweenSettings& settings);

} // namespace Tweens
} // namespace Engine
