#pragma once

#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Engine {

class Timeline;
class TimelineGraph;
class TimelineTrack;

/// What a director does at the end of its timeline.
enum class DirectorWrapMode {
    /// It plays on at the last moment.
    Hold,
    Loop,
    /// It stops.
    None,
};

/// Plays a timeline. For that it builds a graph, the behaviours of all tracks and clips, which lasts until it stops.
/// Disabling it stops it without an event.
class PlayableDirector final : public Component {
    REFLECTED(PlayableDirector, Component);

public:
    /// When it begins or resumes playing.
    Event<PlayableDirector&> played;
    /// When it is stopped while playing or paused, and at the natural end.
    Event<PlayableDirector&> stopped;

    Timeline* timeline() const { return _timeline.Get(); }
    /// Stops it first, without an event.
    void setTimeline(Timeline* timeline);

    DirectorWrapMode wrapMode() const { return _wrapMode; }
    void setWrapMode(DirectorWrapMode mode) { _wrapMode = mode; }
    bool usesUnscaledTime() const { return _usesUnscaledTime; }
    void setUsesUnscaledTime(bool uses) { _usesUnscaledTime = uses; }

    /// Where it stands when it is stopped, in seconds.
    double initialTime() const { return _initialTime; }
    void setInitialTime(double seconds) { _initialTime = seconds; }
    double time() const { return _time.value_or(_initialTime); }
    /// Jumps, passing over the clips in between. It shows at the next evaluation.
    void setTime(double seconds);
    /// 0 without a timeline.
    double duration() const;

    bool isPlaying() const { return _state == State::Playing; }
    /// Plays on from its time, which the frame's next timeline phase evaluates. Nothing without a timeline.
    void Play();
    void Pause();
    /// Destroys the graph, and goes back to the initial time.
    void Stop();
    /// Shows its present time now. Clips begin to play only if the director is playing.
    void Evaluate();
    /// Replaces the graph, keeping the time and whether it plays.
    void RebuildGraph();

    /// As the track's binding type; null when nothing of that is bound.
    Object* GetBinding(const TimelineTrack& track) const;
    void SetBinding(const TimelineTrack& track, Object* object);
    void ClearBinding(const TimelineTrack& track) { SetBinding(track, nullptr); }

private:
    friend class DirectorSystem;

    enum class State { Stopped, Playing, Paused };

    void OnEnable();
    void OnDisable();
    void TearDown() override;

    /// Built on first use, and null without a timeline.
    TimelineGraph* graph();
    /// Stops without an event.
    void Reset();
    void Tick();
    /// Answers whether it is still on course.
    bool PlayThrough(double from, double to);
    /// False once a hook has stopped or paused it, or set its time.
    bool isOnCourse() const { return isPlaying() && _graph && !_hasJumped; }

    Ref<Timeline> _timeline;
    DirectorWrapMode _wrapMode = DirectorWrapMode::None;
    bool _usesUnscaledTime = false;
    bool _playsOnEnable = false;
    double _initialTime = 0;
    /// By the names of tracks. Those that code has made hide them.
    OrderedMap<std::string, Ref<Object>> _namedBindings;

    OrderedMap<Ref<const TimelineTrack>, Ref<Object>> _bindings;
    Own<TimelineGraph> _graph;
    State _state = State::Stopped;
    std::optional<double> _time;
    /// Whether the next frame shows the time as it stands, and does not move on first.
    bool _hasJumped = true;
};

} // namespace Engine
