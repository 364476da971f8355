#pragma once

#include "game/world/items/WorldInteractable.h"
#include "game/world/items/WorldInteractableState.h"

namespace Tarn {

/// An item with its record, whatever class that is: expiry, juice and pollution.
class WorldInteractableStatefulBase : public WorldInteractable {
    REFLECTED(WorldInteractableStatefulBase, WorldInteractable);

public:
    /// Empty until it has a record.
    const std::string& uid() const final;

    void Setup(WorldManager& worldManager, bool existingSceneObject,
               const Shared<WorldInteractableStateBase>& stateData) override;
    void DoFixedUpdate(float fixedDeltaTime) override;
    Shared<WorldInteractableStateBase> GetStateDataForSaving() final;

    /// Polluting it undoes any scrubbing.
    void SetPolluted(bool isPolluted);
    /// For that many seconds from now.
    void SetJuiced(float duration);
    void SetUnjuiced();

protected:
    void SetOrCreateStateData(const Shared<WorldInteractableStateBase>& stateData) final;
    void AddBlockingNodes() final;

    virtual void OnJuicedStateChanged([[maybe_unused]] bool oldValue, [[maybe_unused]] bool newValue) {}
    /// Also once in `Setup`, with equal values.
    virtual void OnPollutedStateChanged(bool oldValue, bool newValue);

    /// Empty until `Setup`.
    Shared<WorldInteractableStateBase> _state;

private:
    virtual Shared<WorldInteractableStateBase> CreateRecord() = 0;
    virtual const Type& recordType() const = 0;

    Shared<WorldInteractableStateBase> InitNewState();
    void StartJuicedCountdown();
    Routine IEJuicedCountdown();

    Ref<RunningRoutine> _juicedCountdown;
};

/// Gives the item class `Base` a record of the class `T`.
template <std::derived_from<WorldInteractableStateBase> T, class Base = WorldInteractableStatefulBase>
class WorldInteractableStateful : public Base {
    REFLECTED_TEMPLATE(WorldInteractableStateful, Base) {}

protected:
    /// A record with the starting values of its kind.
    virtual Shared<T> CreateStateData() { return MakeShared<T>(); }

    /// Throws before `Setup`.
    T& state() const { return static_cast<T&>(*this->_state); }

private:
    Shared<WorldInteractableStateBase> CreateRecord() final { return CreateStateData(); }
    const Type& recordType() const final { return TypeOf<T>(); }
};

} // namespace Tarn
