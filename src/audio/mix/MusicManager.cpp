/*
 * Plays one song at a time and changes songs by letting the old one stop first. Two event slots
 * take turns: _eventToggle picks the slot for the next song, and flips once a song has been
 * started. PlaySong fills that slot, then either starts it from idle or stops the outgoing event
 * and waits for its voice; OnOutgoingStopped then plays the new song. _onStopAfterPlayed names the
 * voice awaited, and clearing it cancels the change.
 */
#include "audio/mix/MusicManager.h"

#include "audio/content/AudioLayerContainer.h"
#include "audio/runtime/AudioManager.h"
#include "audio/runtime/AudioSourceController.h"
#include "engine/core/Strings.h"

namespace Murmel {
namespace {

Ref<MusicManager> theInstance;

/// By the story's progress. Every name contains the empty one, which so stands for the first loaded song.
constexpr std::string_view kSongDictionary[] = {
    "quimbles_dravik_b_EDEN_140bpm_88bar_cue",
    "toward_the_artifact_140bpm_208bar_cue",
    "artifact_finale_140bpm_44bar_cue",
    "act_ii_intro_welcome_progress_nobpm_nobar_cue",
    "tarn_three_84dot5bpm_58bar_cue",
    "fieldwork_140bpm_108bar_cue",
    "kyl_sorbane_108bbpm_88bar_cue",
    "wasteland_intro_oneshot_cue",
    "wasteland_part_two_160bpm_156bar_cue",
    "wasteland_one_160bpm_134bar_cue",
    "",
    "quimbles_nuked_nobpm_nobar_cue",
};

bool IsPlaying(const Shared<AudioEvent>& event) {
    return event && event->isPlaying();
}

} // namespace

DESCRIBE(MusicManager) {}

MusicManager* MusicManager::instance() {
    return theInstance.Get();
}

void MusicManager::Initialize() {
    if (theInstance)
        Destroy(sceneObject());
    else
        theInstance = this;
    // Also set on a surplus manager whose object is being destroyed, so it does not tell which one
    // is the instance.
    _initialized = true;
}

void MusicManager::LoadSong(AudioAsset* song) {
    if (std::ranges::count(_songs, Ref(song)) > 0)
        Log::Warning("Song is already loaded in Music Manager.", song);
    else if (song)
        _songs.emplace_back(song);
}

void MusicManager::UnloadSong(AudioAsset* song) {
    // An empty list gives no warning, while a song missing from a filled one does.
    if (!_songs.empty() && std::erase(_songs, song) == 0)
        Log::Warning("The song you are trying to remove is not loaded in the Music Manager.", song);
}

// Takes the first loaded song whose name contains the text, so "finale" finds
// "artifact_finale_140bpm_44bar_cue" and the order of loading settles ties. On failure _songToPlay
// keeps its value.
bool MusicManager::FindSong(std::string_view songName) {
    for (const Ref<AudioAsset>& song : _songs) {
        if (song && Strings::Contains(song->name(), songName)) {
            _songToPlay = song;
            return true;
        }
    }
    Log::Error(Format("Song name string not matching references in Music Manager. Check spelling or add correct Audio "
                      "Asset to Music Manager{0}",
                      songName));
    return false;
}

void MusicManager::PlaySong(AudioAsset* song) {
    if (!song) {
        Log::Warning("The music manager is trying to play a null audio asset");
        return;
    }
    // Songs are compared by name, so another asset with the same name counts as the one playing.
    if (_musicIsPlaying && _songPlaying && _songPlaying->name() == song->name()) {
        Log::Info("The song attempting to play is already playing");
        return;
    }
    // A song played by name is already loaded; one played directly is added, so that names find it later.
    if (std::ranges::count(_songs, Ref(song)) == 0)
        _songs.emplace_back(song);
    // Has to come before both branches: StartFromIdle plays this event, and after a change
    // OnOutgoingStopped requires it to be initialised before putting a fresh one in its place.
    current() = MakeShared<AudioEvent>(song);
    if (_musicIsPlaying)
        ChangeTo(*song);
    else
        StartFromIdle(*song);
}

void MusicManager::PlaySong(std::string_view songName) {
    if (FindSong(songName))
        PlaySong(_songToPlay.Get());
}

void MusicManager::PlayAutomatic(int index) {
    // The index only yields a name; the song itself must already be loaded for PlaySong to find
    // it.
    if (index >= 0 && index < std::ssize(kSongDictionary))
        PlaySong(kSongDictionary[index]);
    else
        Log::Error(Format("The music manager has no song for the index {0}.", index), this);
}

void MusicManager::Stop(int fadeOutTime) {
    StopSlots({.immediate = fadeOutTime != -1}, {});
}

void MusicManager::Stop(bool cancelTail) {
    StopSlots({.cancelTail = cancelTail}, {.cancelTail = cancelTail});
}

// Leaves the loaded songs and _songToPlay alone, which RecoverFromSilence relies on to play that
// song after the reset.
void MusicManager::ResetMusicFlags() {
    _songPlayed = nullptr;
    _songPlaying = nullptr;
    _musicEvents = {};
    _eventToggle = 0;
    _musicIsPlaying = false;
}

void MusicManager::OnEnable() {
    AudioManager::RegisterBehaviour(AudioUpdateType::FixedUpdate, *this);
}

void MusicManager::OnDisable() {
    AudioManager::DeregisterBehaviour(AudioUpdateType::FixedUpdate, *this);
}

void MusicManager::StartFromIdle(AudioAsset& song) {
    if (!current()->initialized())
        return;
    _songPlaying = song;
    current()->Play();
    // The slot flips only if the event really plays; otherwise the next song reuses it. The first
    // song goes into slot 0 and the second into slot 1.
    if (current()->isPlaying()) {
        _musicIsPlaying = true;
        _eventToggle = 1 - _eventToggle;
    }
}

void MusicManager::ChangeTo(AudioAsset& song) {
    // A copy, which keeps the outgoing event alive until this method is done with it.
    const Shared<AudioEvent> outgoing = other();
    _songToPlay = song;
    _songPlayed = outgoing ? outgoing->asset() : nullptr;
    AudioSourceController* voice = outgoing ? outgoing->firstVoice() : nullptr;
    // Without a voice no stop would ever call the handler, so the change cannot wait for one.
    if (!voice) {
        RecoverFromSilence();
        return;
    }

    // The slot is captured now, because _eventToggle may have changed by the time the voice stops.
    voice->onStop.Add(Bind(this, [this, song = Ref(song), slot = _eventToggle](AudioSourceController& stopped) {
        OnOutgoingStopped(stopped, song.Get(), slot);
    }));
    // Marked before the stop, since OnOutgoingStopped ignores a voice that is not the one awaited.
    _onStopAfterPlayed = voice;
    // The tail is cut unless the outgoing song is a layer container.
    outgoing->Stop({.cancelTail = !_songPlayed.As<AudioLayerContainer>()});
}

void MusicManager::RecoverFromSilence() {
    Log::Info("Playing controllers null");
    if (IsPlaying(other())) {
        Log::Info("other is playing");
    } else if (IsPlaying(current())) {
        Log::Info("current is playing");
    } else {
        Log::Info("somehow, none of the events are playing. Resetting Music Player");
        ResetMusicFlags();
        // The reset has cleared _musicIsPlaying, so this goes through StartFromIdle and cannot
        // come back here.
        PlaySong(_songToPlay.Get());
    }
}

void MusicManager::OnOutgoingStopped(AudioSourceController& voice, AudioAsset* song, int slot) {
    Shared<AudioEvent>& incoming = _musicEvents[slot];
    // Ignores voices whose change was cancelled, and a slot that has been emptied by a reset or
    // holds an event that is not ready.
    if (_onStopAfterPlayed != &voice || !incoming || !incoming->initialized())
        return;
    incoming = MakeShared<AudioEvent>(song);
    incoming->Play();
    if (incoming->isPlaying())
        _songPlaying = song;
    _onStopAfterPlayed = nullptr;
    // The slot just started now counts as the outgoing one, and the next song goes into the other.
    _eventToggle = 1 - _eventToggle;
}

void MusicManager::StopSlots(const StopOptions& forCurrent, const StopOptions& forOther) {
    Log::Info("Attempting to stop song");
    // Comes before the stops, so that a voice ending because of them does not start the waiting
    // song.
    _onStopAfterPlayed = nullptr;
    if (IsPlaying(current()))
        current()->Stop(forCurrent);
    if (IsPlaying(other()))
        other()->Stop(forOther);
    // With the flag down the next PlaySong starts from idle, even for the same song, whose name is
    // still in _songPlaying.
    _musicIsPlaying = false;
    _eventToggle = 0;
}

} // namespace Murmel
