/*
 * Counts the steps taken on each node and turns the counts into tiles on a map and into path tags
 * for routing. Steps, scars and decay change the count first and then redraw that node, while
 * loading a save only fills in the counts. Configure therefore has to come before InitPathTileMap,
 * and InitPathTileMap after SetData, for the loaded trails to be drawn at once.
 */
#include "game/world/core/DesirePaths.h"

#include "engine/render/TileMap.h"
#include "game/world/core/GridClaims.h"
#include "game/world/core/WorldManagerConfig.h"
#include "game/world/utility/PathingUtility.h"

namespace Tarn {

using namespace PathingUtility;

DESCRIBE(TileMapSaveData) {
    type.PublicField("positions", &TileMapSaveData::positions);
    type.PublicField("timesTraversed", &TileMapSaveData::timesTraversed);
}

const Type& TileMapSaveData::injectionType() const {
    return TypeOf<TileMapSaveData>();
}

void DesirePaths::InitPathTileMap(Ref<TileMap> pathTileMap) {
    _pathTileMap = pathTileMap;
    if (!_pathTileMap)
        return;
    for (const auto& [position, count] : _timesTraversed)
        UpdatePathMapTile(position, count);
}

void DesirePaths::RecordTileTraversed(const GridNode& node) {
    int& count = _timesTraversed[node.intPosition()];
    // A scar is stored as -1, so adding a step to it would turn it into an ordinary count of 0.
    if (count >= 0)
        count = Math::SaturatingAdd(count, 1);
    UpdatePathMapTile(node, count);
}

void DesirePaths::RecordPollutionScar(const GridNode& node) {
    _timesTraversed[node.intPosition()] = kScar;
    UpdatePathMapTile(node, kScar);
}

void DesirePaths::Update(float dt) {
    if (!_config || !_config->desirePathsDecay)
        return;
    _desirePathDecayTimer += dt;
    if (_desirePathDecayTimer > _config->desirePathDecayTickRate) {
        _desirePathDecayTimer = 0;
        DecayPathMaps(_config->desirePathDecayAmount);
    }
}

void DesirePaths::DecayPathMaps(int amount) {
    for (auto& [position, count] : _timesTraversed) {
        if (count == kScar)
            continue;
        // The floor of 0 keeps a fading count from reaching -1, which would make it a scar: 3 less
        // 5 gives 0. A negative amount fades as much as a positive one.
        count = std::max(0, Math::SaturatingSubtract(count, Math::Abs(amount)));
        UpdatePathMapTile(position, count);
    }
}

void DesirePaths::UpdatePathMapTile(Vector3Int position, int count) {
    // Positions are kept as whole thousandths, so 2500 is turned back into 2.5 before the node is
    // looked up.
    if (const GridNode node = WorldPosToGraphNode(Vector3(position) / GridNode::kPositionScale))
        UpdatePathMapTile(node, count);
    else
        Log::Error(Format("no graph node at pos {0}", position));
}

void DesirePaths::UpdatePathMapTile(const GridNode& node, int count) {
    constexpr int kTrackless = CreateTagMask({TAG_WATER, TAG_BRIDGE, TAG_VOID});
    if (!_pathTileMap || !_config || !_config->pathTile || IsInMask(node.tag(), kTrackless))
        return;

    const Vector3Int cell = _pathTileMap->WorldToCell(node.position());
    // The threshold itself does not count: with a minimum of 10, the tile appears at 11 and goes
    // again when decay brings it back to 10.
    const bool isPath = count == kScar || count > _config->minTraversalCountBeforePathAppears;
    _pathTileMap->SetTile(cell, isPath ? _config->pathTile : nullptr);
    if (isPath)
        _pathTileMap->SetColor(cell, Color::white.WithAlpha(OpacityOf(count)));
    // This goes through the claims so that an occupied node keeps its occupant's tag and shows the
    // new ground once it is free.
    if (_config->quimblesPreferPaths)
        _claims.ReplaceOriginalTag(node, isPath ? TAG_GROUND : TAG_PATH, isPath ? TAG_PATH : TAG_GROUND);
}

float DesirePaths::OpacityOf(int count) const {
    const auto min = static_cast<float>(_config->minTraversalCountBeforePathAppears);
    const auto max = static_cast<float>(_config->maxTraversalCount);
    // With a minimum of 10 and a maximum of 30, a count of 20 is half opaque. A range that is
    // empty or reversed gives full opacity instead of a division by zero.
    return count == kScar || max <= min ? 1 : Math::InverseLerp(min, max, static_cast<float>(count));
}

Shared<TileMapSaveData> DesirePaths::ToData() const {
    const Shared<TileMapSaveData> data = MakeShared<TileMapSaveData>();
    data->positions = _timesTraversed.Keys();
    data->timesTraversed = _timesTraversed.Values();
    return data;
}

void DesirePaths::SetData(const TileMapSaveData& data) {
    _timesTraversed.clear();
    // Stops at the shorter list, so a save with lists of unequal length is not read past its end.
    for (std::size_t i = 0; i < std::min(data.positions.size(), data.timesTraversed.size()); ++i)
        _timesTraversed[data.positions[i]] = data.timesTraversed[i];
}

} // namespace Tarn
