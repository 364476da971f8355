#pragma once

#include "engine/render/RenderFeature.h"
#include "engine/render/Volume.h"
#include "game/Prelude.h"

namespace Tarn {

/// A pass that runs one shader over the picture of each camera that has post-processing.
class PostEffectPass : public RenderPass {
    REFLECTED(PostEffectPass, RenderPass);

public:
    /// Without a shader it never is.
    bool isActive() const { return _material && hasEffect(); }
    void Execute(PassContext& context) final;

protected:
    PostEffectPass(Ref<Shader> shader, int passOrder);

    virtual bool hasEffect() const = 0;
    virtual void SetValues(Material& material) const = 0;

private:
    Own<Material> _material;
};

/// A feature with one such pass.
class PostEffectFeature : public RenderFeature {
    REFLECTED(PostEffectFeature, RenderFeature);

public:
    Ref<Shader> shader;

    void AddPasses(const Camera& camera, std::vector<Ref<RenderPass>>& passes) final;
    void Dispose() final { _scriptablePass = nullptr; }

protected:
    Own<PostEffectPass> _scriptablePass;
};

/// The look of an old cathode-ray screen.
class CRTVolume final : public VolumeComponent {
    REFLECTED(CRTVolume, VolumeComponent);

public:
    ClampedFloat intensity{0};
    /// The number of scan lines.
    ClampedFloat resolution{100, 10, 1000};
    /// How far the phosphor stripes give way to the true colour.
    ClampedFloat colorCheat{0.5F};
    /// How much of the light that the lines and stripes take is given back.
    ClampedFloat brightnessCheat{0.5F};
    /// How much black glows.
    ClampedFloat brightnessLift{0.5F};
};

class CRTRenderPass final : public PostEffectPass {
    REFLECTED(CRTRenderPass, PostEffectPass);

public:
    explicit CRTRenderPass(Ref<Shader> shader) : PostEffectPass(shader, kBeforePostProcessing) {}

    std::string ToString() const override { return "CRT RenderPass"; }

private:
    bool hasEffect() const override { return _volume->intensity.value() > 0; }
    void SetValues(Material& material) const override;

    Ref<CRTVolume> _volume = &VolumeStack::Get<CRTVolume>();
};

class CRTRenderFeature final : public PostEffectFeature {
    REFLECTED(CRTRenderFeature, PostEffectFeature);

public:
    void Create() override { _scriptablePass = Make<CRTRenderPass>(shader); }
};

/// Shows the picture as someone with a deficiency of colour vision sees it.
class ColorBlindSimVolume final : public VolumeComponent {
    REFLECTED(ColorBlindSimVolume, VolumeComponent);

public:
    /// The number of a `TarnDebugCheats::ColorBlindMode`. That cheat, when it is set, wins.
    ClampedInt mode{0, 0, 3};
};

class ColorBlindSimRenderPass final : public PostEffectPass {
    REFLECTED(ColorBlindSimRenderPass, PostEffectPass);

public:
    explicit ColorBlindSimRenderPass(Ref<Shader> shader) : PostEffectPass(shader, kAfterPostProcessing) {}

    std::string ToString() const override { return "Color Blind Sim RenderPass"; }

private:
    int mode() const;
    bool hasEffect() const override { return mode() != 0; }
    void SetValues(Material& material) const override;

    Ref<ColorBlindSimVolume> _volume = &VolumeStack::Get<ColorBlindSimVolume>();
};

class ColorBlindSimRenderFeature final : public PostEffectFeature {
    REFLECTED(ColorBlindSimRenderFeature, PostEffectFeature);

public:
    void Create() override { _scriptablePass = Make<ColorBlindSimRenderPass>(shader); }
};

} // namespace Tarn
