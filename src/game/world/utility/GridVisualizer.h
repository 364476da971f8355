#pragma once

#include "game/world/utility/ComponentSingleton.h"

namespace Engine {
class Batcher;
class Camera;
class GridNode;
} // namespace Engine

namespace Tarn {

/// While it is enabled, draws the grid and its tags over the main camera's picture.
class GridVisualizer final : public ComponentSingleton<GridVisualizer> {
    REFLECTED(GridVisualizer, ComponentSingleton<GridVisualizer>);

public:
    float tileTagAlpha = 0.5F;
    float gridLineAlpha = 1;

private:
    void OnEnable();
    void OnDisable();
    void Draw(Camera& camera, Batcher& batcher) const;
    void DrawNode(const GridNode& node, Batcher& batcher) const;
};

} // namespace Tarn
