#pragma once

#include "audio/runtime/AudioManager.h"
#include "audio/runtime/AudioPlayHelper.h"
#include "audio/runtime/AudioPool.h"
#include "engine/assets/Assets.h"
#include "engine/core/Json.h"
#include "support/TestSound.h"

namespace Murmel {

using namespace Testing;

/// The package on the game's own templates and buses. "steady.ogg" is two seconds of full level, "tone.ogg" of 5 kHz.
class AudioTest : public EngineTest {
protected:
    AudioTest() {
        MountContent("content");
        AddContent({Tone{.seconds = 2}.As("steady.ogg"), Tone{.hertz = 5000, .seconds = 2}.As("tone.ogg")});
        for (const char* clip : {"steady.ogg", "tone.ogg"})
            Assets::Load<AudioClip>(clip)->LoadData();
        Step();
    }

    /// Adds a file, given the members of its JSON.
    template <class T = AudioAsset>
    static T* Author(const std::string& key, const std::string& members) {
        AddContent({{key, "{" + members + "}"}});
        return Assets::Load<T>(key);
    }

    /// Plays "steady.ogg" on the SFX bus, unless `members` say otherwise. Its key is "NAME.cue".
    static SoundCue* Cue(const std::string& name, const std::string& members = {}) {
        Json cue = Json::Parse(R"({"_clip": "steady.ogg", "_bus": "audio/SFX.bus"})");
        Json given = Json::Parse("{" + members + "}");
        for (Json::Member& member : given.AsObject())
            cue.Set(member.name, std::move(member.value));
        AddContent({{name + ".cue", cue.ToString()}});
        return Assets::Load<SoundCue>(name + ".cue");
    }

    static AudioManager& StartManager(const std::string& members = R"("sourcePoolSize": 4, "controllerPoolSize": 8)") {
        AudioManager::Initialize(*Author<AudioConfig>(
            "Config", R"("type": "AudioConfig", "audioSourceTemplate": "audio/Source.template", )" + members));
        return *AudioManager::instance();
    }

    static AudioSourceController* Play(AudioAsset* asset, Vector3 position = {}, const PlayRequest& request = {}) {
        return AudioPlayHelper::Play(asset, position, request);
    }

    static int VoiceCount() {
        return static_cast<int>(AudioManager::instance()->audioPool().playingControllers().size());
    }

    static void MoveListener(Vector3 position) {
        SceneObject::Find("Audio Listener")->transform().setPosition(position);
    }

    /// Full level at the listener, and silent from ten units on.
    static inline const std::string kFallsOff = R"("_loop": true, "_attenuation": {"curve": [[0, 1], [10, 0]]})";
};

} // namespace Murmel
