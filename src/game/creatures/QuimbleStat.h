#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Curve.h"
#include "framework/dialogue/LocalizationReference.h"
#include "framework/state/SharedVariableReference.h"
#include "game/world/utility/ObservableData.h"

#include <string>

namespace Tarn {

/// The range of one stat, and how it changes by itself.
class BaseStatConfig final : public Asset {
    REFLECTED(BaseStatConfig, Asset);

public:
    std::string nameId;
    int startingValue = 0;
    TextLocalizationReference displayName;
    bool clampMin = true;
    int minValue = 0;
    bool clampMax = true;
    int maxValue = 0;
    bool doTick = false;
    bool useCurve = false;
    int deltaPerTick = -1;
    /// Seconds for each tick.
    float tickTime = 1;
    /// Scales the change. Its time runs from 0 to 1 as a shared int goes from `curveMin` to `curveMax`.
    Curve tickScalar = Curve::Constant(0, 1, 1);
    float curveMin = 0;
    float curveMax = 1;

    /// The whole part of the curve's present value.
    int GetTickFactor() const;

private:
    SharedIntReference _curveXAxis;
};

/// One need or ability of a creature: a whole number within a range, which may rise or fall with time.
class QuimbleStat final : public Object {
    REFLECTED(QuimbleStat, Object);

public:
    /// For reading a save; `InitExisting` follows.
    QuimbleStat() = default;
    explicit QuimbleStat(BaseStatConfig& config);

    /// Binds it to its definition, and keeps its value.
    void InitExisting(BaseStatConfig& config);
    /// Empty for a saved stat that the creature's kind no longer has.
    Ref<BaseStatConfig> config() const { return _config; }
    const std::string& NameId() const { return _configId; }

    int value() const { return _data.value(); }
    void SetValue(int value);
    void AddDelta(int delta);
    void ResetValue();
    /// Both ends included.
    void RandomizeValue(int min, int max);
    int ClampValue(int value) const;

    /// Fired when its value has really changed.
    Event<>& onChanged() { return _data.onAnyChange; }
    void RegisterOnChanged(Action<> callback) { _data.onAnyChange.Add(std::move(callback)); }
    void UnregisterOnChanged(const Action<>& callback) { _data.onAnyChange.Remove(callback); }

    /// Whether its definition lets it change by itself.
    bool CanTick() const;
    bool tickEnabled() const { return _tickEnabled; }
    void setTickEnabled(bool enabled) { _tickEnabled = enabled && CanTick(); }
    /// All the ticks that are due make one change.
    void Tick(float dt);

private:
    Ref<BaseStatConfig> _config;
    float _tickTimer = 0;
    bool _tickEnabled = false;
    std::string _configId;
    IntData _data;
};

} // namespace Tarn
