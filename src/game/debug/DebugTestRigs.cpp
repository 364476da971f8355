/*
 * Holds three rigs for test scenes: one kicks an item at intervals, one steers a creature's
 * animation by clicks and menu commands, and one runs the swarm's area searches and logs how many
 * areas came back. The latter two offer their commands through `ShowCommands`, which they call in
 * `Start` and again in `OnDestroy`. In the animation tester a click stores the target in `_pos`,
 * and the commands turn it into a direction with `GetDir`.
 */
#include "game/debug/DebugTestRigs.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/input/Devices.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugShapes.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "framework/debug/DebugAttributes.h"
#include "framework/instancing/DebugService.h"
#include "game/creatures/QuimbleAnimationHelper.h"
#include "game/creatures/QuimbleSwarmManager.h"
#include "game/world/items/WorldInteractable.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

namespace {

/// Their commands stand in the debug overlay, as a test scene has no other panel for them.
void ShowCommands(Object& rig, bool isShown) {
    // Without a game instance, its services or a debug service the call does nothing, so a rig
    // also runs in a scene that has none of them, just without its buttons.
    if (!Game::doesInstanceExist() || !Game::instance()->services())
        return;
    const Ref<IDebugService> debug = Game::instance()->services()->GetDebugService();
    if (!debug)
        return;
    if (isShown)
        debug->RegisterDebuggableObject(&rig);
    else
        debug->UnregisterDebuggableObject(&rig);
}

} // namespace

DESCRIBE(AutoKickerScript) {
    type.Field("_force", &AutoKickerScript::_force).Field("_delayTimer", &AutoKickerScript::_delayTimer);
}

DESCRIBE(QuimbleAnimationTester) {
    using Self = QuimbleAnimationTester;
    // The class never assigns `_camera` itself, and `Update` ignores clicks while it is empty.
    type.Field("_camera", &Self::_camera);
    // The commands of the tester's panel.
    type.Method("SetRun", &Self::SetRun).With(MenuButton("Tests/Quimble Animation", "SetRun"));
    type.Method("SetIdle", &Self::SetIdle).With(MenuButton("Tests/Quimble Animation", "SetIdle"));
    type.Method("ToggleFire", &Self::ToggleFire).With(MenuButton("Tests/Quimble Animation", "ToggleFire"));
    type.Method("TogglePanic", &Self::TogglePanic).With(MenuButton("Tests/Quimble Animation", "TogglePanic"));
    type.Method("ToggleHappy", &Self::ToggleHappy).With(MenuButton("Tests/Quimble Animation", "ToggleHappy"));
    type.Method("ToggleSad", &Self::ToggleSad).With(MenuButton("Tests/Quimble Animation", "ToggleSad"));
}

DESCRIBE(DebugHelperScript) {
    using Self = DebugHelperScript;
    // `DebugSearch` passes both numbers, `DebugSearch2` only `_minX`.
    type.Field("_minX", &Self::_minX).Field("_minY", &Self::_minY);
    type.Method("DebugSearch", &Self::DebugSearch).With(MenuButton("Tests/Swarm", "Search Quads 2D"));
    type.Method("DebugSearch2", &Self::DebugSearch2).With(MenuButton("Tests/Swarm", "Search Quads Square"));
}

void AutoKickerScript::Start() {
    _worldInteractable = sceneObject().GetComponent<WorldInteractable>();
}

void AutoKickerScript::Update() {
    if (!_worldInteractable)
        return;
    WorldInteractable& item = *_worldInteractable;
    // Returning here also halts the timer, so the delay counts only time at rest.
    if (item.isMoving() || item.isDragging() || item.isGhost())
        return;
    // The timer begins at 0, so the first resting frame kicks at once. With a delay of 1.2 and
    // frames of 0.5 seconds it then goes 1.2, 0.7, 0.2, -0.3, and the fourth resting frame after
    // the kick gives the next one.
    if (_timer <= 0) {
        _timer = _delayTimer;
        // The flat direction is laid on the ground, its y becoming the world's z, so the kick has
        // no upward part. Normalising removes the random length, which leaves the strength to
        // `_force`.
        const Vector2 direction = Random::InsideUnitCircle().normalized();
        item.Kick({direction.x, 0, direction.y}, _force);
    } else {
        _timer -= Time::deltaTime();
    }
}

