/*
 * Plays timelines for scripts, with characters' animators bound to the tracks that carry their
 * names. A run records itself in `_directorData`, binds characters and sound tracks, plays, and
 * then counts down the director's duration frame by frame. The map entry is the signal between the
 * waiting coroutine and `InterruptExecution`: an immediate interruption erases it, and the
 * coroutine leaves when it finds the entry gone. A run that reaches its end does its own unbinding
 * and then erases the entry.
 */
#include "framework/script/library/DirectorNodes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/animation/Timeline.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Strings.h"
#include "engine/math/Math.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/NodeAttributes.h"
#include "framework/core/Timer.h"
#include "framework/instancing/Game.h"
#include "framework/instancing/IGameController.h"
#include "framework/instancing/RunningGame.h"
#include "framework/scene/Actor.h"
#include "framework/scene/CharacterInstance.h"
#include "framework/scene/CharacterInstanceManager.h"
#include "framework/script/BrindleScript.h"
#include "framework/script/IBrindleScriptNode.h"

namespace BrindleTools {
namespace {

/// Case does not count.
TimelineTrack* FindTrack(const Timeline& timeline, std::string_view name) {
    for (const Own<TimelineTrack>& track : timeline.tracks()) {
        if (Strings::EqualsIgnoreCase(track->name(), name))
            return track.Get();
    }
    return nullptr;
}

} // namespace

DESCRIBE(PlayableDirectorData) {}

DESCRIBE(AutoBindAndPlayDirector) {
    type.Attribute(TimelineNodeAttribute{});
}

Routine AutoBindAndPlayDirector::IEExecute(Shared<Execution> execution, Ref<PlayableDirector> director,
                                           std::vector<CharacterReference> characters, bool unbindWhenFinished,
                                           bool ignoreScriptState, float startAt) {
    if (CheckInputForNull(director))
        co_return;
    // A run without an execution is filed under the invalid id, so at most one such run at a time
    // can use the node.
    const BTID id = execution ? execution->id() : BTID::invalid;
    // Two runs under one id would share an entry, and ending either would end the other's wait.
    // Different executions may use the node side by side.
    if (_directorData.contains(id)) {
        const Object* script = execution ? execution->brindleScript().Get() : nullptr;
        Log::Error(Format("Cannot play director because it's already playing with another node! Occurred in Brindle "
                          "Script {0} on node {1} of type {2} with id {3}.",
                          execution ? execution->brindleScriptName() : "", _node ? _node->nodeName() : "",
                          runtimeType().name(), _node ? _node->id().ToString() : ""),
                   script);
        co_return;
    }
    const Shared<PlayableDirectorData> data = MakeShared<PlayableDirectorData>();
    data->director = director;
    data->unbindWhenFinished = unbindWhenFinished;
    data->ignoreScript = ignoreScriptState;
    // Filed before binding and shared with the map, so that an immediate interruption finds the
    // bindings that `Bind` adds to this same record.
    _directorData.emplace(id, data);

    for (const CharacterReference& character : characters)
        Bind(*director, character, *data);
    BindAudioTracks(*director);
    if (startAt > Math::Epsilon)
        director->setInitialTime(startAt);
    director->Play();

    // The wait is timed here and not read from the director: with a duration of 10 and a `startAt`
    // of 4, the node still waits the full 10.
    Timer timer(static_cast<float>(director->duration()));
    while (!timer.IsComplete() && _directorData.contains(id)) {
        co_yield NextFrame{};
        timer.Tick();
    }
    // `InterruptExecution` has erased the entry and already applied the stop and unbind settings,
    // so this run must not unbind a second time.
    if (!_directorData.contains(id))
        co_return;
    if (unbindWhenFinished) {
        co_yield NextFrame{};
        // The director may have been destroyed during the extra frame.
        if (director)
            Unbind(*director, *data);
    }
    _directorData.erase(id);
}

void AutoBindAndPlayDirector::Bind(PlayableDirector& director, const CharacterReference& character,
                                   PlayableDirectorData& data) const {
    const Ref<CharacterInstanceManager> characters = RunningGame::FindManager<CharacterInstanceManager>();
    const Ref<CharacterInstance> instance = characters ? characters->GetCharacterInstance(character) : nullptr;
    if (!instance) {
        Log::Error("Character " + character.characterReferenceName() + " was not found.");
        return;
    }
    const Timeline* timeline = director.timeline();
    TimelineTrack* track = timeline ? FindTrack(*timeline, character.characterReferenceName()) : nullptr;
    if (!track) {
        Log::Error("Timeline " + (timeline ? timeline->name() : std::string()) + " does not contain a track called '" +
                       character.characterReferenceName() + "'.",
                   &director.sceneObject());
        return;
    }
    Animator* animator = instance->GetComponentInChildren<Animator>();
    director.SetBinding(*track, animator);
    // Recorded even when the instance has no animator and the pointer is null, so that unbinding
    // clears the track all the same.
    data.automaticBindings.emplace_back(*track, animator);
    // Keeps a character animating while it is off screen, where culling could let its pose fall
    // behind the timeline.
    if (animator)
        animator->setCullingMode(AnimatorCullingMode::AlwaysAnimate);
}

// Adds a source to the director's own object for each audio track without a binding. These
// bindings are not recorded in the run's data, so `Unbind` leaves them, and a later run that finds
// the track still bound adds no second source.
void AutoBindAndPlayDirector::BindAudioTracks(PlayableDirector& director) {
    const Timeline* timeline = director.timeline();
    if (!timeline)
        return;
    const Ref<IGameController> controller = Game::instance()->gameController();
    const Ref<AudioMixer> mixer = controller ? controller->masterMixer() : nullptr;
    for (const Own<TimelineTrack>& track : timeline->tracks()) {
        if (director.GetBinding(*track) || track->bindingType() != &TypeOf<AudioSource>())
            continue;
        const std::vector<Ref<AudioMixerGroup>> groups =
            mixer ? mixer->FindMatchingGroups("SFX") : std::vector<Ref<AudioMixerGroup>>{};
        if (groups.empty())
            continue;
        AudioSource& source = director.sceneObject().AddComponent<AudioSource>();
        source.setOutputGroup(groups.front().Get());
        source.setSpatialBlend(0);
        director.SetBinding(*track, &source);
    }
}

void AutoBindAndPlayDirector::Unbind(PlayableDirector& director, const PlayableDirectorData& data) {
    for (const PlayableBindingData& binding : data.automaticBindings) {
        // Undoes the always-animate mode that `Bind` set.
        if (binding.animator)
            if (Actor* actor = binding.animator->GetComponent<Actor>())
                actor->RefreshAnimatorCullingState();
        if (binding.sourceObject)
            director.ClearBinding(*binding.sourceObject);
    }
    // The rebuild lets the director's graph take up the cleared bindings.
    if (!data.automaticBindings.empty() && director.wrapMode() != DirectorWrapMode::None)
        director.RebuildGraph();
    // Hold rests on the last frame, so the time moves to the end, say 12 for a timeline of length
    // 12, instead of stopping. This follows the rebuild so that the new graph gets the position.
    if (director.wrapMode() == DirectorWrapMode::Hold)
        director.setTime(director.timeline() ? director.timeline()->duration() : director.duration());
    else
        director.Stop();
}

void AutoBindAndPlayDirector::InterruptExecution(Execution& execution, bool immediate) {
    IEExecutionAction::InterruptExecution(execution, immediate);
    // Any other interruption changes nothing here: the coroutine runs on to the end of its timer
    // and unbinds by its own path.
    if (!immediate)
        return;
    const Shared<PlayableDirectorData>* found = _directorData.TryGet(execution.id());
    if (!found)
        return;
    const Shared<PlayableDirectorData> data = *found;
    if (const Ref<PlayableDirector> director = data->director) {
        if (!data->ignoreScript)
            director->Stop();
        if (data->unbindWhenFinished) {
            for (const PlayableBindingData& binding : data->automaticBindings) {
                if (binding.sourceObject)
                    director->ClearBinding(*binding.sourceObject);
            }
        }
    }
    // Reached even when the director is gone, because the missing entry is what ends the wait in
    // `IEExecute` when it next resumes.
    _directorData.erase(execution.id());
}

std::string_view AutoBindAndPlayDirector::nodeDescription() const {
    return "Plays the given timeline director and waits for it to complete. The given characters are bound to the "
           "tracks of their names before the director plays. If \"unbindWhenFinished\" is true, each character is "
           "unbound again afterwards.";
}

DESCRIBE(StopDirector) {
    type.Attribute(TimelineNodeAttribute{});
}

// Stops the director alone. An `AutoBindAndPlayDirector` that is playing it does not notice and
// keeps waiting until its own timer runs out.
void StopDirector::Execute(Execution*, Ref<PlayableDirector> director) {
    if (!CheckInputForNull(director))
        director->Stop();
}

std::string_view StopDirector::nodeDescription() const {
    return "Stops the given timeline director.";
}

} // namespace BrindleTools
