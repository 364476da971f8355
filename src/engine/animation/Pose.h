#pragma once

#include "engine/animation/AnimatedProperty.h"

#include <deque>
#include <unordered_map>
#include <vector>

namespace Engine {

class AnimationClip;
class AvatarMask;
class Pose;

/// Something that lays clips over an animator's own.
class IPoseSource {
public:
    virtual ~IPoseSource() = default;

    /// Begins a layer of its own for each thing that it blends.
    virtual void BlendInto(Pose& pose) = 0;
    /// As the animator that it lies on moves on, before it blends.
    virtual void Advance(double /*seconds*/) {}
};

/// Blends clips for one object and those below it, layer upon layer, and writes the result. A property that no clip
/// of the present blend has is left alone. Under the first layer lies the value that it had when clips took it over.
class Pose final : public Object {
    REFLECTED(Pose, Object);

public:
    explicit Pose(Transform& root);

    const Ref<Transform>& root() const { return _root; }

    /// Starts a new blend, at its first layer.
    void Begin();
    void BeginLayer();
    /// Lays the clip at `seconds` over the layers below with `weight`. That replaces `share` of what this layer has so
    /// far, which makes a cross-fade. A value that changes in steps goes with the larger half. With a mask, only the
    /// objects that it lets through take part.
    void Blend(const AnimationClip& clip, double seconds, float weight = 1, float share = 1,
               const AvatarMask* mask = nullptr);
    /// What is written may call back, also into this pose.
    void Write();
    /// Leaves the position and rotation of the root to root motion: they are blended but not written.
    void setLeavesRoot(bool leaves) { _leavesRoot = leaves; }

private:
    struct Sample {
        Vector4 numbers;
        /// Null for the slot's resting value.
        const Value* value = nullptr;
    };

    struct Slot {
        AnimatedProperty property;
        Ref<Object> target;
        Value restingValue;
        Vector4 restingNumbers;
        Sample below;
        Sample blended;
        bool isInBlend = false;
        bool wasInBlend = false;
    };

    /// One for each of its curves.
    const std::vector<Slot*>& SlotsOf(const AnimationClip& clip);
    Slot& SlotFor(const AnimatedProperty& property);
    /// False when the slot has no target.
    bool JoinBlend(Slot& slot);

    Ref<Transform> _root;
    bool _leavesRoot = false;
    std::deque<Slot> _slots;
    std::unordered_map<Ref<const AnimationClip>, std::vector<Slot*>> _slotsByClip;
};

} // namespace Engine
