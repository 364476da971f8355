#pragma once

#include "engine/animation/PlayableBehaviour.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Serialization.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

class SceneObject;

/// What a clip on a timeline does, as designers set it up. Its timeline owns it.
class PlayableAsset : public Object {
    REFLECTED(PlayableAsset, Object);

public:
    static constexpr double kDefaultDuration = 5;

    /// Of a clip that gives no duration of its own, in seconds.
    virtual double duration() const { return kDefaultDuration; }

    /// The clip's behaviour for one graph: `Make` one, or copy a template with `CopyOf`. Without one the clip does
    /// nothing by itself. `owner` is the director's object.
    virtual Own<PlayableBehaviour> CreatePlayable(SceneObject& /*owner*/) { return nullptr; }

protected:
    /// A new behaviour with the stored fields of `original`.
    template <std::derived_from<PlayableBehaviour> T>
    static Own<T> CopyOf(const T& original) {
        return Serialization::CloneAs(original);
    }
};

/// A stretch of a track, in seconds. Where two clips overlap, the earlier fades into the later.
struct TimelineClip {
    double start = 0;
    /// Without one, that of its asset.
    std::optional<double> duration;
    /// How long its weight takes to rise from 0 and to fall back, at an end that no other clip overlaps.
    double fadeIn = 0;
    double fadeOut = 0;
    std::string displayName;
    Own<PlayableAsset> asset;

    double length() const;
    double end() const { return start + length(); }
};

/// Marks a track class with what it is bound to. A bound scene object stands for its component of that class.
struct TrackBinding {
    const Type* type = nullptr;
};

/// Marks a track class with the asset class of the clips that name none.
struct TrackClips {
    const Type* type = nullptr;
};

/// A row of clips that act on one bound object.
class TimelineTrack : public Object {
    REFLECTED(TimelineTrack, Object);

public:
    /// Directors bind objects to it by this.
    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    /// As its class is marked; null when it is not.
    const Type* bindingType() const;

    std::vector<TimelineClip>& clips() { return _clips; }
    const std::vector<TimelineClip>& clips() const { return _clips; }

    /// Adds a clip, and answers its asset.
    template <std::derived_from<PlayableAsset> T>
    T& CreateClip(double start, std::optional<double> duration = {}) {
        _clips.push_back({.start = start, .duration = duration, .asset = Make<T>()});
        return static_cast<T&>(*_clips.back().asset);
    }

    /// The behaviour that gets the track's clips as its inputs, if it needs one. It is made before theirs.
    virtual Own<PlayableBehaviour> CreateTrackMixer(SceneObject& /*owner*/, int /*inputCount*/) { return nullptr; }
    /// Asks the clip's asset.
    virtual Own<PlayableBehaviour> CreatePlayable(SceneObject& owner, TimelineClip& clip);

    std::string ToString() const override { return _name; }

private:
    std::string _name;
    std::vector<TimelineClip> _clips;
};

/// Tracks that a `PlayableDirector` plays together, from a ".timeline" file. A change shows once the director has
/// rebuilt its graph.
class Timeline final : public Asset {
    REFLECTED(Timeline, Asset);

public:
    /// In seconds: up to the end of its last clip, unless it gives a duration.
    double duration() const;

    const std::vector<Own<TimelineTrack>>& tracks() const { return _tracks; }

    template <std::derived_from<TimelineTrack> T>
    T& CreateTrack(std::string name) {
        _tracks.push_back(Make<T>());
        _tracks.back()->setName(std::move(name));
        return static_cast<T&>(*_tracks.back());
    }

    void DeleteTracks() { _tracks.clear(); }

private:
    void OnAfterDeserialize();

    std::optional<double> _duration;
    std::vector<Own<TimelineTrack>> _tracks;
};

} // namespace Engine
