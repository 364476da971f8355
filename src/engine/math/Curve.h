#pragma once

#include "engine/math/Color.h"

#include <vector>

namespace Engine {
namespace Detail {
struct StoredKeys;
}

/// A point of a `Curve` with the slopes on either side. An infinite slope holds the earlier key's value: a step.
struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    bool operator==(const CurveKey&) const = default;
};

/// What a curve does outside its keys.
enum class CurveWrap { Clamp, Loop, PingPong };

/// A function given by keys, with a cubic Hermite piece between each two.
class Curve {
public:
    CurveWrap preWrap = CurveWrap::Clamp;
    CurveWrap postWrap = CurveWrap::Clamp;

    Curve() = default;
    explicit Curve(std::vector<CurveKey> keys) { setKeys(std::move(keys)); }

    static Curve Constant(float startTime, float endTime, float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);

    /// Flat at both ends.
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;

    /// In order of time.
    const std::vector<CurveKey>& keys() const { return _keys; }
    void setKeys(std::vector<CurveKey> keys);
    int length() const { return static_cast<int>(_keys.size()); }

    /// The time of the last key, or 0.
    float endTime() const { return _keys.empty() ? 0 : _keys.back().time; }

    /// Returns the key's index, or -1 and changes nothing when there is a key at that time.
    int AddKey(CurveKey key);

    /// Aims a key's tangents at its neighbours, so that the pieces between such keys are straight.
    void SetLinearTangents(int index);

    bool operator==(const Curve&) const = default;

private:
    friend struct Detail::StoredKeys;

    std::vector<CurveKey> _keys;
};

struct GradientKey {
    float time = 0;
    Color color = Color::white;

    bool operator==(const GradientKey&) const = default;
};

/// Colours blended between keys, usually over 0..1, and held outside them.
class Gradient {
public:
    Gradient() = default;
    explicit Gradient(std::vector<GradientKey> keys) { setKeys(std::move(keys)); }
    Gradient(Color from, Color to) : _keys{{0, from}, {1, to}} {}

    /// White for a gradient without keys.
    Color Evaluate(float time) const;

    /// In order of time. Two keys at one time make a hard edge.
    const std::vector<GradientKey>& keys() const { return _keys; }
    void setKeys(std::vector<GradientKey> keys);

    bool operator==(const Gradient&) const = default;

private:
    friend struct Detail::StoredKeys;

    std::vector<GradientKey> _keys;
};

} // namespace Engine
