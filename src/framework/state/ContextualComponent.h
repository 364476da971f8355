#pragma once

#include "framework/runtime/BWBehaviour.h"
#include "framework/state/ProgressStateReference.h"

#include <functional>

namespace BrindleTools {

/// Holds one value for the scripts of its scene, whatever the value's type.
class ContextualComponentBase : public BWBehaviour {
    REFLECTED(ContextualComponentBase, BWBehaviour);

public:
    static constexpr std::string_view debugHeader = "[ContextualComponent]";

    virtual const Type& valueType() const = 0;
    virtual Value GetValue() const = 0;

    const std::string& comments() const { return _comments; }
    /// For as long as the object that linked it exists.
    bool isLinked() const { return static_cast<bool>(_owner); }
    Ref<Object> owner() const { return _owner; }

protected:
    /// False, with a warning, while it is linked.
    bool CheckWritable() const;

    Ref<Object> _owner;

private:
    std::string _comments;
};

/// Answers the value that a designer gave it or, while it is linked, what the handler answers at each read.
template <class T>
class ContextualComponent : public ContextualComponentBase {
    REFLECTED_TEMPLATE(ContextualComponent, ContextualComponentBase) {
        type.Field("_value", &ContextualComponent::_value);
    }

public:
    T value() const { return isLinked() ? _handler() : _value; }
    void setValue(T value) {
        if (CheckWritable())
            _value = std::move(value);
    }

    /// The handler may capture its owner.
    void Link(std::function<T()> handler, Ref<Object> owner) {
        _handler = std::move(handler);
        _owner = owner;
    }
    void Unlink() { Link({}, {}); }

    const Type& valueType() const final { return TypeOf<T>(); }
    Value GetValue() const final { return Value(value()); }

private:
    T _value{};
    std::function<T()> _handler;
};

class ContextualBool final : public ContextualComponent<bool> {
    REFLECTED(ContextualBool, ContextualComponent<bool>);
};

class ContextualInt final : public ContextualComponent<int> {
    REFLECTED(ContextualInt, ContextualComponent<int>);
};

class ContextualFloat final : public ContextualComponent<float> {
    REFLECTED(ContextualFloat, ContextualComponent<float>);
};

class ContextualString final : public ContextualComponent<std::string> {
    REFLECTED(ContextualString, ContextualComponent<std::string>);
};

class ContextualProgressStateReference final : public ContextualComponent<ProgressStateReference> {
    REFLECTED(ContextualProgressStateReference, ContextualComponent<ProgressStateReference>);
};

} // namespace BrindleTools
