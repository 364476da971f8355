/*
 * Turns the pointers of each frame into gesture events. In its phase the system first lets every
 * registered recognizer update its own copies of the touches it follows, then lets each judge them
 * by phase, drift and age. The stage carries what was decided from frame to frame: subclasses set
 * it, and the base puts it back once no finger is left. A touch that ended stays listed for one
 * round, so that the recognizers can see the end.
 */
#include "engine/input/Gestures.h"

#include "engine/core/Describe.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Roster.h"
#include "engine/scene/Time.h"
#include "engine/scene/Timing.h"

#include <algorithm>

namespace Engine {
namespace {

// At 254 dots per inch, 100 pixels are 100 / 254 * 2.54 = 1 cm.
float InCentimetres(Vector2 pixels) {
    constexpr float kCentimetresPerInch = 2.54F;
    return pixels.magnitude() / Screen::dpi() * kCentimetresPerInch;
}

// Divides by the number of touches, so there must be at least one; both callers check first.
Vector2 MeanOf(std::span<const Touch> touches, Vector2 Touch::* member) {
    Vector2 sum;
    for (const Touch& touch : touches)
        sum += touch.*member;
    return sum / static_cast<float>(touches.size());
}

bool IsAnyIn(TouchPhase phase, std::span<const Touch> touches) {
    return std::ranges::find(touches, phase, &Touch::phase) != touches.end();
}

} // namespace

/// Shows each frame's fingers to the recognizers.
class GestureSystem final : public System {
    REFLECTED(GestureSystem, System);

public:
    GestureSystem() { RunIn(Phase::Gestures, {this, &GestureSystem::Recognize}); }

    void Add(GestureRecognizer& recognizer) { _recognizers.Add(recognizer); }

    void Remove(GestureRecognizer& recognizer) {
        _recognizers.Remove(recognizer);
        // Fingers still down are forgotten too. If it is added again, it waits for a new one,
        // since `Follow` takes up a finger only in the frame in which it begins.
        recognizer._touches.clear();
        recognizer._stage = GestureRecognizer::Stage::Possible;
    }

private:
    void Recognize() {
        // In two rounds, so that the listener of one finds all the others up to date.
        _recognizers.ForEach([](GestureRecognizer& recognizer) { recognizer.Follow(Input::pointers()); });
        _recognizers.ForEach([](GestureRecognizer& recognizer) { recognizer.Recognize(); });
    }

