#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Engine {
class SpriteRenderer;
} // namespace Engine

namespace Tarn {

/// Colours every sprite of a placement preview.
class GhostRendererHelper final : public Component {
    REFLECTED(GhostRendererHelper, Component);

public:
    void SetGhostValid() { Paint(_ghostValidColor); }
    void SetGhostInvalid() { Paint(_ghostInvalidColor); }
    void SetDefault() { Paint(std::nullopt); }

private:
    /// Without a colour, each gets back its own.
    void Paint(std::optional<Color> color);

    Color _ghostValidColor;
    Color _ghostInvalidColor;

    std::vector<Ref<SpriteRenderer>> _renderers;
    std::vector<Color> _originalColors;
    bool _hasInit = false;
};

} // namespace Tarn
