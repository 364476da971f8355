#pragma once

#include "engine/ui/PointerEvents.h"

#include <optional>
#include <vector>

namespace Engine {

class Canvas;

/// Finds the graphics under a screen point. Internal to the UI.
class Raycaster {
public:
    /// Topmost first.
    static std::vector<UIHit> All(Vector2 screenPoint);
    static std::optional<UIHit> Topmost(Vector2 screenPoint);
    /// The canvases on the screen that are sorted apart, topmost first. Good until the next call.
    static const std::vector<const Canvas*>& CanvasesFromTop();

private:
    static bool IsDrawnBefore(const Canvas& a, const Canvas& b);
};

} // namespace Engine
