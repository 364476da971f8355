/*
 * Loads and releases the sample data of a localisation package's audio clips, and turns a stored
 * class name into the strategy object that does so. The clip strategy picks the preloading clips
 * of the package, acts on those whose load state calls for it and reports at once. The reference
 * looks up the named class on first use, creates one strategy from it and keeps both for later
 * calls.
 */
#include "framework/dialogue/AudioDataLoadStrategy.h"

#include "engine/audio/AudioClip.h"
#include "framework/dialogue/LocalizationPackage.h"

namespace BrindleTools {
namespace {

/// In the selected locale.
std::vector<Ref<AudioClip>> PreloadingClipsOf(const AudioLocalizationPackage& package) {
    // Entries without a clip are left out. A clip shared by two entries is listed twice, so the
    // callers check its load state again at each turn.
    std::vector<Ref<AudioClip>> clips;
    for (const AudioLocalizationEntry& entry : package.localizationEntries()) {
        const Ref<AudioClip> clip = package.GetLocalizationAsset(entry.localizationId());
        if (clip && clip->preloadsData())
            clips.push_back(clip);
    }
    return clips;
}

} // namespace

DESCRIBE(AudioDataLoadStrategy) {}
DESCRIBE(AudioClipDataLoadStrategy) {}

// Clips in any state but Unloaded are left alone. The callback runs before this method returns, so
// true means that loading was requested, not that it has finished.
void AudioClipDataLoadStrategy::LoadAudioData(const AudioDataLoadParameters& loadParameters, Action<bool> onComplete) {
    for (const Ref<AudioClip>& clip : PreloadingClipsOf(*loadParameters.audioLocalizationPackage)) {
        if (clip->loadState() == AudioLoadState::Unloaded)
            clip->LoadData();
    }
    onComplete(true);
}

void AudioClipDataLoadStrategy::UnloadAudioData(const AudioDataLoadParameters& loadParameters,
                                                Action<bool> onComplete) {
    for (const Ref<AudioClip>& clip : PreloadingClipsOf(*loadParameters.audioLocalizationPackage)) {
        // Anything not already unloaded is released, so a clip need not have finished loading.
        if (clip->loadState() != AudioLoadState::Unloaded)
            clip->UnloadData();
    }
    onComplete(true);
}

DESCRIBE(AudioDataLoadStrategyReference) {
    type.Field("_loadStrategyTypeString", &AudioDataLoadStrategyReference::_loadStrategyTypeString);
}

AudioDataLoadStrategy* AudioDataLoadStrategyReference::GetOrCreateAudioDataLoadStrategy() {
    if (auto* strategy = _cachedAudioDataLoadStrategy.As<AudioDataLoadStrategy>())
        return strategy;
    if (_loadStrategyTypeString.empty()) {
        Log::Error(
            Format("{0}: Cannot create an AudioDataLoadStrategy with a null or empty type string.", debugHeader));
        return nullptr;
    }
    const Type* type = GetAudioDataLoadStrategy();
    // The class is checked before anything is created, so a name that belongs to some other kind
    // of class makes no object. A failure is not remembered: the next call tries again and logs
    // again.
    if (type && type->IsA<AudioDataLoadStrategy>())
        _cachedAudioDataLoadStrategy = type->Create();
    if (!_cachedAudioDataLoadStrategy)
        Log::Error(Format("{0} Could not convert string {1} to a valid type.", debugHeader, _loadStrategyTypeString));
    return _cachedAudioDataLoadStrategy.As<AudioDataLoadStrategy>();
}

const Type* AudioDataLoadStrategyReference::GetAudioDataLoadStrategy() {
    // Only a successful lookup is kept; an unknown name is searched for anew each time.
    if (!_cachedAudioDataLoadType)
        _cachedAudioDataLoadType = Type::Find(_loadStrategyTypeString);
    return _cachedAudioDataLoadType;
}

// A null or unrelated type is refused with a warning, and the name stored before stays.
void AudioDataLoadStrategyReference::SetAudioDataLoadStrategy(const Type* loadStrategyType) {
    if (!loadStrategyType)
        Log::Warning(Format("{0} Cannot set the load strategy type with a null type.", debugHeader));
    else if (!loadStrategyType->IsA<AudioDataLoadStrategy>())
        Log::Warning(
            Format("{0} The type {1} is not of type AudioDataLoadStrategy and cannot be assigned as a strategy.",
                   debugHeader, loadStrategyType->name()));
    else
        _loadStrategyTypeString = loadStrategyType->fullName();
}

} // namespace BrindleTools
