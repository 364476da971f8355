/*
 * Answers the asset service's four requests for story assets from one of two sources. The
 * catalogue provider sends each request through GatherLabelled, which finds assets by a shared
 * label and their type, and answers when the load is done. The direct provider answers inside the
 * call, from the lists it holds. A caller must therefore be ready for an answer that comes before
 * its request returns.
 */
#include "framework/instancing/BTBootstrapAssetProvider.h"

#include "engine/assets/Assets.h"
#include "framework/runtime/ActionHelper.h"
#include "framework/scene/Zone.h"
#include "framework/state/Checkpoint.h"
#include "framework/state/ProgressMap.h"
#include "framework/state/Scenario.h"

namespace BrindleTools {
namespace {

template <class T>
void GatherLabelled(const BTBootstrapAssetProvider::OnGathered<T>& onCompleted) {
    constexpr std::string_view label = CatalogueBTBootstrapAssetProvider::LABEL_NAME;
    // A kind with no labelled assets is answered here at once, without starting a load or logging
    // an error.
    if (Assets::Locate(label, TypeOf<T>()).empty())
        return ActionHelper::FireAction(onCompleted, std::vector<Ref<T>>());
    const Shared<AssetLoad> load = Assets::LoadAllAsync(label, TypeOf<T>());
    // The callback holds a share of the load, so the result can still be read after this function
    // has returned.
    load->WhenDone([load, onCompleted] {
        if (!load->hasSucceeded())
            Log::Error(Format("Could not load the {0} assets: {1}", TypeOf<T>().name(), load->error()));
        // Answers after a failure as well, because the asset service's setup waits until every
        // request is answered.
        onCompleted(load->assets<T>());
    });
}

} // namespace

DESCRIBE(BTBootstrapAssetProvider) {}
DESCRIBE(CatalogueBTBootstrapAssetProvider) {}

void CatalogueBTBootstrapAssetProvider::Log() const {
    Log::Info("Using BT Bootstrap Asset Provider: Catalogue");
}

void CatalogueBTBootstrapAssetProvider::InternalGatherZones(OnGathered<Zone> onCompleted) {
    GatherLabelled<Zone>(onCompleted);
}

void CatalogueBTBootstrapAssetProvider::InternalGatherProgressMaps(OnGathered<ProgressMap> onCompleted) {
    GatherLabelled<ProgressMap>(onCompleted);
}

void CatalogueBTBootstrapAssetProvider::InternalGatherCheckpoints(OnGathered<Checkpoint> onCompleted) {
    GatherLabelled<Checkpoint>(onCompleted);
}

void CatalogueBTBootstrapAssetProvider::InternalGatherScenarios(OnGathered<Scenario> onCompleted) {
    GatherLabelled<Scenario>(onCompleted);
}

DESCRIBE(DirectReferenceBTBootstrapAssetProvider) {
    using Self = DirectReferenceBTBootstrapAssetProvider;
    type.Field("_zones", &Self::_zones)
        .Field("_progressMaps", &Self::_progressMaps)
        .Field("_checkpoints", &Self::_checkpoints)
        .Field("_scenarios", &Self::_scenarios)
        .Field("_generateOnHitPlay", &Self::_generateOnHitPlay);
}

void DirectReferenceBTBootstrapAssetProvider::Log() const {
    Log::Info("Using BT Bootstrap Asset Provider: Direct Reference");
}

void DirectReferenceBTBootstrapAssetProvider::InternalGatherZones(OnGathered<Zone> onCompleted) {
    // The list goes out as it stands; the asset service skips empty references in it.
    ActionHelper::FireAction(onCompleted, _zones);
}

void DirectReferenceBTBootstrapAssetProvider::InternalGatherProgressMaps(OnGathered<ProgressMap> onCompleted) {
    ActionHelper::FireAction(onCompleted, _progressMaps);
}

void DirectReferenceBTBootstrapAssetProvider::InternalGatherCheckpoints(OnGathered<Checkpoint> onCompleted) {
    ActionHelper::FireAction(onCompleted, _checkpoints);
}

void DirectReferenceBTBootstrapAssetProvider::InternalGatherScenarios(OnGathered<Scenario> onCompleted) {
    ActionHelper::FireAction(onCompleted, _scenarios);
}

} // namespace BrindleTools
