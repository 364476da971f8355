/*
 * Connects an id to a live variable of the running game. A reference holds the id and creates its
 * binding when first needed; the binding asks the variable service for the variable, caches its
 * value, subscribes to its changes and passes them on to the reference's listeners. A new id, a
 * bank being initialized or reset, or a new runtime start makes the binding drop the variable, and
 * the next use looks it up again. Listeners belong to the binding, so they outlast each such drop.
 */
#include "framework/state/SharedVariableReference.h"

#include "engine/assets/Serialization.h"
#include "framework/core/EngineRuntimeMonitor.h"
#include "framework/core/TypeIdentifiers.h"
#include "framework/instancing/RunningGame.h"
#include "framework/state/GlobalVariableBank.h"
#include "framework/state/IVariableService.h"

namespace BrindleTools {
namespace {

/// An id that stands alone must be one of the content's, so that a slip of the pen shows when the file loads.
template <class Reference>
void ReadReference(Reference& into, const Json& json, FieldReader& reader) {
    // The object form is read field by field and does not go through the bank check below.
    if (json.isObject())
        return reader.ReadFields(json, Instance::Of(into));
    // Null becomes an empty id, which is not valid and so passes even a strict reader.
    into.setId(json.isNull() ? "" : json.AsString());
    const Type& type = TypeOf<typename Reference::VariableType>();
    if (reader.isStrict() && into.isValid() && !GlobalVariableBank::instance().Declares(type, into.id()))
        reader.Fail(Format("no bank has a {0} \"{1}\"", type.name(), into.id()));
}

} // namespace

DESCRIBE(SharedVariableReferenceBase) {
    type.Field("_id", &SharedVariableReferenceBase::_id);
}

DESCRIBE(SharedBoolReference) {
    type.Attribute(ShortForm(&ReadReference<SharedBoolReference>)).Attribute(TypeIdentifierAttribute{"_bool_ref"});
}

DESCRIBE(SharedIntReference) {
    type.Attribute(ShortForm(&ReadReference<SharedIntReference>)).Attribute(TypeIdentifierAttribute{"_int_ref"});
}

DESCRIBE(SharedFloatReference) {
    type.Attribute(ShortForm(&ReadReference<SharedFloatReference>)).Attribute(TypeIdentifierAttribute{"_float_ref"});
}

DESCRIBE(SharedStringReference) {
    type.Attribute(ShortForm(&ReadReference<SharedStringReference>));
}

DESCRIBE(SharedVector2Reference) {
    type.Attribute(ShortForm(&ReadReference<SharedVector2Reference>));
}

DESCRIBE(SharedVector3Reference) {
    type.Attribute(ShortForm(&ReadReference<SharedVector3Reference>));
}

// While a variable is held this returns at once, whatever `id` says, so whoever changes the id
// must call `Drop` first, as `setId` does.
template <class T>
void VariableBinding<T>::Resolve(const Type& variableType, std::string_view id) {
    if (_sharedVariable)
        return;
    // A look-up that fails is tried again at the next use; the flag keeps those repeats from
    // subscribing again.
    if (!std::exchange(_isInitializedForPlayMode, true))
        EngineRuntimeMonitor::onRuntimeInitializeOnLoad.Add(this, &VariableBinding::OnRuntimeInitializeOnLoad);

    IVariableService* service = variableService();
    _cachedValue = {};
    // The cast is unchecked: it relies on `variableType` being a kind whose values are of type T.
    _sharedVariable = static_cast<SharedVariable<T>*>(service ? service->FindById(variableType, id) : nullptr);
    if (!_sharedVariable)
        return;
    // The cache and the subscription are in place before the announcement, so a listener that
    // reads the reference gets this value, and one that writes the variable is heard.
    _cachedValue = _sharedVariable->value();
    _sharedVariable->onValueChanged.Add(this, &VariableBinding::OnValueChanged);
    // Listeners get a copy, since one of them may change the cache or destroy the binding during
    // the call.
    ActionHelper::FireAction(onValueChanged, T(_cachedValue));
}

// Only the variable and its value go. The service stays, because its bank events call this method
// and the next use needs it for the new look-up.
template <class T>
void VariableBinding<T>::Drop() {
    if (_sharedVariable)
        _sharedVariable->onValueChanged.Remove(this, &VariableBinding::OnValueChanged);
    _sharedVariable = nullptr;
    _cachedValue = {};
}

// Clearing the flag lets the next `Resolve` subscribe afresh, so the old subscription has to go
// first. Forgetting the service makes that call look for the current one.
template <class T>
void VariableBinding<T>::OnRuntimeInitializeOnLoad() {
    EngineRuntimeMonitor::onRuntimeInitializeOnLoad.RemoveAll(this);
    _isInitializedForPlayMode = false;
    _variableService = nullptr;
    Drop();
}

template <class T>
IVariableService* VariableBinding<T>::variableService() {
    if (_variableService)
        return _variableService.Get();
    // Only a service that was found is kept; until then each look-up asks again. The bank events
    // are therefore subscribed to once for each service found.
    _variableService = RunningGame::FindService<IVariableService>();
    if (_variableService) {
        _variableService->onInitializeRuntimeGlobalVariableBank.Add(this, &VariableBinding::Drop);
        _variableService->onResetRuntimeGlobalVariableBank.Add(this, &VariableBinding::Drop);
    }
    return _variableService.Get();
}

// If the variable is set to 5 and an earlier listener sets it to 7, the call that brings 5
// announces 7. If an earlier listener made the binding drop the variable, the default is
// announced.
template <class T>
void VariableBinding<T>::OnValueChanged(const T&) {
    // The value that came is stale if an earlier listener has written the variable again.
    _cachedValue = _sharedVariable ? _sharedVariable->value() : T{};
    ActionHelper::FireAction(onValueChanged, T(_cachedValue));
}

// Going through `setId` keeps this reference's own listeners, and with an equal id its binding
// stays resolved.
template <class TSharedVariable, class TVariable>
auto SharedVariableReference<TSharedVariable, TVariable>::operator=(const SharedVariableReference& other)
    -> SharedVariableReference& {
    setId(other._id);
    return *this;
}

template <class TSharedVariable, class TVariable>
void SharedVariableReference<TSharedVariable, TVariable>::setId(std::string id) {
    // The ids must be compared before the move below. An equal id keeps the variable, so nothing
    // is announced a second time.
    if (_binding && id != _id)
        _binding->Drop();
    _id = std::move(id);
}

template <class TSharedVariable, class TVariable>
std::string SharedVariableReference<TSharedVariable, TVariable>::name() const {
    const auto& variable = Resolve().sharedVariable();
    return variable ? variable->name() : std::string(kUnknownName);
}

// When this is the first use, `Resolve` announces the old value before the new one is written.
template <class TSharedVariable, class TVariable>
void SharedVariableReference<TSharedVariable, TVariable>::setValue(const TVariable& value) const {
    if (const auto& variable = Resolve().sharedVariable())
        return variable->setValue(value);
    Log::Error(Format("{0}: Cannot set the value for variable with id {1} because the reference could not be found.",
                      debugHeader, _id));
}

// Reading the field does not go through `setId`, so the variable of the old id is dropped here.
template <class TSharedVariable, class TVariable>
void SharedVariableReference<TSharedVariable, TVariable>::OnAfterDeserialize() {
    if (_binding)
        _binding->Drop();
}

// Creates the binding without looking anything up, which lets listeners be added before the game
// has services.
template <class TSharedVariable, class TVariable>
auto SharedVariableReference<TSharedVariable, TVariable>::binding() const -> Binding& {
    if (!_binding)
        _binding = Make<Binding>();
    return *_binding;
}

template <class TSharedVariable, class TVariable>
auto SharedVariableReference<TSharedVariable, TVariable>::Resolve() const -> Binding& {
    // Taken first, since a listener of the announcement may move or destroy this reference.
    Binding& resolved = binding();
    resolved.Resolve(TypeOf<TSharedVariable>(), _id);
    return resolved;
}

// The member definitions are in this source file, so a new kind of variable needs a line here as
// well as the `extern template` in the header.
template class SharedVariableReference<SharedBool>;
template class SharedVariableReference<SharedInt>;
template class SharedVariableReference<SharedFloat>;
template class SharedVariableReference<SharedString>;
template class SharedVariableReference<SharedVector2>;
template class SharedVariableReference<SharedVector3>;

} // namespace BrindleTools
