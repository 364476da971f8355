/*
 * Turns player activity into trigger runs. In BWDelayedStart the three subscribing triggers find
 * their source, a currency item or a manager, and register a handler. The handler filters the news
 * and calls one of the TryRunActions methods, and BWOnDestroy removes the same handler.
 * CameraPanTrigger differs: it subscribes to nothing here and just supplies a position when asked.
 */
#include "game/flow/triggers/PlayerTriggers.h"

#include "game/flow/conditions/GameCondition.h"
#include "game/world/core/WorldManager.h"
#include "game/world/input/InputManager.h"
#include "game/world/inventory/InventoryManager.h"
#include "game/world/items/WorldInteractable.h"
#include "game/world/tools/WorldTool.h"
#include "game/world/utility/ServiceLocator.h"

namespace Tarn::Triggers {

DESCRIBE(CurrencyTrigger) {
    type.Field("_triggerCount", &CurrencyTrigger::_triggerCount)
        .Field("_currencyData", &CurrencyTrigger::_currencyData)
        .Field("_compareType", &CurrencyTrigger::_compareType);
}

DESCRIBE(TapWorldInteractableTrigger) {
    type.Field("_worldInteractablePrefab", &TapWorldInteractableTrigger::_worldInteractablePrefab);
}

DESCRIBE(UseToolTrigger) {
    type.Field("_toolPrefab", &UseToolTrigger::_toolPrefab);
}

DESCRIBE(CameraPanTrigger) {}

void CurrencyTrigger::BWDelayedStart() {
    _currency = _currencyData ? ServiceLocator::Get<InventoryManager>()->GetCurrency(*_currencyData) : nullptr;
    if (!_currency)
        return;
    // The currency is found and registered before the condition is set up, because
    // OnConditionChanged reads _currency. Without a currency the trigger stays idle.
    _currency->RegisterOnChanged({this, &CurrencyTrigger::OnCurrencyChanged});
    if (_condition)
        _condition->Setup({this, &CurrencyTrigger::OnConditionChanged});
}

void CurrencyTrigger::BWOnDestroy() {
    if (_condition)
        _condition->Teardown({this, &CurrencyTrigger::OnConditionChanged});
    if (_currency)
        _currency->UnregisterOnChanged({this, &CurrencyTrigger::OnCurrencyChanged});
}

void CurrencyTrigger::OnCurrencyChanged(const std::int64_t& previous, const std::int64_t& current) {
    // With at least 10 wanted, 8 to 12 fires and so does 12 to 15, as no crossing is required. A
    // notice with equal values is ignored.
    if (previous != current && IsMatch(current))
        TryRunActionsCached();
}

void CurrencyTrigger::OnConditionChanged(bool holds) {
    // Covers the case where the amount already matched while the condition was false, as no change
    // of the currency need follow.
    if (holds && IsMatch(_currency->value()))
        TryRunActionsCached();
}

bool CurrencyTrigger::IsMatch(std::int64_t count) const {
    return Conditions::CompareLong(count, _compareType, _triggerCount);
}

void TapWorldInteractableTrigger::BWDelayedStart() {
    _inputManager = ServiceLocator::Get<InputManager>();
    _inputManager->onTapObject.Add(this, &TapWorldInteractableTrigger::OnTapObject);
}

void TapWorldInteractableTrigger::BWOnDestroy() {
    // Empty if the start never came, and then there is nothing to remove.
    if (_inputManager)
        _inputManager->onTapObject.Remove(this, &TapWorldInteractableTrigger::OnTapObject);
}

void TapWorldInteractableTrigger::OnTapObject(ITappable& tapped) {
    const auto* item = dynamic_cast<WorldInteractable*>(&tapped);
    // Kinds are compared by name id, as the tapped item is an instance and not the prefab itself.
    if (item && _worldInteractablePrefab && item->nameId() == _worldInteractablePrefab->nameId())
        TryRunActions();
}

void UseToolTrigger::BWDelayedStart() {
    _worldManager = ServiceLocator::Get<WorldManager>();
    _worldManager->onWorldToolCompletedSuccess.Add(this, &UseToolTrigger::OnToolUsed);
}

void UseToolTrigger::BWOnDestroy() {
    if (_worldManager)
        _worldManager->onWorldToolCompletedSuccess.Remove(this, &UseToolTrigger::OnToolUsed);
}

void UseToolTrigger::OnToolUsed(WorldTool& tool) {
    // Type descriptors are compared by address, so a tool of a derived class does not match.
    if (_toolPrefab && &tool.runtimeType() == &_toolPrefab->runtimeType())
        TryRunActions();
}

std::optional<Vector3> CameraPanTrigger::GetTriggeringPosition() {
    return ServiceLocator::Get<InputManager>()->CurrentCameraGroundPosition();
}

} // namespace Tarn::Triggers
