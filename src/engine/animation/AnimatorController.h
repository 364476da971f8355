#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorTypes.h"
#include "engine/core/OrderedMap.h"

#include <optional>

namespace Engine {

struct AnimatorState;

/// A test of one parameter. Bools and triggers count as 0 or 1.
struct AnimatorCondition {
    std::size_t parameter = 0;
    bool (*compare)(double value, double threshold) = nullptr;
    double threshold = 0;
};

struct AnimatorTransition {
    std::string to;
    /// "IsOn && !Hurt && Stage >= 2".
    std::string when;
    /// The normalized time that the old state has to reach. A transition without conditions waits for 1.
    std::optional<float> exitTime;
    /// Of the cross-fade, in seconds.
    float duration = 0;

    /// These are worked out from the fields.
    const AnimatorState* target = nullptr;
    std::vector<AnimatorCondition> conditions;
    bool usesTrigger = false;
};

struct AnimatorState {
    ClipSource clip;
    float speed = 1;
    /// The first that is due is taken.
    std::vector<AnimatorTransition> transitions;
    std::vector<Own<StateBehaviour>> behaviours;

    int nameHash = 0;
    int fullPathHash = 0;

    /// 0 without a clip.
    float clipLength() const { return clip.Get() ? clip.Get()->length() : 0; }
};

/// States of which one plays at a time, over those of the layers before.
struct AnimatorLayer {
    AnimatorLayer() = default;
    AnimatorLayer(AnimatorLayer&&) = default;
    AnimatorLayer& operator=(AnimatorLayer&&) = default;

    std::string name = "Base";
    float weight = 1;
    OrderedMap<std::string, AnimatorState> states;
    /// The first state, unless it is given.
    std::string start;
    /// From any state, before that state's own. Only one with a trigger leads from a state to itself.
    std::vector<AnimatorTransition> transitions;

    /// By its name or its full path; null when there is none.
    const AnimatorState* FindState(AnimatorName state) const;
};

/// An ".animator" file: the parameters, layers, states and transitions that animators play.
class AnimatorController final : public Asset {
    REFLECTED(AnimatorController, Asset);

public:
    std::span<const AnimatorParameter> parameters() const { return _parameters; }
    std::span<const AnimatorLayer> layers() const { return _layers; }

private:
    static void Read(AnimatorController& controller, const Json& json, FieldReader& reader);

    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorLayer> _layers;
};

} // namespace Engine
