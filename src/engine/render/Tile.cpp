/*
 * Chooses what a tile shows in a given cell. `OnEnable` loads the edge pictures into a table by
 * mask, and `GetTileData` lets `PictureAt` look there with the mask that `EdgeMaskAt` makes from
 * the neighbours. An animated tile takes that result and puts its own sequence on top.
 */
#include "engine/render/Tile.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/Log.h"
#include "engine/render/TileMap.h"

#include <algorithm>
#include <bit>

namespace Engine {
namespace {

constexpr int kMaskCount = 256;

/// In the order of their bits: sides and corners by turns.
constexpr std::array<Vector3Int, 8> kNeighbours{
    {{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {1, -1, 0}, {0, -1, 0}, {-1, -1, 0}, {-1, 0, 0}, {-1, 1, 0}}};
constexpr std::uint8_t kSides = 0b01010101;

/// A number for the cell that shows no pattern across a map.
std::uint32_t Scatter(Vector3Int position) {
    // The same cell gets the same number each time, so its variant does not change when it is
    // refreshed.
    auto hash = static_cast<std::uint32_t>(position.GetHashCode());
    hash = (hash ^ hash >> 15) * 0x2C1B3C6DU;
    hash = (hash ^ hash >> 12) * 0x297A2D39U;
    return hash ^ hash >> 15;
}

} // namespace

DESCRIBE(Tile) {
    type.PublicField("sprite", &Tile::sprite)
        .PublicField("variants", &Tile::variants)
        .PublicField("edges", &Tile::edges)
        .PublicField("family", &Tile::family)
        .PublicField("color", &Tile::color);
}

void Tile::GetTileData(Vector3Int position, const TileMap& tileMap, TileData& tileData) const {
    Asset* picture = PictureAt(position, tileMap);
    // A picture of the other kind, or none, leaves a null here and in the next line.
    tileData.sprite = dynamic_cast<Sprite*>(picture);
    tileData.animation = dynamic_cast<SpriteSequence*>(picture);
    tileData.color = color;
}

void Tile::OnEnable() {
    if (edges.empty())
        return;
    _edgePictures.resize(kMaskCount);
    for (int mask = 0; mask < kMaskCount; ++mask)
        _edgePictures[mask] = Assets::Load<Asset>(Format("{0}_{1}", edges, mask));
    // Single masks may lack a picture, and `PictureAt` then falls back; only a wholly empty table
    // is an error.
    if (std::ranges::none_of(_edgePictures, &RefBase::IsSet) && !Catalogue::Get().IsInBadFile(edges))
        Log::Error(Format("{0}: $.edges: there are no pictures named \"{1}_MASK\"", key(), edges), this);
}

bool Tile::Joins(const Tile* other) const {
    // Without the test for an empty family, all tiles that have none would join each other.
    return !other || other == this || (!family.empty() && other->family == family);
}

int Tile::EdgeMaskAt(Vector3Int position, const TileMap& tileMap) const {
    std::uint8_t mask = 0;
    for (std::size_t bit = 0; bit < kNeighbours.size(); ++bit) {
        if (!Joins(tileMap.GetTile(position + kNeighbours[bit])))
            mask |= 1 << bit;
    }
    // Drops each corner that lies next to an unjoined side. With north (1), north-east (2) and
    // south-west (32) unjoined the mask is 35; north rotates to 2 and 128, which leaves 33. The
    // eight-bit type makes north wrap round to north-west.
    const std::uint8_t sides = mask & kSides;
    return mask & ~(std::rotl(sides, 1) | std::rotr(sides, 1));
}

Asset* Tile::PictureAt(Vector3Int position, const TileMap& tileMap) const {
    const int mask = _edgePictures.empty() ? 0 : EdgeMaskAt(position, tileMap);
    if (mask != 0 && _edgePictures[mask])
        return _edgePictures[mask].Get();
    if (!variants.empty())
        return variants[Scatter(position) % variants.size()].Get();
    return sprite || _edgePictures.empty() ? sprite.Get() : _edgePictures.front().Get();
}

DESCRIBE(AnimatedTile) {
    type.PublicField("frames", &AnimatedTile::frames).PublicField("fps", &AnimatedTile::fps);
}

void AnimatedTile::GetTileData(Vector3Int position, const TileMap& tileMap, TileData& tileData) const {
    Tile::GetTileData(position, tileMap, tileData);
    if (frames.empty())
        return;
    // One sequence serves all cells of this tile, so they animate in step. Its frames and speed
    // are copied anew on each call.
    if (!_sequence)
        _sequence = Make<SpriteSequence>();
    _sequence->frames = frames;
    _sequence->fps = fps;
    tileData.animation = _sequence;
}

} // namespace Engine
