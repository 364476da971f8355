#pragma once

// How often each script has been begun and completed, saved with the game.

#include "framework/instancing/Manager.h"
#include "framework/state/Saveable.h"

namespace BrindleTools {

class BrindleScript;
class BrindleScriptExecutionInfo;

/// The counts of one script. Its `instanceId` is a stable hash of the script's id, so that it finds the script again
/// after a restart.
class BrindleScriptTrackingData final : public Object, public ISaveableData {
    REFLECTED(BrindleScriptTrackingData, Object, ISaveableData);

public:
    int instanceId = 0;
    std::string assetName;
    int playCount = 1;
    int completedCount = 0;

    BrindleScriptTrackingData() = default;
    BrindleScriptTrackingData(int instanceId, std::string assetName)
        : instanceId(instanceId), assetName(std::move(assetName)) {}

    std::string key() const override;
    const Type& injectionType() const override;
    /// Leaves out the completed count.
    std::string ToString() const override;
};

/// Counts the begins that the script service reports, and the completions of those executions. A stop counts nothing.
class BrindleScriptTrackingManager final : public Manager, public ISaveable {
    REFLECTED(BrindleScriptTrackingManager, Manager, ISaveable);

public:
    /// What records and queries key a script by.
    static int InstanceIdOf(const BrindleScript& script);

    bool HasPlayedBrindleScript(const BrindleScript& script) const;
    bool HasCompletedBrindleScript(const BrindleScript& script) const;
    /// 0 for one that was never begun.
    int GetBrindleScriptPlayCount(const BrindleScript& script) const;
    void PrintDebugData() const;

    const Type& saveableDataType() const override { return TypeOf<BrindleScriptTrackingData>(); }
    std::string key() const override { return "BrindleScriptTrackingManager"; }
    Records ToData() override;
    void SetData(const Records& data) override;
    /// A second record for a script is logged and dropped.
    void InjectData(const Shared<ISaveableData>& record) override;

private:
    void SetupInternal() override;
    void TeardownInternal() override;
    void HandleBrindleScriptBegin(BrindleScriptExecutionInfo& info);

    OrderedMap<int, Shared<BrindleScriptTrackingData>> _trackingData;
};

} // namespace BrindleTools
