/*
 * Resolves references to a state of a progress map and answers questions about them. A reference
 * is read field by field or from a short text, and its state id comes from the older text and the
 * newer id together. The queries look the map up through the asset service where they need it, and
 * leave the verdict on a linked reference to a progress manager.
 */
#include "framework/state/ProgressStateReference.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Serialization.h"
#include "framework/core/TypeIdentifiers.h"
#include "framework/instancing/AssetService.h"
#include "framework/state/ProgressManager.h"
#include "framework/state/ProgressMap.h"

namespace BrindleTools {
namespace {

void ReadReference(ProgressStateReference& reference, const Json& json, FieldReader& reader) {
    if (!json.isString())
        return reader.ReadFields(json, Instance::Of(reference));
    const std::string& text = json.AsString();
    // The first '#' parts the text: "Intro#Start" gives mark 5, the map "Intro" and the state
    // "Start". Without a '#' the map stays null and the text is refused below.
    const std::size_t mark = text.find('#');
    const ProgressMap* map = mark == std::string::npos ? nullptr : Assets::Load<ProgressMap>(text.substr(0, mark));
    if (!map && mark != std::string::npos)
        RepeatFaultOf(text.substr(0, mark));
    if (!map)
        reader.Fail(Format("\"{0}\" does not start with a progress map and a '#'", text));
    // This needs a map, so it relies on Fail not returning when there is none.
    reference = {map->id(), map->ReadStateId(text.substr(mark + 1), reader)};
}

Ref<ProgressManager> OrCurrent(Ref<ProgressManager> progressManager) {
    return progressManager ? progressManager : ProgressManager::current();
}

} // namespace

DESCRIBE(ProgressStateReference) {
    type.Attribute(TypeIdentifierAttribute{"prgss_stref"}).Attribute(ShortForm(&ReadReference));
    type.Field("_progressMapId", &ProgressStateReference::_progressMapId)
        .Field("_progressState", &ProgressStateReference::_progressState)
        .Field("_progressStateId", &ProgressStateReference::_progressStateId);
}

ProgressStateReference::ProgressStateReference(std::string progressMapId, BTID progressState)
    : _progressMapId(std::move(progressMapId)),
      _progressStateId(progressState.isValid() ? progressState : BTID::invalid) {}

void ProgressStateReference::setProgressStateId(BTID progressStateId) {
    // progressStateId() works from both fields, so the older text has to go, or it would still
    // have a part in the answer.
    _progressState.clear();
    _progressStateId = progressStateId;
}

ProgressMap* ProgressStateReference::GetProgressMap() const {
    // Being unlinked gives null without a log line. A missing service is logged in the same way as
    // an unknown id.
    if (!isLinked())
        return nullptr;
    const Ref<IAssetService> assets = IAssetService::current();
    ProgressMap* map = assets ? assets->TryGetProgressMap(_progressMapId) : nullptr;
    if (!map)
        Log::Error(Format("Could not locate progress map with id {0}.", _progressMapId));
    return map;
}

std::optional<std::string> ProgressStateReference::GetProgressStateName() const {
    const ProgressMap* map = GetProgressMap();
    const IProgressMapNode* state = map ? map->GetState(progressStateId()) : nullptr;
    return state ? std::optional(state->progressStateName()) : std::nullopt;
}

bool ProgressStateReference::IsInState(Ref<ProgressManager> progressManager) const {
    const Ref<ProgressManager> manager = OrCurrent(progressManager);
    // The link is tested first, so an unlinked reference gives true even without a manager.
    return !isLinked() || (manager && manager->IsInState(*this));
}

bool ProgressStateReference::HasBeenToState(Ref<ProgressManager> progressManager) const {
    const Ref<ProgressManager> manager = OrCurrent(progressManager);
    return !isLinked() || (manager && manager->HasBeenToState(*this));
}

bool ProgressStateReference::IsTransitionValid(Ref<ProgressManager> progressManager) const {
    // There is no shortcut for an unlinked reference here: the manager is asked with a null map.
    ProgressMap* map = GetProgressMap();
    const Ref<ProgressManager> manager = OrCurrent(progressManager);
    return manager && manager->IsProgressionValid(map, progressStateId());
}

} // namespace BrindleTools