void QuimbleAnimationTester::Start() {
    _animation = FindInScenes<QuimbleAnimationHelper>();
    // The ground is the level plane through the origin, whatever the height of the scene's
    // terrain.
    _groundPlane = Plane(Vector3::up, 0.0F);
    DebugShapes::onPass().Add(this, &QuimbleAnimationTester::OnDrawGizmos);
    ShowCommands(*this, true);
}

void QuimbleAnimationTester::OnDestroy() {
    ShowCommands(*this, false);
}

void QuimbleAnimationTester::Update() {
    if (!Input::mouse().button(MouseButton::Left).wasPressedThisFrame || !_camera)
        return;
    const Ray ray = _camera->ScreenPointToRay(Input::mouse().position());
    // A ray parallel to the ground has no single point where it meets it.
    if (Math::Approximately(Vector3::Dot(ray.direction, _groundPlane.normal), 0))
        return;
    const std::optional<float> distance = _groundPlane.Raycast(ray);
    // A distance of zero or less lies at or behind the ray's origin, as when a camera above the
    // ground is clicked above the horizon. The earlier target then stays.
    if (!distance || *distance <= 0)
        return;
    // Must be set before `Refresh`, which derives the new direction from it.
    _pos = ray.GetPoint(*distance);
    Refresh();
}

void QuimbleAnimationTester::OnDrawGizmos() {
    if (!_animation)
        return;
    DebugShapes::DrawLine(_animation->transform().position(), _pos);
}

// Sends the direction anew without changing between idle and running.
void QuimbleAnimationTester::Refresh() {
    if (_isIdle)
        SetIdle();
    else
        SetRun();
}

void QuimbleAnimationTester::SetRun() {
    // Set even without an animation, so `isIdle` reports the last command.
    _isIdle = false;
    if (_animation)
        _animation->SetMovingDirection(GetDir());
}

void QuimbleAnimationTester::SetIdle() {
    _isIdle = true;
    if (_animation)
        _animation->SetStaticDirection(GetDir());
}

// Fire and panic end in `SetRun` and so leave the idle mode, while happy and sad go through
// `Refresh` and keep it: after `SetIdle`, `ToggleFire` makes `_isIdle` false, but `ToggleHappy`
// leaves it true.
void QuimbleAnimationTester::ToggleFire() {
    if (_animation)
        _animation->onFire = !_animation->onFire;
    SetRun();
}

void QuimbleAnimationTester::TogglePanic() {
    if (_animation)
        _animation->isPanic = !_animation->isPanic;
    SetRun();
}

void QuimbleAnimationTester::ToggleHappy() {
    if (_animation)
        _animation->isHappy = !_animation->isHappy;
    Refresh();
}

void QuimbleAnimationTester::ToggleSad() {
    if (_animation)
        _animation->isSad = !_animation->isSad;
    Refresh();
}

// The result is not normalised: a creature at (1, 0, 2) with its target at (4, 0, 6) gives (3, 4),
// of length 5.
Vector2 QuimbleAnimationTester::GetDir() const {
    if (!_animation)
        return {};
    const Vector3 from = _animation->transform().position();
    return {_pos.x - from.x, _pos.z - from.z};
}

void DebugHelperScript::Start() {
    ShowCommands(*this, true);
}

void DebugHelperScript::OnDestroy() {
    ShowCommands(*this, false);
}

void DebugHelperScript::DebugSearch() {
    _output = QuimbleSwarmManager::GetValidAreas(_minX, _minY);
    Log::Info(Format("got {0} items", _output.size()));
}

void DebugHelperScript::DebugSearch2() {
    // Cleared first, as the loop below appends. This also means that 0 is logged when there is no
    // swarm manager, not the count of an earlier search.
    _output.clear();
    if (const Ref<QuimbleSwarmManager> swarm = ServiceLocator::Get<QuimbleSwarmManager>()) {
        // The grouping by side is lost: one side with 2 areas and another with 3 give a flat list
        // of 5.
        for (const auto& [side, areas] : swarm->GetValidAreasSquare(_minX))
            _output.insert(_output.end(), areas.begin(), areas.end());
    }
    Log::Info(Format("got {0} items", _output.size()));
}

} // namespace Tarn
