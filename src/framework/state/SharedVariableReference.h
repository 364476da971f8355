#pragma once

#include "framework/state/SharedVariable.h"

namespace BrindleTools {

class IVariableService;

/// The live half of a reference: it finds the variable, follows its value, and owns the subscriptions.
template <class T>
class VariableBinding final : public Object {
    REFLECTED_TEMPLATE(VariableBinding, Object) {}

public:
    Event<const T&> onValueChanged;

    /// Empty while it is unresolved.
    const Ref<SharedVariable<T>>& sharedVariable() const { return _sharedVariable; }
    /// The default while it is unresolved.
    const T& cachedValue() const { return _cachedValue; }

    /// Looks the variable up unless it has one, and announces its value.
    void Resolve(const Type& variableType, std::string_view id);
    /// Lets go of the variable, silently.
    void Drop();
    void OnRuntimeInitializeOnLoad();

private:
    /// Null before the game has services.
    IVariableService* variableService();
    void OnValueChanged(const T& newValue);

    Ref<SharedVariable<T>> _sharedVariable;
    T _cachedValue{};
    Ref<IVariableService> _variableService;
    bool _isInitializedForPlayMode = false;
};

/// What references of all kinds have. Content writes one as the id: "Story.Flags.met_keeper".
class SharedVariableReferenceBase {
    REFLECTED(SharedVariableReferenceBase);

public:
    static constexpr std::string_view debugHeader = "[SharedVariableReference]";
    static constexpr std::string_view kUnknownName = "[UNKNOWN VARIABLE]";

    const std::string& id() const { return _id; }
    /// Whether it has an id, which says nothing about there being such a variable.
    bool isValid() const { return !_id.empty(); }

    bool operator==(const SharedVariableReferenceBase&) const = default;

protected:
    SharedVariableReferenceBase() = default;
    explicit SharedVariableReferenceBase(std::string id) : _id(std::move(id)) {}

    std::string _id;
};

/// Reads, writes and watches a variable of the running game by its id. It finds the variable at its first use, and
/// again at its first use in each later game instance; every time it does, it announces the value.
///
/// It is a value, and needs no clean-up. A move carries its listeners along, and a copy takes only the id.
template <class TSharedVariable, class TVariable = typename TSharedVariable::ValueType>
class SharedVariableReference : public SharedVariableReferenceBase {
    REFLECTED_TEMPLATE(SharedVariableReference, SharedVariableReferenceBase) {}

public:
    using VariableType = TSharedVariable;
    using ValueType = TVariable;

    SharedVariableReference() = default;
    explicit SharedVariableReference(std::string id) : SharedVariableReferenceBase(std::move(id)) {}
    explicit SharedVariableReference(const TSharedVariable& variable) : SharedVariableReference(variable.id()) {}
    SharedVariableReference(const SharedVariableReference& other) : SharedVariableReference(other._id) {}
    SharedVariableReference(SharedVariableReference&&) noexcept = default;
    SharedVariableReference& operator=(const SharedVariableReference& other);
    SharedVariableReference& operator=(SharedVariableReference&&) noexcept = default;

    /// Its listeners stay, and hear the other variable from its next use on.
    void setId(std::string id);
    /// The variable's, or `kUnknownName`.
    std::string name() const;

    /// The default when there is no such variable.
    TVariable value() const {
        const Binding* binding = _binding.Get();
        return (binding && binding->sharedVariable() ? *binding : Resolve()).cachedValue();
    }
    /// Logs an error when there is no such variable.
    void setValue(const TVariable& value) const;

    /// Silent until the reference has been used: call `Init` first.
    Event<const TVariable&>& onValueChanged() const { return binding().onValueChanged; }
    /// Finds the variable now.
    void Init() const { Resolve(); }

protected:
    /// The id may have been written over.
    void OnAfterDeserialize();

private:
    using Binding = VariableBinding<TVariable>;

    Binding& binding() const;
    Binding& Resolve() const;

    mutable Own<Binding> _binding;
};

extern template class SharedVariableReference<SharedBool>;
extern template class SharedVariableReference<SharedInt>;
extern template class SharedVariableReference<SharedFloat>;
extern template class SharedVariableReference<SharedString>;
extern template class SharedVariableReference<SharedVector2>;
extern template class SharedVariableReference<SharedVector3>;

class SharedBoolReference final : public SharedVariableReference<SharedBool> {
    REFLECTED(SharedBoolReference, SharedVariableReference<SharedBool>);

public:
    using SharedVariableReference::SharedVariableReference;

    /// False without an id, but true for an id that finds nothing.
    bool Not() const { return isValid() && !value(); }
};

class SharedIntReference final : public SharedVariableReference<SharedInt> {
    REFLECTED(SharedIntReference, SharedVariableReference<SharedInt>);

public:
    using SharedVariableReference::SharedVariableReference;
};

class SharedFloatReference final : public SharedVariableReference<SharedFloat> {
    REFLECTED(SharedFloatReference, SharedVariableReference<SharedFloat>);

public:
    using SharedVariableReference::SharedVariableReference;
};

class SharedStringReference final : public SharedVariableReference<SharedString> {
    REFLECTED(SharedStringReference, SharedVariableReference<SharedString>);

public:
    using SharedVariableReference::SharedVariableReference;

    /// The value, with an absent one as empty.
    std::string text() const { return value().value_or(""); }
};

class SharedVector2Reference final : public SharedVariableReference<SharedVector2> {
    REFLECTED(SharedVector2Reference, SharedVariableReference<SharedVector2>);

public:
    using SharedVariableReference::SharedVariableReference;
};

class SharedVector3Reference final : public SharedVariableReference<SharedVector3> {
    REFLECTED(SharedVector3Reference, SharedVariableReference<SharedVector3>);

public:
    using SharedVariableReference::SharedVariableReference;
};

} // namespace BrindleTools
