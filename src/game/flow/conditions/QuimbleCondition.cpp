/*
 * Runs the life cycle of a condition on one creature: Setup() subscribes to its inputs and caches
 * a first answer, input events refresh that cache through SetNewValue(), and Teardown() ends the
 * following.
 */
#include "game/flow/conditions/QuimbleCondition.h"

#include "engine/assets/Serialization.h"
#include "framework/runtime/ActionHelper.h"
#include "game/creatures/Quimble.h"

namespace Tarn::Conditions {
namespace {

/// A list must all hold; anything else is a condition of the whole game.
Json ExpandShorthand(const Json& json) {
    if (json.isArray())
        return Json::Object({{"type", "QuimbleAndCondition"}, {"_conditions", json}});
    return Json::Object({{"type", "QuimbleGlobalCondition"}, {"_condition", json}});
}

} // namespace

DESCRIBE(QuimbleCondition) {
    type.Attribute(Shorthand{&ExpandShorthand});
}

void QuimbleCondition::Setup(Quimble& quimble, const Action<bool>& changedCallback, bool callbackNow) {
    if (_isSetup && _quimble != &quimble)
        throw InvalidOperation("Must call teardown first before setup it called again");

    _quimble = &quimble;
    if (!_isSetup) {
        SetupInternal(quimble);
        // Inputs are followed before the first answer, as a parent node reads its children's
        // followed values. The new callback is added only afterwards, so this forced event misses
        // it.
        Reevaluate(true);
        _isSetup = true;
    }
    onConditionChanged.Add(changedCallback);
    if (callbackNow)
        ActionHelper::FireAction(changedCallback, _cachedValue);
}

void QuimbleCondition::Teardown(const Action<bool>& changedCallback) {
    if (_isSetup) {
        TeardownInternal();
        _isSetup = false;
    }
    onConditionChanged.Remove(changedCallback);
}

void QuimbleCondition::SetNewValue(bool newValue, bool force) {
    // The cache is updated before the event fires, because a parent that hears it reads value()
    // straight away.
    if (std::exchange(_cachedValue, newValue) != newValue || force)
        ActionHelper::FireAction(onConditionChanged, newValue);
}

bool QuimbleCondition::liveValue() {
    return _quimble && EvaluateInternal(*_quimble);
}

} // namespace Tarn::Conditions
