#pragma once

#include "game/creatures/activities/InteractionQuimbleState.h"
#include "game/world/core/WorldInteractableTargetMatch.h"

namespace Tarn {

class WorldStructureRoundabout;

/// An interaction for which being inside the building is as good as being in place, as after a drop onto it.
class StructureQuimbleState : public InteractionQuimbleStateBase {
    REFLECTED(StructureQuimbleState, InteractionQuimbleStateBase);

protected:
    using InteractionQuimbleStateBase::InteractionQuimbleStateBase;

    bool IsInInteractionPosition() const final;
    bool isInsideStructure() const;
    /// Has the building play the action's sound, if there is one.
    void PlayActionSound() const;
};

/// A stay of some time inside a building, out of sight.
class IndoorQuimbleState : public StructureQuimbleState {
    REFLECTED(IndoorQuimbleState, StructureQuimbleState);

protected:
    using StructureQuimbleState::StructureQuimbleState;

    /// In seconds.
    virtual float GetStay() const = 0;
    /// `multiplier` for a creature that is faster than it was born, and else 1.
    float SpeedFactor(float multiplier) const;
    /// Overrides call this too.
    void OnComplete(EndReason) override;

private:
    void OnBeginInteraction() final;
    void OnUpdateInteraction() final;
    bool IsInteractionComplete() const final { return _timer <= 0; }

    float _timer = 0;
    bool _didAttach = false;
};

/// The ore that a mine yields on those kinds of mountain node.
class OreGenerationData final : public WorldInteractableTargetMatch {
    REFLECTED(OreGenerationData, WorldInteractableTargetMatch);

public:
    Ref<SceneObject> orePrefab;
};

/// Jumps into a bath, soaks, and jumps out.
class QuimbleBathInteraction final : public QuimbleBaseAction {
    REFLECTED(QuimbleBathInteraction, QuimbleBaseAction);

public:
    float duration = 5;

    std::string_view stateId() const override { return "bathing"; }
    Own<BaseQuimbleState> CreateQuimbleState(Quimble& quimble) override;
};

class QuimbleBathingInteractionState final
    : public ConfiguredQuimbleState<QuimbleBathInteraction, StructureQuimbleState> {
    REFLECTED(QuimbleBathingInteractionState, StructureQuimbleState);

public:
    using ConfiguredQuimbleState::ConfiguredQuimbleState;

private:
    void OnBeginInteraction() override;
    void OnUpdateInteraction() override;
    void StartBathing(PathResult);
    void OnJumpedOut(PathResult) { Complete(EndReason::Success); }

    /// Seconds in the bath; none once it is jumping out.
    std::optional<float> _timer;
};

/// Rides a roundabout, and jumps back to where it got on.
class QuimbleRoundaboutInteraction final : public QuimbleBaseAction {
    REFLECTED(QuimbleRoundaboutInteraction, QuimbleBaseAction);

public:
    float duration = 0;

    std::string_view stateId() const override { return "roundabout"; }
    Own<BaseQuimbleState> CreateQuimbleState(Quimble& quimble) override;
};

class QuimbleRoundaboutInteractionState final
    : public ConfiguredQuimbleState<QuimbleRoundaboutInteraction, StructureQuimbleState> {
    REFLECTED(QuimbleRoundaboutInteractionState, StructureQuimbleState);

public:
    using ConfiguredQuimbleState::ConfiguredQuimbleState;

private:
    void OnBeginInteraction() override;
    void OnUpdateInteraction() override;
    void OnComplete(EndReason) override;
    void OnJumpedOff(PathResult);

    /// Seconds left; none once it is jumping off.
    std::optional<float> _timer;
    Vector3 _exitPosition;
    /// What has seated it. The seat must be given back even when the claim has gone first.
    Ref<WorldStructureRoundabout> _roundabout;
};

/// Hands what the creature carries to a factory. What that refuses it keeps, unpaid.
class QuimbleUseFactoryInteraction final : public QuimbleBaseAction {
    REFLECTED(QuimbleUseFactoryInteraction, QuimbleBaseAction);

public:
    std::string_view stateId() const override { return "factory"; }
    Own<BaseQuimbleState> CreateQuimbleState(Quimble& quimble) override;
};

class QuimbleFactoryInteractionState final : public InteractionQuimbleState<QuimbleUseFactoryInteraction> {
    REFLECTED(QuimbleFactoryInteractionState, InteractionQuimbleStateBase);

public:
    using ConfiguredQuimbleState::ConfiguredQuimbleState;

