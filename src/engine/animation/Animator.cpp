/*
 * Steps animators and writes what their controllers play to the transforms. AnimatorSystem ticks
 * the enabled ones in the phase that fits their update mode; Tick checks culling, and Step then
 * advances the run and the overlays, writes the pose, moves the root and delivers, in that order.
 * Playback lives in an AnimatorRun that run() makes on first use and Restart drops, so parameter
 * values, layer weights and current states last no longer than that run. Reads and writes go
 * through it and fall back to zero or to nothing when there is no controller.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorOverrideController.h"
#include "engine/animation/AnimatorRun.h"
#include "engine/animation/EnabledSet.h"
#include "engine/animation/Pose.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Frame.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Engine {
namespace {

using enum AnimatorParameterType;

// Values of every type are held as a double; the getters convert them on the way out.
double ValueOf(AnimatorRun* run, AnimatorName parameter, AnimatorParameterType type) {
    const double* value = run ? run->FindParameter(parameter, type) : nullptr;
    return value ? *value : 0;
}

void SetValue(AnimatorRun* run, AnimatorName parameter, AnimatorParameterType type, double newValue) {
    if (double* value = run ? run->FindParameter(parameter, type) : nullptr)
        *value = newValue;
}

/// One that plays nothing stands in for a missing layer.
const AnimatorRun::Layer& LayerOf(AnimatorRun* run, int index) {
    // Static because the function returns a reference to it.
    static constexpr AnimatorRun::Layer kMissing{.weight = 0};
    const AnimatorRun::Layer* layer = run ? run->FindLayer(index) : nullptr;
    return layer ? *layer : kMissing;
}

constexpr std::string_view kBoneNames[] = {"Hips",     "Spine",     "Chest",    "Neck",     "Head",
                                           "LeftHand", "RightHand", "LeftFoot", "RightFoot"};
// Bones are looked up by the enum's value, so the names must keep the enum's order. This catches a
// different count, but not a swapped pair.
static_assert(std::size(kBoneNames) == static_cast<std::size_t>(HumanBone::Count));

/// Depth first, the object itself left out.
Transform* FindNamedBelow(const Transform& root, std::string_view name) {
    for (int i = 0; i < root.childCount(); ++i) {
        Transform& child = root.GetChild(i);
        if (child.sceneObject().name() == name)
            return &child;
        // A child's whole subtree comes before its next sibling: a "Head" deep below the first
        // child wins over a second child that is itself named "Head".
        if (Transform* found = FindNamedBelow(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

class AnimatorSystem final : public System {
    REFLECTED(AnimatorSystem, System);

public:
    AnimatorSystem() {
        RunIn(Phase::FixedAnimators, Bind(this, [this] { Tick(true); }));
        RunIn(Phase::Animators, Bind(this, [this] { Tick(false); }));
    }

    EnabledSet<Animator> animators;

private:
    void Tick(bool isFixedStep) {
        animators.ForEach([isFixedStep](Animator& animator) {
            const AnimatorUpdateMode mode = animator.updateMode();
            // An animator runs in just one of the two phases: Physics in the fixed one, Scaled and
            // Unscaled in the other.
            if ((mode == AnimatorUpdateMode::Physics) == isFixedStep)
                animator.Tick(mode == AnimatorUpdateMode::Unscaled ? Time::unscaledDeltaTime() : Time::deltaTime());
        });
    }
};

DESCRIBE(AnimatorSystem) {}

DESCRIBE_ENUM(AnimatorUpdateMode, Scaled, Physics, Unscaled);
DESCRIBE_ENUM(AnimatorCullingMode, AlwaysAnimate, SkipWriting, Pause);
DESCRIBE_ENUM(HumanBone, Hips, Spine, Chest, Neck, Head, LeftHand, RightHand, LeftFoot, RightFoot, Count);

DESCRIBE(Animator) {
    type.Field("controller", &Animator::_controller)
        .Field("updateMode", &Animator::_updateMode)
        .Field("cullingMode", &Animator::_cullingMode)
        .Field("keepsStateWhileInactive", &Animator::_keepsStateWhileInactive)
        .Field("applyRootMotion", &Animator::_applyRootMotion)
        .Field("boneNames", &Animator::_boneNames)
        .Property("controller", &Animator::controller, &Animator::setController)
        .Method(
            "Play", [](Animator& self, const std::string& state) { self.Play(state); }, "state")
        .Method("SetTrigger", [](Animator& self, const std::string& name) { self.SetTrigger(name); }, "parameter");
}

void Animator::setController(AnimatorController* controller) {
    // Comes before the assignment, since Restart leaves the old states only while a controller is
    // still set.
    Restart();
    _controller = controller;
}

void Animator::setOverrideController(AnimatorOverrideController* overrides) {
    AnimatorController* base = overrides ? overrides->runtimeController() : _controller.Get();
    // With the same base the run is kept, so states and parameters carry on and only the clips
    // change. Null overrides take this path too, as the base is then the current controller.
    if (base != _controller.Get())
        setController(base);
    _overrides = overrides;
    // Remembered so that Step applies the overrides again only once their version has moved on.
    _overridesVersion = overrides ? overrides->version() : 0;
    if (_run)
        _run->setOverrides(overrides);
}

bool Animator::isInitialized() const {
    return _controller && sceneObject().activeInHierarchy();
}

std::span<const AnimatorParameter> Animator::parameters() const {
    return _controller ? _controller->parameters() : std::span<const AnimatorParameter>();
}

float Animator::GetFloat(AnimatorName parameter) const {
    return static_cast<float>(ValueOf(run(), parameter, Float));
}

void Animator::SetFloat(AnimatorName parameter, float value) {
    SetValue(run(), parameter, Float, value);
}

int Animator::GetInt(AnimatorName parameter) const {
    return static_cast<int>(ValueOf(run(), parameter, Int));
}

void Animator::SetInt(AnimatorName parameter, int value) {
    SetValue(run(), parameter, Int, value);
}

bool Animator::GetBool(AnimatorName parameter) const {
    // The lookup takes a type as well as a name, so a trigger has to be asked for separately.
    return ValueOf(run(), parameter, Bool) != 0 || ValueOf(run(), parameter, Trigger) != 0;
}

void Animator::SetBool(AnimatorName parameter, bool value) {
    SetValue(run(), parameter, Bool, value);
}

void Animator::SetTrigger(AnimatorName parameter) {
    SetValue(run(), parameter, Trigger, 1);
}

int Animator::layerCount() const {
    return _controller ? static_cast<int>(_controller->layers().size()) : 0;
}

int Animator::GetLayerIndex(std::string_view name) const {
    for (int i = 0; i < layerCount(); ++i) {
        if (_controller->layers()[i].name == name)
            return i;
    }
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    return LayerOf(run(), layer).weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // Calling run() first also makes the run if there is none yet, which is why _run can be used
    // right after it.
    if (AnimatorRun::Layer* found = run() ? _run->FindLayer(layer) : nullptr)
        found->weight = Math::Clamp01(weight);
}

bool Animator::HasState(int layer, AnimatorName state) const {
    return run() && _run->FindLayerWith(state, layer);
}

void Animator::Play(AnimatorName state, int layer, float normalizedTime) {
    AnimatorRun::Layer* found = run() ? _run->FindLayerWith(state, layer) : nullptr;
    if (!found)
        return;
    _run->JumpTo(*found, *found->definition->FindState(state), normalizedTime);
    // On an inactive or disabled animator the jump is only recorded, and shows with the next pose
    // written.
    if (isActiveAndEnabled())
        WritePose();
}

void Animator::CrossFade(AnimatorName state, float normalizedDuration, int layer) {
    AnimatorRun::Layer* found = run() ? _run->FindLayerWith(state, layer) : nullptr;
    if (!found)
        return;
    const AnimatorState& target = *found->definition->FindState(state);
    const AnimationClip* clip = _run->ClipOf(target);
    // Turns a fraction of the clip into seconds of play: 0.25 of a 2 second clip at speed 2 gives
    // 0.25 s. A state without a clip gives 0. ReadState refuses speeds of 0 and below, which this
    // division relies on.
    _run->FadeTo(*found, target, normalizedDuration * (clip ? clip->length() : 0) / target.speed);
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    return LayerOf(run(), layer).current.info();
}

AnimatorStateInfo Animator::NextState(int layer) const {
    return LayerOf(run(), layer).next.info();
}

bool Animator::IsInTransition(int layer) const {
    return LayerOf(run(), layer).next.state != nullptr;
}

float Animator::TransitionProgress(int layer) const {
    return LayerOf(run(), layer).fadeProgress();
}

void Animator::Advance(float seconds) {
    // Goes past Tick, so neither culling nor being disabled holds it back. Negative time counts as
    // 0.
    Step(std::max(0.0F, seconds), true);
}

void Animator::SetRootMotionHandler(Object& owner, IRootMotionHandler& handler) {
    // The handler is a plain pointer, used only after a check that the owner is still there. It
    // must therefore live at least as long as the owner.
    _rootMotionOwner = &owner;
    _rootMotionHandler = &handler;
}

void Animator::ClearRootMotionHandler() {
    _rootMotionOwner = nullptr;
    _rootMotionHandler = nullptr;
}

bool Animator::handlesRootMotion() const {
    return _applyRootMotion || (_rootMotionOwner && _rootMotionHandler);
}

Transform* Animator::GetBoneTransform(HumanBone bone) const {
    const auto index = static_cast<std::size_t>(bone);
    if (index >= std::size(kBoneNames))
        return nullptr;
    _bones.resize(std::size(kBoneNames));
    // Only a bone that was found is remembered; a missing one is searched for again at each call,
    // so it can turn up later. An empty name in _boneNames means the default name.
    if (!_bones[index]) {
        const std::string_view name =
            index < _boneNames.size() && !_boneNames[index].empty() ? _boneNames[index] : kBoneNames[index];
        _bones[index] = FindNamedBelow(transform(), name);
    }
    return _bones[index].Get();
}

void Animator::SetBoneName(HumanBone bone, std::string name) {
    const auto index = static_cast<std::size_t>(bone);
    if (index >= std::size(kBoneNames))
        return;
    _boneNames.resize(std::size(kBoneNames));
    _boneNames[index] = std::move(name);
    // Forgets every found bone, and each is looked for again when next asked for.
    _bones.clear();
}

void Animator::AddOverlay(IPoseSource& source) {
    // Drops overlays that are gone, and the source itself if it was already added. Adding it again
    // thus moves it to the top instead of blending it twice.
    std::erase_if(_overlays, [&](const Ref<IPoseSource>& overlay) { return !overlay || overlay == &source; });
    _overlays.emplace_back(source);
}

void Animator::WritePose() {
    if (!_pose)
        _pose = Make<Pose>(transform());
    Pose& pose = *_pose;
    // The pose must know before it is written whether the root is left to MoveRoot; otherwise the
    // clips' root values would be written as well as applied as motion.
    pose.setLeavesRoot(handlesRootMotion());
    pose.Begin();
    if (run())
        _run->BlendInto(pose);
    // Overlays come after the controller's layers, in the order they were added. They blend even
    // when there is no controller.
    for (const Ref<IPoseSource>& overlay : _overlays) {
        if (overlay)
            overlay->BlendInto(pose);
    }
    pose.Write();
}

void Animator::OnEnable() {
    GetSystem<AnimatorSystem>().animators.Add(*this);
}

void Animator::OnDisable() {
    GetSystem<AnimatorSystem>().animators.Remove(*this);
    _renderers.reset();
    // Disabling just the component leaves the object active, so the state is kept. An object being
    // destroyed is not restarted either, so its states are not left here.
    if (!_keepsStateWhileInactive && !sceneObject().activeInHierarchy() && !sceneObject().isBeingDestroyed())
        Restart();
}

void Animator::TearDown() {
    Component::TearDown();
    _controller = nullptr;
    _overrides = nullptr;
    // Dropped without Restart, so nothing more is delivered. With the controller gone as well,
    // run() gives null from here on.
    _run = nullptr;
    ClearRootMotionHandler();
}

AnimatorRun* Animator::run() const {
    if (!_controller)
        return nullptr;
    // Happens in const getters too, hence the mutable member: reading a parameter can be what
    // starts the run.
    if (!_run)
        _run = Make<AnimatorRun>(*_controller, _overrides.Get());
    return _run.Get();
}

void Animator::Restart() {
    if (_run && _controller) {
        // Leaving and delivering need the run, so both come before it is dropped. The next call of
        // run() makes a fresh one.
        _run->LeaveStates();
        _run->Deliver(*this);
    }
    _run = nullptr;
}

void Animator::Tick(float seconds) {
    // Out of sight, AlwaysAnimate still steps and writes, SkipWriting steps without writing, and
    // Pause does not step. The order of the test spares AlwaysAnimate the search for renderers.
    const bool isSeen = _cullingMode == AnimatorCullingMode::AlwaysAnimate || !IsOutOfSight();
    if (isSeen || _cullingMode == AnimatorCullingMode::SkipWriting)
        Step(seconds, isSeen);
}

void Animator::Step(float seconds, bool writesPose) {
    // Writing may deactivate the object, which drops the run.
    AnimatorRun* stepped = run();
    if (!stepped)
        return;
    // Picks up changes made inside the override controller since the last step, before the run
    // advances, so that this step already uses them.
    if (_overrides && _overrides->version() != _overridesVersion) {
        _overridesVersion = _overrides->version();
        stepped->setOverrides(_overrides.Get());
    }
    stepped->Advance(seconds);
    for (const Ref<IPoseSource>& overlay : _overlays) {
        if (overlay)
            overlay->Advance(seconds);
    }
    if (writesPose)
        WritePose();
    // Unseen, it still moves by its root motion: only a paused animator stands still.
    if (handlesRootMotion()) {
        MoveRoot();
    } else {
        // Cleared so that the motion of an earlier step is not reported once root motion is
        // switched off.
        _deltaPosition = Vector3::zero;
        _deltaRotation = Quaternion::identity;
    }
    // Comes last, so what it calls finds the pose written and the root moved.
    stepped->Deliver(*this);
}

void Animator::MoveRoot() {
    Vector3 position;
    Quaternion rotation;
    // Writing the pose may have dropped the run, and then there is nothing to measure.
    if (_run)
        _run->MeasureRootMotion(position, rotation);
    Transform& root = transform();
    const Vector3 scale = root.worldScale();
    // Takes the measured move from the object's own space to world space, scale first and rotation
    // after: (0, 0, 1) at a world scale of 2 becomes 2 units along the object's own z axis.
    _deltaPosition = root.rotation() * Vector3(position.x * scale.x, position.y * scale.y, position.z * scale.z);
    _deltaRotation = rotation;
    // Both deltas are stored by now, as the handler reads them from the animator. The object is
    // not moved here in that case; that is up to the handler.
    if (_rootMotionOwner && _rootMotionHandler) {
        _rootMotionHandler->OnAnimatorMove(*this);
        return;
    }
    root.SetPose(root.position() + _deltaPosition, root.rotation() * _deltaRotation);
}

bool Animator::IsOutOfSight() {
    // Inactive renderers are included, so one that is switched on later counts. One added later is
    // noticed only after OnDisable has reset the list.
    if (!_renderers)
        _renderers = GetComponentsInChildren<Renderer>(Inactive::Include);
    std::erase_if(*_renderers, [](const Ref<Renderer>& renderer) { return !renderer; });
    // The check for an empty list is needed because none_of holds for it: an animator without
    // renderers would otherwise count as out of sight.
    return !_renderers->empty() &&
           std::ranges::none_of(*_renderers, [](const Ref<Renderer>& renderer) { return renderer->isVisible(); });
}

} // namespace Engine
