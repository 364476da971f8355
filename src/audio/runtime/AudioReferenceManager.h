#pragma once

#include "audio/content/AudioAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/OrderedMap.h"

namespace Murmel {

class AudioSourceController;
class SoundBank;

/// What an asset's voice limit says to a new voice.
struct VoiceLimitVerdict {
    /// False when it is refused.
    bool getSource = true;
    /// None unless the limit has acted.
    VoiceLimitBehaviorType behavior = VoiceLimitBehaviorType::None;
};

/// Knows who is playing what. It keeps cooldowns and voice limits, and unloads the clips that have not played for a
/// while. The audio manager has the one.
class AudioReferenceManager {
public:
    using VoiceSet = OrderedSet<Ref<AudioSourceController>>;

    /// Also starts the asset's cooldown.
    void RegisterVoice(const AudioAsset& asset, AudioSourceController& controller);
    void DeregisterVoice(const AudioAsset& asset, AudioSourceController& controller);
    const VoiceSet& VoicesOf(const AudioAsset& asset) const;
    int GetVoiceCount(const AudioAsset& asset) const { return static_cast<int>(VoicesOf(asset).size()); }

    /// True when the asset may play at that DSP time.
    bool CheckIfCooldown(const IVirtualizable& virtualizable, float newTime) const;
    /// Unless it is only a test, it fades out the voice that has to give way.
    VoiceLimitVerdict VoiceLimitingTest(const IVirtualizable& virtualizable, float attenuation, bool testOnly = false);
    /// Whether a voice with that attenuation would not be among the asset's loudest.
    bool VirtualizeTest(const IVirtualizable& virtualizable, float attenuation) const;
    /// From now on, until it has none, only its loudest voices are awake.
    void RegisterVirtualizableAsset(const IVirtualizable& asset) { _virtualizableAssets.insert(asset); }

    /// Once for each source that plays it.
    void AddClipPlaying(AudioClip& clip);
    void RemoveClipPlaying(AudioClip& clip);
    bool CheckIfClipInUse(AudioClip& clip) const;
    /// Whether a clip has only just begun to load; nothing is unloaded meanwhile.
    bool anyClipLoading() const { return _anyClipLoading; }

    /// After how many idle seconds of scaled time a clip is unloaded. Unless `time` is above 0, a minute.
    static float unloadThreshold();
    static void ChangeUnloadTimerThreshold(float time);

    /// The clips of a loaded bank stay loaded. Loads are counted.
    static const OrderedSet<Ref<SoundBank>>& loadedSoundBanks();
    static void LoadSoundBank(SoundBank& bank);
    static void UnloadSoundBank(SoundBank& bank);

    void AudioLateUpdate();

private:
    using Voices = std::vector<AudioSourceController*>;

    const VoiceSet& LimitedVoicesOf(const IVirtualizable& virtualizable) const;
    /// Those that are not hibernated by request, the loudest first.
    Voices SortByAttenuation(const IVirtualizable& virtualizable) const;
    /// The one with the least `measure` among those that are not fading out, or null.
    template <class T>
    AudioSourceController* FindVictim(const IVirtualizable& virtualizable,
                                      T (AudioSourceController::*measure)() const) const;

    void WatchClips();
    void UnloadIdleClips();
    void RankVoices();

    std::vector<Ref<AudioClip>> _clipsPlaying;
    /// The clips that voices have loaded, each with its idle time, which is 0 while a voice holds it.
    OrderedMap<Ref<AudioClip>, float> _clipsLoaded;
    OrderedMap<Ref<const AudioAsset>, VoiceSet> _voicesLookup;
    OrderedMap<Ref<const AudioAsset>, float> _assetPlayTimes;
    OrderedSet<Ref<const IVirtualizable>> _virtualizableAssets;
    bool _anyClipLoading = false;
};

} // namespace Murmel
