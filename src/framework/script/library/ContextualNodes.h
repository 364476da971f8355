#pragma once

#include "framework/core/NodeAttributes.h"
#include "framework/script/families/ComputeNode.h"
#include "framework/state/ContextualComponent.h"

namespace BrindleTools {

/// Reads a contextual component on every pull; the default value when none is bound.
template <class T, class TComponent>
class GetContextualValue : public ComputeNode<T, Ref<TComponent>> {
    REFLECTED_TEMPLATE(GetContextualValue, ComputeNode<T, Ref<TComponent>>) { type.Attribute(HideNodeInMenu{}); }

public:
    /// Stored graphs know the input by this name, whatever its type.
    GetContextualValue() : ComputeNode<T, Ref<TComponent>>("contextualInt") {}

    T Execute(Execution&, Ref<TComponent> component) override { return component ? component->value() : T{}; }
};

class GetContextualBool final : public GetContextualValue<bool, ContextualBool> {
    REFLECTED(GetContextualBool, GetContextualValue);
};

class GetContextualInt final : public GetContextualValue<int, ContextualInt> {
    REFLECTED(GetContextualInt, GetContextualValue);
};

class GetContextualFloat final : public GetContextualValue<float, ContextualFloat> {
    REFLECTED(GetContextualFloat, GetContextualValue);
};

class GetContextualString final : public GetContextualValue<std::string, ContextualString> {
    REFLECTED(GetContextualString, GetContextualValue);
};

} // namespace BrindleTools
