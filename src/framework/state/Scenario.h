#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/OrderedSet.h"
#include "framework/state/Saveable.h"
#include "framework/state/SharedVariableReference.h"

namespace BrindleTools {

class Checkpoint;
class ProgressPath;

/// A preset state in which a game can begin: a checkpoint, the states of progress maps, variables and saved records.
class Scenario : public Asset {
    REFLECTED(Scenario, Asset);

public:
    class VariableState {
        REFLECTED(VariableState);

    public:
        const SharedBoolReference& variable() const { return _variable; }
        bool value() const { return _value; }

    private:
        SharedBoolReference _variable;
        bool _value = false;
    };

    /// The older form of a saved record.
    struct SerializedSaveable {
        REFLECTED(SerializedSaveable);

        Shared<ISaveableData> data;
    };

    static constexpr std::string_view STARTUP_SCENARIO_ASSET_ADDRESS_KEY = "STARTUP_SCENARIO_ASSET_ADDRESS";

    /// Only authoring tools keep one: in the game there is none, whatever is set.
    static std::optional<std::string> startupScenarioAssetAddress() { return std::nullopt; }
    static void setStartupScenarioAssetAddress(const std::optional<std::string>&) {}

    /// "[Unknown map]" when the path has none.
    static std::string GetProgressMapName(ProgressPath& progressPath);

    const std::string& scenarioName() const { return name(); }
    const std::string& description() const { return _description; }
    void setDescription(std::string description) { _description = std::move(description); }
    Ref<Checkpoint> checkpoint() const { return _checkpoint; }
    void setCheckpoint(Ref<Checkpoint> checkpoint) { _checkpoint = checkpoint; }
    const std::vector<Shared<ProgressPath>>& progressPaths() const { return _progressPaths; }

    /// Ends the running game, and begins one with this scenario: from the current save, or as a new game.
    void Begin(bool retainCurrentSaveData);
    /// For the session controller, once the scenario's game instance has initialized.
    void SetupScenario();
    /// Applies it to the running game, after its parents, each of those once.
    void SetScenarioData();
    /// Adds a record to those that it applies.
    void InjectDataToAsset(Shared<ISaveableData> data) { _scenarioSaveables.push_back(std::move(data)); }

protected:
    virtual void SetupScenarioInternal() {}
    /// After its parents have been applied, before its own data is.
    virtual void SetScenarioDataInternal() {}

private:
    void Apply(OrderedSet<Ref<Scenario>>& applied);
    void ApplyProgressPath(const Shared<ProgressPath>& path);
    void ApplyRecord(const Shared<ISaveableData>& record);

    std::string _description;
    Ref<Checkpoint> _checkpoint;
    std::vector<Ref<Scenario>> _parentScenarios;
    std::vector<Shared<ProgressPath>> _progressPaths;
    std::vector<VariableState> _variableStates;
    std::vector<SerializedSaveable> _legacySaveables;
    std::vector<Shared<ISaveableData>> _scenarioSaveables;
};

} // namespace BrindleTools
