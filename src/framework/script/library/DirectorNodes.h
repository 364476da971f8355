#pragma once

// Playing cut-scenes: timelines, with the scene's characters bound to their tracks.

#include "framework/scene/CharacterReference.h"
#include "framework/script/families/ExecutionAction.h"
#include "framework/script/families/IEExecutionAction.h"

namespace Engine {
class Animator;
class PlayableDirector;
class TimelineTrack;
} // namespace Engine

namespace BrindleTools {

/// A track that a node bound, and the character's animator on it.
struct PlayableBindingData {
    PlayableBindingData(Ref<TimelineTrack> sourceObject, Ref<Animator> animator)
        : sourceObject(sourceObject), animator(animator) {}

    Ref<TimelineTrack> sourceObject;
    Ref<Animator> animator;
};

/// What one execution plays through an `AutoBindAndPlayDirector`.
class PlayableDirectorData final : public Object {
    REFLECTED(PlayableDirectorData, Object);

public:
    Ref<PlayableDirector> director;
    bool unbindWhenFinished = true;
    bool ignoreScript = false;
    std::vector<PlayableBindingData> automaticBindings;
};

/// Binds each character to the track of its name, gives unbound sound tracks a flat source on the effects group, plays
/// the director and holds the line for the timeline's length, also when it starts later in. Then it may unbind the
/// characters again.
///
/// An immediate interruption stops the director, unless told to leave it, and frees the line at once; any other waits
/// for the timeline.
class AutoBindAndPlayDirector final
    : public IEExecutionAction<Ref<PlayableDirector>, std::vector<CharacterReference>, bool, bool, float> {
    REFLECTED(AutoBindAndPlayDirector, IEExecutionAction);

public:
    AutoBindAndPlayDirector()
        : IEExecutionAction("director", "characters", "unbindWhenFinished", "ignoreScriptState", "startAt") {}

    Routine IEExecute(Shared<Execution> execution, Ref<PlayableDirector> director,
                      std::vector<CharacterReference> characters, bool unbindWhenFinished, bool ignoreScriptState,
                      float startAt) override;
    void InterruptExecution(Execution& execution, bool immediate) override;

    std::string_view nodeDescription() const override;
    bool drawDataInputBasicTypePortNames() const override { return true; }

private:
    void Bind(PlayableDirector& director, const CharacterReference& character, PlayableDirectorData& data) const;
    static void BindAudioTracks(PlayableDirector& director);
    static void Unbind(PlayableDirector& director, const PlayableDirectorData& data);

    OrderedMap<BTID, Shared<PlayableDirectorData>> _directorData;
};

class StopDirector final : public ExecutionAction<Ref<PlayableDirector>> {
    REFLECTED(StopDirector, ExecutionAction);

public:
    StopDirector() : ExecutionAction("director") {}
    void Execute(Execution* execution, Ref<PlayableDirector> director) override;
    std::string_view nodeDescription() const override;
};

} // namespace BrindleTools
