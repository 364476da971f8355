#pragma once

#include "game/creatures/BaseQuimbleState.h"
#include "game/creatures/QuimbleBaseAction.h"

namespace Tarn {

/// A state that carries out an action. It ends itself with `ChangeToIdleState`, which pays the rewards and starts what
/// comes next; left in any other way, it pays nothing.
class ActivityQuimbleStateBase : public BaseQuimbleState, public IActivityQuimbleState {
    REFLECTED(ActivityQuimbleStateBase, BaseQuimbleState);

public:
    void ChangeToIdleState() final;

protected:
    using BaseQuimbleState::BaseQuimbleState;

    /// Whether a living creature is in this state. Ask in a callback, which may come after it has moved on.
    bool isActive() const;
    /// What follows when no chained action does.
    virtual void ChangeToDefaultState();
    virtual QuimbleBaseAction* GetNextAction();

    virtual bool CanAddCurrency() const { return true; }
    virtual bool CanRecordActivity() const { return true; }
    virtual bool CanModifyQuimbleStat() const { return true; }
    void TryModifyStatOnStart() { TryModifyStats(_config->statModificationsOnStart); }
    void TryModifyStatOnSuccess() { TryModifyStats(_config->statModificationsOnSuccess); }

    Ref<QuimbleBaseAction> _config;

private:
    void TryAddCurrency();
    void TryRecordActivity();
    void TryModifyStats(const std::vector<StatModification>& modifications);
    void ApplyStatModification(const StatModification& modification);
};

/// Ties a kind of state to the class `T` of the actions that it carries out.
template <class T, std::derived_from<ActivityQuimbleStateBase> Base>
class ConfiguredQuimbleState : public Base {
public:
    ConfiguredQuimbleState(T& config, Quimble& quimble) : Base(quimble) { this->_config = config; }

    void SetConfig(QuimbleBaseAction& action) final { this->_config = dynamic_cast<T*>(&action); }

protected:
    /// The action of the present run.
    T& config() const { return static_cast<T&>(*this->_config); }
};

template <class T>
using ActivityQuimbleState = ConfiguredQuimbleState<T, ActivityQuimbleStateBase>;

} // namespace Tarn
