/*
 * Declares one item type for each kind of debug menu entry. Checkpoint, scenario and map items are
 * thin wrappers that ask their asset at each read, while a state item stands on its own with ids
 * and names. The methods that serve as buttons take no arguments and return nothing.
 */
#pragma once

// What the asset service puts into the debug menu.

#include "framework/state/ProgressStateReference.h"

namespace BrindleTools {

class Checkpoint;
class IProgressMapNode;
class Scenario;

// Made anew for each game instance and dropped when that instance shuts down.
class CheckpointDebugMenuItem final : public Object {
    REFLECTED(CheckpointDebugMenuItem, Object);

public:
    explicit CheckpointDebugMenuItem(Checkpoint& checkpoint);

    const std::string& checkpointName() const;
    const std::string& checkpointDescription() const;
    void ResumeFromCheckpoint();

private:
    Ref<Checkpoint> _checkpoint;
};

// Made while the asset service is set up, so it is not tied to a game instance.
class ScenarioDebugMenuItem final : public Object {
    REFLECTED(ScenarioDebugMenuItem, Object);

public:
    explicit ScenarioDebugMenuItem(Scenario& scenario);

    const std::string& scenarioName() const;
    const std::string& scenarioDescription() const;
    void BeginScenario();
    void BeginScenarioWithCurrentSaveData();
    void ApplyScenarioDataWithoutLoading();

private:
    Ref<Scenario> _scenario;
};

class ProgressMapDebugMenuItem final : public Object {
    REFLECTED(ProgressMapDebugMenuItem, Object);

public:
    explicit ProgressMapDebugMenuItem(ProgressMap& progressMap);

    const std::string& progressMapName() const;
    /// Its name; empty outside a game.
    std::string currentState() const;

private:
    // Also the key by which the ProgressManager is asked for the current state.
    Ref<ProgressMap> _progressMap;
};

class ProgressMapStateDebugMenuItem final : public Object {
    REFLECTED(ProgressMapStateDebugMenuItem, Object);

public:
    ProgressMapStateDebugMenuItem(const ProgressMap& progressMap, const IProgressMapNode& state);

    /// "Map/State".
    std::string progressStateName() const { return _mapName + "/" + _stateName; }
    void SetState();

private:
    // Names the target by map id and state id; SetState hands it to the ProgressManager.
    ProgressStateReference _progressStateReference;
    std::string _mapName;
    std::string _stateName;
};

} // namespace BrindleTools
