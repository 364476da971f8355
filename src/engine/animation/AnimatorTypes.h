#pragma once

#include "engine/core/Hash.h"
#include "engine/core/Object.h"

#include <string>
#include <string_view>

namespace Engine {

class Animator;

/// Names a state or a parameter, by its text or by the hash of that.
struct AnimatorName {
    constexpr AnimatorName(int hash) : hash(hash) {}
    constexpr AnimatorName(std::string_view name) : hash(StringHash(name)) {}
    constexpr AnimatorName(const char* name) : hash(StringHash(name)) {}
    AnimatorName(const std::string& name) : hash(StringHash(name)) {}

    int hash;
};

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    int nameHash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    /// 0 or 1 for a bool or a trigger.
    double startValue = 0;
};

/// A state as it is being played. All zero where there is none.
struct AnimatorStateInfo {
    int nameHash = 0;
    /// Of "Layer.State".
    int fullPathHash = 0;
    /// How many times it has played through. It goes on counting after the end, looping or not.
    float normalizedTime = 0;
    /// In seconds, at the state's speed.
    float length = 0;

    /// By its name or its full path.
    bool IsName(AnimatorName name) const { return name.hash == nameHash || name.hash == fullPathHash; }
};

/// Code that content attaches to a state. Each animator has its own copy, and calls it as it updates.
class StateBehaviour : public Object {
    REFLECTED(StateBehaviour, Object);

public:
    /// As the transition into the state begins.
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    /// In every update in between, also during those transitions.
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    /// As the transition out of it ends.
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

} // namespace Engine
