/*
 * Moves a director along its timeline and has its graph show the result. Enabled directors are
 * registered with a system that ticks them in the timeline phase. `Tick` works out the stretch to
 * play and handles the end, and `PlayThrough` starts the graph and evaluates that stretch. Hooks
 * may stop, pause or move the director in the middle of this, so `isOnCourse` is asked again after
 * steps that run them. `Reset` is the shared, silent way back to the stopped state.
 */
#include "engine/animation/PlayableDirector.h"

#include "engine/animation/EnabledSet.h"
#include "engine/animation/Timeline.h"
#include "engine/animation/TimelineGraph.h"
#include "engine/scene/Frame.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Timing.h"

namespace Engine {

class DirectorSystem final : public System {
    REFLECTED(DirectorSystem, System);

public:
    DirectorSystem() { RunIn(Phase::Timelines, {this, &DirectorSystem::Tick}); }

    EnabledSet<PlayableDirector> directors;

private:
    void Tick() {
        directors.ForEach([](PlayableDirector& director) { director.Tick(); });
    }
};

DESCRIBE(DirectorSystem) {}

DESCRIBE_ENUM(DirectorWrapMode, Hold, Loop, None);

DESCRIBE(PlayableDirector) {
    type.Field("timeline", &PlayableDirector::_timeline)
        .Field("wrapMode", &PlayableDirector::_wrapMode)
        .Field("usesUnscaledTime", &PlayableDirector::_usesUnscaledTime)
        .Field("playsOnEnable", &PlayableDirector::_playsOnEnable)
        .Field("initialTime", &PlayableDirector::_initialTime)
        .Field("bindings", &PlayableDirector::_namedBindings)
        .Property("timeline", &PlayableDirector::timeline, &PlayableDirector::setTimeline)
        .Method("Play", &PlayableDirector::Play)
        .Method("Pause", &PlayableDirector::Pause)
        .Method("Stop", &PlayableDirector::Stop);
}

void PlayableDirector::setTimeline(Timeline* timeline) {
    Reset();
    _timeline = timeline;
}

void PlayableDirector::setTime(double seconds) {
    _time = seconds;
    _hasJumped = true;
}

double PlayableDirector::duration() const {
    return _timeline ? _timeline->duration() : 0;
}

void PlayableDirector::Play() {
    if (isPlaying() || !_timeline)
        return;
    _state = State::Playing;
    if (isActiveAndEnabled())
        graph()->Start();
    // A hook of the starting graph may have stopped or paused the director.
    if (isPlaying())
        played.Fire(*this);
}

void PlayableDirector::Pause() {
    if (!isPlaying())
        return;
    _state = State::Paused;
    if (_graph)
        _graph->Pause();
}

void PlayableDirector::Stop() {
    // Read before `Reset` clears it, so that stopping twice fires the event once.
    const bool wasStopped = _state == State::Stopped;
    Reset();
    if (!wasStopped)
        stopped.Fire(*this);
}

void PlayableDirector::Evaluate() {
    if (TimelineGraph* shown = graph()) {
        const double moment = Math::Clamp(time(), 0, shown->duration());
        // Start and end are the same, so the moment is shown without a stretch being played.
        shown->Evaluate(moment, moment);
    }
}

void PlayableDirector::RebuildGraph() {
    // The old graph goes first, because `graph()` builds a new one only when there is none.
    _graph = nullptr;
    if (graph() && isPlaying() && isActiveAndEnabled())
        _graph->Start();
}

Object* PlayableDirector::GetBinding(const TimelineTrack& track) const {
    // An entry that holds null counts as set too. That is how `ClearBinding` hides a binding by
    // name.
    const Ref<Object>* set = _bindings.TryGet(track);
    Object* bound = (set ? *set : _namedBindings.GetOr(track.name())).Get();
    const Type* wanted = track.bindingType();
    if (!bound || !wanted || bound->runtimeType().IsA(*wanted))
        return bound;

    const auto* component = dynamic_cast<Component*>(bound);
    // Goes by way of the scene object: a component bound to a track that wants a `SceneObject`
    // gives its object, and an object bound where a component is wanted is searched for one.
    SceneObject* holder = component ? &component->sceneObject() : dynamic_cast<SceneObject*>(bound);
    if (!holder || *wanted == TypeOf<SceneObject>())
        return holder;
    return holder->GetComponent(*wanted);
}

void PlayableDirector::SetBinding(const TimelineTrack& track, Object* object) {
    _bindings[track] = object;
}

void PlayableDirector::OnEnable() {
    GetSystem<DirectorSystem>().directors.Add(*this);
    // A director that was told to play while disabled is playing already and has fired its event;
    // its graph starts at the next tick.
    if (!_playsOnEnable || !_timeline || isPlaying())
        return;
    // The graph waits for the first tick, when what its clips need is awake too.
    _state = State::Playing;
    played.Fire(*this);
}

void PlayableDirector::OnDisable() {
    GetSystem<DirectorSystem>().directors.Remove(*this);
    Reset();
}

void PlayableDirector::TearDown() {
    Reset();
    _timeline = nullptr;
    Component::TearDown();
}

TimelineGraph* PlayableDirector::graph() {
    if (!_graph && _timeline)
        _graph = Make<TimelineGraph>(*this, *_timeline);
    return _graph.Get();
}

void PlayableDirector::Reset() {
    // State and time are set back before the graph is let go, so that code run by its end finds
    // the director stopped.
    _state = State::Stopped;
    _time.reset();
    _hasJumped = true;
    _graph = nullptr;
}

void PlayableDirector::Tick() {
    if (!isPlaying() || !graph())
        return;
    const double end = _graph->duration();
    // The time may have been set outside the timeline.
    const double now = Math::Clamp(time(), 0, end);
    // Cleared before hooks run: if it is set again afterwards, a hook has jumped, and the rest of
    // this tick is dropped.
    const bool hasJumped = std::exchange(_hasJumped, false);
    const float step = _usesUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    const double reached = hasJumped ? now : now + step;
    const bool isAtEnd = HasReached(reached, end);
    // With an end of 10, a time of 9.98 and a step of 0.05, `reached` is 10.03 and the stretch
    // played is 9.98 to 10. After a jump it begins just before the time, so that it is not empty.
    // A false answer means that a hook took over, and the wrap mode is then left alone.
    if (!PlayThrough(hasJumped ? JustBefore(now) : now, isAtEnd ? end : reached) || !isAtEnd)
        return;

    // `Hold` has no branch: the time stays at the end, and later ticks evaluate that moment again.
    if (_wrapMode == DirectorWrapMode::None) {
        Stop();
    } else if (_wrapMode == DirectorWrapMode::Loop && end > 0) {
        _graph->Rewind();
        // Plays what is left over from the start, 0.03 in the example above. `fmod` drops whole
        // rounds when a step is longer than the timeline, and needs the test for an end above 0.
        if (isOnCourse())
            PlayThrough(JustBefore(0), std::fmod(std::max(reached - end, 0.0), end));
    }
}

bool PlayableDirector::PlayThrough(double from, double to) {
    // Set before the hooks run, so that they read the time being shown and a jump of theirs is not
    // overwritten.
    _time = to;
    // Needed here as well as in `Play`, since a director that began in `OnEnable` or while
    // disabled has no started graph yet.
    _graph->Start();
    // Starting runs hooks, after which the graph may be gone.
    if (isOnCourse())
        _graph->Evaluate(from, to);
    return isOnCourse();
}

} // namespace Engine
