/*
 * Plays a user's fingers and keyboard. Whatever the gesture, its events go through `PostAndStep`
 * one at a time, so the engine is stepped between any two of them and a press never shares a step
 * with its release. Taps and drags are built from the single finger calls, with finger 0.
 */
#include "support/TestUI.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "support/TestEngine.h"

namespace Testing {

using namespace Engine;

namespace {

void PostAndStep(InputEvents::Any event) {
    Input::Post(std::move(event));
    TestEngine::Step();
}

} // namespace

Vector2 ScreenPointOf(const Component& onObject, Vector2 fraction) {
    // The object needs a `RectTransform` and a canvas on itself or above it; an inactive canvas
    // will do.
    const Ref<RectTransform> rect = onObject.GetComponent<RectTransform>();
    const Ref<Canvas> canvas = onObject.GetComponentInParent<Canvas>(Inactive::Include);
    const Vector3 world = onObject.transform().TransformPoint(Vector3(rect->rect().NormalizedToPoint(fraction)));
    const Camera* camera = canvas->eventCamera();
    // Without an event camera the world point already is the screen point.
    return (camera ? camera->WorldToScreenPoint(world) : world).xy();
}

void FingerDown(Vector2 point, int id) {
    PostAndStep(InputEvents::Finger{id, TouchPhase::Began, point});
}

void FingerMove(Vector2 point, int id) {
    PostAndStep(InputEvents::Finger{id, TouchPhase::Moved, point});
}

void FingerUp(Vector2 point, int id) {
    PostAndStep(InputEvents::Finger{id, TouchPhase::Ended, point});
}

void TapAt(Vector2 point) {
    FingerDown(point);
    FingerUp(point);
}

void TapOn(const Component& onObject) {
    TapAt(ScreenPointOf(onObject));
}

void DragFinger(Vector2 from, Vector2 to, int frames) {
    FingerDown(from);
    // With 10 frames the moves go to 0.1, 0.2 and so on up to 1.0 of the way, so the finger is at
    // `to` before it lifts there. With the two ends that makes 12 steps.
    for (int frame = 1; frame <= frames; ++frame)
        FingerMove(Vector2::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    FingerUp(to);
}

void StrikeKey(KeyCode key) {
    PostAndStep(InputEvents::Key{key, true});
    PostAndStep(InputEvents::Key{key, false});
}

void TypeText(std::string text) {
    PostAndStep(InputEvents::Text{std::move(text)});
}

} // namespace Testing
