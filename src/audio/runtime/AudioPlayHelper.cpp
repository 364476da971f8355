/*
 * Starts sounds for game code and previews cues in the editor, along two separate paths. Game
 * sounds go from Play to a random container or to AudioManager::Play, or through an AudioEvent
 * made by CreateEventAndPlay. Previews run on plain sources under one shared object,
 * editorPoolObj, which is made on first need and does not involve the manager. StopAll is where
 * both paths meet.
 */
#include "audio/runtime/AudioPlayHelper.h"

#include "audio/content/GeneratorContainers.h"
#include "audio/runtime/AudioManager.h"
#include "audio/runtime/AudioPool.h"
#include "audio/util/AudioUtil.h"
#include "engine/audio/AudioSource.h"

namespace Murmel {
namespace {

constexpr int kEditorPoolSize = 15;
constexpr const char* kAudioSourceName = "[EditorOnly] Audio Source";

Ref<SceneObject> editorPoolObj;

std::vector<Ref<AudioSource>> EditorSources() {
    return editorPoolObj ? editorPoolObj->GetComponentsInChildren<AudioSource>() : std::vector<Ref<AudioSource>>();
}

SceneObject& CreateEditorObject(std::string name, Transform* parent) {
    SceneObject& object = SceneObject::Create(std::move(name), parent);
    object.setTag("EditorOnly");
    return object;
}

// The cue must have a clip, which PlayInEditor checks. An option in range replaces the cue's pitch
// or offset, while volume multiplies and delay adds: a cue volume of 0.5 with vol 0.5 plays at
// 0.25, vol 0 is silent, and vol -1 leaves 0.5.
void Preview(AudioSource& source, const SoundCue& cue, const AudioPlayHelper::PreviewOptions& options) {
    const float length = cue.clip()->length();
    const float offset = options.offset > 0 ? options.offset : cue.offset();
    source.setClip(cue.clip());
    // A random time overrides both offsets. Otherwise the offset wraps around the clip's length,
    // so 7 seconds into a 5 second clip starts at 2.
    source.setTime(options.randomTime ? AudioUtil::RNG().Value() * length : AudioUtil::Modulo(offset, length));
    source.setVolume((cue.volume() ? cue.volume()->value() : 1) * (options.vol >= 0 ? options.vol : 1));
    source.setPitch(options.pitch > 0 ? options.pitch : cue.pitch());
    source.setPan(cue.pan());
    source.setLoops(options.allowLoop && cue.loop());
    source.PlayDelayed(cue.delay() + options.delay);
    source.sceneObject().setName(Format("{0}: {1}", kAudioSourceName, cue.clip()->name()));
}

} // namespace

AudioSourceController* AudioPlayHelper::Play(AudioAsset* audioAsset, Vector3 worldPosition,
                                             const PlayRequest& request) {
    const Object* context = request.owner ? request.owner.Get() : audioAsset;
    if (dynamic_cast<AudioGeneratorContainer*>(audioAsset)) {
        Log::Warning("Trying to play an AudioScatterContainer or AudioMinigunContainer as an AudioRandomContainer! It "
                     "will play but it loses some functionalities. Try playing through AudioEvent instead!",
                     context);
    }
    // Asked before ISoundCueProvider, so that a random container goes through its own Play even if
    // it can also provide a cue.
    if (auto* container = dynamic_cast<AudioRandomContainer*>(audioAsset))
        return container->Play(worldPosition, request);
    if (auto* provider = dynamic_cast<ISoundCueProvider*>(audioAsset))
        return AudioManager::Play(provider->GetCue(), worldPosition, request);
    Log::Warning("Trying to play an asset that's not an ISoundCueProvider! Nothing will be played. If you're playing "
                 "an AudioLayerContainer, use CreateEventAndPlay() instead.",
                 context);
    return nullptr;
}

Shared<AudioEvent> AudioPlayHelper::CreateEventAndPlay(AudioAsset* audioAsset, Vector3 worldPosition,
                                                       const EventPlayRequest& request, IAudioRTPCXProvider* xProvider,
                                                       XFunction getXFunc) {
    auto event = MakeShared<AudioEvent>(audioAsset, request.owner.Get(), xProvider, std::move(getXFunc));
    event->Play(worldPosition, request);
    return event;
}

void AudioPlayHelper::StopAll() {
    StopAllEditorSources();
    if (!AudioManager::instance())
        return;
    // A copy of the pool's list, because a voice that is freed as it stops leaves that list, which
    // would upset a loop over the original.
    const AudioPool::Controllers voices = AudioManager::instance()->audioPool().playingControllers();
    for (const Ref<AudioSourceController>& voice : voices | std::views::reverse) {
        // Stopping one voice may have stopped others further along in the copy, so the state is
        // read again for each.
        if (voice->state() != AudioState::Stopped)
            voice->Stop();
    }
}

AudioSource* AudioPlayHelper::PlayInEditor(SoundCue* cue, const PreviewOptions& options) {
    if (!cue || !cue->clip())
        return nullptr;
    InitializeAudioSources();
    AudioSource* used = nullptr;
    // The loop does not end at the first idle source: it goes on to give every idle one its plain
    // name back, since a preview that ran out by itself still carries its clip's name. The first
    // idle one is used.
    for (const Ref<AudioSource>& source : EditorSources()) {
        if (source->isPlaying())
            continue;
        source->sceneObject().setName(kAudioSourceName);
        used = used ? used : source.Get();
    }
    if (used)
        Preview(*used, *cue, options);
    return used;
}

void AudioPlayHelper::InitializeAudioSources() {
    if (editorPoolObj)
        return;
    editorPoolObj = CreateEditorObject("[EditorOnly] Audio Sources", nullptr);
    for (int i = 0; i < kEditorPoolSize; ++i)
        CreateEditorObject(kAudioSourceName, &editorPoolObj->transform()).AddComponent<AudioSource>();
}

void AudioPlayHelper::StopAllEditorSources() {
    for (const Ref<AudioSource>& source : EditorSources()) {
        source->ResetSettings();
        source->sceneObject().setName(kAudioSourceName);
    }
}

void AudioPlayHelper::DestroyAudioSources() {
    DestroyNow(editorPoolObj);
}

} // namespace Murmel
