/*
 * Keeps variables apart by the kind of their value and finds them by id or name. A class is
 * matched to its kind by inheritance, and the lookups and the mapping build on that one match.
 * VariableIdMapping then gathers the mappings of several banks into one index by kind and id.
 */
#include "framework/state/VariableHolder.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace BrindleTools {

const std::array<const Type*, 6>& VariableHolder::kinds() {
    // The order must stay that of the collections in GetSharedVariableCollection, which pairs the
    // two lists by position. A swap in just one of them would hand out the wrong collection.
    static const std::array kKinds{&TypeOf<SharedBool>(),   &TypeOf<SharedInt>(),     &TypeOf<SharedFloat>(),
                                   &TypeOf<SharedString>(), &TypeOf<SharedVector2>(), &TypeOf<SharedVector3>()};
    return kKinds;
}

SharedVariableCollectionBase* VariableHolder::GetSharedVariableCollection(const Type& type) {
    const std::array<SharedVariableCollectionBase*, 6> collections{
        &_sharedBoolCollection,   &_sharedIntCollection,     &_sharedFloatCollection,
        &_sharedStringCollection, &_sharedVector2Collection, &_sharedVector3Collection};
    for (std::size_t i = 0; i < collections.size(); ++i) {
        // IsA also accepts derived classes, so a compound bool finds the bool collection.
        if (type.IsA(*kinds()[i]))
            return collections[i];
    }
    return nullptr;
}

SharedVariableBase* VariableHolder::GetSharedVariableById(const Type& type, std::string_view id) {
    SharedVariableCollectionBase* collection = GetSharedVariableCollection(type);
    SharedVariableBase* variable = collection ? collection->TryGetSharedVariableById(id) : nullptr;
    if (collection && !variable)
        Log::Error(Format("Could not find variable with id {0}.", id));
    return variable;
}

SharedVariableBase* VariableHolder::GetSharedVariableByName(const Type& type, std::string_view name) {
    SharedVariableCollectionBase* collection = GetSharedVariableCollection(type);
    SharedVariableBase* variable = collection ? collection->TryGetSharedVariableByName(name) : nullptr;
    if (collection && !variable)
        Log::Error(Format("Could not find variable with name {0}.", name));
    return variable;
}

TypeSharedVariableMapping VariableHolder::GetTypeSharedVariableMapping() {
    TypeSharedVariableMapping mapping;
    AddSharedVariablesToTypeMapping(mapping);
    return mapping;
}

void VariableHolder::AddSharedVariablesToTypeMapping(TypeSharedVariableMapping& typeSharedVariableMapping) {
    for (const Type* kind : kinds()) {
        // Indexing the mapping creates the key even when a kind has no variables, which is why all
        // six are present afterwards.
        std::ranges::copy(GetSharedVariableCollection(*kind)->variables(),
                          std::back_inserter(typeSharedVariableMapping[kind]));
    }
}

void VariableIdMapping::Add(VariableHolder& bank) {
    for (const auto& [kind, variables] : bank.GetTypeSharedVariableMapping()) {
        // The last one added wins. A VariableBank lists the banks below it first, so its own
        // variable replaces one of the same kind and id from a sub-bank.
        for (const Ref<SharedVariableBase>& variable : variables)
            _variables[kind][variable->id()] = variable;
    }
}

SharedVariableBase* VariableIdMapping::Find(const Type& type, std::string_view id) const {
    // The key is the plain class itself, with no regard to inheritance, so asking for a compound
    // class finds nothing here.
    const auto* byId = id.empty() ? nullptr : _variables.TryGet(&type);
    return byId ? byId->GetOr(id).Get() : nullptr;
}

} // namespace BrindleTools
