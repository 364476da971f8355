#pragma once

#include "game/creatures/activities/InteractionQuimbleState.h"

namespace Tarn {

class WorldInteractable;
class WorldObjectFood;

/// Lifts an item, to carry it. It succeeds even when the creature has its hands full.
class QuimblePickupItemAction final : public QuimbleBaseAction {
    REFLECTED(QuimblePickupItemAction, QuimbleBaseAction);

public:
    std::string_view stateId() const override { return "pickup"; }
    Own<BaseQuimbleState> CreateQuimbleState(Quimble& quimble) override;
};

class QuimblePickupItemActionState final : public InteractionQuimbleState<QuimblePickupItemAction> {
    REFLECTED(QuimblePickupItemActionState, InteractionQuimbleStateBase);

public:
    using ConfiguredQuimbleState::ConfiguredQuimbleState;

private:
    void OnBeginInteraction() override;
    void OnLifted();
};

/// Puts what the creature carries on the nearest free ground.
class QuimbleDropCurrentItemAction final : public QuimbleBaseAction {
    REFLECTED(QuimbleDropCurrentItemAction, QuimbleBaseAction);

public:
    std::string_view stateId() const override { return "dropItem"; }
    Own<BaseQuimbleState> CreateQuimbleState(Quimble& quimble) override;
};

class QuimbleDropItemState final : public ActivityQuimbleState<QuimbleDropCurrentItemAction> {
    REFLECTED(QuimbleDropItemState, ActivityQuimbleStateBase);

public:
    using ConfiguredQuimbleState::ConfiguredQuimbleState;

    void OnEnter() override;
    bool CanInterrupt() const override { return false; }

private:
    bool CanAddCurrency() const override { return _success; }
    bool CanRecordActivity() const override { return _success; }
    bool CanModifyQuimbleStat() const override { return _success; }
    void OnArrived(QuimbleMovementPathResult result);
    void OnPutDown();

    bool _success = false;
    Vector3 _dropPosition;
};

/// Delivers what the creature carries. A building site may refuse it, which still counts as success.
class QuimbleDropoffItemAction final : public QuimbleBaseAction {
    REFLECTED(QuimbleDropoffItemAction, QuimbleBaseAction);

public:
    std::string_view stateId() const override { return "dropoff"; }
    Own<BaseQuimbleState> CreateQuimbleState(Quimble& quimble) override;
};

class QuimbleDropoffItemActionState final : public InteractionQuimbleState<QuimbleDropoffItemAction> {
    REFLECTED(QuimbleDropoffItemActionState, InteractionQuimbleStateBase);

public:
    using ConfiguredQuimbleState::ConfiguredQuimbleState;

    bool DoTickCharacteristics() const override { return false; }

private:
    void OnBeginInteraction() override;
    void OnPutDown();
};

/// Eats food until none is left. One bite earns all the rewards.
class QuimbleEatAction final : public QuimbleBaseAction {
    REFLECTED(QuimbleEatAction, QuimbleBaseAction);

public:
    /// Seconds for each bite.
    float eatAnimTime = 0.5F;

    std::string_view stateId() const override { return "eating"; }
    Own<BaseQuimbleState> CreateQuimbleState(Quimble& quimble) override;
};

class QuimbleEatActionState final : public InteractionQuimbleState<QuimbleEatAction> {
    REFLECTED(QuimbleEatActionState, InteractionQuimbleStateBase);

public:
    using ConfiguredQuimbleState::ConfiguredQuimbleState;

    bool CanInterrupt() const override { return true; }

private:
    void OnBeginInteraction() override;
    void OnUpdateInteraction() override;
    bool IsInteractionComplete() const override;
    void OnComplete(EndReason) override;
    bool CanAddCurrency() const override { return _bitesTaken > 0; }
    bool CanRecordActivity() const override { return _bitesTaken > 0; }
    bool CanModifyQuimbleStat() const override { return _bitesTaken > 0; }
    void OnAtFood(PathResult result);

    /// Since the last bite; none until it eats.
    std::optional<float> _timer;
    Ref<WorldObjectFood> _food;
    int _bitesTaken = 0;
};

/// Kicks an item away, as hard as the creature's stat "kickPower".
class QuimbleKickAction final : public QuimbleBaseAction {
    REFLECTED(QuimbleKickAction, QuimbleBaseAction);

public:
    /// How far from the item it stands.
    float actionDistance = 0.4F;

    std::string_view stateId() const override { return "kicking"; }
    Own<BaseQuimbleState> CreateQuimbleState(Quimble& quimble) override;
};

class QuimbleKickActionState final : public InteractionQuimbleState<QuimbleKickAction> {
    REFLECTED(QuimbleKickActionState, InteractionQuimbleStateBase);

public:
    using ConfiguredQuimbleState::ConfiguredQuimbleState;

private:
    void OnBeginInteraction() override;
    void OnAtItem(PathResult result);
    void ApplyForce(WorldInteractable& item);
};

} // namespace Tarn
