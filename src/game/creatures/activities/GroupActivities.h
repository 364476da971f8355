#pragma once

#include "engine/scene/Scheduler.h"
#include "game/creatures/activities/InteractionQuimbleState.h"

namespace Tarn {

/// Circles a bonfire with others.
class QuimbleBonfireDanceInteraction final : public QuimbleGroupAction {
    REFLECTED(QuimbleBonfireDanceInteraction, QuimbleGroupAction);

public:
    std::string_view stateId() const override { return "bonfireDance"; }
    std::vector<Vector3> GeneratePositionsForActivity(IWorldInteractable& source, const Bounds& bounds,
                                                      int positionCount) override;
    bool allowLerpToFinalPositions() const override { return true; }
    Own<BaseQuimbleState> CreateQuimbleState(Quimble& quimble) override;
};

class QuimbleBonfireDanceInteractionState final : public GroupInteractionQuimbleState<QuimbleBonfireDanceInteraction> {
    REFLECTED(QuimbleBonfireDanceInteractionState, GroupInteractionQuimbleStateBase);

public:
    using ConfiguredQuimbleState::ConfiguredQuimbleState;

private:
    void OnStartGroupAction() override;
    void OnUpdateGroupAction() override {}
    bool IsGroupActionComplete() const override { return false; }
    void OnComplete(EndReason endReason) override;
    Routine IEDance();
    void StepRound(Vector3 center);
    void StopDancing();

    RoutineHandle _dance;
};

/// A chat, in which the one in the middle has the members take turns.
class QuimbleSocializeAction final : public QuimbleGroupAction {
    REFLECTED(QuimbleSocializeAction, QuimbleGroupAction);

public:
    float socializationDuration = 3;
    /// For the turns, which must not loop; and for the one that waits for company.
    std::vector<std::string> animationList;
    std::vector<std::string> animationListSolo;
    /// No turn begins in the last so many seconds.
    float endWindDownAnimTime = 0;

    std::string_view stateId() const override { return "socialize"; }
    std::vector<Vector3> GeneratePositionsForActivity(IWorldInteractable& source, const Bounds& bounds,
                                                      int positionCount) override;
    bool allowLerpToFinalPositions() const override { return true; }
    Own<BaseQuimbleState> CreateQuimbleState(Quimble& quimble) override;
};

class QuimbleSocializeActionState final : public GroupInteractionQuimbleState<QuimbleSocializeAction> {
    REFLECTED(QuimbleSocializeActionState, GroupInteractionQuimbleStateBase);

public:
    using ConfiguredQuimbleState::ConfiguredQuimbleState;

private:
    void OnBeginWaitingToStart() override;
    void OnStartGroupAction() override;
    void OnUpdateGroupAction() override;
    bool IsGroupActionComplete() const override { return _timer >= config().socializationDuration; }
    void OnComplete(EndReason endReason) override;

    bool isLeader() const;
    void PlayRandomAnimation(Quimble& member, Action<> onComplete);
    void GiveTurnTo(Quimble& member);
    void OnAnimComplete();

    float _timer = 0;
    /// The member whose turn it was last.
    int _lastQuimbleIndex = 0;
    bool _hasPartnerArrived = false;
};

/// A choir, whose parts sing one after another, round and round.
class QuimbleGroupSingAction final : public QuimbleGroupAction {
    REFLECTED(QuimbleGroupSingAction, QuimbleGroupAction);

public:
    float duration = 3;
    /// The animation of each part.
    std::vector<std::string> animationGroups;
    /// Whether a singer's part goes by where it stands, or by when it arrived.
    bool groupByPosition = false;
    /// Seconds from the call, after which the host breaks it off.
    float maxDuration = 10;

    std::string_view stateId() const override { return "groupSing"; }
    std::vector<Vector3> GeneratePositionsForActivity(IWorldInteractable& source, const Bounds& bounds,
                                                      int positionCount) override;
    bool allowLerpToFinalPositions() const override { return true; }
    Own<BaseQuimbleState> CreateQuimbleState(Quimble& quimble) override;
};

class QuimbleGroupSingActionState final : public GroupInteractionQuimbleState<QuimbleGroupSingAction> {
    REFLECTED(QuimbleGroupSingActionState, GroupInteractionQuimbleStateBase);

public:
    using ConfiguredQuimbleState::ConfiguredQuimbleState;

    /// Seconds: from one part to the next, between two rounds, and by which a singer may be late.
    static constexpr float SING_INTERVAL = 0.7F;
    static constexpr float SING_PAUSE = 0.5F;
    static constexpr float SING_VARIATION = 0.067F;

private:
    void OnBeginWaitingToStart() override;
    void OnUpdateWaitingToStart() override { Sing(); }
    void OnStartGroupAction() override {}
    void OnUpdateGroupAction() override;
    bool IsGroupActionComplete() const override;
    void OnComplete(EndReason endReason) override;

    int partCount() const { return static_cast<int>(config().animationGroups.size()); }
    int ChoosePartByPosition() const;
    void Sing();

    float _durationTimer = 0;
    /// Its part.
    int _group = 0;
    /// In this round.
    bool _playedAnim = true;
    float _singOffset = 0;
    /// The most that it has seen in their places.
    int _readyQuimbles = 0;
};

/// A crowd through which waves of jumps run outwards from its first member.
class QuimbleMurmerationAction final : public QuimbleGroupAction {
    REFLECTED(QuimbleMurmerationAction, QuimbleGroupAction);

public:
    float duration = 3;

    std::string_view stateId() const override { return "murmeration"; }
    std::vector<Vector3> GeneratePositionsForActivity(IWorldInteractable& source, const Bounds& bounds,
                                                      int positionCount) override;
    Own<BaseQuimbleState> CreateQuimbleState(Quimble& quimble) override;
};

class QuimbleMurmerationActionState final : public GroupInteractionQuimbleState<QuimbleMurmerationAction> {
    REFLECTED(QuimbleMurmerationActionState, GroupInteractionQuimbleStateBase);

public:
    using ConfiguredQuimbleState::ConfiguredQuimbleState;

    /// A wave takes that many seconds to run that far.
    static constexpr float WAVE_TIME = 3;
    static constexpr float MAX_DISTANCE = 10;

private:
    void OnStartGroupAction() override;
    void OnUpdateGroupAction() override;
    bool IsGroupActionComplete() const override { return _durationTimer >= config().duration; }
    void OnComplete(EndReason endReason) override;

    float _durationTimer = 0;
    /// Both are seconds into a wave.
    float _myTimeToJump = 0;
    float _lastTime = 0;
};

} // namespace Tarn
