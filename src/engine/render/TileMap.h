#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/OrderedSet.h"
#include "engine/render/Renderer.h"
#include "engine/render/Tile.h"

#include <memory>

namespace Engine {

class TileQuads;

/// A grid of tiles lying in the x-z plane of its object. Cell (x, y) covers x to x + 1 and, along z, y to y + 1; the z
/// of a cell is ignored. Content writes the cells as rows of characters with a legend.
class TileMap final : public Renderer {
    REFLECTED(TileMap, Renderer);

public:
    TileMap();
    ~TileMap() override;

    /// Null for an empty cell.
    Tile* GetTile(Vector3Int cell) const;
    template <std::derived_from<Tile> T>
    T* GetTile(Vector3Int cell) const {
        return dynamic_cast<T*>(GetTile(cell));
    }
    /// Null empties the cell. A new tile makes the cell white again.
    void SetTile(Vector3Int cell, Ref<Tile> tile);
    void ClearAllTiles();

    /// It multiplies the tile's own colour. An empty cell is white, and stays so.
    Color GetColor(Vector3Int cell) const;
    void SetColor(Vector3Int cell, Color color);

    /// What the cell's tile has instantiated, or null.
    SceneObject* GetInstancedObject(Vector3Int cell) const;
    /// It holds every cell that has had a tile since the map was last cleared.
    BoundsInt cellBounds() const;

    Vector3Int WorldToCell(Vector3 point) const;
    Vector3 CellCenterToWorld(Vector3Int cell) const;

private:
    struct Cell {
        Ref<Tile> tile;
        Color color = Color::white;
        Ref<SceneObject> instance;
    };

    void OnAfterDeserialize();
    void Awake();
    std::optional<Bounds> Measure() const override;
    void Draw(Batcher& batcher) override;

    void LayRows();
    void Put(Vector2Int position, Ref<Tile> tile);
    void MarkStale(Vector2Int position, int radius);
    TileData DataOf(Vector2Int position) const;
    void PlaceInstance(Vector2Int position);
    void RefreshQuads();

    /// From north to south, a character for each cell; a space is an empty one. They are laid when the map wakes.
    std::vector<std::string> _rows;
    OrderedMap<std::string, Ref<Tile>> _legend;
    /// The cell at the start of the last row.
    Vector2Int _origin;

    OrderedMap<Vector2Int, Cell> _cells;
    RectInt _extent;
    bool _isAwake = false;
    /// Made when the map is first drawn; from then on `_stale` lists the cells whose quads are out of date.
    std::unique_ptr<TileQuads> _quads;
    OrderedSet<Vector2Int> _stale;
};

} // namespace Engine
