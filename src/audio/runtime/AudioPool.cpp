/*
 * Lends out a set of voices and a separate set of engine sources, each kept as a queue of free
 * items and a list of those in use. A voice is taken with GetController and borrows a source with
 * GetAudioSource or, when none is free, StealSource. AudioUpdate sorts the source holders so that
 * StealSource need only look at the front one. Until Initialize has run, the calls that hand out
 * or take back do nothing but log.
 */
#include "audio/runtime/AudioPool.h"

#include "audio/runtime/AudioSourceRefs.h"
#include "audio/util/AudioUtil.h"
#include "engine/scene/Instantiate.h"

namespace Murmel {
namespace {

constexpr const char* kControllerName = "AudioSourceController";

template <class T>
bool Contains(const std::vector<Ref<T>>& list, T* item) {
    return item && std::ranges::find(list, Ref(item)) != list.end();
}

// The queue must not be empty. Items leave at the front and return at the back, so the one that
// has been free the longest is used next.
template <class T>
T& HandOut(std::deque<Ref<T>>& available, std::vector<Ref<T>>& playing) {
    playing.push_back(available.front());
    available.pop_front();
    return *playing.back();
}

// A lower number is the higher priority: 64 beats 128 whatever their ages. At equal priority the
// later start wins, and at equal times the holder keeps its source.
bool Outranks(const AudioSourceController& asker, const AudioSourceController& holder) {
    if (asker.priority() != holder.priority())
        return asker.priority() < holder.priority();
    return asker.playedDSPTime() > holder.playedDSPTime();
}

} // namespace

DESCRIBE(AudioPool) {}

void AudioPool::Initialize(const SceneObject* sourceTemplate, int sourceCount, Transform& sourceParent,
                           int controllerCount, Transform& controllerParent) {
    _controllerParent = controllerParent;
    for (int i = 0; i < controllerCount; ++i)
        _availableControllers.emplace_back(MakeController(kControllerName));
    for (int i = 0; sourceTemplate && i < sourceCount; ++i)
        MakeSource(*sourceTemplate, sourceParent);
    if (sourceCount > 0 && _availableSources.empty())
        Log::Error("AudioPool has no sources: their template needs an AudioSourceRefs with a source.", this);
    // Kept out of both controller lists, so it is never handed out or counted as playing.
    _utilASC = MakeController("[Utility ASC]");
    _initialized = true;
}

AudioSourceController* AudioPool::GetController(bool forceAdd) {
    if (!RequireInitialized("get controller"))
        return nullptr;
    if (_availableControllers.empty() && forceAdd)
        _availableControllers.emplace_back(MakeController(kControllerName));
    if (!_availableControllers.empty())
        return &HandOut(_availableControllers, _playingControllers);
    Log::Info("AudioPool can't get controller because not enough is available!");
    return nullptr;
}

void AudioPool::FreeController(AudioSourceController* controller) {
    if (!RequireInitialized("free controller") || !Contains(_playingControllers, controller))
        return;
    // A voice goes back to the queue only in a call that finds it stopped. Returning after Stop
    // keeps it from being queued twice, should stopping it lead back into this method.
    if (controller->state() != AudioState::Stopped) {
        controller->Stop();
        return;
    }
    std::erase(_playingControllers, controller);
    _availableControllers.emplace_back(controller);
}

AudioSourceRefs* AudioPool::GetAudioSource(AudioSourceController* controller) {
    if (!RequireInitialized("get source for"))
        return nullptr;
    if (!controller)
        Log::Info("AudioPool can't get source because the source controller is null!");
    if (!controller || _availableSources.empty())
        return nullptr;
    // Joins the list together with the source's move to _playingSources, and FreeAudioSource
    // undoes both together. A controller should ask only while it has no source, since each call
    // lists it again.
    _actuallyPlayingControllers.emplace_back(controller);
    return &HandOut(_availableSources, _playingSources);
}

void AudioPool::FreeAudioSource(AudioSourceRefs* source, AudioSourceController* controller) {
    if (!RequireInitialized("free source") || !Contains(_playingSources, source))
        return;
    if (!Contains(_actuallyPlayingControllers, controller)) {
        Log::Info(
            Format("AudioPool can't free {0} because the controller is null or not actually playing!", source->name()),
            &source->sceneObject());
        return;
    }
    std::erase(_playingSources, source);
    std::erase(_actuallyPlayingControllers, controller);
    _availableSources.emplace_back(source);
}

AudioSourceRefs* AudioPool::StealSource(AudioSourceController* controller) {
    if (!RequireInitialized("steal source"))
        return nullptr;
    if (!controller || controller->audioSource()) {
        Log::Info("AudioPool can't steal source because the controller is null or already has one");
        return nullptr;
    }
    if (!_availableSources.empty()) {
        Log::Info(Format("AudioPool can't steal source for {0} because there are still free sources available!",
                         AudioUtil::NameOf(controller->clip())),
                  &controller->sceneObject());
        return nullptr;
    }
    // Only the front voice is compared. It was the least important at the last AudioUpdate, so if
    // the asker cannot beat it, there is no point in trying the rest.
    if (_actuallyPlayingControllers.empty() || !Outranks(*controller, *_actuallyPlayingControllers.front()))
        return nullptr;
    // The holder has to give its source back to the pool here, or GetAudioSource finds the queue
    // still empty and answers null.
    _actuallyPlayingControllers.front()->ResetAudioSource(true);
    return GetAudioSource(controller);
}

void AudioPool::AudioUpdate() {
    if (!_initialized || !_availableSources.empty())
        return;
    // Among equals the oldest comes first, which is the only one that every newer voice may rob.
    std::ranges::sort(_actuallyPlayingControllers, {}, [](const Ref<AudioSourceController>& voice) {
        // The priority is negated so that the highest number sorts first, and widened before that
        // so that the negation cannot overflow. Voices of priority 64 started at 2, 128 at 9 and
        // 128 at 5 end up as 128 at 5, 128 at 9, 64 at 2.
        return std::pair(-std::int64_t{voice->priority()}, voice->playedDSPTime());
    });
}

AudioSourceController& AudioPool::MakeController(std::string name) {
    auto& controller = SceneObject::Create(std::move(name), &*_controllerParent).AddComponent<AudioSourceController>();
    controller.Initialize();
    return controller;
}

void AudioPool::MakeSource(const SceneObject& sourceTemplate, Transform& parent) {
    auto* refs = Instantiate(sourceTemplate, &parent).GetComponent<AudioSourceRefs>();
    // A template without a usable source adds nothing to the queue, which Initialize reports once
    // after its loop.
    if (!refs || !refs->source)
        return;
    refs->source->setIgnoresListenerPause(true);
    refs->DisableAll();
    _availableSources.emplace_back(refs);
}

bool AudioPool::RequireInitialized(std::string_view action) const {
    if (!_initialized)
        Log::Info(Format("AudioPool can't {0} because it's not initialized yet!", action));
    return _initialized;
}

} // namespace Murmel
