/*
 * Finds the sound cues behind an authored asset, either the one for its next play or all that its
 * nested parts lead to. Both containment tests walk the whole tree anew on each call.
 */
#include "audio/content/AudioAsset.h"

#include "audio/content/AudioRandomContainer.h"

namespace Murmel {

DESCRIBE_ENUM(VoiceLimitBehaviorType, None, RejectNew, StopMostAttenuated, StopOldest, VirtualizeMostAttenuated);

DESCRIBE(AudioAsset) {}

SoundCue* AudioAsset::TryGetCue() {
    // Tested ahead of the general case, so that the cue is read from the container and not asked
    // of GetCue().
    if (const auto* container = dynamic_cast<AudioRandomContainer*>(this))
        return container->nextCue.Get();
    if (auto* provider = dynamic_cast<ISoundCueProvider*>(this))
        return provider->GetCue();
    Log::Warning("AudioAsset.TryGetCue() called on asset that's not an ISoundCueProvider! No Cue returned", this);
    return nullptr;
}

CueSet AudioAsset::TryGetAllCues() {
    CueSet cues;
    // Containers may hold each other in a circle.
    OrderedSet<Ref<AudioAsset>> visited;
    for (std::vector<Ref<AudioAsset>> waiting{this}; !waiting.empty();) {
        const Ref<AudioAsset> asset = waiting.back();
        waiting.pop_back();
        if (!asset || !visited.insert(asset).second)
            continue;
        if (auto* cue = asset.As<SoundCue>())
            cues.insert(cue);
        // The list is emptied from its back, so parts A and B go on as B, A, and A is visited
        // first with all beneath it.
        std::ranges::reverse_copy(asset->parts(), std::back_inserter(waiting));
    }
    return cues;
}

bool AudioAsset::ContainsCue(SoundCue* cue) {
    // A cue's own set holds the cue itself, which does not count as containing it.
    return cue != this && EqualsOrContainsCue(cue);
}

bool AudioAsset::EqualsOrContainsCue(SoundCue* cue) {
    return TryGetAllCues().contains(cue);
}

} // namespace Murmel
