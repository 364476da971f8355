#pragma once

#include "engine/render/Sprite.h"

namespace Engine {

class SceneObject;
class TileMap;

/// What a tile puts into one cell.
struct TileData {
    Ref<Sprite> sprite;
    /// Plays instead of `sprite`.
    Ref<SpriteSequence> animation;
    Color color = Color::white;
    /// A template that the map instantiates in the middle of the cell, for as long as the tile is there.
    Ref<SceneObject> instancedObject;
};

/// A kind of cell of a tile map. Subclasses add data of their own.
///
/// At an edge its picture is the one in `edges` for the cell's neighbours. Elsewhere it is one of `variants`, chosen by
/// the cell, or else `sprite`, or else the edge picture for mask 0. Each is a `Sprite` or a `SpriteSequence`.
class Tile : public Asset {
    REFLECTED(Tile, Asset);

public:
    Ref<Asset> sprite;
    std::vector<Ref<Asset>> variants;
    /// "KEY#PREFIX", for a sheet with pictures named "PREFIX_MASK". The mask is the sum over the neighbours that it
    /// does not join: north (+y) 1, north-east 2, east (+x) 4 and so on to 128. A corner counts only when neither side
    /// next to it does. Empty cells are joined.
    std::string edges;
    /// Tiles of one family join each other. A tile without one joins only itself.
    std::string family;
    Color color = Color::white;

    /// Called when the cell or a neighbour has changed. It does not change the map.
    virtual void GetTileData(Vector3Int position, const TileMap& tileMap, TileData& tileData) const;

private:
    void OnEnable() override;

    bool Joins(const Tile* other) const;
    int EdgeMaskAt(Vector3Int position, const TileMap& tileMap) const;
    Asset* PictureAt(Vector3Int position, const TileMap& tileMap) const;

    /// By mask; empty without `edges`.
    std::vector<Ref<Asset>> _edgePictures;
};

/// A tile that loops through frames of its own.
class AnimatedTile : public Tile {
    REFLECTED(AnimatedTile, Tile);

public:
    /// Without any it shows what a plain tile would.
    std::vector<Ref<Sprite>> frames;
    float fps = 4;

    void GetTileData(Vector3Int position, const TileMap& tileMap, TileData& tileData) const override;

private:
    mutable Own<SpriteSequence> _sequence;
};

} // namespace Engine
