#pragma once

#include "game/flow/conditions/GameCondition.h"
#include "game/story/choices/PersonalityQuality.h"

namespace Tarn {
class CurrencyData;
class CurrencyItem;
class IWorldInteractable;
class WorldInteractable;
class WorldStructureConstructable;
} // namespace Tarn

// A template stands for its kind: items are told apart by their `nameId`.
namespace Tarn::Conditions {

/// The mean progress of the island's bridges, in whole percent; 100 when it has none.
class BridgeConstructionProgressCondition final : public ComparisonCondition {
    REFLECTED(BridgeConstructionProgressCondition, ComparisonCondition);

    void FollowInputs(bool follow) override;
    int GetCount() const override;

    void OnWorldInteractableCreated(WorldInteractable& item);
    void OnWorldInteractableDestroyed(WorldInteractable& item);
    /// Answers whether it is one.
    bool FollowIfBridge(WorldInteractable& item, bool follow);
};

/// The progress of the first building site of a kind; 0 when there is none.
class ConstructionProgressCondition final : public ComparisonCondition {
    REFLECTED(ConstructionProgressCondition, ComparisonCondition);

    void FollowInputs(bool follow) override;
    int GetCount() const override;

    Ref<WorldStructureConstructable> _structurePrefab;
};

/// Whether some building site of a kind is finished.
class ConstructionCompleteCondition final : public GameCondition {
    REFLECTED(ConstructionCompleteCondition, GameCondition);

    void FollowInputs(bool follow) override;
    bool EvaluateInternal() override;

    Ref<WorldStructureConstructable> _structurePrefab;
};

/// Whether something on the island would take an item of a kind.
class ItemCanBeDeliveredCondition final : public GameCondition {
    REFLECTED(ItemCanBeDeliveredCondition, GameCondition);

    void FollowInputs(bool follow) override;
    bool EvaluateInternal() override;

    Ref<IWorldInteractable> _template;
};

/// How many items of some kinds there are. A kind that is listed twice counts twice.
class WorldInteractableCountCondition final : public ComparisonCondition {
    REFLECTED(WorldInteractableCountCondition, ComparisonCondition);

    void FollowInputs(bool follow) override;
    int GetCount() const override;

    std::vector<Ref<WorldInteractable>> _validItems;
};

/// How much the player has of a currency, up to the largest `int`.
class InventoryItemAmountCondition final : public ComparisonCondition {
    REFLECTED(InventoryItemAmountCondition, ComparisonCondition);

    void FollowInputs(bool follow) override;
    int GetCount() const override;

    Ref<CurrencyItem> FindCurrency() const;
    void OnAmountChanged(const std::int64_t&, const std::int64_t&) { Reevaluate(false); }

    Ref<CurrencyData> _currencyData;
};

/// The player's raw score in a quality. It announces no change, and works its value out at every read.
class PersonalityQualityComparisonCondition final : public ComparisonCondition {
    REFLECTED(PersonalityQualityComparisonCondition, ComparisonCondition);

public:
    bool value() const override { return CompareCount(); }

private:
    int GetCount() const override;

    PersonalityQuality _quality{};
};

/// Whether the build has a custom define, spelt exactly so.
class BuildSchemeDefineCondition final : public GameCondition {
    REFLECTED(BuildSchemeDefineCondition, GameCondition);

    bool EvaluateInternal() override;

    std::string _define;
};

} // namespace Tarn::Conditions
