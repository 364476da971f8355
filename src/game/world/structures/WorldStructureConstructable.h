#pragma once

#include "game/world/core/WorldInteractableTargetMatch.h"
#include "game/world/structures/WorldStructure.h"
#include "game/world/utility/Dictionaries.h"

namespace Tarn {

/// Kinds of item that a building site takes, and the progress that one of them brings.
class ConstructableInteraction : public WorldInteractableTargetMatch {
    REFLECTED(ConstructableInteraction, WorldInteractableTargetMatch);

public:
    int progressPoints = 0;
};

class WorldStructureConstructableState final : public WorldInteractableStateBase {
    REFLECTED(WorldStructureConstructableState, WorldInteractableStateBase);

public:
    IntData progress;
    /// Never cleared.
    bool isComplete = false;
    /// How many of each kind have been delivered.
    StringIntDictionary itemsUsed;
};

/// A building site, which the player and the creatures complete by bringing it items.
class WorldStructureConstructable : public BaseWorldStructure<WorldStructureConstructableState> {
    REFLECTED(WorldStructureConstructable, BaseWorldStructure<WorldStructureConstructableState>);

public:
    /// Only the first time.
    Event<WorldStructureConstructable&> onComplete;
    /// Also once in `Setup`.
    Event<WorldStructureConstructable&, int> onProgressUpdated;

    int TotalRequiredValue() const { return _totalRequiredValue; }
    int CurrentValue() const { return state().progress; }
    bool IsComplete() const { return IsComplete(CurrentValue()); }
    virtual bool IsComplete(int value) const { return value >= _totalRequiredValue; }

    /// A delivery. False when it is complete or does not take that kind. The caller disposes of the item.
    bool TryIncrementProgress(std::string_view nameId);
    bool TryIncrementProgress(const WorldInteractable& item) { return TryIncrementProgress(item.nameId()); }
    /// The name is empty when no item brought the points. Progress stops at 0.
    virtual void IncrementProgress(int points, std::string_view itemNameIdUsed);
    /// What a tap adds with `TAP_TO_CONSTRUCT`: a tenth of the whole.
    void AddDebugProgress();
    /// Appends the kinds that it takes.
    void GetAcceptedTargets(std::vector<std::string>& nameIds) const;

    void OnTap(const RaycastHit& hit) override;
    bool CanTap() override;
    bool CanQuimbleInteractWith(Quimble& quimble) override;
    void Setup(WorldManager& worldManager, bool existingSceneObject,
               const Shared<WorldInteractableStateBase>& stateData) override;
    bool OnWorldInteractableCollisionEvent(IWorldInteractable& other) override;

protected:
    virtual void OnDestroy();
    Shared<WorldStructureConstructableState> CreateStateData() override;

    /// One of these two follows every `onProgressUpdated`.
    virtual void OnUpdatedCompletedState() {}
    virtual void OnUpdatedInProgressState() {}
    virtual void OnCompleted() {}
    virtual void SendConstructionProgressEvent([[maybe_unused]] std::string_view itemNameIdUsed) {}

private:
    void OnProgressChanged(int oldValue, int newValue);

    int _totalRequiredValue = 0;
    int _startingProgressValue = 0;
    /// The first that matches counts.
    std::vector<ConstructableInteraction> _progressItems;
};

} // namespace Tarn
