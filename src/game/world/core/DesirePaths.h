#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/math/Vector.h"
#include "engine/navigation/GridNode.h"
#include "framework/state/Saveable.h"
#include "game/Prelude.h"

#include <vector>

namespace Engine {
class TileMap;
}

namespace Tarn {

class GridClaims;
class WorldManagerConfig;

/// What a save keeps of the desire paths.
class TileMapSaveData final : public Object, public ISaveableData {
    REFLECTED(TileMapSaveData, Object, ISaveableData);

public:
    /// Of nodes, in thousandths, and the count of each.
    std::vector<Vector3Int> positions;
    std::vector<int> timesTraversed;

    std::string key() const override { return "TileMapSaveData"; }
    const Type& injectionType() const override;
};

/// The trails that creatures wear into the ground, and the scars that pollution leaves.
class DesirePaths {
public:
    explicit DesirePaths(GridClaims& claims) : _claims(claims) {}

    void Configure(Ref<WorldManagerConfig> config) { _config = config; }
    /// Draws them all on that map, as it will from now on. Without one they are only counted.
    void InitPathTileMap(Ref<TileMap> pathTileMap);

    void RecordTileTraversed(const GridNode& node);
    void RecordPollutionScar(const GridNode& node);
    /// Lets them fade.
    void Update(float dt);
    void Clear() { _timesTraversed.clear(); }

    Shared<TileMapSaveData> ToData() const;
    void SetData(const TileMapSaveData& data);

private:
    /// The count of a cell that never fades.
    static constexpr int kScar = -1;

    void DecayPathMaps(int amount);
    void UpdatePathMapTile(Vector3Int position, int count);
    void UpdatePathMapTile(const GridNode& node, int count);
    float OpacityOf(int count) const;

    GridClaims& _claims;
    Ref<WorldManagerConfig> _config;
    Ref<TileMap> _pathTileMap;
    OrderedMap<Vector3Int, int> _timesTraversed;
    float _desirePathDecayTimer = 0;
};

} // namespace Tarn
