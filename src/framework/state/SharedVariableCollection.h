#pragma once

#include "engine/core/OrderedMap.h"
#include "framework/state/CompoundVariables.h"

namespace BrindleTools {

using VariableList = std::vector<Ref<SharedVariableBase>>;

/// An ordered list of variables, which it owns, found by id or by name. The bool, int and float collections keep each
/// compound kind in a further list. Ids and names must not change while they are in a collection.
class SharedVariableCollectionBase {
public:
    virtual ~SharedVariableCollectionBase() = default;

    /// Null when there is none. Of namesakes in one list, the last is found.
    SharedVariableBase* TryGetSharedVariableById(std::string_view id) { return Find(Key::Id, id); }
    SharedVariableBase* TryGetSharedVariableByName(std::string_view name) { return Find(Key::Name, name); }

    /// These four pass over the compound lists, and say whether they found the variable.
    std::optional<Value> TryGetSharedVariableValueById(std::string_view id) { return TryGetValue(Key::Id, id); }
    std::optional<Value> TryGetSharedVariableValueByName(std::string_view name) { return TryGetValue(Key::Name, name); }
    bool TrySetSharedVariableValueById(std::string_view id, const Value& value);
    bool TrySetSharedVariableValueByName(std::string_view name, const Value& value);

    /// Appends it to the list of its kind, unless that has its id. Throws `InvalidCast` when no list is of its kind.
    void AddSharedVariable(Own<SharedVariableBase> sharedVariable);
    /// Adds a copy of each variable of `other`, which is of the same class, in that way. A copy has no description.
    void AddCopiesOf(SharedVariableCollectionBase& other);
    /// From every list.
    void RemoveSharedVariableById(std::string_view id) { Remove(Key::Id, id); }
    void RemoveSharedVariableByName(std::string_view name) { Remove(Key::Name, name); }

    /// The plain ones, then those of each compound list.
    VariableList variables();

protected:
    using Lists = std::vector<SharedVariableCollectionBase*>;

    SharedVariableCollectionBase() = default;
    SharedVariableCollectionBase(SharedVariableCollectionBase&&) = default;
    SharedVariableCollectionBase& operator=(SharedVariableCollectionBase&&) = default;

    /// In the order in which they are searched.
    virtual Lists compoundLists() { return {}; }

private:
    enum class Key { Id, Name };
    using IndexMapping = OrderedMap<std::string, std::size_t>;

    // The collection's own list, in which a damaged save may have left empty entries.
    virtual const Type& variableType() const = 0;
    virtual std::size_t count() const = 0;
    virtual SharedVariableBase* At(std::size_t index) const = 0;
    virtual Own<SharedVariableBase> Copy(const SharedVariableBase& variable) const = 0;
    virtual void Append(Own<SharedVariableBase> variable) = 0;
    virtual void RemoveAt(std::size_t index) = 0;

    /// Refilled when its size is not the list's.
    IndexMapping& indexMapping(Key key);
    SharedVariableBase* FindOwn(Key key, std::string_view text);
    SharedVariableBase* Find(Key key, std::string_view text);
    std::optional<Value> TryGetValue(Key key, std::string_view text);
    bool TrySetValue(Key key, std::string_view text, const Value& value);
    void Remove(Key key, std::string_view text);
    SharedVariableCollectionBase& ListFor(const SharedVariableBase& variable);

    IndexMapping _variableIdToIndexMapping;
    IndexMapping _variableNameToIndexMapping;
};

template <class TSharedVariable>
class SharedVariableCollection : public SharedVariableCollectionBase {
    REFLECTED_TEMPLATE(SharedVariableCollection) { type.Field("_variables", &SharedVariableCollection::_variables); }

public:
    SharedVariableCollection() = default;
    SharedVariableCollection(SharedVariableCollection&&) = default;
    SharedVariableCollection& operator=(SharedVariableCollection&&) = default;

    /// Without those of the compound lists.
    const std::vector<Own<TSharedVariable>>& sharedVariables() const { return _variables; }

private:
    const Type& variableType() const final { return TypeOf<TSharedVariable>(); }
    std::size_t count() const final { return _variables.size(); }
    SharedVariableBase* At(std::size_t index) const final { return _variables[index].Get(); }

