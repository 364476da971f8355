/*
 * Evaluates condition trees that are stored as assets, and lets a node in another tree stand for
 * one. Direct evaluation goes through the asset, which guards against loops and exceptions. Set-up
 * instead subscribes the node to the asset's shared tree.
 */
#include "framework/scene/ConditionAsset.h"

#include "engine/assets/Serialization.h"

namespace BrindleTools {

DESCRIBE(ConditionAsset) {
    type.Attribute(FileEnding{".condition"});
    type.Field("_condition", &ConditionAsset::_condition).Field("_notes", &ConditionAsset::_notes);
}

DESCRIBE(AssetCondition) {
    type.Attribute(Keyword{"asset", "_asset"}).Field("_asset", &AssetCondition::_asset);
}

bool ConditionAsset::Evaluate() {
    // A nested call finds the flag set and leaves it so; the outermost call clears it.
    if (std::exchange(_isBeingEvaluated, true)) {
        Log::Error("ConditionAsset detected a loop! In " + name(), this);
        return false;
    }
    bool result = false;
    try {
        // An exception is handled here so that the flag is still cleared below; left set, it would
        // make later calls report a loop.
        result = ConditionExtensions::Evaluate(_condition, true);
    } catch (const std::exception& exception) {
        Log::Info(Format("Condition of type {0} threw an exception. \n{1}\n{2}", _condition->runtimeType(),
                         exception.what(), StackTraceOf(exception)),
                  this);
    }
    _isBeingEvaluated = false;
    return result;
}

void AssetCondition::SetupInternal() {
    if (_asset && _asset->condition())
        _asset->condition()->Setup({this, &AssetCondition::OnInnerConditionChanged});
}

void AssetCondition::TeardownInternal() {
    if (_asset && _asset->condition())
        _asset->condition()->Teardown({this, &AssetCondition::OnInnerConditionChanged});
}

} // namespace BrindleTools
