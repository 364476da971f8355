/*
 * Lets a feature put a material over a camera's picture. AddPasses offers one pass, made on first
 * need and then reused, and the pass reads the material from its feature when it executes.
 */
#include "engine/render/RenderFeature.h"

#include "engine/core/Describe.h"
#include "engine/render/Camera.h"

namespace Engine {

DESCRIBE(RenderPass) {}

DESCRIBE(RenderFeature) {
    type.PublicField("name", &RenderFeature::name).PublicField("isActive", &RenderFeature::isActive);
}

class FullScreenPassFeature::Pass final : public RenderPass {
    REFLECTED(Pass, RenderPass);

public:
    explicit Pass(FullScreenPassFeature& feature) : _feature(feature) {}

    // AddPasses has checked the material, but it must still be set by now.
    void Execute(PassContext& context) override { context.Filter(*_feature->passMaterial); }

private:
    Ref<FullScreenPassFeature> _feature;
};

DESCRIBE(FullScreenPassFeature::Pass) {}

DESCRIBE(FullScreenPassFeature) {
    type.PublicField("passMaterial", &FullScreenPassFeature::passMaterial)
        .PublicField("order", &FullScreenPassFeature::order);
}

void FullScreenPassFeature::AddPasses(const Camera& camera, std::vector<Ref<RenderPass>>& passes) {
    if (!passMaterial || !camera.hasPostProcessing())
        return;
    if (!_pass)
        _pass = Make<Pass>(*this);
    // Copied each time, so that a changed order reaches the existing pass.
    _pass->order = order;
    passes.push_back(_pass);
}

} // namespace Engine
