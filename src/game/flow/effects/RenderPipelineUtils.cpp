/*
 * Looks features up by part of their name in the running pipeline's list, then reads or sets their
 * active flag.
 */
#include "game/flow/effects/RenderPipelineUtils.h"

namespace Tarn {

RenderFeature* RenderPipelineUtils::GetRendererFeature(std::string_view name) {
    for (const Own<RenderFeature>& feature : Graphics::features()) {
        // Empty slots are skipped. List order decides between several matches, so a short name can
        // pick an unexpected feature.
        if (feature && feature->name.find(name) != std::string::npos)
            return feature.Get();
    }
    return nullptr;
}

bool RenderPipelineUtils::IsRendererFeatureActive(std::string_view name, bool defaultValue) {
    const RenderFeature* feature = GetRendererFeature(name);
    return feature ? feature->isActive : defaultValue;
}

void RenderPipelineUtils::SetRendererFeatureActive(std::string_view name, bool active) {
    if (RenderFeature* feature = GetRendererFeature(name))
        feature->isActive = active;
}

} // namespace Tarn
