/*
 * Keeps variables in an ordered list and finds them by id or name through two index mappings,
 * refilled on demand. Adding first picks the list that fits the variable's type, a compound list
 * or the collection's own, and then touches that list alone. Finding a variable and removing one
 * go on to the compound lists, while reading or writing a value stays in the own list. The
 * mappings hold positions, so a step that shifts positions must clear them.
 */
#include "framework/state/SharedVariableCollection.h"

#include "engine/core/Format.h"

namespace BrindleTools {

DESCRIBE(SharedBoolCollection) {
    type.Field("_notBools", &SharedBoolCollection::_notBools)
        .Field("_andBools", &SharedBoolCollection::_andBools)
        .Field("_orBools", &SharedBoolCollection::_orBools)
        .Field("_xorBools", &SharedBoolCollection::_xorBools)
        .Field("_comparisonBools", &SharedBoolCollection::_comparisonBools);
}

DESCRIBE(SharedIntCollection) {
    type.Field("_sharedCompoundArithmeticIntCollection", &SharedIntCollection::_arithmeticInts)
        .Field("_sharedCompoundWeightedIntCollection", &SharedIntCollection::_weightedInts);
}

DESCRIBE(SharedFloatCollection) {
    type.Field("_sharedCompoundArithmeticFloatCollection", &SharedFloatCollection::_arithmeticFloats)
        .Field("_sharedCompoundWeightedFloatCollection", &SharedFloatCollection::_weightedFloats);
}

bool SharedVariableCollectionBase::TrySetSharedVariableValueById(std::string_view id, const Value& value) {
    return TrySetValue(Key::Id, id, value);
}

bool SharedVariableCollectionBase::TrySetSharedVariableValueByName(std::string_view name, const Value& value) {
    return TrySetValue(Key::Name, name, value);
}

// The id claims the next position before the variable is there: in a list of three it gets 3, and
// the append then makes the list four long. If the id is taken, the list stays as it was and the
// variable handed over is not kept.
void SharedVariableCollectionBase::AddSharedVariable(Own<SharedVariableBase> sharedVariable) {
    SharedVariableCollectionBase& list = ListFor(*sharedVariable);
    if (list.indexMapping(Key::Id).try_emplace(sharedVariable->id(), list.count()).second)
        list.Append(std::move(sharedVariable));
}

void SharedVariableCollectionBase::AddCopiesOf(SharedVariableCollectionBase& other) {
    for (const Ref<SharedVariableBase>& variable : other.variables()) {
        SharedVariableCollectionBase& list = ListFor(*variable);
        // Looking first avoids making a copy that `AddSharedVariable` would only turn away.
        if (!list.FindOwn(Key::Id, variable->id()))
            list.AddSharedVariable(list.Copy(*variable));
    }
}

VariableList SharedVariableCollectionBase::variables() {
    VariableList all;
    for (std::size_t i = 0; i < count(); ++i) {
        // Empty entries are left out, so `AddCopiesOf` can dereference whatever it gets.
        if (SharedVariableBase* variable = At(i))
            all.emplace_back(variable);
    }
    for (SharedVariableCollectionBase* list : compoundLists())
        std::ranges::copy(list->variables(), std::back_inserter(all));
    return all;
}

auto SharedVariableCollectionBase::indexMapping(Key key) -> IndexMapping& {
    IndexMapping& mapping = key == Key::Id ? _variableIdToIndexMapping : _variableNameToIndexMapping;
    // Namesakes and empty entries keep a mapping smaller than the list, so it is then refilled at
    // each call: three variables, two of them namesakes, give two keys.
    if (mapping.size() == count())
        return mapping;
    mapping.clear();
    for (std::size_t i = 0; i < count(); ++i) {
        if (const SharedVariableBase* variable = At(i))
            mapping[key == Key::Id ? variable->id() : variable->name()] = i;
    }
    return mapping;
}

SharedVariableBase* SharedVariableCollectionBase::FindOwn(Key key, std::string_view text) {
    const std::size_t* index = indexMapping(key).TryGet(text);
    return index ? At(*index) : nullptr;
}

SharedVariableBase* SharedVariableCollectionBase::Find(Key key, std::string_view text) {
    if (SharedVariableBase* plain = FindOwn(key, text))
        return plain;
    for (SharedVariableCollectionBase* list : compoundLists()) {
        if (SharedVariableBase* compound = list->FindOwn(key, text))
            return compound;
    }
    return nullptr;
}

std::optional<Value> SharedVariableCollectionBase::TryGetValue(Key key, std::string_view text) {
    const SharedVariableBase* variable = FindOwn(key, text);
    return variable ? std::optional(variable->GetValue()) : std::nullopt;
}

bool SharedVariableCollectionBase::TrySetValue(Key key, std::string_view text, const Value& value) {
    SharedVariableBase* variable = FindOwn(key, text);
    if (variable)
        variable->SetValue(value);
    return variable != nullptr;
}

void SharedVariableCollectionBase::Remove(Key key, std::string_view text) {
    // `index` points into the mapping, so it has to be used before the mappings are cleared. Of
    // namesakes in a list, one call removes only the last.
    if (const std::size_t* index = indexMapping(key).TryGet(text)) {
        RemoveAt(*index);
        // Their sizes would not give them away once something has been added again.
        _variableIdToIndexMapping.clear();
        // Take names a, b, c at 0, 1, 2. If b went and d were added with the old mapping kept,
        // three keys would match three variables, and c would lead to d.
        _variableNameToIndexMapping.clear();
    }
    for (SharedVariableCollectionBase* list : compoundLists())
        list->Remove(key, text);
}

// Compound lists are asked first, so a variable that fits one goes there even if its type also
// passes for the plain kind. The type test is also what the unchecked cast in `Append` relies on.
SharedVariableCollectionBase& SharedVariableCollectionBase::ListFor(const SharedVariableBase& variable) {
    const Type& type = variable.runtimeType();
    for (SharedVariableCollectionBase* list : compoundLists()) {
        if (type.IsA(list->variableType()))
            return *list;
    }
    if (!type.IsA(variableType()))
        throw InvalidCast(Format("A {0} cannot go into a collection of {1}.", type, variableType()));
    return *this;
}

} // namespace BrindleTools
