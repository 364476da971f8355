/*
 * Starts music in one of two ways. In the main menu `Start` plays the trigger's own song and a
 * routine watches that it gets going; elsewhere the delayed start stops the music or plays by
 * story progress, now or when the chapter transition changes. `PlaySong` can also be called
 * directly, and may record new progress.
 */
#include "game/flow/audio/MusicTrigger.h"

#include "audio/content/AudioAsset.h"
#include "audio/mix/MusicManager.h"

namespace Tarn {

using Murmel::MusicManager;

DESCRIBE(MusicTrigger) {
    using C = MusicTrigger;
    type.Field("_music", &C::_music).Field("_musicProgress", &C::_musicProgress);
    type.Field("_chapterTransition", &C::_chapterTransition);
    type.PublicField("playOnStart", &C::playOnStart).PublicField("songTriggered", &C::songTriggered);
    type.PublicField("isMainMenu", &C::isMainMenu).PublicField("stopMusic", &C::stopMusic);
    type.PublicField("updateMusicReg", &C::updateMusicReg).PublicField("musicProgressIndex", &C::musicProgressIndex);
    type.Method("PlaySong", &C::PlaySong).Method("PlayAutomatic", &C::PlayAutomatic, "val");
}

void MusicTrigger::PlaySong() {
    if (!_music || !MusicManager::instance())
        return;
    MusicManager::instance()->PlaySong(_music.Get());
    // Set only after the hand-over, because the watching routine repeats until it is true.
    songTriggered = true;
    if (!updateMusicReg)
        return;
    if (_musicProgress.isValid())
        _musicProgress.setValue(musicProgressIndex);
    else
        Log::Error("cannot update _musicProgress, variable not set", this);
}

void MusicTrigger::PlayAutomatic(bool /*val*/) {
    if (!_musicProgress.isValid())
        Log::Error("cannot get _musicProgress value, variable not set", this);
    else if (MusicManager* music = MusicManager::instance())
        music->PlayAutomatic(_musicProgress.value());
}

void MusicTrigger::Start() {
    // The opposite test of `isMainMenu` in `BWDelayedStart` keeps the two starts from both acting.
    if (!playOnStart || !isMainMenu)
        return;
    PlaySong();
    StartRoutine(IEWatchMusic());
}

Routine MusicTrigger::IEWatchMusic() {
    constexpr float kInterval = 0.25F;
    // Checks at least once, so a song handed over in `Start` but silent 0.25 s later is asked for
    // again.
    do {
        co_yield Delay{kInterval};
        if (MusicManager::instance() && !MusicManager::instance()->musicIsPlaying())
            PlaySong();
    } while (!songTriggered);
}

void MusicTrigger::BWDelayedStart() {
    if (!playOnStart || isMainMenu)
        return;
    // Takes precedence over the chapter transition: a stopping trigger never subscribes.
    if (stopMusic) {
        if (MusicManager* music = MusicManager::instance())
            music->Stop(-1);
        return;
    }
    if (!_chapterTransition.isValid())
        return;
    // A transition that is already true may not change again, so the music starts here without
    // waiting.
    if (_chapterTransition.value())
        PlayAutomatic(true);
    else
        _chapterTransition.onValueChanged().Add(this, &MusicTrigger::PlayAutomatic);
}

void MusicTrigger::BWOnDestroy() {
    _chapterTransition.onValueChanged().Remove(this, &MusicTrigger::PlayAutomatic);
}

} // namespace Tarn
