/*
 * Describes how timelines, tracks and clips are stored, and works out how long they last. Reading
 * runs from the outside in: a track fills in the asset types that its clips leave out, and each
 * clip then splits its members between itself and its asset. Lengths are asked for in the same
 * direction, from the timeline to its clips and from a clip without a duration to its asset.
 */
#include "engine/animation/Timeline.h"

#include <algorithm>

namespace Engine {
namespace {

/// The clip's timing and its asset's members are written side by side.
void ReadClip(TimelineClip& clip, const Json& json, FieldReader& reader) {
    if (json.Contains("asset")) {
        reader.ReadFields(json, Instance::Of(clip));
    } else {
        // What `Take` leaves in the copy belongs to the asset: of {"start": 1, "duration": 2,
        // "type": "X"} the clip gets the first two members, and the asset is read from "type".
        Json asset = json;
        reader.ReadFields(asset.Take({"start", "duration", "fadeIn", "fadeOut", "displayName"}), Instance::Of(clip));
        if (asset.size() > 0)
            reader.Read(asset, clip.asset);
    }
    // A missing duration counts as 0 here and passes.
    if (!(clip.start >= 0 && clip.duration.value_or(0) >= 0))
        reader.Fail("a clip's start and duration are 0 or more seconds");
}

void ReadTrack(TimelineTrack& track, const Json& json, FieldReader& reader) {
    Json fields = json;
    const TrackClips* usual = track.runtimeType().FindAttribute<TrackClips>();
    if (Json* clips = fields.Find("clips"); clips && usual) {
        // This has to come before the fields are read: `ReadClip` then finds the type among the
        // asset's members, so that even a clip with nothing but timing gets an asset.
        for (Json& clip : clips->AsArray()) {
            if (!clip.Contains("type") && !clip.Contains("asset"))
                clip.Set("type", usual->type->fullName());
        }
    }
    reader.ReadFields(fields, track);
}

} // namespace

DESCRIBE(PlayableAsset) {}

DESCRIBE_VALUE(TimelineClip) {
    type.Attribute(ShortForm(&ReadClip))
        .PublicField("start", &TimelineClip::start)
        .PublicField("duration", &TimelineClip::duration)
        .PublicField("fadeIn", &TimelineClip::fadeIn)
        .PublicField("fadeOut", &TimelineClip::fadeOut)
        .PublicField("displayName", &TimelineClip::displayName)
        .PublicField("asset", &TimelineClip::asset);
}

double TimelineClip::length() const {
    if (duration)
        return std::max(*duration, 0.0);
    return asset ? asset->duration() : PlayableAsset::kDefaultDuration;
}

DESCRIBE(TimelineTrack) {
    type.Attribute(ShortForm(&ReadTrack)).Field("name", &TimelineTrack::_name).Field("clips", &TimelineTrack::_clips);
}

const Type* TimelineTrack::bindingType() const {
    const TrackBinding* binding = runtimeType().FindAttribute<TrackBinding>();
    return binding ? binding->type : nullptr;
}

Own<PlayableBehaviour> TimelineTrack::CreatePlayable(SceneObject& owner, TimelineClip& clip) {
    return clip.asset ? clip.asset->CreatePlayable(owner) : nullptr;
}

DESCRIBE(Timeline) {
    type.Attribute(FileEnding{".timeline"}).Field("duration", &Timeline::_duration).Field("tracks", &Timeline::_tracks);
}

double Timeline::duration() const {
    if (_duration)
        return std::max(*_duration, 0.0);
    double end = 0;
    for (const Own<TimelineTrack>& track : _tracks) {
        for (const TimelineClip& clip : track->clips())
            end = std::max(end, clip.end());
    }
    return end;
}

void Timeline::OnAfterDeserialize() {
    // `duration` and `TimelineGraph` dereference every track unchecked, so null entries must not
    // stay.
    std::erase_if(_tracks, [](const Own<TimelineTrack>& track) { return !track; });
}

} // namespace Engine
