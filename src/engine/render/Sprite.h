#pragma once

#include "engine/assets/Serialization.h"
#include "engine/core/Hash.h"
#include "engine/math/Geometry.h"
#include "engine/render/Texture.h"

#include <unordered_map>

namespace Engine {

/// A part of a texture, with a pivot and a size in the world.
class Sprite final : public Asset {
    REFLECTED(Sprite, Asset);

public:
    static constexpr float kDefaultPixelsPerUnit = 100;

    Sprite(Texture& texture, Rect rect, Vector2 pivot = {0.5, 0.5}, float pixelsPerUnit = kDefaultPixelsPerUnit,
           Vector4 border = {});

    Texture* texture() const { return _texture.Get(); }
    /// In pixels from the texture's bottom left.
    const Rect& rect() const { return _rect; }
    /// The same in texture coordinates.
    const Rect& uvRect() const { return _uvRect; }
    /// A fraction of `rect`, from its bottom left.
    Vector2 pivot() const { return _pivot; }
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    /// The edges that nine-slicing does not stretch, in pixels: left, bottom, right, top.
    Vector4 border() const { return _border; }
    /// What it covers around its pivot, in units.
    const Rect& localRect() const { return _localRect; }

private:
    Ref<Texture> _texture;
    Rect _rect;
    Rect _uvRect;
    Rect _localRect;
    Vector2 _pivot;
    float _pixelsPerUnit;
    Vector4 _border;
};

/// The frames of an animation.
class SpriteSequence final : public Asset {
    REFLECTED(SpriteSequence, Asset);

public:
    std::vector<Ref<Sprite>> frames;
    float fps = 10;
    bool loop = true;

    /// The frame to show that long after the start. Null when there are none.
    Sprite* FrameAt(double seconds) const;
};

/// A ".sheet" file: the sprites and sequences of one texture, each of which is "KEY#name".
class SpriteSheet final : public Asset, public ISubAssets {
    REFLECTED(SpriteSheet, Asset, ISubAssets);

public:
    Texture* texture() const { return _texture.Get(); }

    /// Null when there is none of that name.
    Sprite* FindSprite(std::string_view name) const;
    SpriteSequence* FindSequence(std::string_view name) const;
    /// In the order of the file.
    const std::vector<Ref<SpriteSequence>>& sequences() const { return _sequences; }
    Object* FindSubAsset(std::string_view name) override;

private:
    static void Read(SpriteSheet& sheet, const Json& json, FieldReader& reader);
    void Add(const std::string& name, Own<Asset> part);
    Asset* Find(std::string_view name) const;

    Ref<Texture> _texture;
    std::unordered_map<std::string, Own<Asset>, Hasher, std::equal_to<>> _parts;
    std::vector<Ref<SpriteSequence>> _sequences;
};

} // namespace Engine
