#pragma once

#include "framework/state/SharedVariableCollection.h"

#include <array>

namespace BrindleTools {

/// From each of the six plain classes to its variables, the compound ones included.
using TypeSharedVariableMapping = OrderedMap<const Type*, VariableList>;

/// What authored and running banks have in common: a name, and a collection for each kind of value.
class VariableHolder {
public:
    /// The six plain classes, in the order in which they are always visited.
    static const std::array<const Type*, 6>& kinds();

    const std::string& variableBankName() const { return _name; }
    void setVariableBankName(std::string name) { _name = std::move(name); }

    /// Null when `type` belongs to no kind.
    virtual SharedVariableCollectionBase* GetSharedVariableCollection(const Type& type);
    template <class T>
    SharedVariableCollectionBase* GetSharedVariableCollection() {
        return GetSharedVariableCollection(TypeOf<T>());
    }

    /// Null when there is none, which is logged if there is a collection for `type`.
    SharedVariableBase* GetSharedVariableById(const Type& type, std::string_view id);
    SharedVariableBase* GetSharedVariableByName(const Type& type, std::string_view name);

    /// Also null when what is found is no `T`.
    template <class T>
    T* GetSharedVariableById(std::string_view id) {
        return dynamic_cast<T*>(GetSharedVariableById(TypeOf<T>(), id));
    }
    template <class T>
    T* GetSharedVariableByName(std::string_view name) {
        return dynamic_cast<T*>(GetSharedVariableByName(TypeOf<T>(), name));
    }

    /// It always has all six keys.
    TypeSharedVariableMapping GetTypeSharedVariableMapping();
    /// Appends what `GetTypeSharedVariableMapping` would give.
    virtual void AddSharedVariablesToTypeMapping(TypeSharedVariableMapping& typeSharedVariableMapping);

protected:
    ~VariableHolder() = default;

    template <class Bank>
    static void DescribeVariables(TypeBuilder<Bank>& type) {
        type.Field("_name", &VariableHolder::_name)
            .Field("_sharedBoolCollection", &VariableHolder::_sharedBoolCollection)
            .Field("_sharedIntCollection", &VariableHolder::_sharedIntCollection)
            .Field("_sharedFloatCollection", &VariableHolder::_sharedFloatCollection)
            .Field("_sharedStringCollection", &VariableHolder::_sharedStringCollection)
            .Field("_sharedVector2Collection", &VariableHolder::_sharedVector2Collection)
            .Field("_sharedVector3Collection", &VariableHolder::_sharedVector3Collection);
    }

private:
    std::string _name;
    SharedBoolCollection _sharedBoolCollection;
    SharedIntCollection _sharedIntCollection;
    SharedFloatCollection _sharedFloatCollection;
    SharedStringCollection _sharedStringCollection;
    SharedVector2Collection _sharedVector2Collection;
    SharedVector3Collection _sharedVector3Collection;
};

/// Finds the variables of many banks by their plain class and their id.
class VariableIdMapping {
public:
    /// A variable takes the place of an earlier one of its class and id.
    void Add(VariableHolder& bank);
    /// Null when there is none, and for an empty id.
    SharedVariableBase* Find(const Type& type, std::string_view id) const;

private:
    OrderedMap<const Type*, OrderedMap<std::string, Ref<SharedVariableBase>>> _variables;
};

} // namespace BrindleTools
