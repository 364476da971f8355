#include "engine/animation/AnimationClip.h"

#include "engine/assets/ReadValue.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Timing.h"

#include <algorithm>

namespace Engine {
namespace {

/// A step that spans more loops than this sends the events of the last ones only.
constexpr int kMaxLoopsHeard = 16;

/// The first key that lies ahead.
auto KeyAfter(const std::vector<PropertyCurve::Key>& keys, float time) {
    return std::ranges::partition_point(keys, [time](const auto& key) { return HasReached(time, key.time); });
}

void ReadKeyValue(const AnimatedProperty& property, PropertyCurve::Key& key, const Json& json, FieldReader& reader) {
    reader.Later([&property, &key, json, &reader] {
        ReadValueAs(property.valueType(), json, key.value, reader);
        if (!property.isBlended())
            return;
        if (key.value.type() != &property.valueType())
            reader.Fail(Format("expected a {0}", property.valueType().name()));
        key.numbers = AnimatedProperty::NumbersOf(key.value);
    });
}

void ReadKey(PropertyCurve& curve, std::size_t index, const Json& json, FieldReader& reader) {
    if (!json.isArray() || json.size() < 2 || json.size() > 3)
        reader.Fail("expected [time, value] or [time, value, ease]");
    PropertyCurve::Key& key = curve.keys[index];
    key.time = json[0].AsFloat();
    if (key.time < (index > 0 ? curve.keys[index - 1].time : 0))
        reader.Fail("the times of keys rise from 0");
    ReadKeyValue(curve.property, key, json[1], reader);
    if (json.size() == 3)
        reader.Read(json[2], key.ease);
}

/// A list of keys, or one value for all the time.
void ReadCurve(PropertyCurve& curve, const Json::Member& member, FieldReader& reader) {
    curve.property = AnimatedProperty(member.name);
    const Json& json = member.value;
    if (!json[0].isArray())
        return ReadKeyValue(curve.property, curve.keys.emplace_back(), json, reader);

    curve.keys.resize(json.size());
    for (std::size_t i = 0; i < json.size(); ++i)
        reader.Within(Format("[{0}]", i), [&] { ReadKey(curve, i, json[i], reader); });
}

void ReadCurves(std::vector<PropertyCurve>& curves, const Json::Members& members, FieldReader& reader) {
    curves.resize(members.size());
    for (std::size_t i = 0; i < members.size(); ++i)
        reader.Within(members[i].name, [&] { ReadCurve(curves[i], members[i], reader); });
}

void ReadClipSource(ClipSource& source, const Json& json, FieldReader& reader) {
    if (json.Contains("file") || json.Contains("inPlace"))
        reader.ReadFields(json, Instance::Of(source));
    else if (json.isObject())
        reader.Read(json, source.inPlace);
    else
        reader.Read(json, source.file);
}

/// Content cannot know that a method wants its `1` as a float.
Value AsTakenBy(const Parameter& parameter, const Value& argument) {
    const int* whole = argument.As<int>();
    return whole && parameter.type == &TypeOf<float>() ? Value(static_cast<float>(*whole)) : argument;
}

/// Content's plain values: a method that wants one of them cannot take another.
bool IsPlain(const Type* type) {
    return type == &TypeOf<int>() || type == &TypeOf<float>() || type == &TypeOf<bool>() ||
           type == &TypeOf<std::string>();
}

/// False for a method meant for another component: one "Play" takes a state's name, another a sound's index.
bool Takes(const Member& method, const Value& argument) {
    if (method.parameters.empty())
        return true;
    const Type* wanted = method.parameters.front().type;
    const Type* given = AsTakenBy(method.parameters.front(), argument).type();
    return !IsPlain(wanted) || !IsPlain(given) || wanted == given;
}

} // namespace

Vector4 PropertyCurve::NumbersAt(float time) const {
    const auto next = KeyAfter(keys, time);
    if (next == keys.begin())
        return next->numbers;
    const Key& last = next[-1];
    if (next == keys.end())
        return last.numbers;
    const float progress = Math::InverseLerp(last.time, next->time, time);
    return Vector4::LerpUnclamped(last.numbers, next->numbers, Eased(next->ease, progress));
}

const Value& PropertyCurve::ValueAt(float time) const {
    const auto next = KeyAfter(keys, time);
    return (next == keys.begin() ? next : next - 1)->value;
}

DESCRIBE_VALUE(AnimationEvent) {
    type.PublicField("time", &AnimationEvent::time)
        .PublicField("method", &AnimationEvent::method)
        .PublicField("argument", &AnimationEvent::argument);
}

void AnimationEvent::Send(SceneObject& receiver) const {
    bool isReceived = false;
    for (const Ref<Component>& component : receiver.components()) {
        const Member* member = component ? component->runtimeType().FindMember(method) : nullptr;
        if (!member || member->kind != MemberKind::Method || !Takes(*member, argument))
            continue;
        isReceived = true;
        Guarded(&*component, [&] {
            if (member->parameters.empty())
                member->Invoke(*component);
            else
                member->Invoke(*component, std::array{AsTakenBy(member->parameters.front(), argument)});
        });
    }
    if (!isReceived && !receiver.isBeingDestroyed())
        Log::Error(Format("Nothing on {0} receives the animation event \"{1}\".", receiver.name(), method), &receiver);
}

DESCRIBE_VALUE(ClipSource) {
    type.Attribute(ShortForm(&ReadClipSource))
        .PublicField("file", &ClipSource::file)
        .PublicField("inPlace", &ClipSource::inPlace);
}

DESCRIBE(AnimationClip) {
    type.Attribute(FileEnding{".clip"})
        .Attribute(ShortForm(&AnimationClip::Read))
        .Field("length", &AnimationClip::_length)
        .Field("loop", &AnimationClip::_isLooping)
        .Field("curves", &AnimationClip::_curves)
        .Field("events", &AnimationClip::_events);
}

float AnimationClip::LocalTime(double seconds) const {
    if (!_isLooping || _length == 0)
        return static_cast<float>(Math::Clamp(seconds, 0, _length));
    return static_cast<float>(seconds - std::floor(seconds / _length) * _length);
}

void AnimationClip::CollectEvents(double from, double to, std::vector<const AnimationEvent*>& into) const {
    if (_events.empty())
        return;
    const bool repeats = _isLooping && _length > 0;
    const double lastLoop = repeats ? std::floor((to + kTimeTolerance) / _length) : 0;
    const double loopsBefore = repeats ? lastLoop - std::floor(std::max(from, 0.0) / _length) : 0;
    for (int ago = std::min(Math::TruncateToInt(loopsBefore), kMaxLoopsHeard); ago >= 0; --ago) {
        for (const AnimationEvent& event : _events) {
            if (Passes(from, to, (lastLoop - ago) * _length + event.time))
                into.push_back(&event);
        }
    }
}

void AnimationClip::Read(AnimationClip& clip, const Json& json, FieldReader& reader) {
    Json fields = json;
    fields.Remove("curves");
    reader.ReadFields(fields, clip);
    if (const Json* curves = json.Find("curves"))
        reader.Within("curves", [&] { ReadCurves(clip._curves, curves->AsObject(), reader); });

    if (!json.Contains("length"))
        clip._length = clip.lastMoment();
    if (!std::isfinite(clip._length) || clip._length < 0)
        reader.Fail("a clip's length is 0 or more seconds");
    const bool liesInside = std::ranges::all_of(
        clip._events, [&](const AnimationEvent& event) { return event.time >= 0 && event.time <= clip._length; });
    if (!liesInside || !std::ranges::is_sorted(clip._events, {}, &AnimationEvent::time))
        reader.Fail("the times of events rise from 0 to the clip's length");
}

float AnimationClip::lastMoment() const {
    float last = _events.empty() ? 0 : _events.back().time;
    for (const PropertyCurve& curve : _curves)
        last = std::max(last, curve.keys.back().time);
    return last;
}

} // namespace Engine