    bool DoTickCharacteristics() const override { return false; }

private:
    void OnBeginInteraction() override;
    void OnPutDown();
};

/// Digs in a mine, and comes out carrying what it has found.
class QuimbleUseMineInteraction final : public QuimbleBaseAction {
    REFLECTED(QuimbleUseMineInteraction, QuimbleBaseAction);

public:
    float duration = 0;
    /// Scales the stay of a creature that has been sped up.
    float speedBuffDurationMultiplier = 0.5F;
    /// For a mine that stands on no mountain node.
    Ref<SceneObject> defaultOrePrefab;
    Ref<SceneObject> bonesPrefab;
    float normalizedChanceToSpawnBones = 0.2F;
    SharedBoolReference canSpawnBones;
    std::vector<OreGenerationData> oreGenerationData;

    std::string_view stateId() const override { return "mine"; }
    Own<BaseQuimbleState> CreateQuimbleState(Quimble& quimble) override;
};

class QuimbleMineInteractionState final : public ConfiguredQuimbleState<QuimbleUseMineInteraction, IndoorQuimbleState> {
    REFLECTED(QuimbleMineInteractionState, IndoorQuimbleState);

public:
    using ConfiguredQuimbleState::ConfiguredQuimbleState;

private:
    float GetStay() const override { return config().duration * SpeedFactor(config().speedBuffDurationMultiplier); }
    void OnComplete(EndReason endReason) override;
    /// Its template; empty for nothing.
    Ref<SceneObject> ChooseOre() const;
};

/// Rests in a dwelling, which cures sickness.
class QuimbleUseDwellingInteraction final : public QuimbleBaseAction {
    REFLECTED(QuimbleUseDwellingInteraction, QuimbleBaseAction);

public:
    float duration = 0;
    /// Scales the stay of a creature that has been sped up.
    float speedBuffDurationMultiplier = 0.5F;
    /// While the flag is true, the multiplier scales the stay too.
    SharedBoolReference narrativeModifierBoolean;
    float narrativeModifierMultiplier = 1;

    std::string_view stateId() const override { return "dwelling"; }
    Own<BaseQuimbleState> CreateQuimbleState(Quimble& quimble) override;
};

class QuimbleDwellingInteractionState final
    : public ConfiguredQuimbleState<QuimbleUseDwellingInteraction, IndoorQuimbleState> {
    REFLECTED(QuimbleDwellingInteractionState, IndoorQuimbleState);

public:
    using ConfiguredQuimbleState::ConfiguredQuimbleState;

private:
    float GetStay() const override;
    void OnComplete(EndReason endReason) override;
};

/// Watches a show in a theatre.
class QuimbleUseTheatreInteraction final : public QuimbleBaseAction {
    REFLECTED(QuimbleUseTheatreInteraction, QuimbleBaseAction);

public:
    float duration = 0;

    std::string_view stateId() const override { return "theatre"; }
    Own<BaseQuimbleState> CreateQuimbleState(Quimble& quimble) override;
};

class QuimbleTheatreInteractionState final
    : public ConfiguredQuimbleState<QuimbleUseTheatreInteraction, IndoorQuimbleState> {
    REFLECTED(QuimbleTheatreInteractionState, IndoorQuimbleState);

public:
    using ConfiguredQuimbleState::ConfiguredQuimbleState;

private:
    float GetStay() const override { return config().duration; }
};

/// Is shot into space. At a cannon that has been nuked it only stands there.
class QuimbleUseOrbitalCannonInteraction final : public QuimbleBaseAction {
    REFLECTED(QuimbleUseOrbitalCannonInteraction, QuimbleBaseAction);

public:
    std::string_view stateId() const override { return "cannon"; }
    Own<BaseQuimbleState> CreateQuimbleState(Quimble& quimble) override;
};

class QuimbleUseOrbitalCannonInteractionState final
    : public InteractionQuimbleState<QuimbleUseOrbitalCannonInteraction> {
    REFLECTED(QuimbleUseOrbitalCannonInteractionState, InteractionQuimbleStateBase);

public:
    using ConfiguredQuimbleState::ConfiguredQuimbleState;

private:
    void OnBeginInteraction() override;
};

} // namespace Tarn
