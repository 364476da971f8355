#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Action.h"
#include "framework/Prelude.h"

#include <vector>

namespace BrindleTools {

class Checkpoint;
class ProgressMap;
class Scenario;
class Zone;

/// Supplies the story assets that the asset service registers at start-up. Each request is answered once, now or later.
class BTBootstrapAssetProvider : public Asset {
    REFLECTED(BTBootstrapAssetProvider, Asset);

public:
    template <class T>
    using OnGathered = Action<std::vector<Ref<T>>>;

    /// Says which provider this is.
    virtual void Log() const = 0;

    void GatherZones(OnGathered<Zone> onCompleted) { InternalGatherZones(onCompleted); }
    void GatherProgressMaps(OnGathered<ProgressMap> onCompleted) { InternalGatherProgressMaps(onCompleted); }
    void GatherCheckpoints(OnGathered<Checkpoint> onCompleted) { InternalGatherCheckpoints(onCompleted); }
    void GatherScenarios(OnGathered<Scenario> onCompleted) { InternalGatherScenarios(onCompleted); }

protected:
    virtual void InternalGatherZones(OnGathered<Zone> onCompleted) = 0;
    virtual void InternalGatherProgressMaps(OnGathered<ProgressMap> onCompleted) = 0;
    virtual void InternalGatherCheckpoints(OnGathered<Checkpoint> onCompleted) = 0;
    virtual void InternalGatherScenarios(OnGathered<Scenario> onCompleted) = 0;
};

/// Gathers what has the label in the catalogue. A kind that has none, or fails to load, gives an empty list.
class CatalogueBTBootstrapAssetProvider : public BTBootstrapAssetProvider {
    REFLECTED(CatalogueBTBootstrapAssetProvider, BTBootstrapAssetProvider);

public:
    static constexpr std::string_view LABEL_NAME = "bt_core";

    void Log() const override;

protected:
    void InternalGatherZones(OnGathered<Zone> onCompleted) override;
    void InternalGatherProgressMaps(OnGathered<ProgressMap> onCompleted) override;
    void InternalGatherCheckpoints(OnGathered<Checkpoint> onCompleted) override;
    void InternalGatherScenarios(OnGathered<Scenario> onCompleted) override;
};

/// Answers at once with the lists that it holds.
class DirectReferenceBTBootstrapAssetProvider final : public BTBootstrapAssetProvider {
    REFLECTED(DirectReferenceBTBootstrapAssetProvider, BTBootstrapAssetProvider);

public:
    void Log() const override;
    /// Whether authoring tools fill the lists in before each run.
    bool GenerateOnHitPlay() const { return _generateOnHitPlay; }

private:
    void InternalGatherZones(OnGathered<Zone> onCompleted) override;
    void InternalGatherProgressMaps(OnGathered<ProgressMap> onCompleted) override;
    void InternalGatherCheckpoints(OnGathered<Checkpoint> onCompleted) override;
    void InternalGatherScenarios(OnGathered<Scenario> onCompleted) override;

    std::vector<Ref<Zone>> _zones;
    std::vector<Ref<ProgressMap>> _progressMaps;
    std::vector<Ref<Checkpoint>> _checkpoints;
    std::vector<Ref<Scenario>> _scenarios;
    bool _generateOnHitPlay = false;
};

} // namespace BrindleTools
