#pragma once

#include "engine/assets/Asset.h"
#include "framework/scene/Condition.h"

namespace BrindleTools {

/// A tree of conditions with a name, for many owners to share. Content has them as ".condition" files.
class ConditionAsset final : public Asset {
    REFLECTED(ConditionAsset, Asset);

public:
    /// May be empty.
    const Shared<Condition>& condition() const { return _condition; }
    const std::string& notes() const { return _notes; }

    /// True without a condition. Where the tree throws, or comes back to this asset, that is logged and counts as
    /// false.
    bool Evaluate();

private:
    Shared<Condition> _condition;
    std::string _notes;
    bool _isBeingEvaluated = false;
};

/// Stands for an asset's tree, and is true without one. A tree that leads back to its own asset must not be set up.
class AssetCondition final : public Condition {
    REFLECTED(AssetCondition, Condition);

public:
    explicit AssetCondition(Ref<ConditionAsset> asset = {}) : _asset(asset) {}

private:
    void SetupInternal() override;
    void TeardownInternal() override;
    bool EvaluateInternal() override { return !_asset || _asset->Evaluate(); }
    /// A change to true is always passed on, even when this node was true already.
    void OnInnerConditionChanged(bool value) { Reevaluate(value); }

    Ref<ConditionAsset> _asset;
};

} // namespace BrindleTools
