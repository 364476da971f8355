/*
 * Turns a timeline into a flat list of nodes and tells their behaviours what happens as playback
 * moves. Each track adds its clips in order of start and then its mixer, so a mixer runs after its
 * inputs. An evaluation first places all nodes in time, then leaves those that are absent, and
 * then processes the rest. `owesPause` pairs the hooks: a node that was processed gets one
 * `OnBehaviourPause`, whether it ends, is rewound or the graph pauses.
 */
#include "engine/animation/TimelineGraph.h"

#include "engine/animation/PlayableDirector.h"
#include "engine/animation/Timeline.h"
#include "engine/core/Log.h"
#include "engine/scene/Timing.h"

#include <algorithm>

namespace Engine {
namespace {

/// A plain behaviour stands in when `create` answers none or throws.
template <class Create>
Own<PlayableBehaviour> CreateOrPlain(const PlayableDirector& director, Create create) {
    // The result is never null, so every clip has an input, and the mixer's inputs stay in step
    // with the sorted clips.
    Own<PlayableBehaviour> behaviour;
    Guarded(&director, [&] { behaviour = create(); });
    return behaviour ? std::move(behaviour) : Make<PlayableBehaviour>();
}

float Ramp(double seconds, double length) {
    return length > 0 ? Math::Clamp01(static_cast<float>(seconds / length)) : 1;
}

} // namespace

DESCRIBE(TimelineGraph) {}

TimelineGraph::TimelineGraph(PlayableDirector& director, const Timeline& timeline) : _duration(timeline.duration()) {
    for (const Own<TimelineTrack>& track : timeline.tracks())
        AddTrack(director, *track);
}

void TimelineGraph::Start() {
    if (std::exchange(_isPlaying, true))
        return;
    for (const Node& node : _nodes) {
        // A hook may pause the graph, and then the remaining behaviours are not started.
        if (_isPlaying)
            Call(node, &PlayableBehaviour::OnGraphStart);
    }
}

void TimelineGraph::Pause() {
    // Counted even when the graph is not playing, because an evaluation can run then too and has
    // to notice that a hook called this. For the same reason the nodes are left before the early
    // return.
    ++_pauseCount;
    const bool wasPlaying = std::exchange(_isPlaying, false);
    for (Node& node : _nodes)
        Leave(node);
    if (!wasPlaying)
        return;
    for (const Node& node : _nodes)
        Call(node, &PlayableBehaviour::OnGraphStop);
}

void TimelineGraph::Evaluate(double from, double to) {
    const int pauseCount = _pauseCount;
    // All nodes are placed before any hook runs, so that a hook finds the times and weights of
    // every clip at the same moment.
    for (Node& node : _nodes)
        Locate(node, from, to);
    for (Node& node : _nodes) {
        if (!node.isPresent)
            Leave(node);
    }
    for (Node& node : _nodes) {
        if (_pauseCount == pauseCount && (node.isPresent || node.isPassedOver))
            Process(node);
    }
}

void TimelineGraph::Rewind() {
    for (Node& node : _nodes) {
        // Mixers play on across loops; they get no pause and no second `OnBehaviourPlay`.
        if (!node.isMixer)
            Leave(node);
    }
}

void TimelineGraph::TearDown() {
    // Pausing first gives each behaviour its pause and stop hooks before `OnGraphDestroy`.
    Pause();
    for (const Node& node : _nodes)
        Call(node, &PlayableBehaviour::OnGraphDestroy);
    // Now, and not at freeing: animators blend mixers in for as long as those live.
    for (const Own<PlayableBehaviour>& mixer : _mixers)
        DestroyNow(mixer);
}

void TimelineGraph::AddTrack(PlayableDirector& director, TimelineTrack& track) {
    std::vector<TimelineClip*> clips;
    for (TimelineClip& clip : track.clips())
        clips.push_back(&clip);
    std::ranges::stable_sort(clips, {}, &TimelineClip::start);

    PlayableBehaviour& mixer = *_mixers.emplace_back(CreateOrPlain(
        director, [&] { return track.CreateTrackMixer(director.sceneObject(), static_cast<int>(clips.size())); }));
    mixer._director = director;
    mixer._track = track;
    mixer._duration = _duration;
    for (TimelineClip* clip : clips) {
        AddClip(mixer, *clip);
        // The first clip has no neighbour in its own track: the node before it, if there is one,
        // is the mixer of the previous track.
        if (clip != clips.front())
            CrossFade(_nodes.end()[-2], _nodes.back());
    }
    // Ending at `_duration` keeps the mixer present up to the last moment, and without fades its
    // weight is 1.
    _nodes.push_back({.behaviour = mixer, .end = _duration, .isMixer = true});
}

void TimelineGraph::AddClip(PlayableBehaviour& mixer, TimelineClip& clip) {
    PlayableDirector& director = mixer.director();
    PlayableBehaviour& input = *mixer._inputs.emplace_back(
        CreateOrPlain(director, [&] { return mixer._track->CreatePlayable(director.sceneObject(), clip); }));
    input._director = director;
    input._track = mixer._track;
    input._duration = clip.length();
    input._fadesOut = clip.fadeOut > 0;
    _nodes.push_back({input, clip.start, clip.end(), clip.fadeIn, clip.fadeOut});
}

void TimelineGraph::CrossFade(Node& earlier, Node& later) {
    // A clip that lies wholly inside another takes over from nothing.
    if (HasReached(later.start, earlier.end) || later.end < earlier.end)
        return;
    // The overlap replaces the fades that the clips came with. With clips at 0 to 5 and 3 to 8
    // both fades last 2 seconds, and at 4 each weight is 0.5.
    earlier.fadeOut = later.fadeIn = earlier.end - later.start;
    earlier.behaviour->_fadesOut = false;
}

void TimelineGraph::Locate(Node& node, double from, double to) const {
    const bool hasBegun = HasReached(to, node.start);
    // The timeline's last moment still belongs to the clips that last until then.
    const bool hasEnded = HasReached(to, node.end) && !HasReached(node.end, _duration);
    node.isPresent = hasBegun && !hasEnded;
    // Going from 1.9 to 2.3 passes over a clip from 2.0 to 2.2: it is played and left in one
    // evaluation, with weight 0.
    node.isPassedOver = hasEnded && Passes(from, to, node.start);

    PlayableBehaviour& behaviour = *node.behaviour;
    behaviour._hasEnded = hasEnded;
    behaviour._time = Math::Clamp(to - node.start, 0, behaviour._duration);
    // Negative in the step that enters the clip, since playback came from before its start.
    behaviour._previousTime = hasBegun ? std::min(from - node.start, behaviour._time) : 0;
    behaviour._weight = node.isPresent ? Ramp(to - node.start, node.fadeIn) * Ramp(node.end - to, node.fadeOut) : 0;
}

void TimelineGraph::Process(Node& node) {
    // Set before the hooks: if `OnBehaviourPlay` pauses the graph, `Leave` clears it and `OnFrame`
    // is skipped. A graph that is not playing still gets `OnFrame`, without `OnBehaviourPlay`.
    node.owesPause = true;
    if (_isPlaying && !std::exchange(node.isPlaying, true))
        Call(node, &PlayableBehaviour::OnBehaviourPlay);
    if (node.owesPause)
        Call(node, &PlayableBehaviour::OnFrame);
    if (!node.isPresent)
        Leave(node);
}

void TimelineGraph::Leave(Node& node) {
    node.isPlaying = false;
    // Cleared before the call, so that a hook that pauses the graph again does not get a second
    // pause.
    if (std::exchange(node.owesPause, false))
        Call(node, &PlayableBehaviour::OnBehaviourPause);
}

void TimelineGraph::Call(const Node& node, Hook hook) {
    PlayableBehaviour& behaviour = *node.behaviour;
    Guarded(behaviour._director.Get(), [&] { (behaviour.*hook)(); });
}

} // namespace Engine
