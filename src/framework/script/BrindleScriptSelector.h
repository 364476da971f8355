#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Routine.h"
#include "framework/Prelude.h"

namespace BrindleTools {

class BrindleScript;
class ProgressStateConditionCollection;

class BrindleScriptSelectorEntry {
    REFLECTED(BrindleScriptSelectorEntry);

public:
    Ref<BrindleScript> brindleScript() const { return _brindleScript; }
    /// Its conditions, worked out afresh; true without any.
    bool evaluate() const;

private:
    Shared<ProgressStateConditionCollection> _progressMapConditions;
    Ref<BrindleScript> _brindleScript;
};

/// Picks one of several scripts by how far the story is.
class BrindleScriptSelector final : public Asset {
    REFLECTED(BrindleScriptSelector, Asset);

public:
    const std::vector<BrindleScriptSelectorEntry>& entries() const { return _entries; }
    void setEntries(std::vector<BrindleScriptSelectorEntry> entries) { _entries = std::move(entries); }

    /// That of the first entry whose conditions hold; empty when there is none.
    Ref<BrindleScript> selectedBrindleScript() const;
    /// Loads the graphs of its scripts, one after the other.
    Routine IEInitialize();

private:
    std::vector<BrindleScriptSelectorEntry> _entries;
};

} // namespace BrindleTools
