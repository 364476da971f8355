#pragma once

#include "engine/core/Event.h"
#include "engine/input/Devices.h"
#include "engine/math/Geometry.h"

#include <optional>

namespace Engine {

/// Follows the fingers that come down while it is registered, and reports one kind of gesture. All recognizers see the
/// same fingers, and none cancels another. Places are in screen pixels and times in unscaled seconds.
class GestureRecognizer : public Object {
    REFLECTED(GestureRecognizer, Object);

public:
    /// Fingers that come down outside are not followed.
    std::optional<Rect> bounds;

    /// The middle of its fingers, or where that was when they were lifted.
    Vector2 touchLocation() const { return _touchLocation; }
    /// True unless its gesture has been recognized and is still going on.
    bool isIdle() const { return _stage != Stage::Recognized; }

protected:
    /// It goes back to `Possible` when its last finger has been lifted.
    enum class Stage { Possible, Recognized, Failed };

    explicit GestureRecognizer(std::size_t maxTouches) : _maxTouches(maxTouches) {}

    /// Called in every frame. It changes its state before it fires an event, since listeners may throw.
    virtual void Recognize() = 0;

    /// Those that it follows, with the ones that ended in this frame.
    std::span<const Touch> touches() const { return _touches; }
    /// Whether any of its fingers is down.
    bool isTouched() const;
    /// Whether its last finger was lifted or cancelled in this frame.
    bool isReleased() const { return !_touches.empty() && !isTouched(); }
    /// Whether its finger was lifted or rests within that distance of where it began, and no other is down.
    bool IsSteady(float maxDriftCm) const;
    /// Whether its finger is still down, and has been for that long.
    bool IsHeldFor(float seconds) const;

    Stage _stage = Stage::Possible;
    Vector2 _touchLocation;

private:
    friend class GestureSystem;

    void Follow(std::span<const Touch> pointers);

    std::size_t _maxTouches;
    std::vector<Touch> _touches;
};

/// One finger that is lifted soon, and near where it came down.
class TapRecognizer final : public GestureRecognizer {
    REFLECTED(TapRecognizer, GestureRecognizer);

public:
    Event<TapRecognizer&> onRecognized;

    explicit TapRecognizer(float maxSeconds = 0.5F, float maxDriftCm = 1)
        : GestureRecognizer(1), _maxSeconds(maxSeconds), _maxDriftCm(maxDriftCm) {}

private:
    void Recognize() override;

    float _maxSeconds;
    float _maxDriftCm;
};

/// One finger that rests. Once it has been recognized, it may move and be joined by others.
class LongPressRecognizer final : public GestureRecognizer {
    REFLECTED(LongPressRecognizer, GestureRecognizer);

public:
    Event<LongPressRecognizer&> onRecognized;
    /// The finger of a recognized press was lifted or cancelled.
    Event<LongPressRecognizer&> onComplete;

    explicit LongPressRecognizer(float minSeconds = 0.5F, float maxDriftCm = 1)
        : GestureRecognizer(1), _minSeconds(minSeconds), _maxDriftCm(maxDriftCm) {}

private:
    void Recognize() override;

    float _minSeconds;
    float _maxDriftCm;
};

/// One or two fingers that move. A finger that joins or leaves causes no jump in the translation.
class PanRecognizer final : public GestureRecognizer {
    REFLECTED(PanRecognizer, GestureRecognizer);

public:
    /// In every frame in which it moves.
    Event<PanRecognizer&> onRecognized;
    /// One of these ends every recognized pan.
    Event<PanRecognizer&> onComplete;
    Event<PanRecognizer&> onCanceled;

    explicit PanRecognizer(float minDistanceCm = 0.5F) : GestureRecognizer(2), _minDistanceCm(minDistanceCm) {}

    /// The movement since the last event; in the first, since the finger came down.
    Vector2 deltaTranslation() const { return _deltaTranslation; }
    /// Where its first finger came down, and where its last was lifted.
    Vector2 startPoint() const { return _startPoint; }
    Vector2 endPoint() const { return _endPoint; }

private:
    void Recognize() override;
    void Move();
    void End();

    float _minDistanceCm;
    Vector2 _unreported;
    Vector2 _deltaTranslation;
    Vector2 _startPoint;
    Vector2 _endPoint;
};

/// Two fingers whose distance changes. A turn of the mouse's wheel is a whole pinch at the cursor within one frame.
class PinchRecognizer final : public GestureRecognizer {
    REFLECTED(PinchRecognizer, GestureRecognizer);

public:
    /// In every frame in which the distance changes.
    Event<PinchRecognizer&> onRecognized;
    /// A finger of a recognized pinch was lifted or cancelled.
    Event<PinchRecognizer&> onComplete;

    PinchRecognizer() : GestureRecognizer(2) {}

    /// The distance of the fingers over the one before. Always positive and finite.
    float deltaScaleRatio() const { return _deltaScaleRatio; }
    /// The same as a change: above 0 when they part.
    float deltaScale() const { return _deltaScaleRatio - 1; }

private:
    void Recognize() override;
    void FollowFingers();
    void FollowWheel();
    void Report(float ratio);
    void Complete();

    float _deltaScaleRatio = 1;
};

/// A finger on a part of the screen.
class TouchPadRecognizer final : public GestureRecognizer {
    REFLECTED(TouchPadRecognizer, GestureRecognizer);

public:
    /// In every frame in which the finger is down.
    Event<TouchPadRecognizer&> onRecognized;

    /// Without an area it covers the screen, whatever size that takes.
    explicit TouchPadRecognizer(std::optional<Rect> area = {}) : GestureRecognizer(1) { bounds = area; }

private:
    void Recognize() override;
};

/// Follows all fingers, for whoever wants to know their `touchLocation`. It is idle while there are none.
class AnyTouchRecognizer final : public GestureRecognizer {
    REFLECTED(AnyTouchRecognizer, GestureRecognizer);

public:
    AnyTouchRecognizer() : GestureRecognizer(SIZE_MAX) {}

private:
    void Recognize() override;
};

/// The recognizers that are at work. They report at the start of a frame, in the order in which they were added.
namespace Gestures {

/// The caller keeps it in an `Own`; destroying it removes it. Adding it twice changes nothing.
void Add(GestureRecognizer& recognizer);
/// A gesture that is going on ends without an event.
void Remove(const Ref<GestureRecognizer>& recognizer);

} // namespace Gestures
} // namespace Engine
