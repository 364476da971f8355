#pragma once

#include "engine/render/Material.h"

namespace Engine {

class Camera;

/// The picture of a camera that has just drawn, as a pass gets it.
class PassContext {
public:
    virtual Camera& camera() const = 0;
    /// Copies the picture, and replaces it by what `material` makes of that copy as its main texture.
    virtual void Filter(const Material& material) = 0;

protected:
    ~PassContext() = default;
};

/// Work on a camera's picture.
class RenderPass : public Object {
    REFLECTED(RenderPass, Object);

public:
    static constexpr int kBeforePostProcessing = 550;
    static constexpr int kAfterPostProcessing = 600;

    /// Lower ones run first; equal ones in the order of their features.
    int order = kAfterPostProcessing;

    virtual void Execute(PassContext& context) = 0;
};

/// A named step of the pipeline that can be switched on and off.
class RenderFeature : public Object {
    REFLECTED(RenderFeature, Object);

public:
    std::string name;
    bool isActive = true;

    /// Once, when the pipeline takes it up.
    virtual void Create() {}
    /// For every camera of every frame that is drawn, while it is active.
    virtual void AddPasses(const Camera& camera, std::vector<Ref<RenderPass>>& passes) = 0;
    /// Once, as it is destroyed.
    virtual void Dispose() {}

private:
    void TearDown() override { Dispose(); }
};

/// Runs a material over the picture of every camera that has post-processing.
class FullScreenPassFeature final : public RenderFeature {
    REFLECTED(FullScreenPassFeature, RenderFeature);

public:
    Ref<Material> passMaterial;
    int order = RenderPass::kAfterPostProcessing;

    void AddPasses(const Camera& camera, std::vector<Ref<RenderPass>>& passes) override;

private:
    class Pass;

    Own<RenderPass> _pass;
};

} // namespace Engine
