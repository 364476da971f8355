#pragma once

#include "engine/scene/Component.h"
#include "framework/Prelude.h"

namespace BrindleTools {

class Condition;

/// Hides its object, for good, as soon as its condition is false.
class ConditionalObject final : public Component {
    REFLECTED(ConditionalObject, Component);

    void Awake();
    void OnDestroy();
    void OnConditionChanged(bool value);

    Shared<Condition> _condition;
};

} // namespace BrindleTools
