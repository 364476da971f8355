#pragma once

#include "framework/scene/GameEventReference.h"
#include "framework/scene/TriggerAction.h"
#include "framework/state/SharedVariableReference.h"
#include "game/Prelude.h"

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine

namespace BrindleTools {
class Achievement;
}

// An action whose asset is missing does nothing, unless it says otherwise.
namespace Tarn {

class BaseUIPanel;
class BaseWorldItemData;
class CurrencyData;
class LocalizedEmaugBoolConfig;

/// What a tool's menu of actions calls a class, in place of its name.
struct TriggerActionNameAttribute {
    std::string_view displayName;
};

/// The amount may be negative; the currency stops at 0.
class GrantCurrencyTriggerAction final : public TriggerAction {
    REFLECTED(GrantCurrencyTriggerAction, TriggerAction);

    void OnExecute() override;

    Ref<CurrencyData> _currencyToIncrement;
    int _amount = 0;
};

class ShowBaseUIPanel final : public TriggerAction {
    REFLECTED(ShowBaseUIPanel, TriggerAction);

    void OnExecute() override;

    Ref<BaseUIPanel> _baseUIPanel;
};

class AchievementTriggerAction final : public TriggerAction {
    REFLECTED(AchievementTriggerAction, TriggerAction);

    void OnExecute() override;

    Ref<Achievement> _achievement;
};

class DebugLogTriggerAction final : public TriggerAction {
    REFLECTED(DebugLogTriggerAction, TriggerAction);

    void OnExecute() override;

    std::string _debugMessage = "Trigger Action activated!";
};

/// Gives or takes both the player's control of the camera and their taps.
class EnableInputManagerTriggerAction final : public TriggerAction {
    REFLECTED(EnableInputManagerTriggerAction, TriggerAction);

    void OnExecute() override;

    bool _enable = false;
};

class GameOverTriggerAction final : public TriggerAction {
    REFLECTED(GameOverTriggerAction, TriggerAction);

    void OnExecute() override;
};

class FakeGameOverTriggerAction final : public TriggerAction {
    REFLECTED(FakeGameOverTriggerAction, TriggerAction);

    void OnExecute() override;
};

class IncrementDecrementIntegerAction final : public TriggerAction {
    REFLECTED(IncrementDecrementIntegerAction, TriggerAction);

    void OnExecute() override;

    SharedIntReference _variable;
    int _delta = 0;
};

/// Unlocks an entry of the toolbar for its price, unless it is unlocked already or the player cannot pay.
class PurchaseUpgradeTriggerAction final : public TriggerAction {
    REFLECTED(PurchaseUpgradeTriggerAction, TriggerAction);

    void OnExecute() override;

    Ref<BaseWorldItemData> _upgradeToPurchase;
    GameEventReference _unlockEvent;
};

/// Sets a player-choice flag, with its pop-up if it has one.
class SetEmaugTriggerAction final : public TriggerAction {
    REFLECTED(SetEmaugTriggerAction, TriggerAction);

    void OnExecute() override;

    Ref<LocalizedEmaugBoolConfig> _localizedEmaugBoolConfig;
};

/// Logs an error when either field is missing.
class SpawnWorldInteractableTriggerAction final : public TriggerAction {
    REFLECTED(SpawnWorldInteractableTriggerAction, TriggerAction);

    void OnExecute() override;

    Ref<SceneObject> _template;
    Ref<Transform> _location;
};

} // namespace Tarn
