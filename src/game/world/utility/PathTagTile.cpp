/*
 * Registers the serialized fields of the tagged tiles and adds an object to the animated tile's
 * data.
 */
#include "game/world/utility/PathTagTile.h"

namespace Tarn {

DESCRIBE(PathTagTile) {}
DESCRIBE(WaterTile) {}
DESCRIBE(VoidTile) {}

DESCRIBE(CustomPathTagTile) {
    type.Field("_tag", &CustomPathTagTile::_tag).Field("_unwalkable", &CustomPathTagTile::_unwalkable);
}

DESCRIBE(AnimatedCustomPathTagTile) {
    type.Field("_tag", &AnimatedCustomPathTagTile::_tag).Field("_unwalkable", &AnimatedCustomPathTagTile::_unwalkable);
    type.Field("_instancedObject", &AnimatedCustomPathTagTile::_instancedObject);
}

void AnimatedCustomPathTagTile::GetTileData(Vector3Int position, const TileMap& tileMap, TileData& tileData) const {
    // The base fills `tileData` first, so the assignment after it has the last word, even when
    // `_instancedObject` is unset.
    AnimatedTile::GetTileData(position, tileMap, tileData);
    tileData.instancedObject = _instancedObject;
}

} // namespace Tarn
