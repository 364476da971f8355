/*
 * Runs single-shader effects over the camera picture. The base pass owns the material and fixes
 * the order of work: check that the effect is on, let the subclass copy its volume's values into
 * the material, then filter the picture. The features create those passes and hand them to the
 * renderer.
 */
#include "game/flow/effects/PostEffects.h"

#include "engine/render/Camera.h"
#include "game/debug/TarnDebugCheats.h"

namespace Tarn {
namespace {

/// The rows of a matrix in the space of the eye's long, medium and short cones.
struct ConeMix {
    // The defaults form the identity matrix, so a mode in the table below spells out only the row
    // that it replaces.
    Vector4 l{1, 0, 0, 0};
    Vector4 m{0, 1, 0, 0};
    Vector4 s{0, 0, 1, 0};
};

/// By mode: the missing cone's answer is made up from the other two.
constexpr std::array<ConeMix, 4> LMS{{
    {},
    {.l = {0, 2.023F, -2.526F, 0}},
    {.m = {0.494F, 0, 1.248F, 0}},
    {.s = {-0.396F, 0.801F, 0, 0}},
}};

} // namespace

DESCRIBE(PostEffectPass) {}

PostEffectPass::PostEffectPass(Ref<Shader> shader, int passOrder) {
    order = passOrder;
    if (shader)
        _material = Make<Material>(shader);
}

void PostEffectPass::Execute(PassContext& context) {
    // This check also guards the dereference below, since a pass built without a shader has no
    // material.
    if (!isActive() || !context.camera().hasPostProcessing())
        return;
    SetValues(*_material);
    context.Filter(*_material);
}

DESCRIBE(PostEffectFeature) {
    type.PublicField("shader", &PostEffectFeature::shader);
}

void PostEffectFeature::AddPasses(const Camera& /*camera*/, std::vector<Ref<RenderPass>>& passes) {
    // The list gets a reference only; the feature owns the pass until Dispose.
    passes.emplace_back(_scriptablePass.Get());
}

DESCRIBE(CRTVolume) {
    using C = CRTVolume;
    type.PublicField("intensity", &C::intensity).PublicField("resolution", &C::resolution);
    type.PublicField("colorCheat", &C::colorCheat).PublicField("brightnessCheat", &C::brightnessCheat);
    type.PublicField("brightnessLift", &C::brightnessLift);
}

DESCRIBE(CRTRenderPass) {}

void CRTRenderPass::SetValues(Material& material) const {
    material.SetFloat("_Intensity", _volume->intensity.value());
    material.SetFloat("_Resolution", _volume->resolution.value());
    material.SetFloat("_ColorCheat", _volume->colorCheat.value());
    material.SetFloat("_BrightnessCheat", _volume->brightnessCheat.value());
    material.SetFloat("_BrightnessLift", _volume->brightnessLift.value());
}

DESCRIBE(CRTRenderFeature) {}

DESCRIBE(ColorBlindSimVolume) {
    type.PublicField("mode", &ColorBlindSimVolume::mode);
}

DESCRIBE(ColorBlindSimRenderPass) {}

int ColorBlindSimRenderPass::mode() const {
    const int forced = static_cast<int>(TarnDebugCheats::COLOR_BLIND_MODE);
    return forced != 0 ? forced : _volume->mode.value();
}

void ColorBlindSimRenderPass::SetValues(Material& material) const {
    // Mode 1 replaces only the first row: cones of 0.5, 0.4 and 0.2 give 2.023 * 0.4 - 2.526 * 0.2
    // = 0.304 for the long one. A mode outside 0 to 3 makes `at` throw.
    const ConeMix& mix = LMS.at(static_cast<std::size_t>(mode()));
    material.SetVector("_L", mix.l);
    material.SetVector("_M", mix.m);
    material.SetVector("_S", mix.s);
}

DESCRIBE(ColorBlindSimRenderFeature) {}

} // namespace Tarn
