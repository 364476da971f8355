/*
 * Chooses a script by testing the entries in list order, and loads the graphs of all the listed
 * scripts ahead of use.
 */
#include "framework/script/BrindleScriptSelector.h"

#include "framework/script/BrindleScript.h"
#include "framework/state/ProgressStateCondition.h"

#include <algorithm>

namespace BrindleTools {

DESCRIBE(BrindleScriptSelectorEntry) {
    type.Field("_progressMapConditions", &BrindleScriptSelectorEntry::_progressMapConditions)
        .Field("_brindleScript", &BrindleScriptSelectorEntry::_brindleScript);
}

bool BrindleScriptSelectorEntry::evaluate() const {
    return ConditionExtensions::Evaluate(_progressMapConditions, true);
}

DESCRIBE(BrindleScriptSelector) {
    type.Field("_entries", &BrindleScriptSelector::_entries);
}

Ref<BrindleScript> BrindleScriptSelector::selectedBrindleScript() const {
    // The search ends at the first entry that holds, so list order is priority and later entries
    // are not evaluated.
    const auto selected = std::ranges::find_if(_entries, &BrindleScriptSelectorEntry::evaluate);
    return selected == _entries.end() ? nullptr : selected->brindleScript();
}

Routine BrindleScriptSelector::IEInitialize() {
    // Counting by index keeps the loop valid if the entries are replaced while the routine is
    // suspended.
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (const Ref<BrindleScript> script = _entries[i].brindleScript())
            co_yield script->IEDeserialize();
    }
}

} // namespace BrindleTools
