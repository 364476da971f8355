#pragma once

#include "audio/content/AudioAsset.h"
#include "audio/runtime/AudioEvent.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Tarn {

/// Sounds for the events of an animation clip, by their places in a list.
class AudioAssetAnimationTaggingHolder final : public Component {
    REFLECTED(AudioAssetAnimationTaggingHolder, Component);

public:
    std::vector<Ref<Murmel::AudioAsset>> audioAssets;
    /// The last that it started.
    Shared<Murmel::AudioEvent> audioEvent;

    void Play(int index);
    /// Stops the last one, with its tail.
    void Stop();
};

/// Songs that interrupt another while a window is open, for the events of the window's clips.
class MusicAssetAnimationTaggingHolder final : public Component {
    REFLECTED(MusicAssetAnimationTaggingHolder, Component);

public:
    std::vector<Ref<Murmel::AudioAsset>> musicAssets;
    bool returnToPreviousSong = true;
    Ref<Murmel::AudioAsset> songToInterrupt;
    Ref<Murmel::AudioAsset> songToReturnTo;

    /// Only while `songToInterrupt` plays.
    void PlayMusic(int index);
    /// Goes on to `songToReturnTo` after a while, unless the window has opened again.
    void StopMusic(int index);

private:
    Routine IEReturnToSong(int index);

    bool _windowClosed = true;
};

} // namespace Tarn
