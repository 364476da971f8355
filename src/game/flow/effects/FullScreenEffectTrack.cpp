/*
 * Lets timeline clips drive full-screen render features. A clip asset makes one behaviour that
 * points back to it, and that behaviour switches the named feature on or off as it starts. In each
 * frame the track's mixer groups the clips that have weight by feature name, adds up their
 * weighted material values and writes each group into its feature's material.
 */
#include "game/flow/effects/FullScreenEffectTrack.h"

#include "game/flow/effects/RenderPipelineUtils.h"

namespace Tarn {

DESCRIBE(FullScreenEffectPlayableAsset) {
    using C = FullScreenEffectPlayableAsset;
    type.PublicField("renderFeatureName", &C::renderFeatureName).PublicField("isOn", &C::isOn);
    type.PublicField("materialFloatParameters", &C::materialFloatParameters);
    type.PublicField("materialColorParameters", &C::materialColorParameters);
}

Own<PlayableBehaviour> FullScreenEffectPlayableAsset::CreatePlayable(SceneObject& /*owner*/) {
    // The other methods dereference the name unchecked, so a clip without one must never get a
    // behaviour.
    if (!renderFeatureName)
        return nullptr;
    Own<FullScreenEffectPlayableBehaviour> behaviour = Make<FullScreenEffectPlayableBehaviour>();
    behaviour->settings = this;
    return behaviour;
}

DESCRIBE(FullScreenEffectPlayableBehaviour) {}

void FullScreenEffectPlayableBehaviour::OnBehaviourPlay() {
    RenderPipelineUtils::SetRendererFeatureActive(*settings->renderFeatureName, settings->isOn);
}

DESCRIBE(FullScreenEffectMixerBehaviour) {}

void FullScreenEffectMixerBehaviour::RenderFeatureSettings::Add(const FullScreenEffectPlayableAsset& clip,
                                                                float weight) {
    // A name not yet in the map starts at 0. Clips with values 2 and 4 at weights 0.25 and 0.75
    // give 0.5 + 3 = 3.5.
    for (const auto& [name, value] : clip.materialFloatParameters)
        floatParameters[name] += weight * value;
    for (const auto& [name, color] : clip.materialColorParameters) {
        // Only the first clip to name a colour inserts the black start; later clips get the
        // running sum back.
        Color& sum = colorParameters.try_emplace(name, Color::black).first->second;
        sum = sum + color * weight;
    }
}

void FullScreenEffectMixerBehaviour::RenderFeatureSettings::WriteTo(std::string_view featureName) const {
    const auto* feature = dynamic_cast<FullScreenPassFeature*>(RenderPipelineUtils::GetRendererFeature(featureName));
    if (!feature || !feature->passMaterial)
        return;
    for (const auto& [name, color] : colorParameters)
        feature->passMaterial->SetColor(name, color);
    for (const auto& [name, value] : floatParameters)
        feature->passMaterial->SetFloat(name, value);
}

void FullScreenEffectMixerBehaviour::OnFrame() {
    // Built afresh in every frame, so no sum carries over. With no weighted clip it stays empty,
    // and the materials keep the values last written.
    OrderedMap<std::string, RenderFeatureSettings> byFeature;
    for (const Own<PlayableBehaviour>& input : inputs()) {
        const auto* clip = input.As<FullScreenEffectPlayableBehaviour>();
        if (clip && clip->weight() > 0)
            byFeature[*clip->settings->renderFeatureName].Add(*clip->settings, clip->weight());
    }
    for (const auto& [name, settings] : byFeature)
        settings.WriteTo(name);
}

DESCRIBE(FullScreenEffectPlayableTrack) {
    type.Attribute(TrackClips{&TypeOf<FullScreenEffectPlayableAsset>()});
}

Own<PlayableBehaviour> FullScreenEffectPlayableTrack::CreateTrackMixer(SceneObject& /*owner*/, int /*inputCount*/) {
    return Make<FullScreenEffectMixerBehaviour>();
}

DESCRIBE(GlitchPlayableAsset) {}

} // namespace Tarn
