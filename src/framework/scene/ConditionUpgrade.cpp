/*
 * Rebuilds older, flat lists of conditions as one AND tree. Bool variables go in first, and then
 * each old entry is unpacked or added as it stands. Collections give up their members, under an OR
 * node where they need not all hold. A generic condition that demands all its parts is replaced by
 * them, queued at the end of the list being walked.
 */
#include "framework/scene/GenericCondition.h"
#include "framework/scene/LogicConditions.h"
#include "framework/scene/VariableConditions.h"
#include "framework/script/BrindleScriptChannelConditions.h"
#include "framework/state/ProgressStateCondition.h"
#include "framework/state/SharedVariableReferenceCollection.h"

namespace BrindleTools {
namespace {

template <class Collection>
Condition::List MembersOf(const Collection& collection) {
    Condition::List members(collection.conditions().begin(), collection.conditions().end());
    // This kind also holds bare variable references, which would drop out of the upgrade unless
    // they were wrapped in conditions.
    if constexpr (std::is_same_v<Collection, SharedBoolCollectionCondition>) {
        for (const SharedBoolReference& variable : collection.legacyConditionReferences())
            members.push_back(MakeShared<SharedBoolCondition>(variable));
    }
    return members;
}

/// Adds the members of `old` to `result`, under an OR unless they must all hold. False when it is no `Collection`.
template <class Collection>
bool TryUnpack(const Shared<Condition>& old, AndCondition& result) {
    const auto* collection = old.As<Collection>();
    if (!collection)
        return false;
    Condition::List members = MembersOf(*collection);
    // An AND collection of A and B adds both to `result` directly, while any other type adds the
    // single node OR(A, B). An empty collection adds nothing but still counts as unpacked.
    if (collection->evaluationType() != decltype(collection->evaluationType())::And && !members.empty())
        members = {MakeShared<OrCondition>(std::move(members))};
    for (Shared<Condition>& member : members)
        result.Add(std::move(member));
    return true;
}

bool TryUnpackAny(const Shared<Condition>& old, AndCondition& result) {
    // A failed attempt returns before it touches `result`, so at most one of the three adds
    // anything.
    return TryUnpack<ProgressStateConditionCollection>(old, result) ||
           TryUnpack<SharedBoolCollectionCondition>(old, result) ||
           TryUnpack<BrindleScriptChannelConditionCollection>(old, result);
}

} // namespace

Shared<AndCondition> Condition::UpgradeFromOldConditions(List oldConditions) {
    return UpgradeFromOldConditions({}, std::move(oldConditions));
}

Shared<AndCondition> Condition::UpgradeFromOldConditions(const SharedBoolReferenceCollection& boolCollection,
                                                         List oldConditionArray) {
    const auto result = MakeShared<AndCondition>();
    // An empty slot still becomes a condition, on a default reference, so a list of nothing but
    // empty slots does not give an empty result.
    for (const std::optional<SharedBoolReference>& variable : boolCollection.sharedVariableReferences())
        result->Add(MakeShared<SharedBoolCondition>(variable.value_or(SharedBoolReference())));

    // The parts of a generic condition join the end of the list, and wait for their turn.
    for (std::size_t i = 0; i < oldConditionArray.size(); ++i) {
        // A copy rather than a reference, because the insert below may reallocate the list. The
        // loop goes by index for the same reason.
        const Shared<Condition> old = oldConditionArray[i];
        const auto* generic = old.As<GenericCondition>();
        if (!old || (generic && generic->isEmpty()))
            continue;
        // With a list of G and C, where G is such a generic condition, the list grows to G, C and
        // G's three parts, so C enters the result before them. A generic condition of another
        // evaluation type is not split here, since its parts would then all have to hold.
        if (generic && generic->conditionEvaluationType() == ConditionEvaluationType::And) {
            oldConditionArray.insert(oldConditionArray.end(),
                                     {generic->channels(), generic->variables(), generic->progressStates()});
        } else if (!TryUnpackAny(old, *result)) {
            result->Add(old);
        }
    }
    return result->Count() > 0 ? result : nullptr;
}

} // namespace BrindleTools
