/*
 * Gathers the values of several clips in slots, one for each property address, and writes them to
 * their targets at the end. A blend is `Begin`, then `Blend` for the clips of a layer, with
 * `BeginLayer` before each further layer, then `Write`. A slot joins when the first clip of the
 * blend touches it, and starts from its resting value. Slots live in a deque because the lists
 * kept for clips point at them, and adding to its end leaves those pointers valid.
 */
#include "engine/animation/Pose.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AvatarMask.h"
#include "engine/core/Describe.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

/// Exact at a weight of 1.
Vector4 Mix(Vector4 from, Vector4 to, float weight) {
    return weight >= 1 ? to : Vector4::Lerp(from, to, weight);
}

} // namespace

DESCRIBE(Pose) {}

Pose::Pose(Transform& root) : _root(root) {}

void Pose::Begin() {
    // What took part last time still has a valid resting value. A slot that sat out a blend has
    // its value read afresh when it returns.
    for (Slot& slot : _slots)
        slot.wasInBlend = std::exchange(slot.isInBlend, false);
}

void Pose::BeginLayer() {
    // Fixes the result so far as the base that this layer's clips are laid over.
    for (Slot& slot : _slots)
        slot.below = slot.blended;
}

void Pose::Blend(const AnimationClip& clip, double seconds, float weight, float share, const AvatarMask* mask) {
    const float time = clip.LocalTime(seconds);
    const std::vector<Slot*>& slots = SlotsOf(clip);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Slot& slot = *slots[i];
        // `SlotsOf` lists slots in the order of the curves, so one index serves both. The list is
        // made once, so a clip's curves must keep their number and order.
        const PropertyCurve& curve = clip.curves()[i];
        if (mask && !mask->IsTransformActive(slot.property.path()))
            continue;
        if (!JoinBlend(slot))
            continue;
        if (slot.property.isBlended()) {
            // Over 0, a curve at 10 with weight 0.5 is laid at 5, and a share of 1 takes that
            // whole. A second clip laid at 8 with a share of 0.25 then gives 5.75.
            const Vector4 laid = Mix(slot.below.numbers, curve.NumbersAt(time), weight);
            slot.blended.numbers = Mix(slot.blended.numbers, laid, share);
        } else if (share >= 0.5F) {
            // Keeps an address and no copy, so the curve's value has to last until `Write`.
            slot.blended.value = weight >= 0.5F ? &curve.ValueAt(time) : slot.below.value;
        }
    }
}

void Pose::Write() {
    // By index, since a write may call back and add slots, which invalidates a deque's iterators.
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        const Slot& slot = _slots[i];
        if (!slot.isInBlend || !slot.target)
            continue;
        if (_leavesRoot && slot.property.rootMotionPart() != RootMotionPart::None)
            continue;
        if (slot.property.isBlended())
            slot.property.WriteNumbers(*slot.target, slot.blended.numbers);
        else
            slot.property.Write(*slot.target, slot.blended.value ? *slot.blended.value : slot.restingValue);
    }
}

const std::vector<Pose::Slot*>& Pose::SlotsOf(const AnimationClip& clip) {
    const auto [entry, isNew] = _slotsByClip.try_emplace(clip);
    if (isNew) {
        for (const PropertyCurve& curve : clip.curves())
            entry->second.push_back(&SlotFor(curve.property));
    }
    return entry->second;
}

Pose::Slot& Pose::SlotFor(const AnimatedProperty& property) {
    for (Slot& slot : _slots) {
        if (slot.property.address() == property.address())
            return slot;
    }
    Slot& slot = _slots.emplace_back(Slot{.property = property, .target = property.FindTarget(*_root)});
    if (!slot.target)
        Log::Warning(Format("{0} has no \"{1}\" to animate.", _root->name(), property.address()), _root.Get());
    return slot;
}

bool Pose::JoinBlend(Slot& slot) {
    if (slot.isInBlend)
        return true;
    // A missing target is looked for again in later blends, so an object that is added afterwards
    // gets animated. Its resting value then has to be read anew.
    if (!slot.target) {
        slot.target = slot.property.FindTarget(*_root);
        slot.wasInBlend = false;
    }
    if (!slot.target)
        return false;

    if (!slot.wasInBlend && slot.property.isBlended())
        slot.restingNumbers = slot.property.ReadNumbers(*slot.target);
    else if (!slot.wasInBlend)
        slot.restingValue = slot.property.Read(*slot.target);
    // The sample's value stays null, which stands for the resting value. A slot that joins in a
    // later layer thus has its resting state below it.
    slot.below = slot.blended = {slot.restingNumbers};
    slot.isInBlend = true;
    return true;
}

} // namespace Engine
