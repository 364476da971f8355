#pragma once

#include "engine/render/Graphics.h"
#include "engine/render/RenderFeature.h"
#include "game/Prelude.h"

namespace Tarn {

/// Finds the features of the running pipeline.
namespace RenderPipelineUtils {

/// The first whose name contains `name`, or null.
RenderFeature* GetRendererFeature(std::string_view name);
bool IsRendererFeatureActive(std::string_view name, bool defaultValue = false);
/// Does nothing when there is none.
void SetRendererFeatureActive(std::string_view name, bool active);

/// The same for the first of a class.
template <std::derived_from<RenderFeature> T>
T* GetRendererFeature() {
    for (const Own<RenderFeature>& feature : Graphics::features()) {
        if (T* match = dynamic_cast<T*>(feature.Get()))
            return match;
    }
    return nullptr;
}

template <std::derived_from<RenderFeature> T>
bool IsRendererFeatureActive(bool defaultValue = false) {
    const T* feature = GetRendererFeature<T>();
    return feature ? feature->isActive : defaultValue;
}

template <std::derived_from<RenderFeature> T>
void SetRendererFeatureActive(bool active) {
    if (T* feature = GetRendererFeature<T>())
        feature->isActive = active;
}

} // namespace RenderPipelineUtils

} // namespace Tarn
