#pragma once

#include "audio/runtime/AudioEvent.h"
#include "engine/scene/Component.h"

#include <array>

namespace Murmel {

/// Plays the background music, one song at a time: the next begins when the last has faded out.
class MusicManager final : public Component, public IAudioBehaviour {
    REFLECTED(MusicManager, Component, IAudioBehaviour);

public:
    /// Null until the audio manager has been initialised.
    static MusicManager* instance();

    /// Becomes the instance, or destroys its object when there is one already.
    void Initialize();
    bool initialized() const override { return _initialized; }

    /// From a song's start until `Stop`, also when the song has ended by itself.
    bool musicIsPlaying() const { return _musicIsPlaying; }
    /// The one that was started last.
    AudioAsset* songPlaying() const { return _songPlaying.Get(); }

    /// Loaded songs can be played by name.
    const std::vector<Ref<AudioAsset>>& songs() const { return _songs; }
    void LoadSong(AudioAsset* song);
    void UnloadSong(AudioAsset* song);
    /// Chooses the first loaded song whose name contains `songName`. False, with an error, when there is none.
    bool FindSong(std::string_view songName);

    /// While one change is waiting, a further one is dropped.
    void PlaySong(AudioAsset* song);
    void PlaySong(std::string_view songName);
    /// The song for that much progress in the story.
    void PlayAutomatic(int index);

    /// The song fades as its cue says, whatever the number; unless that is -1, an older song is cut off.
    void Stop(int fadeOutTime);
    void Stop(bool cancelTail);
    void ResetMusicFlags();

private:
    void OnEnable();
    void OnDisable();

    /// The slot for the next song, and that of the one that is playing.
    Shared<AudioEvent>& current() { return _musicEvents[_eventToggle]; }
    Shared<AudioEvent>& other() { return _musicEvents[1 - _eventToggle]; }

    void StartFromIdle(AudioAsset& song);
    void ChangeTo(AudioAsset& song);
    void RecoverFromSilence();
    void OnOutgoingStopped(AudioSourceController& voice, AudioAsset* song, int slot);
    void StopSlots(const StopOptions& forCurrent, const StopOptions& forOther);

    bool _initialized = false;
    bool _musicIsPlaying = false;
    std::vector<Ref<AudioAsset>> _songs;
    Ref<AudioAsset> _songToPlay;
    Ref<AudioAsset> _songPlaying;
    Ref<AudioAsset> _songPlayed;
    std::array<Shared<AudioEvent>, 2> _musicEvents;
    int _eventToggle = 0;
    /// The voice whose stop starts the waiting song.
    Ref<AudioSourceController> _onStopAfterPlayed;
};

} // namespace Murmel
