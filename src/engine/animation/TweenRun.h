#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Hash.h"
#include "engine/scene/Frame.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {

/// How to reach one value of some class of object. Its address identifies it.
struct TweenedValue {
    Vector3 (*read)(Object& target);
    void (*write)(Object& target, Vector3 value);
};

/// What the tweens on one value of one object share.
struct TweenClaim {
    /// How many times a tween has begun on it. The one that was last may write.
    std::int64_t turn = 0;
    /// What the first of them found, which is where overlapping shakes come back to.
    Vector3 firstValue;
};

/// One tween, delay or callback.
class TweenStep {
public:
    /// Only waits.
    explicit TweenStep(const TweenSettings& settings) : _settings(settings) {}

    static TweenStep OfCallback(Action<> callback);
    static TweenStep OfFloat(float from, float to, const TweenSettings& settings, Action<float> onValue);
    static TweenStep OfValue(Object& target, const TweenedValue& value, const Vector3TweenSettings& settings);
    static TweenStep OfShake(Object& target, const TweenedValue& value, const ShakeSettings& shake);

    /// With its delays and cycles; infinite for an endless one.
    double length() const;
    bool hasLostTarget() const { return _target.IsDestroyed(); }

    /// Writes the value that it has this long after its start.
    void Show(double seconds);
    void Finish() const { _callback(); }
    /// Puts its start value back, ready to run again.
    void Rewind();
    void DropClaim() { _claim.reset(); }

private:
    double cycleLength() const;
    float ProgressAt(double seconds) const;
    Vector3 ValueAt(float progress) const;
    void Begin();
    void Write(Vector3 value) const;

    TweenSettings _settings;
    Handle _target;
    std::optional<Vector3> _from;
    Vector3 _to;

    Action<> _callback;
    Action<float> _onValue;
    const TweenedValue* _value = nullptr;
    std::shared_ptr<TweenClaim> _claim;
    std::int64_t _turn = 0;
    bool _hasBegun = false;

    std::optional<ShakeSettings> _shake;
    Vector3 _shakePhases;
};

/// Steps that run one after another: a sequence, or a single tween. Destroying it stops it.
class TweenRun final : public Object {
    REFLECTED(TweenRun, Object);

public:
    TweenRun(int cycles, bool usesUnscaledTime) : _cyclesLeft(cycles), _usesUnscaledTime(usesUnscaledTime) {}

    Action<> completion;

    void Append(TweenStep step);
    /// Moves the steps and the completion of `other` to the end of this one, and stops it.
    void TakeOver(TweenRun& other);

    void Tick();

private:
    void TearDown() override;

    /// Whether the cycle's last step has ended.
    bool PlaySteps();
    void Rewind();

    std::vector<TweenStep> _steps;
    std::size_t _present = 0;
    /// Since the start of the present step.
    double _elapsed = 0;
    int _cyclesLeft;
    bool _usesUnscaledTime;
};

/// Runs the tweens in the order in which they were made.
class TweenSystem final : public System {
    REFLECTED(TweenSystem, System);

public:
    TweenSystem();

    TweenRun& Start(int cycles, bool usesUnscaledTime);
    std::shared_ptr<TweenClaim> ClaimOn(Object& target, const TweenedValue& value);

private:
    using ClaimKey = std::pair<Ref<Object>, const TweenedValue*>;

    void TearDown() override { _runs.clear(); }
    void Tick();

    std::vector<Own<TweenRun>> _runs;
    std::unordered_map<ClaimKey, std::weak_ptr<TweenClaim>, Hasher> _claims;
};

} // namespace Engine
