/*
 * Evaluates curves and colour gradients given by keys in time. Both `Evaluate` methods find the
 * keys around a time by binary search, so they depend on the order that `setKeys` and `AddKey`
 * keep. A curve first brings an outside time back in by its wrap mode, then joins the two keys
 * with a cubic piece; a gradient blends them linearly.
 */
#include "engine/math/Curve.h"

#include <algorithm>

namespace Engine {
namespace {

// With keys from 1 to 3, time 3.5 loops to 1.5 and ping-pongs to 2.5. Clamp leaves the time
// outside, where `Evaluate` picks the end key.
float Wrap(float time, float start, float end, CurveWrap wrap) {
    switch (wrap) {
    case CurveWrap::Loop: return start + Math::Repeat(time - start, end - start);
    case CurveWrap::PingPong: return start + Math::PingPong(time - start, end - start);
    case CurveWrap::Clamp: break;
    }
    return time;
}

float Slope(const CurveKey& from, const CurveKey& to) {
    return from.time != to.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

float Hermite(const CurveKey& from, const CurveKey& to, float time) {
    // Tested first, because infinity times zero in `bend` would give NaN.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent))
        return from.value;
    const float duration = to.time - from.time;
    const float t = (time - from.time) / duration;
    // `SmoothStep` alone is the piece with flat ends; `bend` adds the slopes and is 0 at both
    // keys. From (0, 0) to (2, 4) with slopes of 2, time 0.5 gives 0.625 + 0.375 = 1, on the
    // straight line.
    const float bend = t * (1 - t) * ((1 - t) * from.outTangent - t * to.inTangent) * duration;
    return Math::SmoothStep(from.value, to.value, t) + bend;
}

} // namespace

Curve Curve::Constant(float startTime, float endTime, float value) {
    return EaseInOut(startTime, value, endTime, value);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    Curve curve = EaseInOut(startTime, startValue, endTime, endValue);
    curve.SetLinearTangents(0);
    curve.SetLinearTangents(1);
    return curve;
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return Curve({{startTime, startValue}, {endTime, endValue}});
}

float Curve::Evaluate(float time) const {
    if (_keys.empty())
        return 0;
    const float start = _keys.front().time;
    if (time < start || time > endTime())
        time = Wrap(time, start, endTime(), time < start ? preWrap : postWrap);

    // The first key later than `time`, so the pair given to `Hermite` differs in time and its
    // duration is not 0.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &CurveKey::time);
    if (next == _keys.begin())
        return next->value;
    return next == _keys.end() ? _keys.back().value : Hermite(next[-1], *next, time);
}

void Curve::setKeys(std::vector<CurveKey> keys) {
    _keys = std::move(keys);
    // Stable, so keys at one time keep their given order, and the last of them holds from that
    // time on.
    std::ranges::stable_sort(_keys, {}, &CurveKey::time);
}

int Curve::AddKey(CurveKey key) {
    // The first key not earlier is both the possible duplicate and the place to insert.
    const auto next = std::ranges::lower_bound(_keys, key.time, {}, &CurveKey::time);
    if (next != _keys.end() && next->time == key.time)
        return -1;
    const auto index = static_cast<int>(next - _keys.begin());
    _keys.insert(next, key);
    return index;
}

void Curve::SetLinearTangents(int index) {
    // `at` throws for a bad index. Neighbours are left as they are, and keys added later do not
    // adjust these slopes.
    CurveKey& key = _keys.at(index);
    key.inTangent = index > 0 ? Slope(_keys[index - 1], key) : 0;
    key.outTangent = index + 1 < length() ? Slope(key, _keys[index + 1]) : 0;
}

Color Gradient::Evaluate(float time) const {
    if (_keys.empty())
        return Color::white;
    const auto next = std::ranges::upper_bound(_keys, time, {}, &GradientKey::time);
    if (next == _keys.begin())
        return next->color;
    if (next == _keys.end())
        return _keys.back().color;
    // Between keys at 0.2 and 0.6, time 0.3 lies a quarter of the way.
    return Color::Lerp(next[-1].color, next->color, Math::InverseLerp(next[-1].time, next->time, time));
}

void Gradient::setKeys(std::vector<GradientKey> keys) {
    _keys = std::move(keys);
    std::ranges::stable_sort(_keys, {}, &GradientKey::time);
}

} // namespace Engine
