/*
 * Keeps track of which voices play each asset and which clips are in use, and from that decides on
 * cooldowns, voice limits, hibernation and the unloading of clips. RegisterVoice feeds the
 * cooldown and limit checks, which are asked before a new voice starts. AudioLateUpdate then ages
 * the idle clips and ranks the voices of virtualizable assets again. The unload threshold and the
 * sound bank counts are shared by all instances and exist without one.
 */
#include "audio/runtime/AudioReferenceManager.h"

#include "audio/content/SoundBank.h"
#include "audio/runtime/AudioManager.h"
#include "audio/runtime/AudioSourceController.h"

namespace Murmel {
namespace {

constexpr float kDefaultUnloadThreshold = 60;
/// How many idle seconds a clip may take to load.
constexpr float kLoadingPatience = 10;

float theUnloadThreshold = kDefaultUnloadThreshold;
OrderedSet<Ref<SoundBank>> theLoadedSoundBanks;
OrderedMap<Ref<AudioClip>, int> clipsLoadedBySoundBanksCount;

bool IsGone(const Ref<AudioClip>& clip) {
    return !clip || clip->loadState() == AudioLoadState::Unloaded;
}

void IncreaseClipSoundBankCount(const Ref<AudioClip>& clip) {
    ++clipsLoadedBySoundBanksCount[clip];
    if (clip)
        clip->LoadData();
}

// The count is the number of bank loads that hold the clip, so a clip in two loaded banks survives
// the first unload. This only drops the hold and does not unload any data.
void DecreaseClipSoundBankCount(const Ref<AudioClip>& clip) {
    if (--clipsLoadedBySoundBanksCount[clip] < 1)
        clipsLoadedBySoundBanksCount.erase(clip);
}

} // namespace

void AudioReferenceManager::RegisterVoice(const AudioAsset& asset, AudioSourceController& controller) {
    _voicesLookup[asset].insert(controller);
    // A voice in standby has no start time of its own yet, so the current DSP time stands in for
    // it.
    const bool awaitsStart = controller.state() == AudioState::Standby;
    _assetPlayTimes[asset] = static_cast<float>(awaitsStart ? AudioClock::dspTime() : controller.playedDSPTime());
}

void AudioReferenceManager::DeregisterVoice(const AudioAsset& asset, AudioSourceController& controller) {
    // The play time stays behind on purpose of the cooldown, which can outlast the voice.
    if (VoiceSet* voices = _voicesLookup.TryGet(asset))
        voices->erase(controller);
}

const AudioReferenceManager::VoiceSet& AudioReferenceManager::VoicesOf(const AudioAsset& asset) const {
    static const VoiceSet kNone;
    const VoiceSet* voices = _voicesLookup.TryGet(asset);
    return voices ? *voices : kNone;
}

const AudioReferenceManager::VoiceSet&
AudioReferenceManager::LimitedVoicesOf(const IVirtualizable& virtualizable) const {
    // Casting a reference throws if it fails, so whatever is virtualizable must also be an
    // AudioAsset.
    return VoicesOf(dynamic_cast<const AudioAsset&>(virtualizable));
}

// True means that the cooldown does not stand in the way. With a cooldown of 0.5 and a last play
// at 10, a time of 10.3 gives false and 10.5 gives true. An asset that has not been played yet
// passes.
bool AudioReferenceManager::CheckIfCooldown(const IVirtualizable& virtualizable, float newTime) const {
    if (virtualizable.cooldown() <= 0)
        return true;
    const float* lastTime = _assetPlayTimes.TryGet(dynamic_cast<const AudioAsset&>(virtualizable));
    return !lastTime || newTime - *lastTime >= virtualizable.cooldown();
}

// Finds the voice with the lowest measure, which is the quietest or the oldest depending on the
// caller. Voices that are already fading out are passed over, so that each new voice pushes out a
// different one; null if all of them are fading.
template <class T>
AudioSourceController* AudioReferenceManager::FindVictim(const IVirtualizable& virtualizable,
                                                         T (AudioSourceController::*measure)() const) const {
    AudioSourceController* victim = nullptr;
    for (const Ref<AudioSourceController>& voice : LimitedVoicesOf(virtualizable)) {
        if (!voice->isFadingOut() && (!victim || (*voice.*measure)() < (victim->*measure)()))
            victim = &*voice;
    }
    return victim;
}

VoiceLimitVerdict AudioReferenceManager::VoiceLimitingTest(const IVirtualizable& virtualizable, float attenuation,
                                                           bool testOnly) {
    // A limit below 1 means no limit. Voices that are fading out still count until they are
    // deregistered.
    if (virtualizable.voiceLimit() < 1 || std::ssize(LimitedVoicesOf(virtualizable)) < virtualizable.voiceLimit())
        return {};

    using enum VoiceLimitBehaviorType;
    VoiceLimitVerdict verdict{.behavior = virtualizable.voiceLimitBehavior()};
    AudioSourceController* victim = nullptr;
    switch (verdict.behavior) {
    case RejectNew: verdict.getSource = false; break;
    case StopMostAttenuated:
        victim = FindVictim(virtualizable, &AudioSourceController::attenuationVol);
        // The new voice must be louder than the quietest one. At a limit of 3 with voices at 0.9,
        // 0.5 and 0.2, one at 0.3 makes the 0.2 voice fade out, while one at 0.1 is refused.
        verdict.getSource = victim && attenuation > victim->attenuationVol() && !testOnly;
        break;
    case StopOldest: victim = FindVictim(virtualizable, &AudioSourceController::playedDSPTime); break;
    case VirtualizeMostAttenuated:
        // Comes before the test, because VirtualizeTest answers false for an asset that is not in
        // the virtualizable set.
        if (!testOnly)
            RegisterVirtualizableAsset(virtualizable);
        if (!VirtualizeTest(virtualizable, attenuation))
            verdict.behavior = None;
        break;
    case None: break;
    }
    if (victim && verdict.getSource && !testOnly)
        victim->FadeOut(AudioManager::kVoiceLimitFadeOutTime);
    return verdict;
}

bool AudioReferenceManager::VirtualizeTest(const IVirtualizable& virtualizable, float attenuation) const {
    if (!_virtualizableAssets.contains(virtualizable))
        return false;
    const Voices voices = SortByAttenuation(virtualizable);
    const int limit = virtualizable.voiceLimit();
    // The new voice is measured against the last one within the limit, and a tie goes to the one
    // that already plays. With a limit of 2 and voices at 0.9, 0.6 and 0.4 the mark is 0.6: a
    // voice at 0.6 gives true, one at 0.7 false. The check for a limit below 1 also protects the
    // index.
    return limit < 1 || (std::ssize(voices) >= limit && attenuation <= voices[limit - 1]->attenuationVol());
}

AudioReferenceManager::Voices AudioReferenceManager::SortByAttenuation(const IVirtualizable& virtualizable) const {
    Voices voices;
    for (const Ref<AudioSourceController>& voice : LimitedVoicesOf(virtualizable)) {
        if (voice && !voice->hibernatedForced())
            voices.push_back(voice.Get());
    }
    // Stable, so that equally loud voices do not take turns.
    std::ranges::stable_sort(voices, std::greater(), &AudioSourceController::attenuationVol);
    return voices;
}

void AudioReferenceManager::AddClipPlaying(AudioClip& clip) {
    // One entry for each play, so a clip that plays twice is listed twice. An idle time of 0 marks
    // the clip as in use.
    _clipsPlaying.emplace_back(clip);
    _clipsLoaded[clip] = 0;
}

void AudioReferenceManager::RemoveClipPlaying(AudioClip& clip) {
    constexpr float kFirstIdleTime = 0.1F;
    const Ref entry(clip);
    if (IsGone(entry))
        return;
    const auto found = std::ranges::find(_clipsPlaying, entry);
    if (found == _clipsPlaying.end()) {
        Log::Warning(Format("AudioReferenceManager: trying to remove {0} but it's not present in the playing list",
                            clip.name()));
        return;
    }
    _clipsPlaying.erase(found);
    // Only the last play to end starts the idle clock. The small first value lifts it above 0,
    // which UnloadIdleClips reads as in use and would otherwise never advance.
    if (std::ranges::count(_clipsPlaying, entry) == 0)
        _clipsLoaded[entry] += kFirstIdleTime;
}

bool AudioReferenceManager::CheckIfClipInUse(AudioClip& clip) const {
    return clipsLoadedBySoundBanksCount.contains(clip) || std::ranges::count(_clipsPlaying, Ref(clip)) > 0;
}

float AudioReferenceManager::unloadThreshold() {
    return theUnloadThreshold;
}

void AudioReferenceManager::ChangeUnloadTimerThreshold(float time) {
    theUnloadThreshold = time > 0 ? time : kDefaultUnloadThreshold;
}

const OrderedSet<Ref<SoundBank>>& AudioReferenceManager::loadedSoundBanks() {
    return theLoadedSoundBanks;
}

// Loads and unloads must be paired: the set holds a bank once, but every call counts its clips
// again.
void AudioReferenceManager::LoadSoundBank(SoundBank& bank) {
    theLoadedSoundBanks.insert(bank);
    std::ranges::for_each(bank.allClips, IncreaseClipSoundBankCount);
}

void AudioReferenceManager::UnloadSoundBank(SoundBank& bank) {
    theLoadedSoundBanks.erase(bank);
    std::ranges::for_each(bank.allClips, DecreaseClipSoundBankCount);
}

// WatchClips has to run before UnloadIdleClips: it drops the clips that are gone, which the latter
// would dereference, and finds out whether a load is in progress.
void AudioReferenceManager::AudioLateUpdate() {
    std::erase_if(_clipsPlaying, IsGone);
    WatchClips();
    UnloadIdleClips();
    RankVoices();
}

void AudioReferenceManager::WatchClips() {
    _anyClipLoading = false;
    std::vector<Ref<AudioClip>> clipsToRemove;
    for (const auto& [clip, idleTime] : _clipsLoaded) {
        const bool isLoading = clip && clip->loadState() == AudioLoadState::Loading;
        // A clip that is still loading is given up after the threshold plus the patience, 70 idle
        // seconds by default. It is collected first and erased after the loop, since erasing would
        // invalidate the iteration.
        if (IsGone(clip) || (isLoading && idleTime > theUnloadThreshold + kLoadingPatience))
            clipsToRemove.push_back(clip);
        // A load holds back all unloading, but once its clip has been idle for 10 seconds it no
        // longer does, so a stuck load cannot block the others for good.
        _anyClipLoading |= isLoading && idleTime < kLoadingPatience;
    }
    for (const Ref<AudioClip>& clip : clipsToRemove)
        _clipsLoaded.erase(clip);
}

void AudioReferenceManager::UnloadIdleClips() {
    if (Time::timeScale() == 0)
        return;
    for (auto& [clip, idleTime] : _clipsLoaded) {
        if (idleTime <= 0)
            continue;
        idleTime += Time::deltaTime();
        // A clip held by a bank keeps ageing, so it may be unloaded as soon as the last bank lets
        // go. The entry of an unloaded clip is removed by a later WatchClips.
        if (!_anyClipLoading && idleTime > theUnloadThreshold && !clipsLoadedBySoundBanksCount.contains(clip) &&
            clip->loadState() == AudioLoadState::Loaded)
            clip->UnloadData();
    }
}

void AudioReferenceManager::RankVoices() {
    VoiceSet ranked;
    VoiceSet shouldHibernate;
    // Walks a copy, as assets without voices are erased from the set on the way.
    for (const Ref<const IVirtualizable>& asset : _virtualizableAssets.ToList()) {
        if (!asset || LimitedVoicesOf(*asset).empty()) {
            _virtualizableAssets.erase(asset);
            continue;
        }
        const Voices loudest = SortByAttenuation(*asset);
        if (std::ssize(loudest) <= asset->voiceLimit()) {
            // Takes all voices of the asset, including the forcibly hibernated ones that
            // SortByAttenuation leaves out.
            for (const Ref<AudioSourceController>& voice : LimitedVoicesOf(*asset))
                ranked.insert(voice);
            continue;
        }
        // With a limit of 2 and voices at 0.9, 0.5 and 0.2, the first two rank and the third is to
        // hibernate. Nothing is switched yet, because a later asset may still cut a voice that
        // ranks here.
        for (int rank = 0; rank < std::ssize(loudest); ++rank)
            (rank < asset->voiceLimit() ? ranked : shouldHibernate).insert(loudest[rank]);
    }

    // A voice is awake only if it ranks for every one of its assets.
    for (const Ref<AudioSourceController>& voice : ranked) {
        if (voice->hibernatedVoiceLimiting() && !shouldHibernate.contains(voice))
            voice->WakeUp_VoiceLimiting(false);
    }
    for (const Ref<AudioSourceController>& voice : shouldHibernate) {
        if (!voice->hibernatedVoiceLimiting())
            voice->Hibernate_VoiceLimiting(false);
    }
}

} // namespace Murmel
