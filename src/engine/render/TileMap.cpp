/*
 * Stores the tiles of a map by cell, and brings their objects and quads into line with them. Tiles
 * enter through `Put`, from the rows as the map wakes or from `SetTile` later. A change only marks
 * cells as stale; `Draw` calls `RefreshQuads`, which builds every quad the first time and
 * afterwards only the stale ones. Objects of tiles are placed at once, but not before the map is
 * awake.
 */
#include "engine/render/TileMap.h"

#include "engine/render/Batcher.h"
#include "engine/render/TileQuads.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

constexpr char kEmptyCell = ' ';
/// Before the components that look at the map as they wake.
constexpr int kWakingOrder = -1000;
/// How far a tile's picture may reach over its cell, in cells.
constexpr float kOverhang = 1;

Vector2Int Flat(Vector3Int cell) {
    return {cell.x, cell.y};
}

/// Marks an object that a tile has made.
class TileInstance final : public Component {
    REFLECTED(TileInstance, Component);
};

DESCRIBE(TileInstance) {}

/// The copy of a live map comes with copies of its tiles' objects, which belong to none of its cells.
void DiscardCopiedInstances(const Transform& map) {
    // Goes through a copy of the list, so that destroying children cannot upset the loop.
    for (const Ref<Transform>& child : std::vector(map.children().begin(), map.children().end())) {
        if (child && child->GetComponent<TileInstance>())
            DestroyNow(child->sceneObject());
    }
}

} // namespace

DESCRIBE(TileMap) {
    type.Attribute(ExecutionOrder{kWakingOrder})
        .Field("rows", &TileMap::_rows)
        .Field("legend", &TileMap::_legend)
        .Field("origin", &TileMap::_origin);
}

// Defined here because the header only declares `TileQuads`, and destroying the `unique_ptr` needs
// the whole type.
TileMap::TileMap() = default;
TileMap::~TileMap() = default;

Tile* TileMap::GetTile(Vector3Int cell) const {
    const Cell* found = _cells.TryGet(Flat(cell));
    return found ? found->tile.Get() : nullptr;
}

void TileMap::SetTile(Vector3Int cell, Ref<Tile> tile) {
    // Setting the same tile again changes nothing: the cell keeps its colour and its object.
    if (GetTile(cell) == tile.Get())
        return;
    Put(Flat(cell), tile);
    // The neighbours are marked too, since their edge masks depend on this cell.
    MarkStale(Flat(cell), 1);
    if (_isAwake)
        PlaceInstance(Flat(cell));
}

void TileMap::ClearAllTiles() {
    // The cells hold the references to the objects, so these go first. Without quads the next draw
    // builds all of them anew, which makes the stale list needless.
    for (const auto& [position, cell] : _cells)
        Destroy(cell.instance);
    _cells.clear();
    _extent = {};
    _quads.reset();
    _stale.clear();
}

Color TileMap::GetColor(Vector3Int cell) const {
    return _cells.GetOr(Flat(cell)).color;
}

void TileMap::SetColor(Vector3Int cell, Color color) {
    if (Cell* found = _cells.TryGet(Flat(cell))) {
        found->color = color;
        // A colour does not alter the edges of the neighbours, so the radius is 0.
        MarkStale(Flat(cell), 0);
    }
}

SceneObject* TileMap::GetInstancedObject(Vector3Int cell) const {
    return _cells.GetOr(Flat(cell)).instance.Get();
}

BoundsInt TileMap::cellBounds() const {
    return {{_extent.x, _extent.y, 0}, {_extent.width, _extent.height, 1}};
}

Vector3Int TileMap::WorldToCell(Vector3 point) const {
    // The local z becomes the y of the cell. Rounding goes down, not towards zero: a local point
    // with x = 2.3 and z = -0.5 lies in cell (2, -1).
    return Vector3Int::FloorToInt(Vector3(transform().InverseTransformPoint(point).xz()));
}

Vector3 TileMap::CellCenterToWorld(Vector3Int cell) const {
    return transform().TransformPoint({cell.x + 0.5, 0, cell.y + 0.5});
}

// `LayRows` would silently leave a cell empty for a symbol without a tile, so unknown symbols are
// refused here.
void TileMap::OnAfterDeserialize() {
    for (const std::string& row : _rows) {
        for (const char& symbol : row) {
            if (symbol != kEmptyCell && !_legend.contains(std::string_view(&symbol, 1)))
                throw ContentError(Format("the rows have a \"{0}\", which the legend lacks", symbol));
        }
    }
}

