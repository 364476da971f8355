#pragma once

#include "engine/math/Geometry.h"
#include "game/Prelude.h"

namespace Tarn {

/// A widget of the debug overlay with what the screen reports.
class ScreenInfoDebug final : public Object {
    REFLECTED(ScreenInfoDebug, Object);

public:
    /// "W:1280 H:720".
    std::string resolution() const;
    float dpi() const;
    float brightness() const;
    /// -1 when the display never goes dark, -2 when the system decides.
    int sleepTimeout() const;
    bool fullscreen() const;
    Rect safeArea() const;
};

} // namespace Tarn