    Own<SharedVariableBase> Copy(const SharedVariableBase& variable) const final {
        return Make<TSharedVariable>(dynamic_cast<const TSharedVariable&>(variable));
    }

    void Append(Own<SharedVariableBase> variable) final {
        _variables.push_back(Own<TSharedVariable>::Adopt(static_cast<TSharedVariable*>(variable.Release().Get())));
    }

    void RemoveAt(std::size_t index) final {
        _variables.erase(_variables.begin() + static_cast<std::ptrdiff_t>(index));
    }

    std::vector<Own<TSharedVariable>> _variables;
};

using SharedCompoundNotBoolCollection = SharedVariableCollection<SharedCompoundNotBool>;
using SharedCompoundAndBoolCollection = SharedVariableCollection<SharedCompoundAndBool>;
using SharedCompoundOrBoolCollection = SharedVariableCollection<SharedCompoundOrBool>;
using SharedCompoundXorBoolCollection = SharedVariableCollection<SharedCompoundXorBool>;
using SharedCompoundComparisonBoolCollection = SharedVariableCollection<SharedCompoundComparisonBool>;
using SharedCompoundArithmeticIntCollection = SharedVariableCollection<SharedCompoundArithmeticInt>;
using SharedCompoundWeightedIntCollection = SharedVariableCollection<SharedCompoundWeightedInt>;
using SharedCompoundArithmeticFloatCollection = SharedVariableCollection<SharedCompoundArithmeticFloat>;
using SharedCompoundWeightedFloatCollection = SharedVariableCollection<SharedCompoundWeightedFloat>;
using SharedStringCollection = SharedVariableCollection<SharedString>;
using SharedVector2Collection = SharedVariableCollection<SharedVector2>;
using SharedVector3Collection = SharedVariableCollection<SharedVector3>;

class SharedBoolCollection final : public SharedVariableCollection<SharedBool> {
    REFLECTED(SharedBoolCollection, SharedVariableCollection<SharedBool>);

public:
    SharedCompoundNotBoolCollection& sharedCompoundNotBoolCollection() { return _notBools; }
    SharedCompoundAndBoolCollection& sharedCompoundAndBoolCollection() { return _andBools; }
    SharedCompoundOrBoolCollection& sharedCompoundOrBoolCollection() { return _orBools; }
    SharedCompoundXorBoolCollection& sharedCompoundXorBoolCollection() { return _xorBools; }
    SharedCompoundComparisonBoolCollection& sharedCompoundComparisonBoolCollection() { return _comparisonBools; }

private:
    Lists compoundLists() override { return {&_notBools, &_andBools, &_orBools, &_xorBools, &_comparisonBools}; }

    SharedCompoundNotBoolCollection _notBools;
    SharedCompoundAndBoolCollection _andBools;
    SharedCompoundOrBoolCollection _orBools;
    SharedCompoundXorBoolCollection _xorBools;
    SharedCompoundComparisonBoolCollection _comparisonBools;
};

class SharedIntCollection final : public SharedVariableCollection<SharedInt> {
    REFLECTED(SharedIntCollection, SharedVariableCollection<SharedInt>);

public:
    SharedCompoundArithmeticIntCollection& sharedCompoundArithmeticIntCollection() { return _arithmeticInts; }
    SharedCompoundWeightedIntCollection& sharedCompoundWeightedIntCollection() { return _weightedInts; }

private:
    Lists compoundLists() override { return {&_arithmeticInts, &_weightedInts}; }

    SharedCompoundArithmeticIntCollection _arithmeticInts;
    SharedCompoundWeightedIntCollection _weightedInts;
};

class SharedFloatCollection final : public SharedVariableCollection<SharedFloat> {
    REFLECTED(SharedFloatCollection, SharedVariableCollection<SharedFloat>);

public:
    SharedCompoundArithmeticFloatCollection& sharedCompoundArithmeticFloatCollection() { return _arithmeticFloats; }
    SharedCompoundWeightedFloatCollection& sharedCompoundWeightedFloatCollection() { return _weightedFloats; }

private:
    Lists compoundLists() override { return {&_arithmeticFloats, &_weightedFloats}; }

    SharedCompoundArithmeticFloatCollection _arithmeticFloats;
    SharedCompoundWeightedFloatCollection _weightedFloats;
};

} // namespace BrindleTools
