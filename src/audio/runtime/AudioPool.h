#pragma once

#include "audio/runtime/AudioSourceController.h"

#include <deque>

namespace Murmel {

/// The voices, and the fewer engine sources that they borrow while they are heard. Every refusal answers null.
class AudioPool final : public Component {
    REFLECTED(AudioPool, Component);

public:
    using Controllers = std::vector<Ref<AudioSourceController>>;

    void Initialize(const SceneObject* sourceTemplate, int sourceCount, Transform& sourceParent, int controllerCount,
                    Transform& controllerParent);
    bool initialized() const { return _initialized; }

    /// Those that have been handed out, in that order; and those among them that hold a source.
    const Controllers& playingControllers() const { return _playingControllers; }
    const Controllers& actuallyPlayingControllers() const { return _actuallyPlayingControllers; }
    /// A voice that never plays, for evaluating curves at a position.
    AudioSourceController& utilASC() const { return *_utilASC; }

    /// With `forceAdd` the pool grows when it has none left.
    AudioSourceController* GetController(bool forceAdd);
    /// Stops it if need be.
    void FreeController(AudioSourceController* controller);

    AudioSourceRefs* GetAudioSource(AudioSourceController* controller);
    void FreeAudioSource(AudioSourceRefs* source, AudioSourceController* controller);
    /// Takes the source of the least important voice, if `controller` is more important, or as much and newer.
    AudioSourceRefs* StealSource(AudioSourceController* controller);

    /// While no source is free, keeps the least important voice in front.
    void AudioUpdate();

private:
    AudioSourceController& MakeController(std::string name);
    void MakeSource(const SceneObject& sourceTemplate, Transform& parent);
    /// Says what it cannot do when it is not.
    bool RequireInitialized(std::string_view action) const;

    std::deque<Ref<AudioSourceController>> _availableControllers;
    Ref<Transform> _controllerParent;
    Controllers _playingControllers;
    Controllers _actuallyPlayingControllers;
    std::deque<Ref<AudioSourceRefs>> _availableSources;
    std::vector<Ref<AudioSourceRefs>> _playingSources;
    Ref<AudioSourceController> _utilASC;
    bool _initialized = false;
};

} // namespace Murmel
