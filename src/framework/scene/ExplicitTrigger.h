#pragma once

#include "engine/core/OrderedSet.h"
#include "engine/math/Geometry.h"
#include "framework/scene/TriggerBehaviour.h"

namespace BrindleTools {

/// What a box trigger makes of an entry while its conditions are false.
enum class ConditionBehavior {
    /// Nothing runs. The exit asks the conditions for itself.
    AlwaysIgnoreOnConditionFailure,
    /// Nothing runs, and neither does the exit; after a valid entry the exit always does.
    DecideConditionOnEnter,
    /// The entry runs as soon as they hold, if the position is still inside. The exit asks them for itself.
    WaitUntilConditionSuccess,
};

/// A box that is tested against one position in every frame, without physics. Every valid entry runs its actions.
class ExplicitTrigger : public TriggerBehaviour, public IHasConditions {
    REFLECTED(ExplicitTrigger, TriggerBehaviour, IHasConditions);

public:
    /// After the actions.
    Event<> onEntered;
    Event<> onExited;

    /// The box's centre and its whole size. A static trigger ignores changes once it is awake.
    Vector3 offset() const { return _offset; }
    void setOffset(Vector3 offset) { _offset = offset; }
    Vector3 size() const { return _size; }
    void setSize(Vector3 size) { _size = size; }

    /// Whether the position is inside.
    bool colliding() const { return _colliding; }
    /// Whether it also came in with a valid entry.
    bool isTriggered() const { return _colliding && _wasEnterValid; }
    /// Worked out afresh.
    bool areConditionsSatisfied() const;

    /// The older and the inherited ones.
    std::vector<Ref<Condition>> GetConditions() const override;

protected:
    virtual void BWAwake();

    /// In the world. Without one it counts as outside.
    virtual std::optional<Vector3> GetTriggeringPosition() = 0;
    virtual bool TestForCollision();
    /// These come last in an entry and an exit.
    virtual void OnTriggerEntered() {}
    virtual void OnTriggerExited() {}

private:
    void BWBeginScene();
    void BWEndScene(bool) { TearDownConditions(); }
    void BWOnDestroy() { TearDownConditions(); }
    void BWUpdate(float deltaTime);

    void UpdateBounds();
    void Enter();
    void Leave();

    ConditionBehavior _conditionBehavior = ConditionBehavior::AlwaysIgnoreOnConditionFailure;
    Vector3 _offset;
    Vector3 _size = Vector3::one;
    /// Whether the box turns and scales with its object, rather than just lying at its position.
    bool _applyTransform = false;
    bool _isStatic = true;
    Bounds _cachedBounds;
    bool _colliding = false;
    bool _wasEnterValid = false;
};

/// Makes one region of several box triggers: it fires on the first entry and on the last exit.
class CompoundExplicitTrigger final : public BWBehaviour {
    REFLECTED(CompoundExplicitTrigger, BWBehaviour);

    void BWDelayedStart();
    void BWOnDestroy();
    void OnMemberEntered(const Ref<ExplicitTrigger>& member);
    void OnMemberExited(const Ref<ExplicitTrigger>& member);

    GameEventReferenceCollection _enterEvents;
    GameEventReferenceCollection _exitEvents;
    /// By default those on its object and below.
    std::vector<Ref<ExplicitTrigger>> _triggers;
    /// Not a count, since a member may report an exit without an entry, and the reverse.
    OrderedSet<Ref<ExplicitTrigger>> _entered;
};

/// Whether a box trigger is triggered. It looks again only when the trigger reports an entry or an exit.
class TriggerActivatedCondition final : public Condition {
    REFLECTED(TriggerActivatedCondition, Condition);

public:
    /// With `ignoreTriggerCondition`, being inside is enough.
    explicit TriggerActivatedCondition(Ref<ExplicitTrigger> trigger = {}, bool ignoreTriggerCondition = false)
        : _trigger(trigger), _ignoreTriggerCondition(ignoreTriggerCondition) {}

private:
    void SetupInternal() override;
    void TeardownInternal() override;
    bool EvaluateInternal() override;
    void OnTriggerChanged() { Reevaluate(false); }

    Ref<ExplicitTrigger> _trigger;
    bool _ignoreTriggerCondition;
};

} // namespace BrindleTools
