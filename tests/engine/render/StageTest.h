#pragma once

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TestDrawing.h"
#include "support/TestEngine.h"

namespace Testing {

using namespace Engine;

/// A screen of 64 by 64 pixels, and a main camera that looks along z at 8 by 8 units around the origin.
class StageTest : public EngineTest {
protected:
    static constexpr int kSide = 64;

    StageTest() { StartDrawing({kSide, kSide}); }

    static Camera& AddCamera() {
        return *Spawn(R"({ "tag": "MainCamera", "position": [0, 0, -10],
                           "components": [{ "type": "Camera", "isOrthographic": true, "orthographicSize": 4 }] })")
                    .GetComponent<Camera>();
    }

    /// A picture that is `units` wide, on a texture of its own.
    SpriteRenderer& AddSprite(Image image, Vector3 position = {}, float units = 2) {
        const Own<Texture>& texture = _textures.emplace_back(Make<Texture>(std::move(image)));
        texture->filter = TextureFilter::Point;
        const Rect rect({}, Vector2(texture->size()));
        auto& renderer = SpawnComponent<SpriteRenderer>();
        renderer.setSprite(_sprites.emplace_back(Make<Sprite>(*texture, rect, Vector2(0.5, 0.5), rect.width / units)));
        renderer.transform().setPosition(position);
        return renderer;
    }

    SpriteRenderer& AddSquare(Color color, Vector3 position = {}) { return AddSprite(Image({1, 1}, color), position); }

    /// What the latest frame shows at a point of the world.
    Color32 ColorAt(Vector3 point) const {
        const Vector2Int pixel = Vector2Int::FloorToInt(camera.WorldToScreenPoint(point).xy());
        return ScreenPixel(pixel.x, pixel.y);
    }

    Camera& camera = AddCamera();

private:
    std::vector<Own<Texture>> _textures;
    std::vector<Own<Sprite>> _sprites;
};

} // namespace Testing