void TileMap::Awake() {
    // Copied objects must go before the map places its own, which carry the same mark. All rows
    // are laid before the first object is placed, so each tile finds its neighbours.
    DiscardCopiedInstances(transform());
    LayRows();
    _isAwake = true;
    for (const Vector2Int position : _cells.Keys())
        PlaceInstance(position);
}

void TileMap::LayRows() {
    // The last row is the southernmost, so it is laid first and y grows from there. Three rows
    // with an origin of (0, -1) land at y = 1, 0 and -1.
    Vector2Int position(0, _origin.y);
    for (auto row = _rows.rbegin(); row != _rows.rend(); ++row, position += Vector2Int::up) {
        position.x = _origin.x;
        for (const char& symbol : *row) {
            Put(position, _legend.GetOr(std::string_view(&symbol, 1)));
            position += Vector2Int::right;
        }
    }
}

void TileMap::Put(Vector2Int position, Ref<Tile> tile) {
    // Emptying or replacing a cell takes the old tile's object with it. The extent is not shrunk
    // when a cell is emptied.
    Destroy(_cells.GetOr(position).instance);
    if (!tile) {
        _cells.erase(position);
        return;
    }
    _cells[position] = {tile};

    // The first tile starts from an empty rectangle at its own place, or the extent would reach to
    // (0, 0). A tile at (5, 3) and then one at (2, 7) give an extent from (2, 3) to (6, 8).
    const RectInt before = _extent.width > 0 ? _extent : RectInt(position, {});
    const Vector2Int min = Vector2Int::Min(before.min(), position);
    _extent = {min, Vector2Int::Max(before.max(), position + Vector2Int::one) - min};
}

void TileMap::MarkStale(Vector2Int position, int radius) {
    // Before the first draw nothing can be stale: `RefreshQuads` will read every cell.
    if (!_quads)
        return;
    for (int y = -radius; y <= radius; ++y) {
        for (int x = -radius; x <= radius; ++x)
            _stale.insert(position + Vector2Int(x, y));
    }
}

// An empty cell yields data without a picture, which makes `TileQuads::Set` hide its quad.
TileData TileMap::DataOf(Vector2Int position) const {
    TileData data;
    if (const Cell* cell = _cells.TryGet(position); cell && cell->tile) {
        cell->tile->GetTileData({position.x, position.y, 0}, *this, data);
        data.color *= cell->color;
    }
    return data;
}

void TileMap::PlaceInstance(Vector2Int position) {
    const Ref<SceneObject> original = DataOf(position).instancedObject;
    // An object waking during the loop in `Awake` may call `SetTile`, which places the object of
    // that cell already. This keeps the loop from placing a second one.
    if (!original || _cells.at(position).instance.IsSet())
        return;

    // Held for the comparison after instantiating. The cell is looked up again there, since it may
    // have been erased or given another tile.
    const Ref<Tile> tile = _cells.at(position).tile;
    SceneObject& instance = Instantiate(*original, CellCenterToWorld({position.x, position.y, 0}),
                                        transform().rotation() * original->transform().localRotation(), &transform());
    // The object may have changed its cell as it woke.
    if (Cell* cell = _cells.TryGet(position); cell && cell->tile == tile)
        cell->instance = instance.AddComponent<TileInstance>().sceneObject();
    else
        Destroy(instance);
}

std::optional<Bounds> TileMap::Measure() const {
    if (_cells.empty())
        return std::nullopt;
    const Vector2 center = _extent.center();
    // The margin is added on both sides: an extent of 4 by 5 measures 6 by 7.
    const Vector2 size = Vector2(_extent.size()) + Vector2::one * (2 * kOverhang);
    return ToWorld({{center.x, 0, center.y}, {size.x, 0, size.y}});
}

void TileMap::RefreshQuads() {
    if (!_quads) {
        _quads = std::make_unique<TileQuads>();
        for (const auto& [position, cell] : _cells)
            _quads->Set(position, DataOf(position));
    }
    for (const Vector2Int position : _stale)
        _quads->Set(position, DataOf(position));
    _stale.clear();
    // Comes after the stale cells are set, because a sequence that has just been added has no
    // frame until it is animated.
    _quads->Animate(Time::timeAsDouble());
}

void TileMap::Draw(Batcher& batcher) {
    RefreshQuads();
    // The meshes are in the map's own space, so moving the map rewrites no quads.
    for (const TileQuads::Page& page : _quads->pages())
        batcher.AddMesh(PaintWith(page.texture.Get()), *page.mesh, transform().localToWorld());
}

} // namespace Engine