    Roster<GestureRecognizer> _recognizers;
};

DESCRIBE(GestureSystem) {}

void Gestures::Add(GestureRecognizer& recognizer) {
    GetSystem<GestureSystem>().Add(recognizer);
}

void Gestures::Remove(const Ref<GestureRecognizer>& recognizer) {
    if (GestureSystem* system = FindSystem<GestureSystem>(); system && recognizer)
        system->Remove(*recognizer);
}

DESCRIBE(GestureRecognizer) {}

// With no touches `all_of` is true, so this is false.
bool GestureRecognizer::isTouched() const {
    return !std::ranges::all_of(_touches, &Touch::isOver);
}

// Needs at least one touch. The drift is the straight distance from the start, not the length of
// the path. The other fingers come from all pointers, so one outside `bounds` disturbs it as well.
bool GestureRecognizer::IsSteady(float maxDriftCm) const {
    const Touch& touch = _touches.front();
    const auto isOtherDown = [&](const Touch& other) { return other.id != touch.id && !other.isOver(); };
    return touch.phase != TouchPhase::Canceled && InCentimetres(touch.position - touch.startPosition) <= maxDriftCm &&
           std::ranges::none_of(Input::pointers(), isOtherDown);
}

bool GestureRecognizer::IsHeldFor(float seconds) const {
    const Touch& touch = _touches.front();
    return !touch.isOver() && HasReached(Time::unscaledTimeAsDouble(), touch.startTime + seconds);
}

void GestureRecognizer::Follow(std::span<const Touch> pointers) {
    // Has to come before the loop: a new press may reuse the id of one that ended, as the mouse
    // does, and must pass the checks for a new finger instead of overwriting the old one.
    std::erase_if(_touches, [](const Touch& touch) { return touch.isOver(); });
    if (_touches.empty())
        _stage = Stage::Possible;

    // A followed finger is updated wherever it goes, even out of `bounds`. One that was turned
    // away when it began stays out, because its later phases do not count as new.
    for (const Touch& pointer : pointers) {
        const bool isNew = pointer.phase == TouchPhase::Began && (!bounds || bounds->Contains(pointer.position));
        if (const auto known = std::ranges::find(_touches, pointer.id, &Touch::id); known != _touches.end())
            *known = pointer;
        else if (isNew && _touches.size() < _maxTouches)
            _touches.push_back(pointer);
    }
    if (!_touches.empty())
        _touchLocation = MeanOf(_touches, &Touch::position);
}

DESCRIBE(TapRecognizer) {}

// The stage stays `Possible` when a tap fires. It fires once all the same, since the lifted finger
// is gone from the list in the next frame. A cancelled finger is not steady and so fails.
void TapRecognizer::Recognize() {
    if (touches().empty() || _stage == Stage::Failed)
        return;
    // Only a finger that is seen to be down is late, so a slow frame never costs the player a tap.
    if (!IsSteady(_maxDriftCm) || IsHeldFor(_maxSeconds))
        _stage = Stage::Failed;
    else if (isReleased())
        onRecognized.Fire(*this);
}

DESCRIBE(LongPressRecognizer) {}

void LongPressRecognizer::Recognize() {
    if (touches().empty() || _stage == Stage::Failed)
        return;
    if (_stage == Stage::Recognized) {
        if (isReleased()) {
            _stage = Stage::Possible;
            onComplete.Fire(*this);
        }
    } else if (!IsSteady(_maxDriftCm)) {
        // Lasts until the finger is lifted, so one that strays and comes back does not start a
        // press.
        _stage = Stage::Failed;
    } else if (IsHeldFor(_minSeconds)) {
        _stage = Stage::Recognized;
        onRecognized.Fire(*this);
    }
}

DESCRIBE(PanRecognizer) {}

void PanRecognizer::Recognize() {
    if (touches().empty())
        return;
    // When the first finger leaves and the second stays, that one moves to the front, but it is
    // past `Began`, so the start point is kept.
    if (touches().front().phase == TouchPhase::Began) {
        _startPoint = touches().front().position;
        _unreported = {};
    }
    // A pan must end even when a listener of its last move throws.
    Guarded(this, [this] { Move(); });
    if (_stage == Stage::Recognized && isReleased())
        End();
}

void PanRecognizer::Move() {
    // The mean of the movements, not the movement of the mean: when a second finger lands at x =
    // 300 beside one resting at 100, the middle jumps by 100, but both deltas are 0.
    _unreported += MeanOf(touches(), &Touch::delta);
    // While idle, movement is saved up. With a minimum of 0.5 cm at 254 dots per inch, a first 30
    // pixels (0.3 cm) are held back; 30 more make 60 (0.6 cm), all reported at once.
    if (_unreported == Vector2::zero || (isIdle() && InCentimetres(_unreported) <= _minDistanceCm))
        return;
    _stage = Stage::Recognized;
    _deltaTranslation = std::exchange(_unreported, {});
    onRecognized.Fire(*this);
}

void PanRecognizer::End() {
    _stage = Stage::Possible;
    // `Follow` has worked this out from the lifted fingers, which are still listed.
    _endPoint = _touchLocation;
    (IsAnyIn(TouchPhase::Canceled, touches()) ? onCanceled : onComplete).Fire(*this);
}

DESCRIBE(PinchRecognizer) {}

// A lifted finger still counts in its last frame, so a pinch completes before the number falls
// below two.
void PinchRecognizer::Recognize() {
    if (touches().size() == 2)
        FollowFingers();
    else
        FollowWheel();
}

void PinchRecognizer::FollowFingers() {
    // Closer than this many pixels, two fingers have no distance to compare another with.
    constexpr float kShortestSpan = 1;
    const Touch& first = touches()[0];
    const Touch& second = touches()[1];
    const bool isEnding = first.isOver() || second.isOver();
    const float span = Vector2::Distance(first.position, second.position);
    // Taking off the deltas gives the places of the frame before. Fingers that were 100 pixels
    // apart and are now 120 give a ratio of 1.2.
    const float lastSpan = Vector2::Distance(first.position - first.delta, second.position - second.delta);
    // The second finger joined last. In its first frame there is no earlier distance between the
    // two.
    if (second.phase != TouchPhase::Began && Math::Min(span, lastSpan) >= kShortestSpan && span != lastSpan)
        Report(span / lastSpan);
    if (isEnding)
        Complete();
}

void PinchRecognizer::FollowWheel() {
    const Mouse& mouse = Input::mouse();
    const float ratio = mouse.pinchRatio();
    // `isnormal` turns away zero, infinity and NaN. The bounds are checked here because the wheel
    // has no finger for `Follow` to check.
    if (ratio == 1 || !std::isnormal(ratio) || (bounds && !bounds->Contains(mouse.position())))
        return;
    _touchLocation = mouse.position();
    Report(ratio);
    Complete();
}

void PinchRecognizer::Report(float ratio) {
    _stage = Stage::Recognized;
    _deltaScaleRatio = ratio;
    // Guarded, so that `Complete` is still reached when a listener throws.
    Guarded(this, [this] { onRecognized.Fire(*this); });
}

void PinchRecognizer::Complete() {
    if (std::exchange(_stage, Stage::Possible) == Stage::Recognized)
        onComplete.Fire(*this);
}

DESCRIBE(TouchPadRecognizer) {}

// Nothing fires in the frame in which the finger is lifted, since it no longer counts as down.
void TouchPadRecognizer::Recognize() {
    _stage = isTouched() ? Stage::Recognized : Stage::Possible;
    if (!isIdle())
        onRecognized.Fire(*this);
}

DESCRIBE(AnyTouchRecognizer) {}

void AnyTouchRecognizer::Recognize() {
    _stage = isTouched() ? Stage::Recognized : Stage::Possible;
}

} // namespace Engine
