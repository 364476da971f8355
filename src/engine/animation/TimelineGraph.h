#pragma once

#include "engine/animation/PlayableBehaviour.h"

#include <vector>

namespace Engine {

class Timeline;
struct TimelineClip;

/// The behaviours of one director's timeline, and what each has been told. Destroying it ends them.
class TimelineGraph final : public Object {
    REFLECTED(TimelineGraph, Object);

public:
    TimelineGraph(PlayableDirector& director, const Timeline& timeline);

    double duration() const { return _duration; }

    /// Each does nothing when it is so already.
    void Start();
    void Pause();

    /// Shows the moment `to`, which playback has come to from `from`. A hook that pauses or destroys it ends this.
    void Evaluate(double from, double to);
    /// Leaves the present clips, so that a new loop plays them again.
    void Rewind();

private:
    using Hook = void (PlayableBehaviour::*)();

    /// A clip or a mixer.
    struct Node {
        Ref<PlayableBehaviour> behaviour;
        double start = 0;
        double end = 0;
        double fadeIn = 0;
        double fadeOut = 0;
        bool isMixer = false;

        /// Whether the latest evaluation lies inside it, or has played all of it at one go.
        bool isPresent = false;
        bool isPassedOver = false;
        bool isPlaying = false;
        bool owesPause = false;
    };

    void TearDown() override;

    void AddTrack(PlayableDirector& director, TimelineTrack& track);
    void AddClip(PlayableBehaviour& mixer, TimelineClip& clip);
    static void CrossFade(Node& earlier, Node& later);

    void Locate(Node& node, double from, double to) const;
    void Process(Node& node);
    static void Leave(Node& node);
    static void Call(const Node& node, Hook hook);

    std::vector<Own<PlayableBehaviour>> _mixers;
    /// Track by track: the clips, then the mixer.
    std::vector<Node> _nodes;
    double _duration;
    bool _isPlaying = false;
    /// Tells an evaluation that a hook has paused it.
    int _pauseCount = 0;
};

} // namespace Engine
