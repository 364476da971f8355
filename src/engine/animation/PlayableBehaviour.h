#pragma once

#include "engine/core/Ref.h"

#include <span>
#include <vector>

namespace Engine {

class PlayableDirector;
class TimelineTrack;

/// A clip or a track's mixer while a director's graph exists. In each evaluation the clips that have ended are paused
/// first; then, track by track, the present clips are processed, and the mixer after them. A mixer is present
/// throughout.
///
/// The hooks are guarded, and may stop or destroy the director.
class PlayableBehaviour : public Object {
    REFLECTED(PlayableBehaviour, Object);

public:
    /// These are known from the first hook on.
    PlayableDirector& director() const { return *_director; }
    /// What the director binds to the track; null when that is nothing, or no `T`.
    template <class T = Object>
    T* binding() const {
        return dynamic_cast<T*>(FindBinding());
    }

    /// Seconds since the clip's start, within its duration; for a mixer, the director's time.
    double time() const { return _time; }
    /// Where the stretch that this evaluation has played began: negative as the clip is entered, and `time()` when none
    /// of the clip was played.
    double previousTime() const { return _previousTime; }
    double duration() const { return _duration; }
    /// From 0 to 1, and 0 outside the clip.
    float weight() const { return _weight; }
    /// Whether the director's time lies after the clip.
    bool hasEnded() const { return _hasEnded; }
    /// Whether its weight falls to 0 at its end with no other clip taking over.
    bool fadesOut() const { return _fadesOut; }

    /// Of a mixer: one for each clip, in the order of their starts. A clip without a behaviour has a plain one.
    std::span<const Own<PlayableBehaviour>> inputs() const { return _inputs; }

protected:
    /// The director begins or resumes playing.
    virtual void OnGraphStart() {}
    /// Playback reaches the clip, or resumes inside it. One that is shorter than a frame is not passed over.
    virtual void OnBehaviourPlay() {}
    /// In every evaluation inside the clip, also one by hand.
    virtual void OnFrame() {}
    /// The clip is left, or the director pauses or stops inside it.
    virtual void OnBehaviourPause() {}
    /// The director pauses or stops.
    virtual void OnGraphStop() {}
    /// The director stops or rebuilds its graph, or is disabled.
    virtual void OnGraphDestroy() {}

private:
    friend class TimelineGraph;

    Object* FindBinding() const;

    Ref<PlayableDirector> _director;
    Ref<TimelineTrack> _track;
    std::vector<Own<PlayableBehaviour>> _inputs;
    double _time = 0;
    double _previousTime = 0;
    double _duration = 0;
    float _weight = 0;
    bool _hasEnded = false;
    bool _fadesOut = false;
};

} // namespace Engine
