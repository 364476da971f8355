#pragma once

#include "engine/render/Tile.h"
#include "game/Prelude.h"
#include "game/world/utility/GridTags.h"

namespace Tarn {

/// A tile of the island's map that gives its cell a grid tag to start with.
class IPathTagTile {
public:
    virtual ~IPathTagTile() = default;

    virtual int tag() const = 0;
    /// Whether no search enters the cell, whatever its mask.
    virtual bool unwalkable() const = 0;
};

class PathTagTile : public Tile, public IPathTagTile {
    REFLECTED(PathTagTile, Tile, IPathTagTile);
};

class WaterTile final : public PathTagTile {
    REFLECTED(WaterTile, PathTagTile);

public:
    int tag() const override { return PathingUtility::TAG_WATER; }
    bool unwalkable() const override { return false; }
};

class VoidTile final : public PathTagTile {
    REFLECTED(VoidTile, PathTagTile);

public:
    int tag() const override { return PathingUtility::TAG_VOID; }
    bool unwalkable() const override { return false; }
};

class CustomPathTagTile final : public PathTagTile {
    REFLECTED(CustomPathTagTile, PathTagTile);

public:
    int tag() const override { return _tag; }
    bool unwalkable() const override { return _unwalkable; }

private:
    int _tag = PathingUtility::TAG_GROUND;
    bool _unwalkable = false;
};

/// An animated one, which may also put an object on each of its cells.
class AnimatedCustomPathTagTile final : public AnimatedTile, public IPathTagTile {
    REFLECTED(AnimatedCustomPathTagTile, AnimatedTile, IPathTagTile);

public:
    int tag() const override { return _tag; }
    bool unwalkable() const override { return _unwalkable; }
    void GetTileData(Vector3Int position, const TileMap& tileMap, TileData& tileData) const override;

private:
    int _tag = PathingUtility::TAG_GROUND;
    bool _unwalkable = false;
    Ref<SceneObject> _instancedObject;
};

} // namespace Tarn
