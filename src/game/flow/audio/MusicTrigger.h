#pragma once

#include "framework/runtime/BWBehaviour.h"
#include "framework/state/SharedVariableReference.h"
#include "game/Prelude.h"

namespace Murmel {
class AudioAsset;
} // namespace Murmel

namespace Tarn {

/// Starts a song: its own on request and in the main menu, or else that of the story's progress as a chapter begins.
class MusicTrigger final : public BWBehaviour {
    REFLECTED(MusicTrigger, BWBehaviour);

public:
    bool playOnStart = true;
    /// Whether its own song has ever been handed to the music manager.
    bool songTriggered = false;
    bool isMainMenu = false;
    /// Its start fades the music out instead.
    bool stopMusic = false;
    /// `PlaySong` also sets the progress to `musicProgressIndex`.
    bool updateMusicReg = false;
    int musicProgressIndex = 0;

    void PlaySong();
    /// Plays the song of the present progress.
    void PlayAutomatic(bool val);

private:
    void Start();
    void BWDelayedStart();
    void BWOnDestroy();

    Routine IEWatchMusic();

    Ref<Murmel::AudioAsset> _music;
    SharedIntReference _musicProgress;
    SharedBoolReference _chapterTransition;
};

} // namespace Tarn
