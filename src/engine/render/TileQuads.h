#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Tile.h"

#include <unordered_map>
#include <unordered_set>

namespace Engine {

/// What a tile map draws: a mesh for each texture, in which every cell keeps its own quad. Changing a cell, or the
/// frame of an animation, rewrites those quads and no others.
class TileQuads {
public:
    struct Page {
        Ref<Texture> texture;
        Own<Mesh> mesh;
        /// The first vertices of quads that no cell uses.
        std::vector<std::size_t> spare;
    };

    std::span<const Page> pages() const { return _pages; }

    /// Data without a picture shows nothing.
    void Set(Vector2Int cell, const TileData& data);
    /// Shows the frames that animations have at that time.
    void Animate(double seconds);

private:
    struct Spot {
        std::size_t page = 0;
        std::size_t firstVertex = 0;
    };

    struct Quad {
        Vector2Int cell;
        Color32 color;
        Ref<SpriteSequence> sequence;
        std::optional<Spot> spot;
    };

    struct Animation {
        Ref<Sprite> frame;
        std::unordered_set<Quad*> quads;
    };

    void Show(Quad& quad, const Sprite* sprite);
    Spot Claim(Texture* texture);
    void GiveUp(Quad& quad);

    std::vector<Page> _pages;
    std::unordered_map<Vector2Int, Quad> _quads;
    std::unordered_map<Ref<SpriteSequence>, Animation> _animations;
};

} // namespace Engine
