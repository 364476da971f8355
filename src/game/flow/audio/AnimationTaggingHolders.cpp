/*
 * Lets animation events start sounds and songs by index. A song starts only over the one it may
 * interrupt; closing the window starts a delayed routine that checks the state afresh before it
 * brings the other song back. The flag `_windowClosed` links the two: opening clears it, so a
 * pending return gives up.
 */
#include "game/flow/audio/AnimationTaggingHolders.h"

#include "audio/mix/MusicManager.h"
#include "engine/scene/Transform.h"

namespace Tarn {
namespace {

using Murmel::AudioAsset;
using Murmel::MusicManager;

// With three entries, 0 to 2 find an asset, while -1 and 3 give null. The signed size keeps the
// comparison right for negative indices.
AudioAsset* AssetAt(const std::vector<Ref<AudioAsset>>& assets, int index) {
    return index >= 0 && index < std::ssize(assets) ? assets[static_cast<std::size_t>(index)].Get() : nullptr;
}

// Songs match by name, not by identity. True also means that the music manager exists, which lets
// callers use it unchecked.
bool IsCurrentSong(const AudioAsset* song) {
    const MusicManager* music = MusicManager::instance();
    return song && music && music->songPlaying() && music->songPlaying()->name() == song->name();
}

} // namespace

DESCRIBE(AudioAssetAnimationTaggingHolder) {
    using C = AudioAssetAnimationTaggingHolder;
    type.PublicField("audioAssets", &C::audioAssets).Method("Play", &C::Play, "index").Method("Stop", &C::Stop);
}

void AudioAssetAnimationTaggingHolder::Play(int index) {
    // A bad index leaves the earlier event in place, so `Stop` still reaches that one.
    if (AudioAsset* asset = AssetAt(audioAssets, index)) {
        audioEvent = MakeShared<Murmel::AudioEvent>(asset);
        audioEvent->Play(transform().position());
    }
}

void AudioAssetAnimationTaggingHolder::Stop() {
    if (audioEvent)
        audioEvent->Stop({.cancelTail = false});
}

DESCRIBE(MusicAssetAnimationTaggingHolder) {
    using C = MusicAssetAnimationTaggingHolder;
    type.PublicField("musicAssets", &C::musicAssets).PublicField("returnToPreviousSong", &C::returnToPreviousSong);
    type.PublicField("songToInterrupt", &C::songToInterrupt).PublicField("songToReturnTo", &C::songToReturnTo);
    type.Method("PlayMusic", &C::PlayMusic, "index").Method("StopMusic", &C::StopMusic, "index");
}

void MusicAssetAnimationTaggingHolder::PlayMusic(int index) {
    // Cleared even if no song starts, since opening alone must call off a pending return.
    _windowClosed = false;
    if (AudioAsset* song = AssetAt(musicAssets, index); song && IsCurrentSong(songToInterrupt.Get()))
        MusicManager::instance()->PlaySong(song);
}

void MusicAssetAnimationTaggingHolder::StopMusic(int index) {
    _windowClosed = true;
    StartRoutine(IEReturnToSong(index));
}

Routine MusicAssetAnimationTaggingHolder::IEReturnToSong(int index) {
    constexpr float kReturnDelay = 2;
    co_yield Delay{kReturnDelay};
    // Judged after the delay: closed at 0 s and reopened at 1 s, the window is open at 2 s and the
    // song stays. A song that something else has put on since then also stays.
    if (!_windowClosed || !returnToPreviousSong || !songToReturnTo || !IsCurrentSong(AssetAt(musicAssets, index)))
        co_return;
    if (MusicManager::instance()->musicIsPlaying())
        MusicManager::instance()->PlaySong(songToReturnTo->name());
}

} // namespace Tarn
