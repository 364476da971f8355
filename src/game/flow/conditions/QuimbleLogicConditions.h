#pragma once

#include "framework/scene/Condition.h"
#include "game/flow/conditions/QuimbleCondition.h"

#include <span>

namespace Tarn::Conditions {

/// A node that takes its answer from others: from their followed values while it is set up, and afresh otherwise.
class QuimbleParentCondition : public QuimbleCondition {
    REFLECTED(QuimbleParentCondition, QuimbleCondition);

protected:
    using Children = std::span<const Shared<QuimbleCondition>>;

    /// Empty entries are passed over.
    virtual Children children() const = 0;
    bool IsAnyChild(bool wanted, Quimble& quimble) const;

private:
    void SetupInternal(Quimble& quimble) final;
    void TeardownInternal() final;

    bool _setup = false;
};

class QuimbleCompositeCondition : public QuimbleParentCondition {
    REFLECTED(QuimbleCompositeCondition, QuimbleParentCondition);

public:
    /// Empty entries included.
    int conditionCount() const { return static_cast<int>(_conditions.size()); }
    /// The whole tree of lists, parents first.
    std::vector<Ref<QuimbleCondition>> GetEnumerator() final;

private:
    Children children() const final { return _conditions; }

    std::vector<Shared<QuimbleCondition>> _conditions;
};

/// True when it has no children.
class QuimbleAndCondition final : public QuimbleCompositeCondition {
    REFLECTED(QuimbleAndCondition, QuimbleCompositeCondition);

    bool EvaluateInternal(Quimble& quimble) override { return !IsAnyChild(false, quimble); }
};

/// False when it has no children.
class QuimbleOrCondition final : public QuimbleCompositeCondition {
    REFLECTED(QuimbleOrCondition, QuimbleCompositeCondition);

    bool EvaluateInternal(Quimble& quimble) override { return IsAnyChild(true, quimble); }
};

/// False when it has no child.
class QuimbleNotCondition final : public QuimbleParentCondition {
    REFLECTED(QuimbleNotCondition, QuimbleParentCondition);

public:
    /// Itself and its child, but nothing below that.
    std::vector<Ref<QuimbleCondition>> GetEnumerator() override { return {this, _condition}; }

private:
    Children children() const override { return {&_condition, 1}; }
    bool EvaluateInternal(Quimble& quimble) override { return IsAnyChild(false, quimble); }

    Shared<QuimbleCondition> _condition;
};

class QuimbleTrueCondition final : public QuimbleCondition {
    REFLECTED(QuimbleTrueCondition, QuimbleCondition);

    bool EvaluateInternal(Quimble&) override { return true; }
};

/// Asks a condition of the whole game. True when it has none.
class QuimbleGlobalCondition final : public QuimbleCondition {
    REFLECTED(QuimbleGlobalCondition, QuimbleCondition);

    void SetupInternal(Quimble&) override;
    void TeardownInternal() override;
    bool EvaluateInternal(Quimble&) override { return ConditionExtensions::Evaluate(_condition, true); }

    Shared<Condition> _condition;
};

} // namespace Tarn::Conditions
