/*
 * Keeps the list of states visited on one progress map and extends it so that consecutive entries
 * follow the map's connections. `SetState` is the main way forward: it takes a direct connection
 * if there is one, else has `FindPathFromTo` look for a detour, and appends the states of the way.
 * `EnsureConnectivity` replays a saved list through the same method. Most of this rests on
 * `RequireMap`, which gets the map from the lazy lookup in `map()` and throws if there is none or
 * it has no entry.
 */
#include "framework/state/ProgressPath.h"

#include "engine/assets/Serialization.h"
#include "framework/instancing/AssetService.h"
#include "framework/state/GameData.h"
#include "framework/state/ProgressManager.h"
#include "framework/state/ProgressMap.h"

#include <algorithm>

namespace BrindleTools {
namespace {

constexpr std::string_view kPathKey = "path";

/// Leaves the way from `from` to `to` at the end of `path`, or else leaves `path` as it was.
bool Search(IProgressMapNode& from, IProgressMapNode& to, OrderedSet<Ref<IProgressMapNode>>& tried,
            ProgressPath::Nodes& path) {
    path.emplace_back(from);
    if (&from == &to)
        return true;
    for (const Ref<ProgressionOutputPort>& output : from.GetProgressionOutputPorts()) {
        for (const Ref<GraphNodePort>& input : output->connections()) {
            auto* next = input->parent().As<IProgressMapNode>();
            // A node is entered once in the whole search. It stays in `tried` after a dead end,
            // since a second visit would fail as well, and this also ends the recursion on maps
            // with loops.
            if (tried.insert(next).second && Search(*next, to, tried, path))
                return true;
        }
    }
    path.pop_back();
    return false;
}

// An empty way means that no route exists and is an error; otherwise the move goes ahead and is
// just a warning.
void ReportDetour(const ProgressMap& map, const IProgressMapNode& from, const IProgressMapNode& to,
                  const ProgressPath::Nodes& way) {
    if (way.empty()) {
        Log::Error(Format("Advancing progress from {0} to {1} is impossible because there is no connection between "
                          "those nodes. Progress has not been set. Occurred in map {2}.",
                          from.progressStateName(), to.progressStateName(), map.name()),
                   &map);
    } else {
        // The way includes both ends, hence the 2 taken off: A, B, C counts as one skipped state.
        // The caller has ruled out equal ends, so the size is at least 2 here.
        Log::Warning(Format("{0} states were skipped when transitioning from {1} to {2}.Progress Map: {3}. Filling in "
                            "the progress path to avoid progression bugs.",
                            way.size() - 2, from.progressStateName(), to.progressStateName(), map.name()),
                     &map);
    }
}

} // namespace

DESCRIBE(ProgressPath) {
    type.Field("_mapId", &ProgressPath::_mapId).Field("_path", &ProgressPath::_path);
    // Accepts three forms: an object with the named fields, an array of states, or a single state,
    // which becomes a path of one entry.
    type.Attribute(ShortForm(+[](ProgressPath& path, const Json& json, FieldReader& reader) {
        if (json.isObject())
            reader.ReadFields(json, Instance(path));
        else if (json.isArray())
            reader.Read(json, path._path);
        else
            path._path = {reader.ReadAs<ProgressStateReference>(json)};
    }));
}

ProgressPath::Nodes ProgressPath::FindPathFromTo(IProgressMapNode& from, IProgressMapNode& to) {
    // With the start among those tried, a way never leads round a loop and through the start again.
    OrderedSet<Ref<IProgressMapNode>> tried{from};
    Nodes path;
    Search(from, to, tried, path);
    return path;
}

// `_mapId` stays empty here; `map()` later takes it from the entry state put into the path.
ProgressPath::ProgressPath(ProgressMap& map) : _map(map) {
    RestartAtEntry(map);
}

// The call to `map()` may fill in `_mapId`, so it has to come before the fallback that returns it.
std::string ProgressPath::key() const {
    const ProgressMap* progressMap = map();
    return progressMap ? progressMap->id() : _mapId;
}

const Type& ProgressPath::injectionType() const {
    return TypeOf<ProgressManager>();
}

// Resolves the map on demand, which is why the cached fields are mutable. The cache counts only
// while its id matches `_mapId`. A copy starts with an empty id, so it takes the id from its first
// linked state and looks the map up again.
ProgressMap* ProgressPath::map() const {
    if (_map && _map->id() == _mapId)
        return _map.Get();
    if (_mapId.empty() && !_path.empty() && _path.front().isLinked())
        _mapId = _path.front().progressMapId();
    // Without an asset service the map already held is kept and returned.
    if (const Ref<IAssetService> assets = IAssetService::current())
        _map = assets->TryGetProgressMap(_mapId);
    return _map.Get();
}

ProgressStateReference ProgressPath::currentProgressState() const {
    RequireMap();
    return _path.empty() ? ProgressStateReference() : _path.back();
}

// Appends to the path and never shortens it. An invalid id is turned down before the map is
// needed; with a valid one, a path that has no usable map throws.
bool ProgressPath::SetState(BTID progressState, bool supressErrors) {
    if (!progressState.isValid() || IsInState(progressState))
        return false;
    ProgressMap& progressMap = RequireMap();
    IProgressMapNode* current = progressMap.GetState(currentProgressState().progressStateId());
    IProgressMapNode* target = progressMap.GetState(progressState);
    if (!current || !target)
        return false;

    // The direct connection is tried first because the search takes the first way, not the
    // shortest. If A leads to B and then to D, and B leads to D, the search would return A, B, D
    // and record a visit to B that never took place.
    const bool isDirect = IsProgressionValid(progressState);
    const Nodes way = isDirect ? Nodes{current, target} : FindPathFromTo(*current, *target);
    if (!isDirect && !supressErrors)
        ReportDetour(progressMap, *current, *target, way);
    // Starts at 1, since `way[0]` is the current state and already ends the path. From A, a way of
    // A, B, C appends B and C; an empty way appends nothing.
    for (std::size_t i = 1; i < way.size(); ++i)
        _path.emplace_back(progressMap.id(), way[i]->id());
    return !way.empty();
}

bool ProgressPath::SetPath(const ProgressPath& setPath) {
    if (_map != setPath._map)
        return false;
    _path = setPath._path;
    return true;
}

void ProgressPath::EnsureConnectivity() {
    ProgressMap* progressMap = map();
    if (!progressMap)
        return;
    // Copied first, because the restart overwrites `_path`.
    const std::vector<ProgressStateReference> visited = _path;
    RestartAtEntry(*progressMap);
    // States that are gone or out of reach are dropped, and new ones in between are filled in. A
    // saved A, C on a map that now runs A, B, C restarts at A, skips A as the current state, and
    // ends as A, B, C.
    for (const ProgressStateReference& state : visited)
        SetState(state.progressStateId(), true);
}

bool ProgressPath::IsProgressionValid(BTID targetProgressState) const {
    const ProgressMap& progressMap = RequireMap();
    const IGraphNode* target = progressMap.GetNode(targetProgressState);
    const IGraphNode* current = progressMap.GetNode(currentProgressState().progressStateId());
    GraphNodePort* ownPort = nullptr;
    GraphNodePort* otherPort = nullptr;
    // The port on the current node's side must be a progression output, so a connection that leads
    // from the target into the current state doesn't count.
    return target && current && current->TryGetFirstConnection(*target, ownPort, otherPort) &&
           dynamic_cast<ProgressionOutputPort*>(ownPort);
}

bool ProgressPath::HasBeenToState(BTID stateId) const {
    return std::ranges::any_of(_path, [stateId](const ProgressStateReference& state) {
        return state.isLinked() && state.progressStateId() == stateId;
    });
}

bool ProgressPath::HasBeenToStateFast(BTID stateId) const {
    return std::ranges::find(_path, stateId, &ProgressStateReference::progressStateId) != _path.end();
}

// Checks the link, then the map, then the node, as each test builds on the one before. An empty
// path has no error and so counts as fully linked.
std::string ProgressPath::GetLinkError() const {
    for (const ProgressStateReference& state : _path) {
        if (!state.isLinked())
            return Format("State {0}:{1} is not linked.", state.progressMapId(), state.progressStateId());
        const ProgressMap* progressMap = state.GetProgressMap();
        if (!progressMap)
            return Format("Progress map {0} was not found.", state.progressMapId());
        if (!progressMap->ContainsNode(state.progressStateId()))
            return Format("Map {0} does not contain state {1}", progressMap->id(), state.progressStateId());
    }
    return {};
}

std::string ProgressPath::GetFirstValidProgressMapName() const {
    for (const ProgressStateReference& state : _path) {
        if (const ProgressMap* progressMap = state.GetProgressMap())
            return progressMap->name();
    }
    return "Unknown Progress Map";
}

Shared<GameData> ProgressPath::ToGameData() const {
    const Shared<GameData> data = GameData::Claim();
    data->AddArray(_path, kPathKey);
    return data;
}

// Data without a stored path puts the game at the map's entry, which throws if the map can't be
// found. A stored path is taken as it is, with no check against the map.
void ProgressPath::LoadFromGameData(const GameData& data) {
    if (std::vector<ProgressStateReference> stored; data.TryGetArray(stored, kPathKey))
        _path = std::move(stored);
    else
        RestartAtEntry(RequireMap());
}

ProgressMap& ProgressPath::RequireMap() const {
    ProgressMap* progressMap = map();
    if (!progressMap || !progressMap->entryNode())
        throw InvalidOperation("Tried to get the progress state of an invalid progress path");
    return *progressMap;
}

// A map without an entry still gets one state, with an invalid id, so this doesn't throw;
// `RequireMap` does so on a later query.
void ProgressPath::RestartAtEntry(ProgressMap& progressMap) {
    const IGraphNode* entry = progressMap.entryNode();
    _path = {{progressMap.id(), entry ? entry->id() : BTID::invalid}};
}

} // namespace BrindleTools
