/*
 * Gives conditions their common set-up, caching and notification, and expands the short forms that
 * content may use for them. After `Setup` has let the subclass subscribe to its inputs, a change
 * runs through `Reevaluate` to `SetNewValue`, which stores the answer and fires the event. The
 * short forms become ordinary JSON objects with a `type`.
 */
#include "framework/scene/Condition.h"

#include "engine/assets/Serialization.h"
#include "engine/core/Strings.h"
#include "framework/runtime/ActionHelper.h"
#include "framework/scene/LogicConditions.h"
#include "framework/state/ComparisonTypes.h"

namespace BrindleTools {
namespace {

Json IntConditionFrom(const ComparisonText& text) {
    const std::optional<int> number = Strings::ParseInt(text.right);
    if (!number)
        throw ContentError(Format("a condition compares with a whole number, which \"{0}\" is not", text.right));
    return Json::Object({{"type", "SharedIntCondition"},
                         {"_variable", text.left},
                         {"_compareType", EnumText(text.comparison)},
                         {"_compareValue", *number}});
}

Json BoolConditionFrom(std::string_view text) {
    // "!doorOpen" and "! doorOpen" both give the variable "doorOpen" with `_compareValue` false,
    // and plain "doorOpen" gives true. A lone "!" leaves no id and is refused.
    const bool isNegated = text.starts_with('!');
    const std::string_view id = Strings::Trim(text.substr(isNegated ? 1 : 0));
    if (id.empty())
        throw ContentError("expected a variable's id");
    return Json::Object({{"type", "SharedBoolCondition"}, {"_variable", id}, {"_compareValue", !isNegated}});
}

/// A constant, a list that must all hold, or a text about one variable.
Json ExpandShorthand(const Json& json) {
    if (json.isBool())
        return Json::Object({{"type", json.AsBool() ? "TrueCondition" : "FalseCondition"}});
    if (json.isArray())
        return Json::Object({{"type", "AndCondition"}, {"_conditions", json}});
    // The comparison has to be tried first, because `BoolConditionFrom` takes any text that is not
    // blank for a variable's id.
    const std::optional<ComparisonText> comparison = ComparisonText::TryParse(json.AsString());
    return comparison ? IntConditionFrom(*comparison) : BoolConditionFrom(json.AsString());
}

} // namespace

DESCRIBE(Condition) {
    type.Attribute(Shorthand{&ExpandShorthand});
}

void Condition::Setup(const Action<bool>& changedCallback, bool callbackNow) {
    if (!_isSetup) {
        SetupInternal();
        // Forced, so listeners from before hear the value even if it equals the cached one. The
        // new callback is added only afterwards; otherwise it would hear the first value without
        // asking, and twice with `callbackNow`.
        Reevaluate(true);
        _isSetup = true;
    }
    onConditionChanged.Add(changedCallback);
    if (callbackNow)
        ActionHelper::FireAction(changedCallback, _cachedValue);
}

void Condition::Teardown(const Action<bool>& changedCallback) {
    if (_isSetup) {
        TeardownInternal();
        _isSetup = false;
    }
    // Done even when another owner has already stopped the node, so that each owner can still drop
    // its own callback.
    onConditionChanged.Remove(changedCallback);
}

Shared<AndCondition> Condition::AndWith(Shared<Condition> condition) {
    return MakeShared<AndCondition>(Shared<Condition>(this), std::move(condition));
}

Shared<OrCondition> Condition::OrWith(Shared<Condition> condition) {
    return MakeShared<OrCondition>(Shared<Condition>(this), std::move(condition));
}

void Condition::SetNewValue(bool newValue, bool force) {
    // The value is stored before the event fires, so a listener that reads the cached value gets
    // the new one.
    if (std::exchange(_cachedValue, newValue) != newValue || force)
        ActionHelper::FireAction(onConditionChanged, newValue);
}

bool ConditionExtensions::Evaluate(const Ref<Condition>& condition, bool valueIfNull) {
    return condition ? condition->Evaluate() : valueIfNull;
}

bool ConditionExtensions::GetValue(const Ref<Condition>& condition, bool valueIfNull) {
    return condition ? condition->value() : valueIfNull;
}

} // namespace BrindleTools
