/*
 * Registers a set of trigger actions for reflection and carries them out. Each OnExecute works
 * from the action's own fields and looks up whatever manager or controller it needs at the moment
 * it runs, so no looked-up service is held between runs. The managers are expected to exist by
 * then. Actions with an optional asset return quietly without it, apart from the spawn action,
 * which logs.
 */
#include "game/flow/triggers/GameTriggerActions.h"

#include "engine/assets/Serialization.h"
#include "framework/instancing/SocialPlatformController.h"
#include "framework/social/Achievement.h"
#include "game/flow/TarnGameController.h"
#include "game/story/choices/EmergentAugmentationNotif.h"
#include "game/story/choices/LocalizedEmaugBoolConfig.h"
#include "game/ui/UIManager.h"
#include "game/ui/menus/GameOverPanels.h"
#include "game/world/core/WorldItemData.h"
#include "game/world/core/WorldManager.h"
#include "game/world/input/InputManager.h"
#include "game/world/inventory/InventoryManager.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn {

DESCRIBE(GrantCurrencyTriggerAction) {
    // The second string is the name of a field registered below, so the two must be renamed
    // together.
    type.Attribute(Keyword{"grant", "_currencyToIncrement"});
    type.Field("_currencyToIncrement", &GrantCurrencyTriggerAction::_currencyToIncrement)
        .Field("_amount", &GrantCurrencyTriggerAction::_amount);
}

DESCRIBE(ShowBaseUIPanel) {
    type.Attribute(Keyword{"show", "_baseUIPanel"});
    type.Field("_baseUIPanel", &ShowBaseUIPanel::_baseUIPanel);
}

DESCRIBE(AchievementTriggerAction) {
    type.Attribute(Keyword{"achieve", "_achievement"});
    type.Field("_achievement", &AchievementTriggerAction::_achievement);
}

DESCRIBE(DebugLogTriggerAction) {
    type.Attribute(TriggerActionNameAttribute{"Debug Log Message"}).Attribute(Keyword{"log", "_debugMessage"});
    type.Field("_debugMessage", &DebugLogTriggerAction::_debugMessage);
}

DESCRIBE(EnableInputManagerTriggerAction) {
    type.Attribute(Keyword{"input", "_enable"});
    type.Field("_enable", &EnableInputManagerTriggerAction::_enable);
}

DESCRIBE(GameOverTriggerAction) {
    type.Attribute(TriggerActionNameAttribute{"Set Game Over"});
}

DESCRIBE(FakeGameOverTriggerAction) {
    type.Attribute(TriggerActionNameAttribute{"Set Fake Game Over"});
}

DESCRIBE(IncrementDecrementIntegerAction) {
    type.Attribute(Keyword{"addTo", "_variable"});
    type.Field("_variable", &IncrementDecrementIntegerAction::_variable)
        .Field("_delta", &IncrementDecrementIntegerAction::_delta);
}

DESCRIBE(PurchaseUpgradeTriggerAction) {
    type.Attribute(Keyword{"purchase", "_upgradeToPurchase"});
    type.Field("_upgradeToPurchase", &PurchaseUpgradeTriggerAction::_upgradeToPurchase)
        .Field("_unlockEvent", &PurchaseUpgradeTriggerAction::_unlockEvent);
}

DESCRIBE(SetEmaugTriggerAction) {
    type.Attribute(Keyword{"emaug", "_localizedEmaugBoolConfig"});
    type.Field("_localizedEmaugBoolConfig", &SetEmaugTriggerAction::_localizedEmaugBoolConfig);
}

DESCRIBE(SpawnWorldInteractableTriggerAction) {
    type.Attribute(Keyword{"spawn", "_template"});
    type.Field("_template", &SpawnWorldInteractableTriggerAction::_template)
        .Field("_location", &SpawnWorldInteractableTriggerAction::_location);
}

void GrantCurrencyTriggerAction::OnExecute() {
    // The amount is a delta, not a new total: -5 takes five away.
    if (_currencyToIncrement)
        ServiceLocator::Get<InventoryManager>()->GetCurrency(*_currencyToIncrement)->AddDelta(_amount);
}

void ShowBaseUIPanel::OnExecute() {
    if (_baseUIPanel)
        _baseUIPanel->SetVisible(true);
}

void AchievementTriggerAction::OnExecute() {
    if (!_achievement)
        return;
    // Reporting goes through the running game's platform controller, which must exist by now.
    ReportUnlock(*Game::instance()->socialPlatformController(), *_achievement);
}

void DebugLogTriggerAction::OnExecute() {
    Log::Info(_debugMessage);
}

void EnableInputManagerTriggerAction::OnExecute() {
    const Ref<InputManager> input = ServiceLocator::Get<InputManager>();
    // Both switches follow the one flag, so after an action has turned input off, another with
    // _enable set is needed to turn it back on.
    input->setCameraUserControlEnabled(_enable);
    input->setUserTappingEnabled(_enable);
}

void GameOverTriggerAction::OnExecute() {
    TarnGameController::current()->HandleGameOver();
}

void FakeGameOverTriggerAction::OnExecute() {
    // Nothing but the panel is touched: HandleGameOver is not called, so the real game-over
    // handling does not start here.
    ServiceLocator::Get<UIManager>()->GetPanel<FakeGameOverPanel>()->SetVisible(true);
}

void IncrementDecrementIntegerAction::OnExecute() {
    // Wrapping keeps an overflow defined: 2147483647 plus 1 becomes -2147483648, where plain int
    // addition would be undefined behaviour. An invalid reference is skipped.
    if (_variable.isValid())
        _variable.setValue(Math::WrappingAdd(_variable.value(), _delta));
}

void PurchaseUpgradeTriggerAction::OnExecute() {
    if (!_upgradeToPurchase)
        return;
    // An entry without a variable is always unlocked, and paying for it would buy nothing.
    const SharedBoolReference& isUnlocked = _upgradeToPurchase->unlockVariable;
    // Order matters: the unlock test comes first, because TrySpendCost takes the payment as it
    // answers. Swapped, an entry that is already unlocked would be paid for again.
    if (!isUnlocked.Not() || !ServiceLocator::Get<InventoryManager>()->TrySpendCost(_upgradeToPurchase->unlockPrice))
        return;

    // Set before the event fires, so that listeners which read the variable find the entry
    // unlocked.
    isUnlocked.setValue(true);
    _unlockEvent.FireEvent();
    Log::Info("you unlocked " + _upgradeToPurchase->GetNameId());
}

void SetEmaugTriggerAction::OnExecute() {
    if (!_localizedEmaugBoolConfig)
        return;
    // The announcement is made before this action raises the flag, so it runs while the flag still
    // has its old value.
    EmergentAugmentationNotif::Announce(*_localizedEmaugBoolConfig);
    _localizedEmaugBoolConfig->SetSharedBoolReference(true);
}

void SpawnWorldInteractableTriggerAction::OnExecute() {
    // The location is tested first, so when both are missing just this error is logged.
    if (!_location)
        return Log::Error("Can't spawn because location is null");
    if (!_template)
        return Log::Error("Can't spawn because template is null");
    ServiceLocator::Get<WorldManager>()->SpawnItem(*_template, _location->position());
}

} // namespace Tarn
