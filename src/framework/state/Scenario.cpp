/*
 * Puts a running game into a preset state. The parents are walked depth first, and each scenario
 * then hands over its checkpoint, progress paths, variables and records, in that order, so a
 * child's variable values win over those of its parents. One set of visited scenarios is passed
 * through the whole walk. Paths and records go to managers of the current game by InjectData, so
 * that game has to be running before SetScenarioData is called.
 */
#include "framework/state/Scenario.h"

#include "engine/assets/Serialization.h"
#include "framework/instancing/Game.h"
#include "framework/runtime/ManagerLocator.h"
#include "framework/state/Checkpoint.h"
#include "framework/state/ProgressManager.h"
#include "framework/state/ProgressMap.h"

namespace BrindleTools {

DESCRIBE(Scenario::VariableState) {
    type.Field("_variable", &VariableState::_variable).Field("_value", &VariableState::_value);
}

DESCRIBE(Scenario::SerializedSaveable) {
    type.PublicField("data", &SerializedSaveable::data);
}

DESCRIBE(Scenario) {
    type.Attribute(FileEnding{".scenario"});
    type.Field("_description", &Scenario::_description)
        .Field("_checkpoint", &Scenario::_checkpoint)
        .Field("_parentScenarios", &Scenario::_parentScenarios)
        .Field("_progressPaths", &Scenario::_progressPaths)
        .Field("_variableStates", &Scenario::_variableStates)
        .Field("_legacySaveables", &Scenario::_legacySaveables)
        .Field("_scenarioSaveables", &Scenario::_scenarioSaveables);
}

std::string Scenario::GetProgressMapName(ProgressPath& progressPath) {
    const ProgressMap* map = progressPath.map();
    return map ? map->name() : "[Unknown map]";
}

void Scenario::Begin(bool retainCurrentSaveData) {
    Game::instance()->gameController()->BeginScenario(*this, retainCurrentSaveData);
}

void Scenario::SetupScenario() {
    SetupScenarioInternal();
    SetScenarioData();
}

void Scenario::SetScenarioData() {
    OrderedSet<Ref<Scenario>> applied;
    Apply(applied);
}

void Scenario::Apply(OrderedSet<Ref<Scenario>>& applied) {
    // It is entered before its parents are visited, so a cycle ends: with A and B as parents of
    // each other, applying A reaches B, finds A in the set, applies B's data and then A's.
    if (!applied.insert(this).second)
        return;
    for (const Ref<Scenario>& parent : _parentScenarios) {
        if (parent)
            parent->Apply(applied);
    }
    SetScenarioDataInternal();
    if (_checkpoint)
        _checkpoint->SetCheckpoint();
    for (const Shared<ProgressPath>& path : _progressPaths) {
        if (path)
            ApplyProgressPath(path);
    }
    // A reference that is not valid is skipped, and the rest still apply.
    for (const VariableState& state : _variableStates) {
        if (state.variable().isValid())
            state.variable().setValue(state.value());
    }
    for (const SerializedSaveable& legacy : _legacySaveables)
        ApplyRecord(legacy.data);
    for (const Shared<ISaveableData>& record : _scenarioSaveables)
        ApplyRecord(record);
}

void Scenario::ApplyProgressPath(const Shared<ProgressPath>& path) {
    // A path that is not fully linked is logged and left out, without stopping the scenario.
    if (path->IsFullyLinked())
        return ProgressManager::current()->InjectData(path);
    Log::Error(Format("Scenario {0} contains an invalid progress map path for {1}. Reason: {2}", name(),
                      GetProgressMapName(*path), path->GetLinkError()),
               this);
}

void Scenario::ApplyRecord(const Shared<ISaveableData>& record) {
    if (!record)
        return Log::Error(Format("Scenario {0} has an entry without a saved record.", name()), this);
    // The record's own injection type picks the manager, so both lists of records can share this
    // path.
    if (auto* manager = Game::instance()->managers()->GetManager(&record->injectionType()).As<ISaveable>())
        manager->InjectData(record);
}

} // namespace BrindleTools
