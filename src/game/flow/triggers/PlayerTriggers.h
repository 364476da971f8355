#pragma once

#include "framework/scene/ExplicitTrigger.h"
#include "framework/state/ComparisonTypes.h"
#include "game/flow/triggers/GameTrigger.h"

namespace Tarn {
class CurrencyData;
class CurrencyItem;
class InputManager;
class ITappable;
class IWorldInteractable;
class WorldManager;
class WorldTool;
} // namespace Tarn

namespace Tarn::Triggers {

/// Fires at every change of a currency, and whenever its condition turns true, while the amount compares as given.
class CurrencyTrigger final : public GameTrigger {
    REFLECTED(CurrencyTrigger, GameTrigger);

    void BWDelayedStart();
    void BWOnDestroy();

    void OnCurrencyChanged(const std::int64_t& previous, const std::int64_t& current);
    void OnConditionChanged(bool holds);
    bool IsMatch(std::int64_t count) const;

    int _triggerCount = 0;
    Ref<CurrencyData> _currencyData;
    ComparisonTypes _compareType = ComparisonTypes::GreaterThanOrEqual;

    Ref<CurrencyItem> _currency;
};

/// Fires when the player taps an item of a kind.
class TapWorldInteractableTrigger final : public GameTrigger {
    REFLECTED(TapWorldInteractableTrigger, GameTrigger);

    void BWDelayedStart();
    void BWOnDestroy();

    void OnTapObject(ITappable& tapped);

    Ref<IWorldInteractable> _worldInteractablePrefab;

    Ref<InputManager> _inputManager;
};

/// Fires when a tool of exactly the template's class has done its work.
class UseToolTrigger final : public GameTrigger {
    REFLECTED(UseToolTrigger, GameTrigger);

    void BWDelayedStart();
    void BWOnDestroy();

    void OnToolUsed(WorldTool& tool);

    Ref<WorldTool> _toolPrefab;

    Ref<WorldManager> _worldManager;
};

/// A box that is entered by the ground in the middle of the view.
class CameraPanTrigger final : public ExplicitTrigger {
    REFLECTED(CameraPanTrigger, ExplicitTrigger);

    std::optional<Vector3> GetTriggeringPosition() override;
};

} // namespace Tarn::Triggers
