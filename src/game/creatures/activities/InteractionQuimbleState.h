#pragma once

#include "game/creatures/QuimbleMovementHelper.h"
#include "game/creatures/activities/ActivityQuimbleState.h"

#include <optional>

namespace Tarn {

class QuimbleGroupCoordinator;

/// An activity at something that the creature has claimed. It walks to its place, interacts, and gives the place up
/// however that ends.
class InteractionQuimbleStateBase : public ActivityQuimbleStateBase {
    REFLECTED(InteractionQuimbleStateBase, ActivityQuimbleStateBase);

public:
    enum class EndReason {
        /// Recorded as done, but not paid.
        CanceledInternally = 0,
        Success = 1,
        FailedToPath = 2,
        InterruptedExternally = 3,
        NotEnoughGroupMembers = 4,
    };

    bool isMovingIntoPosition() const { return _isMovingIntoPosition; }

    void OnEnter() final;
    void OnLogic() final;
    void OnExit() final;
    void OnSendToPool() final;
    bool CanInterrupt() const override { return _isMovingIntoPosition; }
    bool DoTickCharacteristics() const override { return _isMovingIntoPosition; }

protected:
    using PathResult = QuimbleMovementPathResult;

    using ActivityQuimbleStateBase::ActivityQuimbleStateBase;

    virtual bool IsInInteractionPosition() const;
    virtual bool DidReachDestination(PathResult) const { return IsInInteractionPosition(); }
    /// It is in its place.
    virtual void OnBeginInteraction() = 0;
    virtual void OnUpdateInteraction() {}
    /// Asked before each update. A state may also end itself with `Complete`.
    virtual bool IsInteractionComplete() const { return false; }
    /// Cleans up after every run, also one that never began or whose creature has been deleted.
    virtual void OnComplete(EndReason) {}

    /// From its entry up to its exit. The moves that the exit cancels report when this is false.
    bool isRunning() const { return _isRunning && isQuimbleAlive(); }
    /// Does nothing unless it is running.
    void Complete(EndReason reason);
    /// Whether what it has claimed is gone, or in the player's hand.
    bool ShouldCancel() const;

    /// What it has claimed; null when that is gone or is no `T`.
    template <class T = IWorldInteractable>
    T* target() const {
        return dynamic_cast<T*>(claimed());
    }
    /// That of its target; null without one.
    QuimbleGroupCoordinator* coordinator() const;
    static std::optional<Vector3> TryGetInteractionPosition(const IWorldInteractable& source, const Quimble& quimble);

    void ChangeToDefaultState() override;
    bool CanAddCurrency() const override { return _endReason == EndReason::Success; }
    bool CanRecordActivity() const override;
    bool CanModifyQuimbleStat() const override { return _endReason == EndReason::Success; }

    /// Where it is heading, while it may still try for the very point.
    std::optional<Vector3> _destination;

private:
    IWorldInteractable* claimed() const;
    std::optional<Vector3> assignedPosition() const;
    void TryStartMovingIntoPosition();
    void OnDestinationReached(PathResult result);
    void BeginInteraction();

    bool _isRunning = false;
    bool _isMovingIntoPosition = false;
    EndReason _endReason = EndReason::InterruptedExternally;
};

/// An interaction of several creatures. Each waits in its place until the group is full and all have arrived.
class GroupInteractionQuimbleStateBase : public InteractionQuimbleStateBase, public IGroupInteractionQuimbleState {
    REFLECTED(GroupInteractionQuimbleStateBase, InteractionQuimbleStateBase);

public:
    void OnAllReadyCallback() final;
    void OnQuimbleUnregistered() final;
    bool CanInterrupt() const override { return true; }
    bool DoTickCharacteristics() const override { return false; }

protected:
    using InteractionQuimbleStateBase::InteractionQuimbleStateBase;

    virtual void OnBeginWaitingToStart() {}
    virtual void OnUpdateWaitingToStart() {}
    /// Again whenever an item's group has filled up anew.
    virtual void OnStartGroupAction() = 0;
    virtual void OnUpdateGroupAction() = 0;
    /// Also asked while it waits.
    virtual bool IsGroupActionComplete() const = 0;

    /// Overrides of these three call them too.
    void OnBeginInteraction() override;
    void OnUpdateInteraction() override;
    void OnComplete(EndReason) override { _readyToAction = false; }
    bool IsInteractionComplete() const final { return IsGroupActionComplete(); }

    bool AnyQuimblesOnTheWay() const;

private:
    const QuimbleGroupAction& groupConfig() const { return static_cast<QuimbleGroupAction&>(*_config); }
    bool hasEnoughMembers() const;

    float _waitingTimer = 0;
    bool _readyToAction = false;
};

template <class T>
using InteractionQuimbleState = ConfiguredQuimbleState<T, InteractionQuimbleStateBase>;

template <std::derived_from<QuimbleGroupAction> T>
using GroupInteractionQuimbleState = ConfiguredQuimbleState<T, GroupInteractionQuimbleStateBase>;

} // namespace Tarn
