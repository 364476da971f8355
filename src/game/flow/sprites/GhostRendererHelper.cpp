/*
 * Paints all sprite renderers at or below the object in one colour, or gives them back the colours
 * they had at the first paint.
 */
#include "game/flow/sprites/GhostRendererHelper.h"

#include "engine/render/SpriteRenderer.h"

namespace Tarn {

DESCRIBE(GhostRendererHelper) {
    using C = GhostRendererHelper;
    type.Field("_ghostValidColor", &C::_ghostValidColor).Field("_ghostInvalidColor", &C::_ghostInvalidColor);
}

void GhostRendererHelper::Paint(std::optional<Color> color) {
    // Renderers that join later are not painted.
    if (!std::exchange(_hasInit, true)) {
        _renderers = GetComponentsInChildren<SpriteRenderer>();
        for (const Ref<SpriteRenderer>& renderer : _renderers)
            _originalColors.push_back(renderer->color());
    }
    for (std::size_t i = 0; i < _renderers.size(); ++i) {
        // A renderer may be gone by now. Its slot stays, so the indices still match
        // `_originalColors`.
        if (_renderers[i])
            _renderers[i]->setColor(color.value_or(_originalColors[i]));
    }
}

} // namespace Tarn
