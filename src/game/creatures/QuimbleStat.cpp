/*
 * Keeps a creature's stat within its configured range and lets it drift with time. The methods
 * that change the value all go through SetValue, which clamps it, so a config must be bound before
 * a value is set. Tick gathers the steps that are due into one delta and passes it to AddDelta.
 */
#include "game/creatures/QuimbleStat.h"

#include "engine/core/Describe.h"
#include "engine/math/Random.h"

namespace Tarn {

DESCRIBE(BaseStatConfig) {
    type.PublicField("nameId", &BaseStatConfig::nameId)
        .PublicField("startingValue", &BaseStatConfig::startingValue)
        .PublicField("displayName", &BaseStatConfig::displayName)
        .PublicField("clampMin", &BaseStatConfig::clampMin)
        .PublicField("minValue", &BaseStatConfig::minValue)
        .PublicField("clampMax", &BaseStatConfig::clampMax)
        .PublicField("maxValue", &BaseStatConfig::maxValue)
        .PublicField("doTick", &BaseStatConfig::doTick)
        .PublicField("useCurve", &BaseStatConfig::useCurve)
        .PublicField("deltaPerTick", &BaseStatConfig::deltaPerTick)
        .PublicField("tickTime", &BaseStatConfig::tickTime)
        .PublicField("tickScalar", &BaseStatConfig::tickScalar)
        .Field("_curveXAxis", &BaseStatConfig::_curveXAxis)
        .PublicField("curveMin", &BaseStatConfig::curveMin)
        .PublicField("curveMax", &BaseStatConfig::curveMax);
}

int BaseStatConfig::GetTickFactor() const {
    const float time = Math::InverseLerp(curveMin, curveMax, static_cast<float>(_curveXAxis.value()));
    const float factor = tickScalar.Evaluate(time);
    // The fraction is dropped, so a curve value of 2.9 gives 2, and 0.9 gives 0, which cancels the
    // change.
    return factor == Math::Infinity ? Math::MinInt : Math::TruncateToInt(factor);
}

DESCRIBE(QuimbleStat) {
    // Only the id and the value are described, so a stat read back has no config and does not tick
    // until InitExisting.
    type.Field("_configId", &QuimbleStat::_configId).Field("_data", &QuimbleStat::_data);
}

QuimbleStat::QuimbleStat(BaseStatConfig& config) : _configId(config.nameId) {
    // ResetValue reads the starting value and the limits from the config, so the binding comes
    // first.
    InitExisting(config);
    ResetValue();
}

void QuimbleStat::InitExisting(BaseStatConfig& config) {
    _config = config;
    _tickEnabled = CanTick();
}

void QuimbleStat::SetValue(int value) {
    _data.setValue(ClampValue(value));
}

void QuimbleStat::AddDelta(int delta) {
    SetValue(Math::SaturatingAdd(value(), delta));
}

void QuimbleStat::ResetValue() {
    SetValue(_config->startingValue);
}

void QuimbleStat::RandomizeValue(int min, int max) {
    // The upper end of the draw is exclusive, hence the added 1: 1 to 6 is drawn as Range(1, 7).
    // The sum saturates, so a max of MaxInt does not wrap round.
    SetValue(Random::Range(min, Math::SaturatingAdd(max, 1)));
}

int QuimbleStat::ClampValue(int value) const {
    const int lower = _config->clampMin ? _config->minValue : Math::MinInt;
    const int upper = _config->clampMax ? _config->maxValue : Math::MaxInt;
    // Limits given in reverse are put in order: a minimum of 10 and a maximum of 0 clamp to 0
    // through 10.
    return Math::Clamp(value, std::min(lower, upper), std::max(lower, upper));
}

bool QuimbleStat::CanTick() const {
    return _config && _config->doTick && _config->deltaPerTick != 0 && _config->tickTime > 0;
}

void QuimbleStat::Tick(float dt) {
    if (!_tickEnabled)
        return;

    const BaseStatConfig& config = *_config;
    int delta = 0;
    // Time left over is carried on: with a tickTime of 1, a timer at 0.5 and a dt of 2, two ticks
    // fall due and 0.5 stays. A timer exactly equal to tickTime does not tick yet.
    for (_tickTimer += dt; _tickTimer > config.tickTime; _tickTimer -= config.tickTime) {
        delta = Math::SaturatingAdd(delta, config.deltaPerTick);
        if (config.useCurve)
            delta = Math::SaturatingMultiply(delta, config.GetTickFactor());
    }
    if (delta != 0)
        AddDelta(delta);
}

} // namespace Tarn
