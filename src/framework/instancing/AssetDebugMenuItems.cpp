/*
 * Describes checkpoints, scenarios and progress maps to the debug menu as small objects with
 * readable properties and button methods. Checkpoint, scenario and map items hold a reference to
 * their asset and read its texts on request, while a state item keeps only ids and copied names.
 * The buttons pass on to the asset or to the current ProgressManager. AssetService makes the
 * items, registers them and keeps them.
 */
#include "framework/instancing/AssetDebugMenuItems.h"

#include "framework/debug/DebugAttributes.h"
#include "framework/state/Checkpoint.h"
#include "framework/state/CheckpointBehaviour.h"
#include "framework/state/ProgressManager.h"
#include "framework/state/ProgressMap.h"
#include "framework/state/Scenario.h"

namespace BrindleTools {

DESCRIBE(CheckpointDebugMenuItem) {
    using Item = CheckpointDebugMenuItem;
    type.Property("checkpointName", &Item::checkpointName);
    type.Property("checkpointDescription", &Item::checkpointDescription);
    // The names in braces match the properties registered above, so a rename has to be made in
    // both places.
    type.Method("ResumeFromCheckpoint", &Item::ResumeFromCheckpoint)
        .With(MenuButton("Checkpoints/{checkpointName}", "Resume From Checkpoint", "{checkpointDescription}"));
}

CheckpointDebugMenuItem::CheckpointDebugMenuItem(Checkpoint& checkpoint) : _checkpoint(checkpoint) {}

const std::string& CheckpointDebugMenuItem::checkpointName() const {
    return _checkpoint->checkpointName();
}

const std::string& CheckpointDebugMenuItem::checkpointDescription() const {
    return _checkpoint->description();
}

void CheckpointDebugMenuItem::ResumeFromCheckpoint() {
    _checkpoint->SetCheckpoint();
    // The callback holds its own reference to the checkpoint, not to this item, because shutting
    // down a game instance drops the checkpoint items. The behaviour is looked up only when the
    // callback runs, and a checkpoint may have none.
    _checkpoint->Resume([checkpoint = _checkpoint] {
        if (CheckpointBehaviour* behaviour = checkpoint->TryGetCheckpointBehaviour())
            behaviour->Resume();
    });
}

DESCRIBE(ScenarioDebugMenuItem) {
    using Item = ScenarioDebugMenuItem;
    // The three buttons share one path and description, so they belong to the same scenario entry
    // and differ only in their label.
    const auto button = [](const char* name) {
        return MenuButton("Scenarios/{scenarioName}", name, "{scenarioDescription}");
    };
    type.Property("scenarioName", &Item::scenarioName).Property("scenarioDescription", &Item::scenarioDescription);
    type.Method("BeginScenario", &Item::BeginScenario).With(button("Begin Scenario"));
    type.Method("BeginScenarioWithCurrentSaveData", &Item::BeginScenarioWithCurrentSaveData)
        .With(button("Begin Scenario with Current Save Data"));
    type.Method("ApplyScenarioDataWithoutLoading", &Item::ApplyScenarioDataWithoutLoading)
        .With(button("Set Scenario Data without Loading"));
}

ScenarioDebugMenuItem::ScenarioDebugMenuItem(Scenario& scenario) : _scenario(scenario) {}

const std::string& ScenarioDebugMenuItem::scenarioName() const {
    return _scenario->scenarioName();
}

const std::string& ScenarioDebugMenuItem::scenarioDescription() const {
    return _scenario->description();
}

void ScenarioDebugMenuItem::BeginScenario() {
    _scenario->Begin(false);
}

// Differs from BeginScenario only in the flag passed to Begin.
void ScenarioDebugMenuItem::BeginScenarioWithCurrentSaveData() {
    _scenario->Begin(true);
}

void ScenarioDebugMenuItem::ApplyScenarioDataWithoutLoading() {
    _scenario->SetScenarioData();
}

DESCRIBE(ProgressMapDebugMenuItem) {
    type.Attribute(WidgetAttribute("Progress Maps/{progressMapName}", "{progressMapName}"));
    type.Property("progressMapName", &ProgressMapDebugMenuItem::progressMapName);
    type.Property("currentState", &ProgressMapDebugMenuItem::currentState).With(WidgetLabelAttribute("Current State"));
}

ProgressMapDebugMenuItem::ProgressMapDebugMenuItem(ProgressMap& progressMap) : _progressMap(progressMap) {}

const std::string& ProgressMapDebugMenuItem::progressMapName() const {
    return _progressMap->name();
}

std::string ProgressMapDebugMenuItem::currentState() const {
    const Ref<ProgressManager> progress = ProgressManager::current();
    // Empty in two cases: there is no ProgressManager, or the current state has no name.
    return progress ? progress->GetCurrentState(_progressMap).GetProgressStateName().value_or("") : "";
}

DESCRIBE(ProgressMapStateDebugMenuItem) {
    type.Property("progressStateName", &ProgressMapStateDebugMenuItem::progressStateName);
    type.Method("SetState", &ProgressMapStateDebugMenuItem::SetState)
        .With(MenuButton("Progress Maps/{progressStateName}", "Set State"));
}

// Keeps copies of the names, so a later rename does not reach the item. For a map "Quest" with a
// state "Started" the button's path becomes "Progress Maps/Quest/Started", below the map's own
// "Progress Maps/Quest".
ProgressMapStateDebugMenuItem::ProgressMapStateDebugMenuItem(const ProgressMap& progressMap,
                                                             const IProgressMapNode& state)
    : _progressStateReference(progressMap.id(), state.id()),
      _mapName(progressMap.name()),
      _stateName(state.progressStateName()) {}

// Without a ProgressManager the button does nothing.
void ProgressMapStateDebugMenuItem::SetState() {
    if (const Ref<ProgressManager> progress = ProgressManager::current())
        progress->SetState(_progressStateReference);
}

} // namespace BrindleTools
